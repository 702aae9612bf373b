// The process entry on Linux: the class library runs the application object.
#include "platform/afx/app.h"

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }

// The process entry on Linux: the class library runs the application object.
#include "platform/ours/startup.h"

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }

/*
 * Constructs the global application object before main runs, then hands control to AfxWinMain.
 */
#include "app/rovid_uzav_evorad_app.h"

namespace {
CRovidUzavEvoradApp theApp;
}

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }

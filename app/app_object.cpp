// The application object; the process entry that runs it belongs to the class library on each system.
#include "app/rovid_uzav_evorad_app.h"

namespace {
CRovidUzavEvoradApp theApp;
}

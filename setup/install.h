// The installation every start makes or repairs: the copy of the executable, the desktop link, the menu folder
// with its two links, and on the first run the marker.
#pragma once

// markerSet is what IsInstalled() answered just before. True when the routine ran to its end.
bool InstallClient(bool markerSet);

// What the desktop's tray shows.
#pragma once

// How many icons the tray on the test display holds now; -1 when there is no tray.
int TrayIconCount();

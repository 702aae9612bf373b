// The desktop's start-up notification: whoever starts the client may hand it an id in DESKTOP_STARTUP_ID, and the
// display ends the desktop's busy cursor for it when the client's first window shows.
#pragma once

// Takes the id out of the environment, where the programs the client starts would inherit it. Before any other
// thread starts: the toolkit would otherwise take it out while the start-up work reads the environment.
void TakeStartupNotificationId();

// Hands the id taken to the display, once the toolkit has opened it.
void GiveStartupNotificationIdToDisplay();

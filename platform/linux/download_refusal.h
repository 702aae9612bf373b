// Pages never save files on the player's disk. Left to itself, WebKit saves what a page offers as a download into
// the desktop's download folder (the home folder when there is none), and when a file of the same name is already
// there it removes that file. So whatever would become a download is refused before anything is written; one the
// player clicked for goes to the desktop's default browser by its address, so the player can still get it there.
#pragma once

#include <webkit2/webkit2.h>

// Refuses what the view's pages would download, in any frame. Connect before the view's own policy handlers.
void RefuseDownloads(WebKitWebView* view);
// Cancels every download the context starts, before it has a destination: the guard behind the views' own, for what
// no response decision sees (a link with a download attribute, a blob).
void RefuseDownloads(WebKitWebContext* context);

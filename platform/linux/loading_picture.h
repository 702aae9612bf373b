// What a browser view shows until its first page has painted. WebKit draws nothing at all until the page's first
// frame reaches the view, so the window behind shows through (black), and a player takes a black panel for a hung
// program.
#pragma once

#include <webkit2/webkit2.h>

// The picture's panel: a dark warm colour, as deep as the frames around the views.
extern const GdkRGBA kLoadingPanel;

// From now until the view's first page has painted, a quiet loading picture lies beneath the view's own drawing:
// whatever WebKit draws covers it, and where it draws nothing yet, the picture shows.
void ShowLoadingPictureUntilFirstPage(WebKitWebView* view);

// What a browser view shows until its first page comes: a view that has drawn nothing yet is black on screen, and
// a player takes a black panel for a hung program.
#pragma once

#include <webkit2/webkit2.h>

// From now until the view's first page has been committed, the view shows a quiet loading picture.
void ShowLoadingPictureUntilFirstPage(WebKitWebView* view);

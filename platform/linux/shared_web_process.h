// One web process for every browser view: each new view is related to a live one, so that a second window opens
// without starting a process of its own.
#pragma once

#include <webkit2/webkit2.h>

#include <vector>

// A new view on the shared web context, in the web process of the views that live.
GtkWidget* NewWebViewSharingProcess(WebKitUserContentManager* content);
// Every view made so far that is not destroyed yet.
const std::vector<WebKitWebView*>& LiveWebViews();

// Keeps a browser view showing its page. A page that cannot be loaded (the site is down, fails with a server
// error, or does not start answering in time) gives way to the error page, and the view tries again by itself
// after a growing wait; an address the browser refuses to load gives way to it for good. A web process that dies
// is replaced and the page loaded again: at once the first time, after a growing wait when it keeps dying, so
// that a page that kills its process never makes the view reload in a loop.
#pragma once

#include <webkit2/webkit2.h>

#include <chrono>

// How long a site may take to start answering before the view gives up on it. Once it has answered, the page is
// waited for however slowly it arrives.
inline constexpr std::chrono::seconds kAnswerTimeout{20};

// Watches the view for as long as it lives.
void WatchPage(WebKitWebView* view);
// Reloads what the watched view shows, or, in place of the error page, tries the page again at once: F5 and
// Refresh. A web process that no longer answers is ended, and the page comes back in a new one.
void ReloadPage(WebKitWebView* view);

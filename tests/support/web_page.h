// Looking into the page a browser control shows, as its script sees it.
#pragma once

#include <gtest/gtest.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/types.h"

inline constexpr std::chrono::seconds kPageTimeout{20};

// The WebKit view of a browser control window.
WebKitWebView* BrowserView(HWND control);
// Runs a function body in the page with named arguments (a floating GVariant dictionary, or null); returns its
// result as JSON, "undefined", or "error: " and the error.
std::string RunScript(WebKitWebView* view, const char* body, GVariant* arguments = nullptr);
// Waits until the page with this title has finished loading, its frames included.
::testing::AssertionResult WaitForPage(WebKitWebView* view, const char* title);

// Every navigation any browser view decides while the log exists, seen before the view's own handlers.
class NavigationLog {
public:
    NavigationLog();
    ~NavigationLog();
    NavigationLog(const NavigationLog&) = delete;
    NavigationLog& operator=(const NavigationLog&) = delete;

    // Waits until a navigation to this address has been decided, which the host then has judged.
    bool WaitFor(const std::string& address) const;

private:
    static gboolean Record(GSignalInvocationHint*, guint count, const GValue* values, gpointer self);

    guint signal_;
    gulong hook_;
    std::vector<std::string> addresses_;
};

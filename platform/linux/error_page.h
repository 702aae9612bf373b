// The page a browser view shows in place of one it could not show: in Chinese, in the client's dark and gold look,
// counting down to the next attempt, with a button that tries again at once.
#pragma once

#include <chrono>
#include <string>

enum class PageTrouble {
    kUnreachable,  // the site could not be reached or did not answer
    kCrashed,      // the page's web process died again before the page had recovered
};

std::string ErrorPageHtml(PageTrouble trouble, std::chrono::seconds wait);

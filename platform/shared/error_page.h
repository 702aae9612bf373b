// The page a browser view shows in place of one it could not show: in Chinese, in the client's dark and gold look,
// counting down to the next attempt, with a button that tries again at once.
#pragma once

#include <chrono>
#include <optional>
#include <string>

enum class PageTrouble {
    kUnreachable,  // the site could not be reached, did not answer, or failed to answer (a server error)
    kCrashed,      // the page's web process died again before the page had recovered
    kRefused,      // the browser refuses the address itself (a port other protocols use)
};

// With no wait, the page neither counts down nor offers to try again: trying again cannot help.
std::string ErrorPageHtml(PageTrouble trouble, std::optional<std::chrono::seconds> wait);

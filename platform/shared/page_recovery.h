// When a browser view that lost its page loads it again: at once after the first death of its web process, and
// after a growing wait while the page keeps failing, so that neither a site that is down nor a page that kills
// its process makes the view load in a loop.
#pragma once

#include <chrono>
#include <optional>

class PageRecovery {
public:
    using Clock = std::chrono::steady_clock;

    // A page that stayed shown this long has recovered: the next failure is a first one again.
    static constexpr std::chrono::seconds kSettleTime{10};
    // The longest wait between two attempts.
    static constexpr std::chrono::seconds kLongestWait{60};

    // A page finished loading and shows.
    void Loaded(Clock::time_point now);
    // The page could not be loaded: how long to wait before the next attempt (2 s, then 4, 8 ... up to a minute).
    std::chrono::seconds Failed(Clock::time_point now);
    // The page's web process died: nothing when the page may be loaded again at once, or how long to wait when
    // it died again before the page had recovered from a failure.
    std::optional<std::chrono::seconds> Crashed(Clock::time_point now);

private:
    void ForgetFailuresIfRecovered(Clock::time_point now);

    int failures_ = 0;  // in a row, since the page last recovered
    std::optional<Clock::time_point> loaded_;
};

#include "platform/shared/page_recovery.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using std::chrono::seconds;

// What happens to a view's page at a second of the run, and what the recovery answers: the wait before the next
// attempt, or none for at once.
struct Event {
    enum { kLoaded, kFailed, kCrashed } what;
    int at;
    std::optional<int> wait = std::nullopt;
};

void Replay(const std::vector<Event>& events)
{
    PageRecovery recovery;
    const PageRecovery::Clock::time_point start{};
    for (size_t i = 0; i < events.size(); ++i) {
        const Event& e = events[i];
        const auto now = start + seconds(e.at);
        std::optional<seconds> wait;
        switch (e.what) {
        case Event::kLoaded: recovery.Loaded(now); continue;
        case Event::kFailed: wait = recovery.Failed(now); break;
        case Event::kCrashed: wait = recovery.Crashed(now); break;
        }
        EXPECT_EQ(wait, e.wait ? std::optional<seconds>(*e.wait) : std::nullopt) << "event " << i;
    }
}

TEST(PageRecovery, ASiteThatStaysDownIsTriedAfterAGrowingWait)
{
    Replay({{Event::kFailed, 0, 2},
            {Event::kFailed, 2, 4},
            {Event::kFailed, 6, 8},
            {Event::kFailed, 14, 16},
            {Event::kFailed, 30, 32},
            {Event::kFailed, 62, 60},
            {Event::kFailed, 122, 60}});
}

TEST(PageRecovery, APageThatKeepsKillingItsProcessIsNotReloadedAtOnce)
{
    Replay({{Event::kCrashed, 0},  // the first death: at once
            {Event::kLoaded, 1},
            {Event::kCrashed, 3, 2},  // again before the page recovered
            {Event::kLoaded, 6},
            {Event::kCrashed, 8, 4},
            {Event::kCrashed, 13, 8},  // while loading again
            {Event::kLoaded, 22},
            {Event::kCrashed, 40},  // after the page stayed up: at once again
            {Event::kLoaded, 41},
            {Event::kFailed, 45, 4}});
}

TEST(PageRecovery, APageThatRecoveredStartsOver)
{
    Replay({{Event::kFailed, 0, 2},
            {Event::kFailed, 2, 4},
            {Event::kLoaded, 7},
            {Event::kFailed, 16, 8},  // shown only 9 seconds
            {Event::kLoaded, 25},
            {Event::kFailed, 35, 2}});
}

}  // namespace

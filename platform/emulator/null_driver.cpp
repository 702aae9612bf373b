#include "platform/emulator/null_driver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

void NullDriver::AdvanceTime(unsigned milliseconds)
{
    const unsigned long long until = now_ + milliseconds;
    while (FireNextDueBy(until)) {
    }
    now_ = until;
}

bool NullDriver::FireNextDueBy(unsigned long long time)
{
    const auto next =
        std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; });
    if (next == timers_.end() || next->due > time) return false;
    const Timer timer = *next;
    timers_.erase(next);
    now_ = std::max(now_, timer.due);
    timer.elapsed();
    return true;
}

// Waiting with nothing queued lets the clock run to the next timer. With no timer either, nothing could ever wake
// the loop: better to stop the program than to hang it.
bool NullDriver::RunLoopOnce(bool mayWait)
{
    if (core::HasQueuedWork()) {
        core::HandleQueuedWork();
        return true;
    }
    if (!mayWait) return false;
    if (FireNextDueBy(std::numeric_limits<unsigned long long>::max())) return true;
    std::fputs("The loop waits for an event, and without a desktop none can come.\n", stderr);
    std::abort();
}

unsigned NullDriver::StartTimer(unsigned milliseconds, void (*elapsed)())
{
    timers_.push_back({++lastTimer_, now_ + milliseconds, elapsed});
    return lastTimer_;
}

void NullDriver::StopTimer(unsigned timer)
{
    std::erase_if(timers_, [timer](const Timer& t) { return t.id == timer; });
}

int NullDriver::MessageBox(HWND, LPCWSTR, LPCWSTR, UINT type) { return (type & 0xF) == MB_YESNO ? IDNO : IDOK; }

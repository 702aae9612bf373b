#include "platform/shared/page_recovery.h"

#include <algorithm>

namespace {

// The wait after the nth failure in a row: 2 s doubled each time, at most a minute.
std::chrono::seconds WaitAfter(int failures)
{
    const int doublings = std::min(failures, 6);
    return std::min(std::chrono::seconds(1 << doublings), PageRecovery::kLongestWait);
}

}  // namespace

void PageRecovery::Loaded(Clock::time_point now) { loaded_ = now; }

std::chrono::seconds PageRecovery::Failed(Clock::time_point now)
{
    ForgetFailuresIfRecovered(now);
    return WaitAfter(++failures_);
}

std::optional<std::chrono::seconds> PageRecovery::Crashed(Clock::time_point now)
{
    ForgetFailuresIfRecovered(now);
    if (failures_++ == 0) return std::nullopt;
    return WaitAfter(failures_ - 1);
}

// A load that finished starts no recovery by itself: only a page that then stayed up long enough has recovered.
void PageRecovery::ForgetFailuresIfRecovered(Clock::time_point now)
{
    if (loaded_ && now - *loaded_ >= kSettleTime) failures_ = 0;
    loaded_.reset();
}

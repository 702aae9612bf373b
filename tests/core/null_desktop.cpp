#include "tests/core/null_desktop.h"

#include <gtest/gtest.h>

#include "platform/afx/dialog.h"
#include "platform/afx/message_pump.h"
#include "platform/emulator/message_queue.h"

namespace {

NullDriver g_driver;

class NullDesktop : public ::testing::Environment {
public:
    void SetUp() override { core::InstallDriver(&g_driver); }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new NullDesktop);

}  // namespace

NullDriver& TheNullDriver() { return g_driver; }

void PumpQueue() { AfxPumpPendingMessages(); }

// Time on the null desktop passes only when a test lets it: ten seconds of it in small steps.
bool PumpUntil(const std::function<bool()>& done)
{
    constexpr unsigned kStep = 10, kLimit = 10000;
    for (unsigned waited = 0;; waited += kStep) {
        PumpQueue();
        if (done()) return true;
        if (waited >= kLimit) return false;
        g_driver.AdvanceTime(kStep);
    }
}

void MovePointerTo(HWND hwnd, POINT clientPoint)
{
    core::DeliverPointer(hwnd, core::PointerAction::Move, 0, clientPoint, 0);
}

void MovePointerAway(HWND hwnd) { core::DeliverPointerLeft(hwnd); }

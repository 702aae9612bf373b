#include "tests/core/null_desktop.h"

#include <gtest/gtest.h>

#include <iterator>

#include "platform/emulator/message_queue.h"
#include "platform/afx/dialog.h"

namespace {

const DialogTemplate kTemplates[] = {
    {kEmptyDialog, WS_POPUP | WS_VISIBLE, 0, 200, 100, nullptr, 0},
};

NullDriver g_driver;

class NullDesktop : public ::testing::Environment {
public:
    void SetUp() override
    {
        g_driver.SetDialogTemplates(kTemplates, static_cast<int>(std::size(kTemplates)));
        core::InstallDriver(&g_driver);
    }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new NullDesktop);

}  // namespace

NullDriver& TheNullDriver() { return g_driver; }

void PumpQueue() { core::PumpPending(); }

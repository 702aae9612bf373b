#include "tests/core/null_desktop.h"

#include <gtest/gtest.h>

#include <iterator>

#include "platform/afx/dialog.h"
#include "platform/afx/message_pump.h"
#include "platform/resources.h"

// The null desktop's executable carries these templates.
const DialogTemplate g_dialogTemplates[] = {
    {kEmptyDialog, WS_POPUP | WS_VISIBLE, 0, 200, 100, nullptr, 0},
};
const int g_dialogTemplateCount = static_cast<int>(std::size(g_dialogTemplates));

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

// The dialog templates the core's tests carry, on both systems.
#include <iterator>

#include "platform/afx/dialog.h"
#include "tests/core/test_desktop.h"

const DialogTemplate g_dialogTemplates[] = {
    {kEmptyDialog, WS_POPUP | WS_VISIBLE, 0, 200, 100, nullptr, 0},
};
const int g_dialogTemplateCount = static_cast<int>(std::size(g_dialogTemplates));

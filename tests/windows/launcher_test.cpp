// The real launcher under Wine, its installation left out: named and with its icon for the taskbar and Alt+Tab, and
// its tray icon given again to a taskbar that starts anew, as after Explorer has restarted.
#include <gtest/gtest.h>

#include "browser/custom_control_site.h"
#include "browser/imp_idispatch.h"
#include "launcher/rovid_uzav_evorad_dlg.h"
#include "res/resource_ids.h"
#include "tests/core/test_desktop.h"

namespace {

// The launcher without the installation that its login page's load would make in the test's prefix.
class QuietLauncher final : public CRovidUzavEvoradDlg {
public:
    void OnLoginPageLoaded() override {}
};

// The record that names the launcher's tray icon to the shell, and nothing more.
NOTIFYICONDATAW TrayIconOf(HWND launcher)
{
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = launcher;
    data.uID = IDR_MAINFRAME;
    return data;
}

// Whether the shell holds the launcher's tray icon: it changes only an icon that it has.
bool TrayHolds(HWND launcher)
{
    NOTIFYICONDATAW data = TrayIconOf(launcher);
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

class Launcher : public ::testing::Test {
protected:
    void SetUp() override
    {
        manager_.m_pExternal = &external_;
        previous_ = AfxGetOccManager();
        AfxEnableControlContainer(&manager_);
        ASSERT_TRUE(launcher_.Create(IDD_LAUNCHER));
    }
    void TearDown() override
    {
        launcher_.DestroyWindow();
        AfxEnableControlContainer(previous_);
    }

    QuietLauncher launcher_;

private:
    CImpIDispatch external_;
    CCustomOccManager manager_;
    COccManager* previous_ = nullptr;
};

TEST_F(Launcher, IsNamedAndCarriesTheIcon)
{
    WCHAR text[16]{};
    GetWindowTextW(launcher_.m_hWnd, text, 16);
    EXPECT_EQ(WString(text), L"奥维尔");
    EXPECT_NE(SendMessageW(launcher_.m_hWnd, WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(SendMessageW(launcher_.m_hWnd, WM_GETICON, ICON_SMALL, 0), 0);
}

// A taskbar started anew holds none of the icons the old one had, and tells every top-level window so.
TEST_F(Launcher, ATaskbarStartedAnewGetsTheTrayIconAgain)
{
    ASSERT_TRUE(TrayHolds(launcher_.m_hWnd));
    NOTIFYICONDATAW gone = TrayIconOf(launcher_.m_hWnd);
    ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &gone));
    ASSERT_FALSE(TrayHolds(launcher_.m_hWnd));
    PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return TrayHolds(launcher_.m_hWnd); }));
}

}  // namespace

// The hand-off to the real game window under Wine, by navigating the real login control to a session address,
// and what the player then does with the game window: the boss key set in its dialog and pressed, and the close
// button's question answered No, then Yes.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "browser/browser_dlg.h"
#include "browser/custom_control_site.h"
#include "browser/imp_idispatch.h"
#include "game/game_dialog.h"
#include "res/resource_ids.h"
#include "setup/settings_store.h"
#include "setup/site_address.h"
#include "tests/core/test_desktop.h"
#include "tests/windows/player_input.h"

namespace {

// On the demo site the test command serves, so that the game page's request is answered rather than retried.
const WString kSession = SiteAddress(L"/Game/play.html?uid=7&token=ab&sid=12&acc=bob&isclient=1");
constexpr WCHAR kCloseQuestion[] = L"提示";

// The launcher as the login host reaches it: a plain window of its own, which the hand-off puts away.
class TestLauncher final : public ILoginOwner {
public:
    TestLauncher()
    {
        window.Attach(CreateWindowExW(0, L"Static", L"launcher", WS_POPUP | WS_VISIBLE, 200, 200, 300, 200, nullptr,
                                      nullptr, nullptr, nullptr));
    }
    ~TestLauncher() { DestroyWindow(window.Detach()); }

    IGameWindow* NewGameWindow() override { return new CGameDialog; }
    CWnd& OwnerWindow() override { return window; }
    void OnLoginPageLoaded() override {}

    CWnd window;
};

void ExpectPlacedOn(HWND window, const RECT& area)
{
    RECT placed{};
    GetWindowRect(window, &placed);
    EXPECT_EQ(placed.left, area.left);
    EXPECT_EQ(placed.top, area.top);
    EXPECT_EQ(placed.right, area.right);
    EXPECT_EQ(placed.bottom, area.bottom);
}

// The system's DPI as the test itself reads it.
int SystemDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

// A length of the 96-DPI layout at the system's DPI, to the nearest pixel.
int AtSystemDpi(int pixels) { return MulDiv(pixels, SystemDpi(), 96); }

// Where a child lies in its parent's client area.
RECT PlaceOf(HWND child)
{
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool SettingsKeyExists()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKeyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

class GameWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The boss key is kept where the installation made the client's settings.
        settingsExisted_ = SettingsKeyExists();
        ASSERT_TRUE(CreateSettingsKey());
        manager_.m_pExternal = &external_;
        previous_ = AfxGetOccManager();
        AfxEnableControlContainer(&manager_);
        ASSERT_TRUE(login_.Create(IDD_LOGIN_HOST));
        login_.m_pMainDlg = &launcher_;
        login_.m_browser.Navigate(kSession.c_str(), nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return launcher_.m_pGameDlg != nullptr; }));
        game_ = static_cast<CGameDialog*>(launcher_.m_pGameDlg);
    }
    void TearDown() override
    {
        if (launcher_.m_pGameDlg) {
            game_->DestroyWindow();
            delete game_;
        }
        login_.DestroyWindow();
        AfxEnableControlContainer(previous_);
        // The tests that follow in this prefix start as on a machine where the client has never run.
        if (!settingsExisted_) RegDeleteTreeW(HKEY_CURRENT_USER, kSettingsKeyPath);
    }

    HWND Child(UINT id) const { return GetDlgItem(game_->m_hWnd, static_cast<int>(id)); }

    // Clicks a button of the strip from the player's side while this thread handles what the click brings about;
    // then answer runs on the player's side too.
    template <typename Answer>
    void ClickAndAnswer(UINT button, Answer answer)
    {
        std::atomic<bool> done{false};
        std::thread player([&] {
            ClickOn(Child(button));
            answer();
            done = true;
        });
        PumpUntil([&] { return done.load(); });
        player.join();
        PumpQueue();
    }

    CImpIDispatch external_;
    CCustomOccManager manager_;
    TestLauncher launcher_;
    CBrowserDlg login_;
    CGameDialog* game_ = nullptr;

private:
    COccManager* previous_ = nullptr;
    bool settingsExisted_ = false;
};

TEST_F(GameWindow, TheHandOffOpensItMaximisedWithTheZoneAndItsButtonsAndHidesTheLauncher)
{
    EXPECT_EQ(WString(game_->m_szSid), L"12");
    EXPECT_EQ(WString(game_->m_szAcc), L"bob");
    EXPECT_TRUE(IsWindowVisible(game_->m_hWnd));
    EXPECT_FALSE(IsWindowVisible(launcher_.window.m_hWnd));
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    ExpectPlacedOn(game_->m_hWnd, area);
    WCHAR title[100]{};
    GetWindowTextW(Child(IDC_ZONE_TITLE), title, 100);
    EXPECT_EQ(WString(title), L"双线12区");
    for (UINT id : {ID_GAME_REFRESH, ID_GAME_PAY, ID_GAME_SITE, ID_GAME_MINIMIZE, ID_GAME_MAXIMIZE, ID_GAME_CLOSE,
                    IDC_LOGO, ID_GAME_HIDE, ID_GAME_BOSS_KEY, ID_GAME_CLEAR_CACHE}) {
        EXPECT_TRUE(IsWindowVisible(Child(id))) << id;
    }
    // The game page goes to the game window's own control.
    EXPECT_EQ(GetFocus(), game_->m_browser.m_hWnd);
}

// The player opens the boss key dialog from the strip, clicks into its field, presses Ctrl+Alt+Z and confirms;
// the combination then hides the game window and shows it again.
TEST_F(GameWindow, TheBossKeySetInItsDialogHidesAndShowsTheGameWindow)
{
    ClickAndAnswer(ID_GAME_BOSS_KEY, [] {
        HWND dialog = AwaitWindow(L"设置老板键");
        if (!dialog) return;
        HWND field = GetDlgItem(dialog, IDC_HOTKEY);
        ClickOn(field);
        if (Await([&] { return GetForegroundWindow() == dialog; })) {
            PressChord({VK_CONTROL, VK_MENU, 'Z'});
            if (Await([&] { return SendMessageW(field, HKM_GETHOTKEY, 0, 0) != 0; })) ClickOn(GetDlgItem(dialog, IDOK));
        }
        // A step that did not come through leaves the dialog open: it is cancelled, and the test fails below.
        if (!Await([&] { return !IsWindow(dialog); })) PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(ReadHotkey(), static_cast<DWORD>(MAKEWORD('Z', HOTKEYF_CONTROL | HOTKEYF_ALT)));
    ASSERT_TRUE(game_->m_bHotkeyRegistered);

    for (bool shown : {false, true}) {
        std::thread player([] { PressChord({VK_CONTROL, VK_MENU, 'Z'}); });
        EXPECT_TRUE(PumpUntil([&] { return (IsWindowVisible(game_->m_hWnd) != FALSE) == shown; })) << shown;
        player.join();
    }
}

// The player sees the game window in the taskbar and Alt+Tab by the product's name and icon.
TEST_F(GameWindow, IsNamedAndCarriesTheIcon)
{
    WCHAR text[16]{};
    GetWindowTextW(game_->m_hWnd, text, 16);
    EXPECT_EQ(WString(text), L"奥维尔");
    EXPECT_NE(SendMessageW(game_->m_hWnd, WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(SendMessageW(game_->m_hWnd, WM_GETICON, ICON_SMALL, 0), 0);
}

// The system's own maximising takes the window's answer to WM_GETMINMAXINFO: the work area of its monitor, which a
// borderless window would otherwise cover whole, the taskbar included. Maximised again, it fills that work area.
TEST_F(GameWindow, TellsTheSystemToMaximiseItOnTheWorkAreaOfItsMonitor)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(game_->m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor));
    const RECT& work = monitor.rcWork;
    MINMAXINFO info{};
    SendMessageW(game_->m_hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(monitor.rcMonitor.left + info.ptMaxPosition.x, work.left);
    EXPECT_EQ(monitor.rcMonitor.top + info.ptMaxPosition.y, work.top);
    EXPECT_EQ(info.ptMaxSize.x, work.right - work.left);
    EXPECT_EQ(info.ptMaxSize.y, work.bottom - work.top);
    EXPECT_EQ(info.ptMinTrackSize.x, 970);

    game_->ShowWindow(SW_SHOWNORMAL);
    game_->ShowWindow(SW_SHOWMAXIMIZED);
    PumpQueue();
    ExpectPlacedOn(game_->m_hWnd, work);
}

// F11 from the player's keyboard covers the whole monitor, the taskbar's place included, from the normal state too;
// F11, or an Esc that no page takes (Wine shows none), comes back. Hidden by its button and shown again, the window
// is full screen as it went.
TEST_F(GameWindow, F11CoversItsMonitorAndF11OrEscBringsItBack)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(game_->m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor));
    game_->SendMessage(WM_COMMAND, ID_GAME_MAXIMIZE, 0);
    PumpQueue();
    RECT normal{};
    GetWindowRect(game_->m_hWnd, &normal);
    auto placedOn = [&](const RECT& area) {
        RECT placed{};
        GetWindowRect(game_->m_hWnd, &placed);
        return IsWindowVisible(game_->m_hWnd) && placed.left == area.left && placed.top == area.top &&
               placed.right == area.right && placed.bottom == area.bottom;
    };
    auto press = [&](WORD key, const RECT& area) {
        std::thread player([key] { PressChord({key}); });
        const bool placed = PumpUntil([&] { return placedOn(area); });
        player.join();
        PumpQueue();
        return placed;
    };
    ASSERT_FALSE(placedOn(monitor.rcMonitor));

    ASSERT_TRUE(press(VK_F11, monitor.rcMonitor));
    MINMAXINFO info{};
    SendMessageW(game_->m_hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMaxSize.x, monitor.rcMonitor.right - monitor.rcMonitor.left) << "not clipped to the work area";
    EXPECT_EQ(info.ptMaxSize.y, monitor.rcMonitor.bottom - monitor.rcMonitor.top);
    EXPECT_TRUE(press(VK_ESCAPE, normal));

    ASSERT_TRUE(press(VK_F11, monitor.rcMonitor));
    game_->SendMessage(WM_COMMAND, ID_GAME_HIDE, 0);
    EXPECT_FALSE(IsWindowVisible(game_->m_hWnd));
    game_->ToggleShown();
    EXPECT_TRUE(placedOn(monitor.rcMonitor));
    game_->m_browser.SetFocus();
    EXPECT_TRUE(press(VK_F11, normal));
}

// At the system's DPI (set by the DPI run, 96 on the shared test display) the strip, its buttons and the least size
// the window can be dragged to are those of 96 DPI grown by the DPI over 96.
TEST_F(GameWindow, ItsStripButtonsAndLeastSizeGrowWithTheSystemDpi)
{
    if (const char* expected = std::getenv("ORVEL_EXPECTED_DPI")) {
        ASSERT_EQ(SystemDpi(), std::atoi(expected));
    }
    RECT client{};
    GetClientRect(game_->m_hWnd, &client);
    const RECT page = PlaceOf(game_->m_browser.m_hWnd);
    EXPECT_EQ(page.top, AtSystemDpi(40));
    EXPECT_EQ(page.left, AtSystemDpi(2));
    EXPECT_EQ(client.bottom - page.bottom, AtSystemDpi(2));
    const RECT close = PlaceOf(Child(ID_GAME_CLOSE));
    EXPECT_EQ(close.left, client.right - AtSystemDpi(30));
    EXPECT_EQ(close.top, AtSystemDpi(2));
    EXPECT_GE(close.bottom - close.top, AtSystemDpi(22));
    const RECT refresh = PlaceOf(Child(ID_GAME_REFRESH));
    EXPECT_EQ(refresh.left, client.right - AtSystemDpi(460));
    EXPECT_EQ(refresh.top, AtSystemDpi(20));
    MINMAXINFO info{};
    SendMessageW(game_->m_hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, AtSystemDpi(970));
    EXPECT_EQ(info.ptMinTrackSize.y, AtSystemDpi(700));
}

// The close button asks first: No leaves the game as it is, Yes ends it and the program with it.
TEST_F(GameWindow, CloseAsksAndEndsTheGameOnlyOnYes)
{
    for (const int answer : {IDNO, IDYES}) {
        ClickAndAnswer(ID_GAME_CLOSE, [answer] {
            HWND question = AwaitWindow(kCloseQuestion);
            if (question) ClickOn(GetDlgItem(question, answer));
            Await([&] { return !IsWindow(question); });
        });
        if (answer == IDNO) {
            ASSERT_EQ(launcher_.m_pGameDlg, game_);
            EXPECT_TRUE(IsWindowVisible(game_->m_hWnd));
        }
    }
    EXPECT_EQ(launcher_.m_pGameDlg, nullptr);
    MSG quit{};
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

}  // namespace

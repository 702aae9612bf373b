// The real launcher under Wine, its installation left out: named and with its icon for the taskbar and Alt+Tab, its
// tray icon given again to a taskbar that starts anew, as after Explorer has restarted, and the icon's menu; the mute
// reaches the process's audio session.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include <audioclient.h>
#include <audiopolicy.h>
#include <mmdeviceapi.h>

#include "browser/custom_control_site.h"
#include "browser/imp_idispatch.h"
#include "launcher/rovid_uzav_evorad_dlg.h"
#include "platform/ours/sound.h"
#include "res/resource_ids.h"
#include "setup/settings_store.h"
#include "tests/core/test_desktop.h"
#include "tests/windows/player_input.h"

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

namespace {


struct MenuItem {
    WString label;
    bool enabled;
    bool operator==(const MenuItem&) const = default;
};

// The system's pop-up menu window, once one is shown; null after ten seconds.
HWND AwaitMenu()
{
    HWND menu = nullptr;
    Await([&] { return (menu = FindWindowW(L"#32768", nullptr)) && IsWindowVisible(menu); });
    return menu && IsWindowVisible(menu) ? menu : nullptr;
}

// The items the open menu shows, separators left out.
std::vector<MenuItem> ItemsOf(HWND menuWindow)
{
    std::vector<MenuItem> items;
    auto* menu = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
    for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
        const UINT state = GetMenuState(menu, i, MF_BYPOSITION);
        if (state & MF_SEPARATOR) continue;
        WCHAR label[32]{};
        GetMenuStringW(menu, i, label, 32, MF_BYPOSITION);
        items.push_back({label, !(state & (MF_GRAYED | MF_DISABLED))});
    }
    return items;
}

// Calls use with the process's default audio session on each output device, as a new request for it gives it.
template <typename Use>
void ForEachDefaultSession(Use use)
{
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IMMDeviceEnumerator* enumerator = nullptr;
    IMMDeviceCollection* devices = nullptr;
    UINT count = 0;
    if (SUCCEEDED(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_INPROC_SERVER,
                                   __uuidof(IMMDeviceEnumerator), reinterpret_cast<void**>(&enumerator))) &&
        SUCCEEDED(enumerator->EnumAudioEndpoints(eRender, DEVICE_STATE_ACTIVE, &devices))) {
        devices->GetCount(&count);
    }
    for (UINT i = 0; i < count; ++i) {
        IMMDevice* device = nullptr;
        IAudioSessionManager* sessions = nullptr;
        ISimpleAudioVolume* volume = nullptr;
        if (SUCCEEDED(devices->Item(i, &device)) &&
            SUCCEEDED(device->Activate(__uuidof(IAudioSessionManager), CLSCTX_INPROC_SERVER, nullptr,
                                       reinterpret_cast<void**>(&sessions))) &&
            SUCCEEDED(sessions->GetSimpleAudioVolume(&GUID_NULL, FALSE, &volume))) {
            use(volume);
        }
        if (volume) volume->Release();
        if (sessions) sessions->Release();
        if (device) device->Release();
    }
    if (devices) devices->Release();
    if (enumerator) enumerator->Release();
    if (SUCCEEDED(com)) CoUninitialize();
}

std::vector<bool> SessionMutes()
{
    std::vector<bool> mutes;
    ForEachDefaultSession([&](ISimpleAudioVolume* volume) {
        BOOL muted = FALSE;
        if (SUCCEEDED(volume->GetMute(&muted))) mutes.push_back(muted != FALSE);
    });
    return mutes;
}

// Windows keeps one default session per process and device, which every request and every stream of the process
// gets; Wine 8 makes a new one at each request, so that nothing set on one is seen through another.
bool DefaultSessionIsShared()
{
    ForEachDefaultSession([](ISimpleAudioVolume* volume) { volume->SetMute(TRUE, nullptr); });
    const std::vector<bool> mutes = SessionMutes();
    ForEachDefaultSession([](ISimpleAudioVolume* volume) { volume->SetMute(FALSE, nullptr); });
    return !mutes.empty() && mutes == std::vector<bool>(mutes.size(), true);
}

DWORD StoredMute()
{
    SettingsKey key;
    DWORD value = 0xFFFF, size = sizeof(value);
    if (key.Open(kSettingsKeyPath)) {
        RegQueryValueExW(key.Handle(), L"muted", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size);
    }
    return value;
}

// The launcher's tray menu, opened through the tray's callback as the shell posts a right click, and chosen in by the
// player's keyboard and mouse.
class TrayMenu : public Launcher {
protected:
    void TearDown() override
    {
        Launcher::TearDown();
        RegDeleteTreeW(HKEY_CURRENT_USER, kSettingsKeyPath);
        MuteClientSound(false);
    }

    // The shell's right click on the icon, as it posts it to the callback; the player's side notes the menu, then
    // acts on it. A menu still open after that is closed by Escape, so that a failing test ends.
    template <typename Act>
    std::vector<MenuItem> RightClickAnd(Act act)
    {
        std::vector<MenuItem> items;
        std::atomic<bool> done{false};
        std::thread player([&] {
            if (HWND menu = AwaitMenu()) {
                items = ItemsOf(menu);
                act(menu);
                if (!Await([&] { return !IsWindowVisible(menu); })) PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
            }
            done = true;
        });
        PostMessageW(launcher_.m_hWnd, WM_TRAYNOTIFY, IDR_MAINFRAME, WM_RBUTTONDOWN);
        PostMessageW(launcher_.m_hWnd, WM_TRAYNOTIFY, IDR_MAINFRAME, WM_RBUTTONUP);
        PumpUntil([&] { return done.load(); });
        player.join();
        PumpQueue();
        return items;
    }
};

TEST_F(TrayMenu, BeforeTheGameItShowsTheGameItemsGreyedAndAClickElsewhereClosesIt)
{
    const std::vector<MenuItem> shown = RightClickAnd([](HWND) { ClickAt(5, 1000); });
    const std::vector<MenuItem> expected{{L"显示游戏", false}, {L"静音", true}, {L"老板键设置", false}, {L"退出", true}};
    EXPECT_EQ(shown, expected);
    const HWND left = FindWindowW(L"#32768", nullptr);
    EXPECT_FALSE(left && IsWindowVisible(left));
    EXPECT_FALSE(IsClientSoundMuted());
}

// Clicks the item at a position of the open menu, separators counted, once the pointer over it has lit it up: the
// menu takes clicks from then on.
void ClickItem(HWND menuWindow, UINT position)
{
    auto* menu = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
    RECT item{};
    if (!GetMenuItemRect(nullptr, menu, position, &item)) return;
    const POINT centre{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    Await([&] {
        SetCursorPos(centre.x + 1, centre.y);
        SetCursorPos(centre.x, centre.y);
        return (GetMenuState(menu, position, MF_BYPOSITION) & MF_HILITE) != 0;
    });
    ClickAt(centre.x, centre.y);
}

// The mute is the second item, then the unmute.
void ChooseMute(HWND menu) { ClickItem(menu, 1); }

TEST_F(TrayMenu, MuteIsChosenShownAndStored)
{
    EXPECT_EQ(RightClickAnd(ChooseMute)[1], (MenuItem{L"静音", true}));
    EXPECT_TRUE(IsClientSoundMuted());
    EXPECT_EQ(StoredMute(), 1u);
    EXPECT_EQ(RightClickAnd(ChooseMute)[1], (MenuItem{L"取消静音", true}));
    EXPECT_FALSE(IsClientSoundMuted());
    EXPECT_EQ(StoredMute(), 0u);
}

TEST_F(TrayMenu, MuteReachesTheProcessAudioSessionOnEveryDevice)
{
    ASSERT_FALSE(SessionMutes().empty()) << "no output device: the test's prefix gives Wine ALSA's null device";
    if (!DefaultSessionIsShared()) GTEST_SKIP() << "this system makes a new default session at each request (Wine 8)";
    RightClickAnd(ChooseMute);
    EXPECT_EQ(SessionMutes(), std::vector<bool>(SessionMutes().size(), true));
    RightClickAnd(ChooseMute);
    EXPECT_EQ(SessionMutes(), std::vector<bool>(SessionMutes().size(), false));
}

// The last item, after the separator, is the exit, which asks the launcher's question.
TEST_F(TrayMenu, ExitAsksTheLaunchersQuestion)
{
    for (const int answer : {IDNO, IDYES}) {
        RightClickAnd([answer](HWND menu) {
            ClickItem(menu, 4);
            HWND question = AwaitWindow(L"登录器");
            if (question) ClickOn(GetDlgItem(question, answer));
            Await([&] { return !IsWindow(question); });
        });
        MSG quit{};
        EXPECT_EQ(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE, answer == IDYES) << answer;
    }
}

}  // namespace

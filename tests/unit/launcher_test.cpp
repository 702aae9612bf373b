#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <limits>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/game_dialog.h"
#include "launcher/rovid_uzav_evorad_dlg.h"
#include "platform/afx/app.h"
#include "platform/linux/test_desktop.h"
#include "res/resource_ids.h"
#include "setup/settings_store.h"
#include "tests/support/browser_recorder.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/menu_choice.h"
#include "tests/support/message_box_answer.h"
#include "tests/support/test_variables.h"
#include "tests/support/tray_host.h"
#include "tests/support/web_page.h"
#include "tests/support/x_clients.h"

namespace {

// The test display's work area is its whole 1920 x 1040 screen.
constexpr RECT kExpectedPlace{307, 100, 307 + 1306, 100 + 839};

const TestVariables kSite("Launcher", {{"ORVEL_SITE", "http://127.0.0.1:8079"}});

class Launcher : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(launcher.Create(IDD_LAUNCHER));
        PumpIdle();
    }

    void TearDown() override
    {
        if (launcher.m_hWnd) launcher.DestroyWindow();
    }

    // Clicks a point of the launcher, as the desktop would deliver it.
    void Click(int x, int y)
    {
        for (auto action : {test_desktop::PointerAction::Move, test_desktop::PointerAction::Press,
                            test_desktop::PointerAction::Release}) {
            test_desktop::DeliverPointer(launcher.m_hWnd, action, 1, {x, y}, 0);
        }
        PumpIdle();
    }

    CRovidUzavEvoradDlg launcher;
};

TEST_F(Launcher, CentresTheFrameOnTheWorkArea)
{
    RECT rect{};
    launcher.GetWindowRect(&rect);
    EXPECT_EQ(rect.left, kExpectedPlace.left);
    EXPECT_EQ(rect.top, kExpectedPlace.top);
    EXPECT_EQ(rect.right, kExpectedPlace.right);
    EXPECT_EQ(rect.bottom, kExpectedPlace.bottom);
    EXPECT_TRUE(IsWindowVisible(launcher.m_hWnd));
}

TEST_F(Launcher, ShowsTheFrameWithTransparentSurroundings)
{
    ASSERT_TRUE(PumpUntil([] {
        GdkPixbuf* shot = CaptureScreen(kExpectedPlace);
        // The frame's corners are transparent: the test display's black root window shows there.
        const unsigned corner = PixelAt(shot, 5, 5);
        const unsigned rim = PixelAt(shot, 640, 266);
        g_object_unref(shot);
        return corner == 0x000000 && rim != 0x000000;
    }));
    EXPECT_TRUE(launcher.ComposeLayered());
}

using Shot = std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)>;

// The launcher as the X server shows it.
Shot ShotOfLauncher() { return Shot(CaptureScreen(kExpectedPlace), &g_object_unref); }

// The smallest rectangle of the launcher that holds every pixel in which two shots differ; empty when they are alike.
RECT Difference(const Shot& a, const Shot& b)
{
    constexpr LONG kNone = std::numeric_limits<LONG>::max();
    RECT found{kNone, kNone, -kNone, -kNone};
    for (int y = 0; y < gdk_pixbuf_get_height(a.get()); ++y) {
        for (int x = 0; x < gdk_pixbuf_get_width(a.get()); ++x) {
            if (PixelAt(a.get(), x, y) == PixelAt(b.get(), x, y)) continue;
            found = {std::min<LONG>(found.left, x), std::min<LONG>(found.top, y), std::max<LONG>(found.right, x + 1),
                     std::max<LONG>(found.bottom, y + 1)};
        }
    }
    return found.left == kNone ? RECT{0, 0, 0, 0} : found;
}

bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// The launcher once the frame shows and the screen has stopped changing.
Shot SettledShotOfLauncher()
{
    Shot shot(nullptr, &g_object_unref);
    EXPECT_TRUE(PumpUntil([&] {
        Shot last = std::exchange(shot, ShotOfLauncher());
        return last && PixelAt(shot.get(), 640, 266) != 0x000000 && IsEmpty(Difference(last, shot));
    }));
    return shot;
}

// The pointer over a button and away again: only the button's rectangle changes on the screen, it shows there what a
// composition of the whole frame shows, and leaving brings back the very first picture.
TEST_F(Launcher, AButtonsHoverChangesOnlyItsRectangleOnTheScreen)
{
    launcher.m_browserDlg.ShowWindow(SW_HIDE);  // the login page would change the opening meanwhile
    const Shot normal = SettledShotOfLauncher();
    const RECT pay{751, 254, 751 + 71, 254 + 24};
    Pointer pointer;
    pointer.Move(kExpectedPlace.left + pay.left + 30, kExpectedPlace.top + pay.top + 12);
    ASSERT_TRUE(PumpUntil([&] { return !IsEmpty(Difference(ShotOfLauncher(), normal)); }));
    const Shot hovered = ShotOfLauncher();
    const RECT changed = Difference(hovered, normal);
    EXPECT_TRUE(changed.left >= pay.left && changed.top >= pay.top && changed.right <= pay.right &&
                changed.bottom <= pay.bottom)
        << changed.left << "," << changed.top << " " << changed.right << "," << changed.bottom;

    EXPECT_TRUE(launcher.ComposeLayered());
    PumpIdle();
    EXPECT_TRUE(IsEmpty(Difference(ShotOfLauncher(), hovered)));

    pointer.Move(kExpectedPlace.left + 470, kExpectedPlace.top + 400);  // onto the frame's left bar
    EXPECT_TRUE(PumpUntil([&] { return IsEmpty(Difference(ShotOfLauncher(), normal)); }));
}

// A window under the launcher, recording where the pointer's buttons are pressed on it.
class WindowBelow {
public:
    WindowBelow()
    {
        gtk_window_move(GTK_WINDOW(window_), kExpectedPlace.left, kExpectedPlace.top);
        gtk_window_set_default_size(GTK_WINDOW(window_), 1306, 839);
        gtk_widget_add_events(window_, GDK_BUTTON_PRESS_MASK);
        g_signal_connect(window_, "button-press-event", G_CALLBACK(OnPress), &presses);
        gtk_widget_show(window_);
        gdk_window_lower(gtk_widget_get_window(window_));
    }
    ~WindowBelow() { gtk_widget_destroy(window_); }

    std::vector<POINT> presses;

private:
    static gboolean OnPress(GtkWidget*, GdkEventButton* event, std::vector<POINT>* presses)
    {
        presses->push_back({static_cast<LONG>(event->x_root), static_cast<LONG>(event->y_root)});
        return TRUE;
    }

    GtkWidget* window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
};

// The window's shape follows the picture's alpha after the picture changed around a button: a click on the frame
// stays with the launcher, a click on a transparent pixel beside it reaches the window below.
TEST_F(Launcher, TransparentPixelsLetClicksThroughAfterAButtonsHover)
{
    WindowBelow below;
    auto* pay = dynamic_cast<CLayeredButton*>(CWnd::FromHandle(GetDlgItem(launcher.m_hWnd, ID_LAUNCHER_PAY)));
    ASSERT_NE(pay, nullptr);
    Pointer pointer;
    pointer.Move(kExpectedPlace.left + 751 + 30, kExpectedPlace.top + 254 + 12);
    ASSERT_TRUE(PumpUntil([&] { return pay->m_bHover; }));
    const POINT frame{kExpectedPlace.left + 470, kExpectedPlace.top + 400};
    const POINT beside{kExpectedPlace.left + 1280, kExpectedPlace.top + 400};
    pointer.Move(frame.x, frame.y);
    ASSERT_TRUE(PumpUntil([&] { return !pay->m_bHover; }));
    PumpIdle();
    gdk_display_sync(gdk_display_get_default());  // the shape has reached the X server before the clicks
    pointer.Click(frame.x, frame.y, 3);
    pointer.Click(beside.x, beside.y, 3);
    ASSERT_TRUE(PumpUntil([&] { return !below.presses.empty(); }));
    PumpIdle();
    ASSERT_EQ(below.presses.size(), 1u);
    EXPECT_EQ(below.presses[0].x, beside.x);
    EXPECT_EQ(below.presses[0].y, beside.y);
}

// On a loaded machine the launcher may handle a drag's press only after the button has come up: it still ends where
// the pointer let go, and stays there as the pointer moves on.
TEST_F(Launcher, ADragHandledAfterItsReleaseEndsWhereThePointerLetGo)
{
    Pointer pointer;
    const POINT grab{kExpectedPlace.left + 490, kExpectedPlace.top + 450};
    pointer.Move(grab.x, grab.y);
    PumpIdle();
    pointer.Drag(grab.x, grab.y, 60, 40, 1);
    pointer.Move(grab.x + 300, grab.y + 200);
    const std::pair<LONG, LONG> end{kExpectedPlace.left + 60, kExpectedPlace.top + 40};
    const auto place = [&] { return std::pair(RectOf(launcher.m_hWnd).left, RectOf(launcher.m_hWnd).top); };
    EXPECT_TRUE(PumpUntil([&] { return place() == end; }));
    PumpIdle();
    EXPECT_EQ(place(), end);
}

TEST_F(Launcher, EnterEscapeAndTheCloseRequestLeaveItOpen)
{
    PressEnterEscapeAndClose(launcher.m_hWnd);
    EXPECT_TRUE(IsWindowVisible(launcher.m_hWnd));
    EXPECT_FALSE(QuitWaiting());
}

TEST_F(Launcher, SiteButtonsOpenTheirPagesInTheDefaultBrowser)
{
    InstallRecordingBrowser();
    Click(621 + 10, 254 + 10);   // official site
    Click(751 + 10, 254 + 10);   // recharge
    Click(880 + 10, 254 + 10);   // customer service
    Click(1010 + 10, 254 + 10);  // forum: the official site again
    const std::vector<std::string> expected = {
        "http://127.0.0.1:8079/Game/index/game_id/79.html", "http://127.0.0.1:8079/Pay/index/game_id/79.html",
        "http://127.0.0.1:8079/Service/index.html", "http://127.0.0.1:8079/Game/index/game_id/79.html"};
    ASSERT_TRUE(PumpUntil([] { return OpenedAddresses().size() >= 4; }, std::chrono::seconds(10)));
    auto opened = OpenedAddresses();
    std::sort(opened.begin(), opened.end());
    auto sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(opened, sorted);
}

TEST_F(Launcher, MinimiseButtonIconifiesTheLauncher)
{
    Click(1139 + 12, 227 + 12);
    EXPECT_TRUE(IsIconic(launcher.m_hWnd));
}

TEST_F(Launcher, ATrayClickBeforeTheGameWindowDoesNothing)
{
    SendMessageW(launcher.m_hWnd, WM_TRAYNOTIFY, IDR_MAINFRAME, WM_LBUTTONDOWN);
    EXPECT_TRUE(IsWindowVisible(launcher.m_hWnd));
}

TEST_F(Launcher, CloseAnsweredNoKeepsRunning)
{
    ShownMessageBox box;
    AnswerMessageBox(GDK_KEY_Escape, &box);
    Click(1167 + 19, 233 + 19);
    EXPECT_EQ(box.caption, "登录器");
    EXPECT_EQ(box.text, "你确定要退出微端？");
    PumpIdle();
    EXPECT_FALSE(QuitWaiting());
    EXPECT_TRUE(IsWindowVisible(launcher.m_hWnd));
}

TEST(LauncherRun, CloseAnsweredYesEndsTheRunAndRemovesTheTrayIcon)
{
    const int traysBefore = TrayIconCount();
    CRovidUzavEvoradDlg launcher;
    ShownMessageBox box;
    bool trayShown = false;
    // Once the launcher is up: note the tray icon, then press its close button and answer Yes with Enter.
    g_timeout_add(
        100,
        [](gpointer data) -> gboolean {
            auto* state = static_cast<std::tuple<CRovidUzavEvoradDlg*, bool*, int>*>(data);
            auto& [dlg, shown, before] = *state;
            if (!dlg->m_hWnd) return G_SOURCE_CONTINUE;
            if (before >= 0 && TrayIconCount() <= before) return G_SOURCE_CONTINUE;
            *shown = true;
            for (auto action : {test_desktop::PointerAction::Move, test_desktop::PointerAction::Press,
                                test_desktop::PointerAction::Release}) {
                test_desktop::DeliverPointer(dlg->m_hWnd, action, 1, {1167 + 19, 233 + 19}, 0);
            }
            delete state;
            return G_SOURCE_REMOVE;
        },
        new std::tuple<CRovidUzavEvoradDlg*, bool*, int>(&launcher, &trayShown, traysBefore));
    AnswerMessageBox(GDK_KEY_Return, &box);
    launcher.DoModal();
    EXPECT_TRUE(trayShown);
    EXPECT_EQ(box.caption, "登录器");
    int exitCode = -1;
    EXPECT_TRUE(QuitWaiting(&exitCode)) << "the run passes the quit message on";
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(launcher.m_hWnd, nullptr);
    if (traysBefore >= 0) {
        EXPECT_TRUE(PumpUntil([&] { return TrayIconCount() == traysBefore; }));
    }
}

}  // namespace

namespace {

TEST_F(Launcher, TrayClicksToggleTheGameWindowUntilItIsGone)
{
    auto* game = new CGameDialog;
    ASSERT_TRUE(game->Create(IDD_GAME, nullptr));
    launcher.m_pGameDlg = game;
    game->KeepIn(launcher.m_pGameDlg);
    for (bool shown : {false, true, false}) {
        SendMessageW(launcher.m_hWnd, WM_TRAYNOTIFY, IDR_MAINFRAME, WM_LBUTTONDOWN);
        EXPECT_EQ(IsWindowVisible(game->m_hWnd) != FALSE, shown);
    }
    // Other tray events do nothing.
    for (LPARAM event : {WM_MOUSEMOVE, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_LBUTTONDBLCLK}) {
        SendMessageW(launcher.m_hWnd, WM_TRAYNOTIFY, IDR_MAINFRAME, event);
    }
    EXPECT_FALSE(IsWindowVisible(game->m_hWnd));
    game->DestroyWindow();
    delete game;
    EXPECT_EQ(launcher.m_pGameDlg, nullptr);
    SendMessageW(launcher.m_hWnd, WM_TRAYNOTIFY, IDR_MAINFRAME, WM_LBUTTONDOWN);  // reaches nothing
}

}  // namespace

namespace {


const TestVariables kTrayMenuSite("TrayMenu", {{"ORVEL_SITE", "http://127.0.0.1:8079"}});

// The stored mute choice as the registry holds it; -1 when none is stored.
long StoredMute()
{
    SettingsKey key;
    DWORD value = 0, size = sizeof(value), type = REG_NONE;
    if (!key.Open(kSettingsKeyPath) ||
        RegQueryValueExW(key.Handle(), TEXT("muted"), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
            ERROR_SUCCESS) {
        return -1;
    }
    return type == REG_DWORD ? static_cast<long>(value) : -2;
}

// The tray icon's menu, opened by the icon's right click as the taskbar reports it, and chosen in as a player would.
class TrayMenu : public Launcher {
protected:
    // The login has handed off to a game window.
    CGameDialog* OpenGame()
    {
        auto* game = new CGameDialog;
        EXPECT_TRUE(game->Create(IDD_GAME, nullptr));
        launcher.m_pGameDlg = game;
        game->KeepIn(launcher.m_pGameDlg);
        PumpIdle();
        return game;
    }

    // Right-clicks the tray icon and clicks the item with the label in the menu that opens; returns what the menu
    // showed.
    std::vector<ShownMenuItem> Choose(const std::string& label)
    {
        std::vector<ShownMenuItem> shown;
        ChooseInMenu(label, &shown);
        SendMessageW(launcher.m_hWnd, WM_TRAYNOTIFY, IDR_MAINFRAME, WM_RBUTTONDOWN);
        SendMessageW(launcher.m_hWnd, WM_TRAYNOTIFY, IDR_MAINFRAME, WM_RBUTTONUP);
        PumpIdle();
        return shown;
    }
};

TEST_F(TrayMenu, BeforeTheGameItsItemsAreGreyedAndExitAsksTheLaunchersQuestion)
{
    const std::vector<ShownMenuItem> expected{
        {"显示游戏", false}, {"静音", true}, {"老板键设置", false}, {"退出", true}};
    EXPECT_EQ(Choose("显示游戏"), expected);
    EXPECT_EQ(Choose("老板键设置"), expected);
    EXPECT_TRUE(IsWindowVisible(launcher.m_hWnd));
    EXPECT_EQ(OpenMessageBox(), nullptr);

    ShownMessageBox box;
    AnswerMessageBox(GDK_KEY_Escape, &box);
    Choose("退出");
    EXPECT_EQ(box.caption, "登录器");
    EXPECT_EQ(box.text, "你确定要退出微端？");
    EXPECT_FALSE(QuitWaiting());

    AnswerMessageBox(GDK_KEY_Return, &box);
    Choose("退出");
    EXPECT_TRUE(QuitWaiting());
}

TEST_F(TrayMenu, ItsToggleHidesAndShowsTheGameWindowAlongWithTheLeftClick)
{
    CGameDialog* game = OpenGame();
    ASSERT_TRUE(IsWindowVisible(game->m_hWnd));
    EXPECT_EQ(Choose("隐藏游戏").front(), (ShownMenuItem{"隐藏游戏", true}));
    EXPECT_FALSE(IsWindowVisible(game->m_hWnd));
    EXPECT_EQ(Choose("显示游戏").front(), (ShownMenuItem{"显示游戏", true}));
    EXPECT_TRUE(IsWindowVisible(game->m_hWnd));
    // The left click toggles the same state: the menu then offers to show the window again.
    SendMessageW(launcher.m_hWnd, WM_TRAYNOTIFY, IDR_MAINFRAME, WM_LBUTTONDOWN);
    EXPECT_FALSE(IsWindowVisible(game->m_hWnd));
    EXPECT_EQ(Choose("").front().label, "显示游戏");
    EXPECT_FALSE(IsWindowVisible(game->m_hWnd));
    game->DestroyWindow();
    delete game;
}

TEST_F(TrayMenu, ExitAsksTheGameWindowsQuestionAndYesEndsTheGame)
{
    OpenGame();
    ShownMessageBox box;
    AnswerMessageBox(GDK_KEY_Escape, &box);
    Choose("退出");
    EXPECT_EQ(box.text, "此操作将退出游戏，确定此次操作？");
    ASSERT_NE(launcher.m_pGameDlg, nullptr);
    EXPECT_FALSE(QuitWaiting());

    AnswerMessageBox(GDK_KEY_Return, &box);
    Choose("退出");
    EXPECT_EQ(launcher.m_pGameDlg, nullptr);
    EXPECT_TRUE(QuitWaiting());
}

TEST_F(TrayMenu, BossKeySettingsOpensTheBossKeyDialog)
{
    ASSERT_TRUE(CreateSettingsKey());
    CGameDialog* game = OpenGame();
    WString title;
    g_timeout_add(
        20,
        [](gpointer data) -> gboolean {
            HWND focus = GetFocus();
            HWND dialog = focus ? GetParent(focus) : nullptr;
            if (!dialog || !GetDlgItem(dialog, IDC_HOTKEY)) return G_SOURCE_CONTINUE;
            WCHAR text[32] = {};
            GetWindowTextW(dialog, text, 32);
            *static_cast<WString*>(data) = text;
            SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            return G_SOURCE_REMOVE;
        },
        &title);
    Choose("老板键设置");
    EXPECT_EQ(title, TEXT("设置老板键"));
    game->DestroyWindow();
    delete game;
}

TEST_F(TrayMenu, MuteSilencesTheLoginAndGamePagesAndIsKept)
{
    WebKitWebView* login = BrowserView(launcher.m_browserDlg.m_browser.m_hWnd);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(Choose("静音")[1], (ShownMenuItem{"静音", true}));
    EXPECT_TRUE(webkit_web_view_get_is_muted(login));
    EXPECT_EQ(StoredMute(), 1);
    // The game window's page, opened after the choice, is silent from its start.
    CGameDialog* game = OpenGame();
    WebKitWebView* gamePage = BrowserView(game->m_browser.m_hWnd);
    ASSERT_NE(gamePage, nullptr);
    EXPECT_TRUE(webkit_web_view_get_is_muted(gamePage));

    EXPECT_EQ(Choose("取消静音")[1], (ShownMenuItem{"取消静音", true}));
    EXPECT_FALSE(webkit_web_view_get_is_muted(login));
    EXPECT_FALSE(webkit_web_view_get_is_muted(gamePage));
    EXPECT_EQ(StoredMute(), 0);
    game->DestroyWindow();
    delete game;
}

// No sound server runs on the test machine: what the test reads is WebKit's own state, that the page plays a tone
// and that the view holding it is muted, in the web process's view as the page reports it.
TEST_F(TrayMenu, APagePlayingAToneIsMutedWhileItPlaysAndHeardAgainAfter)
{
    WebKitWebView* login = BrowserView(launcher.m_browserDlg.m_browser.m_hWnd);
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !webkit_web_view_is_loading(login); }, kPageTimeout));
    EXPECT_EQ(RunScript(login,
                        "var audio = new AudioContext(); var tone = audio.createOscillator();"
                        "tone.frequency.value = 440; tone.connect(audio.destination); tone.start(); return 1;"),
              "1");
    ASSERT_TRUE(PumpUntil([&] { return webkit_web_view_is_playing_audio(login); }, kPageTimeout));
    Choose("静音");
    EXPECT_TRUE(webkit_web_view_get_is_muted(login));
    Choose("取消静音");
    EXPECT_FALSE(webkit_web_view_get_is_muted(login));
}

}  // namespace

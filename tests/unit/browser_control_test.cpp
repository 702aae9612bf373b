// The browser control in the login host's and the game window's templates: navigation and BeforeNavigate2, the
// host UI handler's answers, window.external in every frame, input pre-translation and the shared data store.
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <webkit2/webkit2.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "browser/custom_control_site.h"
#include "browser/imp_idispatch.h"
#include "browser/web_explorer.h"
#include "game/game_dialog.h"
#include "platform/afx/control_site.h"
#include "platform/browser.h"
#include "platform/linux/page_painting.h"
#include "platform/ours/text.h"
#include "res/resource_ids.h"
#include "tests/support/desktop_fixture.h"
#include "tests/support/message_log.h"
#include "tests/support/page_server.h"
#include "tests/support/web_page.h"
#include "tests/unit/external_names_table.h"

namespace {

const std::map<std::string, std::string> kPages = {
    {"/top.html", "<!doctype html><title>top</title><iframe name=inner src=sub.html></iframe>"},
    {"/sub.html", "<!doctype html><title>sub</title>sub"},
    {"/other.html", "<!doctype html><title>other</title>other"},
    {"/tall.html",
     "<!doctype html><title>tall</title>"
     "<style>html,body{margin:0;background:#00ff00}iframe{border:0;width:200px;height:100px}</style>"
     "<iframe src=tall-frame.html></iframe><div style='width:3000px;height:3000px'></div>"},
    {"/tall-frame.html",
     "<!doctype html><style>html,body{margin:0;background:#00ff00}</style>"
     "<div style='width:1000px;height:1000px'></div>"},
    {"/input.html",
     "<!doctype html><title>input</title><style>html,body{margin:0;height:100%}</style>"
     "<input id=field style='position:absolute;left:200px;top:10px'>"
     "<script>window.log = [];"
     "addEventListener('mousedown', e => log.push('down' + e.button));"
     "addEventListener('mouseup', e => log.push('up' + e.button));"
     "addEventListener('contextmenu', e => log.push('menu'));"
     "addEventListener('keydown', e => { if (e.key == 'Enter') log.push('enter'); });</script>"},
};

PageServer& Server()
{
    static PageServer server;
    return server;
}

WString Wide(const std::string& text)
{
    gunichar2* wide = g_utf8_to_utf16(text.c_str(), -1, nullptr, nullptr, nullptr);
    WString result(reinterpret_cast<WCHAR*>(wide));
    g_free(wide);
    return result;
}

std::string Narrow(const WCHAR* text)
{
    gchar* narrow = g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(text), -1, nullptr, nullptr, nullptr);
    std::string result = narrow ? narrow : "";
    g_free(narrow);
    return result;
}

// The application's one external object, as the host hands it out.
CImpIDispatch g_external;

LONG ExternalReferences()
{
    g_external.AddRef();
    return static_cast<LONG>(g_external.Release());
}

// A dialog from one of the client's templates, its control 1000 bound to a wrapper. It records BeforeNavigate2,
// NavigateError and the keys it pre-translates, and cancels navigations to one address.
class BrowserDialog : public CDialog {
public:
    explicit BrowserDialog(UINT templateId) : CDialog(templateId) {}

    void OnBeforeNavigate2(IDispatch*, VARIANT* url, VARIANT*, VARIANT*, VARIANT*, VARIANT*, VARIANT_BOOL* cancel)
    {
        addresses.push_back(Narrow(url->bstrVal));
        if (addresses.back() == cancelAddress) *cancel = VARIANT_TRUE;
    }

    void OnNavigateError(IDispatch*, VARIANT* url, VARIANT*, VARIANT* status, VARIANT_BOOL*)
    {
        errors.push_back({Narrow(url->bstrVal), status->vt == VT_I4 ? status->lVal : 0});
    }

    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_KEYDOWN && msg->hwnd == m_browser.m_hWnd) keysDown.push_back(msg->wParam);
        return CDialog::PreTranslateMessage(msg);
    }

    // Creates the dialog from its template and shows it at x, 0.
    bool Open(int x = 0)
    {
        if (!Create(m_templateId)) return false;
        SetWindowPos(nullptr, x, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        ShowWindow(SW_SHOW);
        PumpIdle();
        return m_browser.m_hWnd != nullptr;
    }

    WebKitWebView* View() const { return BrowserView(m_browser.m_hWnd); }

    CWebExplorer m_browser;
    std::vector<std::string> addresses;
    std::string cancelAddress;
    std::vector<std::pair<std::string, HRESULT>> errors;  // address and status of each NavigateError
    std::vector<WPARAM> keysDown;

protected:
    void DoDataExchange() override { DDX_Control(*this, IDC_BROWSER, m_browser); }

    DECLARE_EVENTSINK_MAP()
};

BEGIN_EVENTSINK_MAP(BrowserDialog, CDialog)
ON_EVENT_BEFORENAVIGATE2(IDC_BROWSER, OnBeforeNavigate2)
ON_EVENT_NAVIGATEERROR(IDC_BROWSER, OnNavigateError)
END_EVENTSINK_MAP()

// The client's own host, handing out the test's external object.
CCustomOccManager HostManager()
{
    CCustomOccManager manager;
    manager.m_pExternal = &g_external;
    return manager;
}

class BrowserControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = AfxGetOccManager();
        AfxEnableControlContainer(&manager_);
        for (const auto& [path, body] : kPages) Server().Add(path, body);
    }
    void TearDown() override { AfxEnableControlContainer(previous_); }

    static WString Url(const char* path) { return Wide(Server().Url(path)); }
    static std::string Address(const char* path) { return Server().Url(path); }

private:
    CCustomOccManager manager_ = HostManager();
    COccManager* previous_ = nullptr;
};

TEST_F(BrowserControl, NavigateRaisesBeforeNavigate2ForThePageAndItsFrame)
{
    BrowserDialog dialog(IDD_LOGIN_HOST);
    ASSERT_TRUE(dialog.Open());
    dialog.m_browser.Navigate(Url("/top.html").c_str(), nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(WaitForPage(dialog.View(), "top"));
    EXPECT_EQ(dialog.addresses, (std::vector<std::string>{Address("/top.html"), Address("/sub.html")}));
    EXPECT_EQ(RunScript(dialog.View(), "return frames[0].document.title"), "\"sub\"");
}

TEST_F(BrowserControl, CancelStopsTheNavigationOfThePageOrOfAFrame)
{
    BrowserDialog dialog(IDD_LOGIN_HOST);
    ASSERT_TRUE(dialog.Open());
    WebKitWebView* view = dialog.View();

    // A frame whose navigation is cancelled stays empty; the page around it loads.
    dialog.cancelAddress = Address("/sub.html");
    dialog.m_browser.Navigate(Url("/top.html").c_str(), nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(WaitForPage(view, "top"));
    EXPECT_EQ(dialog.addresses.back(), Address("/sub.html"));
    EXPECT_EQ(RunScript(view, "return frames[0].location.href"), "\"about:blank\"");

    // A page whose navigation is cancelled leaves the old page in place.
    dialog.cancelAddress = Address("/other.html");
    dialog.m_browser.Navigate(Url("/other.html").c_str(), nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return dialog.addresses.back() == Address("/other.html"); }, kPageTimeout));
    ASSERT_TRUE(WaitForPage(view, "top"));
    EXPECT_EQ(RunScript(view, "return location.pathname"), "\"/top.html\"");
    EXPECT_TRUE(dialog.errors.empty());
}

// A site that is down ends the navigation with NavigateError for its address, before the error page shows.
TEST_F(BrowserControl, ASiteThatIsDownRaisesNavigateError)
{
    PageServer down;
    down.SetMode(PageServer::Mode::kDrop);
    BrowserDialog dialog(IDD_LOGIN_HOST);
    ASSERT_TRUE(dialog.Open());
    dialog.m_browser.Navigate(Wide(down.Url("/page.html")).c_str(), nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !dialog.errors.empty(); }, kPageTimeout));
    EXPECT_EQ(dialog.errors,
              (std::vector<std::pair<std::string, HRESULT>>{{down.Url("/page.html"), INET_E_RESOURCE_NOT_FOUND}}));
}

// Refresh reloads whatever page the view shows now, without asking the host again.
TEST_F(BrowserControl, RefreshReloadsThePageShownNow)
{
    BrowserDialog dialog(IDD_GAME);
    ASSERT_TRUE(dialog.Open());
    WebKitWebView* view = dialog.View();
    VARIANT empty;
    VariantInit(&empty);
    dialog.m_browser.Navigate(Url("/top.html").c_str(), &empty, &empty, &empty, &empty);
    ASSERT_TRUE(WaitForPage(view, "top"));
    RunScript(view, "location.href = 'other.html'");
    ASSERT_TRUE(WaitForPage(view, "other"));
    RunScript(view, "window.marker = 1");
    const size_t navigations = dialog.addresses.size();

    dialog.m_browser.Refresh();
    ASSERT_TRUE(
        PumpUntil([&] { return RunScript(view, "return window.marker === undefined") == "true"; }, kPageTimeout));
    ASSERT_TRUE(WaitForPage(view, "other"));
    EXPECT_EQ(dialog.addresses.size(), navigations);
}

TEST_F(BrowserControl, AWrapperWithoutAControlDoesNothing)
{
    CWebExplorer unbound;
    unbound.Navigate(TEXT("http://127.0.0.1:9/"), nullptr, nullptr, nullptr, nullptr);
    unbound.Refresh();

    // The game window's static is a window, but no hosted control.
    BrowserDialog dialog(IDD_GAME);
    ASSERT_TRUE(dialog.Open());
    CWebExplorer onStatic;
    ASSERT_TRUE(onStatic.Attach(GetDlgItem(dialog.m_hWnd, IDC_ZONE_TITLE)));
    onStatic.Navigate(Url("/top.html").c_str(), nullptr, nullptr, nullptr, nullptr);
    onStatic.Refresh();
    onStatic.Detach();
    PumpIdle();
    EXPECT_TRUE(dialog.addresses.empty());
    EXPECT_EQ(webkit_web_view_get_uri(dialog.View()), nullptr);
}

// A page larger than its view shows no scroll bars, in the page or its frame; it still scrolls. Scroll bars that
// always show, as desktops set for those who want them, would take room from the page and show in a picture.
TEST_F(BrowserControl, PagesShowNoScrollBars)
{
    GtkSettings* settings = gtk_settings_get_default();
    gboolean overlay = TRUE;
    g_object_get(settings, "gtk-overlay-scrolling", &overlay, nullptr);
    g_object_set(settings, "gtk-overlay-scrolling", FALSE, nullptr);
    BrowserDialog dialog(IDD_LOGIN_HOST);
    ASSERT_TRUE(dialog.Open());
    WebKitWebView* view = dialog.View();
    dialog.m_browser.Navigate(Url("/tall.html").c_str(), nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(WaitForPage(view, "tall"));
    const char* bars =
        "const bars = w => [w.document.documentElement.scrollHeight > w.innerHeight,"
        "w.innerWidth - w.document.documentElement.clientWidth,"
        "w.innerHeight - w.document.documentElement.clientHeight];"
        "return [bars(window), bars(frames[0])]";
    EXPECT_EQ(RunScript(view, bars), "[[true,0,0],[true,0,0]]");

    RECT rect{};
    GetWindowRect(dialog.m_browser.m_hWnd, &rect);
    const LONG width = rect.right - rect.left, height = rect.bottom - rect.top;
    auto edgesAreGreen = [&] {
        GdkPixbuf* shot = CaptureScreen(rect);
        bool green = true;
        for (int y = 0; y < height; ++y) green = green && PixelAt(shot, width - 1, y) == 0x00FF00;
        for (int x = 0; x < width; ++x) green = green && PixelAt(shot, x, height - 1) == 0x00FF00;
        g_object_unref(shot);
        return green;
    };
    EXPECT_TRUE(PumpUntil(edgesAreGreen, kPageTimeout));
    EXPECT_EQ(RunScript(view, "scrollTo(0, 500); return scrollY"), "500");
    g_object_set(settings, "gtk-overlay-scrolling", overlay, nullptr);
}

// Every frame of both windows reads window.external as the external object answers, and each frame's request
// for the object adds one reference to the application's instance.
TEST_F(BrowserControl, WindowExternalAnswersInEveryFrameOfBothWindows)
{
    BrowserDialog login(IDD_LOGIN_HOST), game(IDD_GAME);
    ASSERT_TRUE(login.Open());
    ASSERT_TRUE(game.Open(700));
    const LONG referencesBefore = ExternalReferences();
    const char* readInPageAndFrame =
        "const read = 'const v = window.external[name]; return v === undefined ? \"undefined\" : String(v)';"
        "return [new Function('name', read)(name), new frames[0].Function('name', read)(name)]";
    for (BrowserDialog* dialog : {&login, &game}) {
        dialog->m_browser.Navigate(Url("/top.html").c_str(), nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(WaitForPage(dialog->View(), "top"));
        for (const ExternalNameCase& c : ExternalNameCases()) {
            if (c.names.size() != 1) continue;
            SCOPED_TRACE(c.label);
            GVariant* arguments = g_variant_new_parsed("{'name': <%s>}", Narrow(c.names[0].c_str()).c_str());
            const std::string value = c.ids[0] == CImpIDispatch::kPropertyId ? "\"Wibble\"" : "\"undefined\"";
            EXPECT_EQ(RunScript(dialog->View(), readInPageAndFrame, arguments), "[" + value + "," + value + "]");
        }
    }
    EXPECT_TRUE(PumpUntil([&] { return ExternalReferences() == referencesBefore + 4; }, kPageTimeout))
        << "references added: " << ExternalReferences() - referencesBefore;
}

// A memory figure of a process's status, in kB: VmRSS now, or VmHWM, the peak since it was last reset.
long MemoryKb(int pid, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stol(line.substr(field.size() + 1));
    }
    return 0;
}

// A page may read window.external under a name of any length. Only its start is taken out of the page, which is
// all the external object tells apart: the web process does not grow by copies of the whole name.
TEST_F(BrowserControl, AHugePropertyNameIsNotCopiedWhole)
{
    BrowserDialog dialog(IDD_LOGIN_HOST);
    ASSERT_TRUE(dialog.Open());
    dialog.m_browser.Navigate(Url("/other.html").c_str(), nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(WaitForPage(dialog.View(), "other"));
    const long nameKb = 64 * 1024;  // a name of 64 Mi one-byte characters
    ASSERT_EQ(
        RunScript(
            dialog.View(),
            "window.hugeName = 'xxy' + 'a'.repeat(64 * 1024 * 1024); hugeName.indexOf('b'); return hugeName.length"),
        std::to_string(64 * 1024 * 1024 + 3));

    const std::vector<int> processes = WebKitHelpers("WebKitWebProces");
    ASSERT_FALSE(processes.empty());
    long before = 0;
    for (int pid : processes) {
        std::ofstream("/proc/" + std::to_string(pid) + "/clear_refs") << "5";  // resets the peak
        before += MemoryKb(pid, "VmRSS");
    }
    EXPECT_EQ(RunScript(dialog.View(), "return window.external[hugeName]"), "\"Wibble\"");
    long peak = 0;
    for (int pid : processes) peak += MemoryKb(pid, "VmHWM");
    EXPECT_LT(peak - before, nameKb / 2) << "kB more at the peak";
}

// Where GL would run on the CPU, the web process paints pages on the CPU itself: GL's shaders would hold back a
// page's first picture for seconds.
TEST_F(BrowserControl, WithoutAGpuTheWebProcessPaintsOnTheCpu)
{
    if (!GlRunsOnCpu("/dev/dri")) GTEST_SKIP() << "this machine paints on its GPU";
    BrowserDialog dialog(IDD_LOGIN_HOST);
    ASSERT_TRUE(dialog.Open());
    dialog.m_browser.Navigate(Url("/other.html").c_str(), nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(WaitForPage(dialog.View(), "other"));
    const std::vector<int> processes = WebKitHelpers("WebKitWebProces");
    ASSERT_FALSE(processes.empty());
    for (int pid : processes) {
        std::ifstream file("/proc/" + std::to_string(pid) + "/environ", std::ios::binary);
        std::vector<std::string> environment;
        for (std::string entry; std::getline(file, entry, '\0');) environment.push_back(entry);
        EXPECT_NE(std::find(environment.begin(), environment.end(), "WEBKIT_SKIA_ENABLE_CPU_RENDERING=1"),
                  environment.end());
    }
}

// The real game window, noting what its pre-translation is offered and what it makes of it. Mouse messages go on
// through the dialog manager, which dispatches them itself; keys go back to the message loop.
class PreTranslatingGameWindow : public CGameDialog {
public:
    explicit PreTranslatingGameWindow(MessageLog& log) : m_log(log) {}

    BOOL PreTranslateMessage(MSG* msg) override
    {
        const UINT offered = msg->message;
        const BOOL taken = CGameDialog::PreTranslateMessage(msg);
        const bool logged = (offered >= WM_KEYFIRST && offered <= WM_KEYLAST) ||
                            (offered >= WM_LBUTTONDOWN && offered <= WM_RBUTTONUP && offered != WM_LBUTTONDBLCLK);
        if (logged && msg->hwnd == m_browser.m_hWnd) {
            m_log.Note(MessageName(offered) + " " + std::to_string(msg->wParam) + " -> " + MessageName(msg->message));
        }
        return taken;
    }

private:
    MessageLog& m_log;
};

// A window of either kind showing the input page; the page logs the buttons and keys it sees.
struct InputWindow {
    std::unique_ptr<BrowserDialog> login;
    std::unique_ptr<PreTranslatingGameWindow> game;

    CWebExplorer& Browser() { return login ? login->m_browser : game->m_browser; }
    WebKitWebView* View() { return BrowserView(Browser().m_hWnd); }

    ~InputWindow()
    {
        if (game) game->DestroyWindow();
    }
};

::testing::AssertionResult OpenInputPage(InputWindow& window, bool gameWindow, MessageLog& log)
{
    if (gameWindow) {
        window.game = std::make_unique<PreTranslatingGameWindow>(log);
        if (!window.game->Create(IDD_GAME, nullptr)) return ::testing::AssertionFailure() << "no game window";
        PumpIdle();
    } else {
        window.login = std::make_unique<BrowserDialog>(IDD_LOGIN_HOST);
        if (!window.login->Open()) return ::testing::AssertionFailure() << "no login host";
    }
    window.Browser().Navigate(Wide(Server().Url("/input.html")).c_str(), nullptr, nullptr, nullptr, nullptr);
    return WaitForPage(window.View(), "input");
}

// The host's answer decides whether a right press opens the browser's menu, and the game window's pre-translation
// decides which button the page sees.
TEST_F(BrowserControl, RightPressesGoThroughTheHostAndThePreTranslation)
{
    struct Case {
        const char* label;
        bool hostHandler;
        bool gameWindow;
        const char* pageLog;
        bool browserMenu;
    };
    const Case cases[] = {
        // WebKit sends no mouseup after a context menu event.
        {"host handles the menu", true, false, R"(["down2","menu"])", false},
        {"no host handler", false, false, R"(["down2","menu"])", true},
        {"the game window turns a right press into a left one", true, true, R"(["down0","up0"])", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CCustomOccManager manager = HostManager();
        AfxEnableControlContainer(c.hostHandler ? &manager : nullptr);
        MessageLog log{};
        InputWindow window;
        ASSERT_TRUE(OpenInputPage(window, c.gameWindow, log));
        WebKitWebView* view = window.View();
        int menus = 0;
        g_signal_connect(
            view, "context-menu",
            G_CALLBACK(+[](WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult*, int* count) {
                ++*count;
                return TRUE;  // shows no real menu
            }),
            &menus);
        RECT rect{};
        GetWindowRect(window.Browser().m_hWnd, &rect);
        Xdotool({"mousemove", std::to_string(rect.left + 20), std::to_string(rect.top + 40), "click", "3"});
        // The page's log is read by script whose answer comes after the browser's request for a menu.
        EXPECT_TRUE(PumpUntil([&] { return RunScript(view, "return log") == c.pageLog; }, kPageTimeout))
            << RunScript(view, "return log");
        EXPECT_EQ(menus > 0, c.browserMenu);
    }
}

// What the game window's pre-translation is offered from its page and passes on, in order: right presses as left
// ones, keys untouched, so that Enter and Escape reach the page, and the characters the message loop's
// TranslateMessage makes of them.
TEST_F(BrowserControl, TheGameWindowsPreTranslationChain)
{
    MessageLog log{};
    InputWindow window;
    ASSERT_TRUE(OpenInputPage(window, true, log));
    WebKitWebView* view = window.View();
    RECT rect{};
    GetWindowRect(window.Browser().m_hWnd, &rect);
    Xdotool({"mousemove", std::to_string(rect.left + 20), std::to_string(rect.top + 40), "click", "3"});
    ASSERT_TRUE(PumpUntil([&] { return RunScript(view, "return log") == R"(["down0","up0"])"; }, kPageTimeout));
    Xdotool({"key", "Return", "Escape"});
    ASSERT_TRUE(PumpUntil([&] { return RunScript(view, "return log.length") == "3"; }, kPageTimeout))
        << RunScript(view, "return log");
    ASSERT_TRUE(PumpUntil([&] { return log.Size() >= 8; }));
    // The page answers for the keys before it runs a later script: a key it left alone is back by now.
    RunScript(view, "return 0");
    PumpIdle();
    // Each key is offered once, also when the page leaves it alone and the view passes it on.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{
                              "WM_RBUTTONDOWN 0 -> WM_LBUTTONDOWN",
                              "WM_RBUTTONUP 2 -> WM_LBUTTONUP",
                              "WM_KEYDOWN 13 -> WM_KEYDOWN",
                              "WM_KEYUP 13 -> WM_KEYUP",
                              "WM_CHAR 13 -> WM_CHAR",
                              "WM_KEYDOWN 27 -> WM_KEYDOWN",
                              "WM_KEYUP 27 -> WM_KEYUP",
                              "WM_CHAR 27 -> WM_CHAR",
                          }));
    EXPECT_TRUE(IsWindowVisible(window.game->m_hWnd));
}

// Keys typed into a focused page reach it after the window's pre-translation has seen them, and the host's
// handler lets them all pass.
TEST_F(BrowserControl, SetFocusSendsTheKeyboardToThePage)
{
    BrowserDialog dialog(IDD_LOGIN_HOST);
    ASSERT_TRUE(dialog.Open());
    WebKitWebView* view = dialog.View();
    dialog.m_browser.Navigate(Url("/input.html").c_str(), nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(WaitForPage(view, "input"));
    // Focus follows the core's focus window: a dialog passes it on to its first tab stop, the browser.
    dialog.SetFocus();
    EXPECT_TRUE(gtk_widget_is_focus(GTK_WIDGET(view)));
    EXPECT_EQ(GetFocus(), dialog.m_browser.m_hWnd);
    RunScript(view, "document.getElementById('field').focus()");
    ASSERT_TRUE(PumpUntil([&] { return gtk_widget_has_focus(GTK_WIDGET(view)); }, kPageTimeout));

    // Enter is the page's, not the dialog's OK.
    Xdotool({"type", "--delay", "20", "ab1"});
    Xdotool({"key", "Return"});
    EXPECT_TRUE(
        PumpUntil([&] { return RunScript(view, "return [field.value, log]") == R"(["ab1",["enter"]])"; }, kPageTimeout))
        << RunScript(view, "return [field.value, log]");
    EXPECT_EQ(dialog.keysDown, (std::vector<WPARAM>{'A', 'B', '1', VK_RETURN}));
    EXPECT_TRUE(IsWindowVisible(dialog.m_hWnd));
}

// The web processes this process has started.
int WebProcesses()
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line) || line.find(") ") == std::string::npos) continue;
        std::istringstream rest(line.substr(line.rfind(") ") + 2));
        std::string state;
        pid_t parent = 0;
        rest >> state >> parent;
        count += parent == getpid() && line.find("(WebKitWebProces") != std::string::npos;
    }
    return count;
}

// The game window's view is related to the login view: one web process runs both pages, and it goes on running the
// game page, window.external included, once the login window is gone.
TEST_F(BrowserControl, BothWindowsShareOneWebProcessThatOutlivesTheFirst)
{
    auto login = std::make_unique<BrowserDialog>(IDD_LOGIN_HOST);
    BrowserDialog game(IDD_GAME);
    ASSERT_TRUE(login->Open());
    ASSERT_TRUE(game.Open(700));
    for (BrowserDialog* dialog : {login.get(), &game}) {
        dialog->m_browser.Navigate(Url("/top.html").c_str(), nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(WaitForPage(dialog->View(), "top"));
    }
    EXPECT_EQ(WebProcesses(), 1);
    // Each view keeps its own user content: the host's style sheet against scroll bars.
    EXPECT_EQ(RunScript(game.View(), "return getComputedStyle(document.documentElement).scrollbarWidth"), "\"none\"");

    login->DestroyWindow();
    login.reset();
    PumpIdle();
    game.m_browser.Navigate(Url("/other.html").c_str(), nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(WaitForPage(game.View(), "other"));
    EXPECT_EQ(RunScript(game.View(), "return String(window.external.xxyyzz)"), "\"Wibble\"");
    EXPECT_EQ(WebProcesses(), 1);
}

// Both windows share one persistent store: a cookie set in one is seen in the other and kept on disk.
TEST_F(BrowserControl, BothViewsShareOnePersistentCookieStore)
{
    BrowserDialog login(IDD_LOGIN_HOST), game(IDD_GAME);
    ASSERT_TRUE(login.Open());
    ASSERT_TRUE(game.Open(700));
    for (BrowserDialog* dialog : {&login, &game}) {
        dialog->m_browser.Navigate(Url("/other.html").c_str(), nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(WaitForPage(dialog->View(), "other"));
    }
    RunScript(login.View(), "document.cookie = 'login=kept; max-age=3600; path=/'");
    EXPECT_TRUE(
        PumpUntil([&] { return RunScript(game.View(), "return document.cookie") == "\"login=kept\""; }, kPageTimeout));
    const std::filesystem::path cookies = TestHome() + "/data/orvel-client/web/cookies.sqlite";
    EXPECT_TRUE(PumpUntil([&] { return std::filesystem::exists(cookies); }, kPageTimeout)) << cookies;
}

}  // namespace

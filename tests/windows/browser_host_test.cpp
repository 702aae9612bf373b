// The system's web browser control hosted for the client's login host, under Wine: the real control, activated in
// place with the client's site, raising its events at the dialog's event sink map, cancelled by the hand-off,
// fitted to its window and let go of with it. Wine renders no page, so the host UI handler and the external
// object are called as the control would call them.
#include <gtest/gtest.h>
#include <winsock2.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "browser/browser_dlg.h"
#include "browser/custom_control_site.h"
#include "browser/imp_idispatch.h"
#include "platform/afx/control_site.h"
#include "platform/ours/variant.h"
#include "res/resource_ids.h"
#include "platform/windows/download_refusal.h"
#include "setup/site_address.h"
#include "tests/core/test_desktop.h"
#include "tests/unit/external_names_table.h"

namespace {

// What the hand-off did with the game window the test's launcher gave it.
struct HandOffRecord {
    int opened = 0;
    SessionParameters session;
    WString firstPage;
};

// A game window that records how the hand-off opened it, and refuses to become a window: the launcher stays.
class RecordingGameWindow final : public IGameWindow {
public:
    explicit RecordingGameWindow(HandOffRecord& record) : m_record(record) {}
    bool Open(const SessionParameters& session, const WString& firstPage, CWnd*) override
    {
        ++m_record.opened;
        m_record.session = session;
        m_record.firstPage = firstPage;
        return false;
    }
    CWnd& Window() override { return m_window; }
    CWebExplorer& Browser() override { return m_browser; }
    void ToggleShown() override {}
    void KeepIn(IGameWindow*&) override {}

private:
    HandOffRecord& m_record;
    CWnd m_window;
    CWebExplorer m_browser;
};

// The launcher as the login host reaches it.
class RecordingLauncher final : public ILoginOwner {
public:
    IGameWindow* NewGameWindow() override { return new RecordingGameWindow(handOff); }
    CWnd& OwnerWindow() override { return window; }
    void OnLoginPageLoaded() override { ++pageLoads; }

    CWnd window;
    HandOffRecord handOff;
    int pageLoads = 0;
};

// The client's site, noting how often the control asks it for the host UI handler, what it still held when it went,
// and how many such sites are alive.
struct SiteRecord {
    int handlerRequests = 0;
    ULONG referencesLeft = 0;  // of every interface of the site, when it was deleted
    int live = 0;
    bool gone = false;
};

class RecordingSite final : public CCustomControlSite {
public:
    RecordingSite(COleControlContainer* container, IDispatch* external, SiteRecord& record)
        : CCustomControlSite(container, external), m_record(record)
    {
        ++m_record.live;
    }
    ~RecordingSite() override
    {
        m_record.referencesLeft = m_dwRef;
        m_record.gone = true;
        --m_record.live;
    }
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (iid == IID_IDocHostUIHandler) ++m_record.handlerRequests;
        return CCustomControlSite::QueryInterface(iid, object);
    }

private:
    SiteRecord& m_record;
};

class RecordingOccManager final : public CCustomOccManager {
public:
    COleControlSite* CreateSite(COleControlContainer* container) override
    {
        site = new RecordingSite(container, m_pExternal, record);
        return site;
    }

    RecordingSite* site = nullptr;
    SiteRecord record;
};

// The real login host, created as the launcher creates it, with the test's launcher and site manager.
class LoginHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        manager_.m_pExternal = &external_;
        previous_ = AfxGetOccManager();
        AfxEnableControlContainer(&manager_);
        host_ = std::make_unique<CBrowserDlg>();
        ASSERT_TRUE(host_->Create(IDD_LOGIN_HOST));
        Hosted();
        host_->MoveWindow(100, 100, 620, 390, TRUE);
        host_->ShowWindow(SW_SHOW);
        host_->m_pMainDlg = &launcher_;
        // The login page's navigation ends before each test goes on: torn down in the middle of it, the control
        // would keep the test waiting.
        ASSERT_TRUE(PumpUntil([&] { return launcher_.pageLoads > 0; }));
    }
    void TearDown() override
    {
        host_.reset();
        AfxEnableControlContainer(previous_);
    }

    // The control is hosted and its login page asked for, and not yet loaded.
    virtual void Hosted() {}

    void Navigate(const WString& address)
    {
        host_->m_browser.Navigate(address.c_str(), nullptr, nullptr, nullptr, nullptr);
    }

    // An interface of the site the control was given, asked for as the control asks its client site; null when the
    // site has none.
    template <typename Interface>
    Interface* FromTheControlsSite(REFIID iid)
    {
        IOleObject* control = nullptr;
        IOleClientSite* site = nullptr;
        void* object = nullptr;
        if (SUCCEEDED(manager_.site->m_pObject->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&control)))) {
            if (SUCCEEDED(control->GetClientSite(&site)) && site) {
                site->QueryInterface(iid, &object);
                site->Release();
            }
            control->Release();
        }
        return static_cast<Interface*>(object);
    }

    CImpIDispatch external_;
    RecordingOccManager manager_;
    RecordingLauncher launcher_;
    std::unique_ptr<CBrowserDlg> host_;

private:
    COccManager* previous_ = nullptr;
};

// A port on this machine where nothing listens: one the system just gave out and took back.
int ClosedPort()
{
    WSADATA data{};
    WSAStartup(MAKEWORD(2, 2), &data);
    SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int length = sizeof(address);
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    closesocket(listener);
    WSACleanup();
    return ntohs(address.sin_port);
}

// What the control raised, as a second sink beside the host's sees it: the addresses it was asked for, when, and the
// failures with their status and whether they were cancelled by then.
struct NavigationRecord {
    std::vector<WString> addresses;
    std::vector<DWORD> times;
    std::vector<std::pair<LONG, bool>> failures;  // status, cancelled
    DWORD failedAt = 0;
};

class RecordingEvents final : public IDispatch {
public:
    explicit RecordingEvents(NavigationRecord& record) : m_record(record) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        const bool known = iid == IID_IUnknown || iid == IID_IDispatch || iid == DIID_DWebBrowserEvents2;
        *object = known ? static_cast<IDispatch*>(this) : nullptr;
        return known ? S_OK : E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override
    {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*,
                                     UINT*) override
    {
        // The arguments arrive last first: the address is the second, the status the fourth, Cancel the last.
        if (id == DISPID_BEFORENAVIGATE2) {
            m_record.addresses.push_back(params->rgvarg[5].pvarVal->bstrVal);
            m_record.times.push_back(GetTickCount());
        }
        if (id == DISPID_NAVIGATEERROR && m_record.failures.empty()) m_record.failedAt = GetTickCount();
        if (id == DISPID_NAVIGATEERROR) {
            m_record.failures.emplace_back(params->rgvarg[1].pvarVal->lVal, *params->rgvarg[0].pboolVal != 0);
        }
        return S_OK;
    }

private:
    NavigationRecord& m_record;
};

// The login host with the test's sink connected to its control from the start.
class WatchedLoginHost : public LoginHost {
protected:
    void TearDown() override
    {
        if (events_) {
            events_->Unadvise(cookie_);
            events_->Release();
        }
        LoginHost::TearDown();
    }
    void Hosted() override
    {
        IConnectionPointContainer* points = nullptr;
        ASSERT_EQ(
            manager_.site->m_pObject->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&points)),
            S_OK);
        ASSERT_EQ(points->FindConnectionPoint(DIID_DWebBrowserEvents2, &events_), S_OK);
        points->Release();
        ASSERT_EQ(events_->Advise(&recorder_, &cookie_), S_OK);
    }

    NavigationRecord record_;

private:
    RecordingEvents recorder_{record_};
    IConnectionPoint* events_ = nullptr;
    DWORD cookie_ = 0;
};

// The login host of a site that is down.
class LoginHostOfASiteThatIsDown : public WatchedLoginHost {
protected:
    void SetUp() override
    {
        WCHAR previous[512]{};
        if (GetEnvironmentVariableW(L"ORVEL_SITE", previous, 512) < 512) previousSite_ = previous;
        site_ = L"http://127.0.0.1:" + std::to_wstring(ClosedPort());
        SetEnvironmentVariableW(L"ORVEL_SITE", site_.c_str());
        WatchedLoginHost::SetUp();
    }
    void TearDown() override
    {
        WatchedLoginHost::TearDown();
        SetEnvironmentVariableW(L"ORVEL_SITE", previousSite_.empty() ? nullptr : previousSite_.c_str());
    }

    WString site_;

private:
    WString previousSite_;
};

// The control's own error page gives way to the site-down page in a blank document, and the login page is asked
// for again once the first wait is over. (The login page's own request comes before the test's sink is connected.)
TEST_F(LoginHostOfASiteThatIsDown, ShowsTheSiteDownPageAndAsksAgainAfterAWait)
{
    const WString login = site_ + L"/Client/index/game/QRNT.html";
    ASSERT_TRUE(PumpUntil([&] { return record_.addresses.size() >= 2; }));
    ASSERT_FALSE(record_.failures.empty());
    // A closed port fails the download under Wine.
    EXPECT_EQ(record_.failures[0].first, INET_E_DOWNLOAD_FAILURE);
    EXPECT_TRUE(record_.failures[0].second);
    EXPECT_EQ(record_.addresses[0], L"about:blank");
    EXPECT_EQ(record_.addresses[1], login);
    EXPECT_GE(record_.times[1] - record_.failedAt, 1900u);
}

// Where no page can load (the site is down, or no engine renders it), the navigation's failure still ends the
// login page's load, once, and the launcher goes on (the fixture waits for it).
TEST_F(LoginHost, ALoginPageThatCannotLoadStillTellsTheLauncher)
{
    PumpQueue();
    EXPECT_EQ(launcher_.pageLoads, 1);
    EXPECT_EQ(launcher_.handOff.opened, 0);
}

// The control asks the client's site for the host UI handler, and the answer is the client's own handler.
TEST_F(LoginHost, TheControlIsHostedWithTheClientsSite)
{
    ASSERT_NE(manager_.site, nullptr);
    EXPECT_GT(manager_.record.handlerRequests, 0);
    EXPECT_EQ(GetDlgCtrlID(host_->m_browser.m_hWnd), IDC_BROWSER);
    EXPECT_EQ(AfxGetControlSite(host_->m_browser.m_hWnd), manager_.site);
}

// A session address is taken from the control before it loads and handed off with its values.
TEST_F(LoginHost, ASessionAddressIsCancelledAndHandedOff)
{
    const WString session = SiteAddress(L"/game?uid=7&token=t&sid=12&acc=player&isclient=1");
    Navigate(session);
    ASSERT_TRUE(PumpUntil([&] { return launcher_.handOff.opened > 0; }));
    EXPECT_EQ(launcher_.handOff.session.sid, L"12");
    EXPECT_EQ(launcher_.handOff.session.acc, L"player");
    EXPECT_EQ(launcher_.handOff.firstPage, session);
}

// Raises an event of the control at the client's site as the control raises it: the arguments, given in the order
// the event declares them, go last first.
void Raise(COleControlSite& site, DISPID id, std::vector<VARIANT> arguments)
{
    std::reverse(arguments.begin(), arguments.end());
    DISPPARAMS params{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
    site.m_xEventSink.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
}

// On Windows the control follows an HTTP redirect with no BeforeNavigate2 for where it leads; its next event names
// the session address: NavigateComplete2 once it is there, NavigateError where it could not load it. (Wine's control,
// without its HTML engine, does not follow a redirect at all.) Raised as the control raises them, each hands the
// session off as a link's BeforeNavigate2 does; the login host then goes back to its login page, or keeps the
// control's error page away.
TEST_F(WatchedLoginHost, ASessionAddressReachedByARedirectIsHandedOff)
{
    const WString session = SiteAddress(L"/game?uid=7&token=t&sid=12&acc=player&isclient=1");
    VARIANT browser;
    VariantInit(&browser);
    browser.vt = VT_DISPATCH;
    browser.pdispVal = manager_.site->m_pObject;
    VARIANT address = BstrVariant(session);

    Raise(*manager_.site, DISPID_NAVIGATECOMPLETE2, {browser, ByRefVariant(&address)});
    EXPECT_EQ(launcher_.handOff.opened, 1);
    EXPECT_EQ(launcher_.handOff.session.sid, L"12");
    EXPECT_EQ(launcher_.handOff.session.acc, L"player");
    EXPECT_EQ(launcher_.handOff.firstPage, session);
    const WString login = SiteAddress(L"/Client/index/game/QRNT.html");
    EXPECT_TRUE(PumpUntil([&] { return !record_.addresses.empty() && record_.addresses.back() == login; }));

    VARIANT frame = BstrVariant(L"");
    VARIANT status;
    VariantInit(&status);
    status.vt = VT_I4;
    status.lVal = 404;
    VARIANT_BOOL cancel = VARIANT_FALSE;
    VARIANT cancelArgument;
    VariantInit(&cancelArgument);
    cancelArgument.vt = VT_BYREF | VT_BOOL;
    cancelArgument.pboolVal = &cancel;
    Raise(*manager_.site, DISPID_NAVIGATEERROR,
          {browser, ByRefVariant(&address), ByRefVariant(&frame), ByRefVariant(&status), cancelArgument});
    EXPECT_EQ(launcher_.handOff.opened, 2);
    EXPECT_EQ(cancel, VARIANT_TRUE);
    VariantClear(&frame);
    VariantClear(&address);
}

// The control's window follows its container, which the login host stretches over its client area.
TEST_F(LoginHost, TheControlFillsItsWindow)
{
    HWND container = host_->m_browser.m_hWnd;
    HWND control = GetWindow(container, GW_CHILD);
    ASSERT_NE(control, nullptr);
    for (const SIZE size : {SIZE{620, 390}, SIZE{300, 200}}) {
        host_->MoveWindow(100, 100, size.cx, size.cy, TRUE);
        PumpQueue();
        RECT client{};
        GetClientRect(host_->m_hWnd, &client);
        RECT place{};
        GetWindowRect(control, &place);
        EXPECT_EQ(place.right - place.left, client.right) << size.cx;
        EXPECT_EQ(place.bottom - place.top, client.bottom) << size.cy;
    }
}

// With the login host's window the control lets go of everything it held of the client's site before the site
// is deleted.
TEST_F(LoginHost, TheControlLetsGoOfTheSiteWithItsWindow)
{
    host_->DestroyWindow();
    EXPECT_TRUE(manager_.record.gone);
    EXPECT_EQ(manager_.record.referencesLeft, 0u);
    EXPECT_EQ(manager_.record.live, 0);
}

// The handler the control gets from the site: pages without menu, border or scroll bars and zoomed by the display's
// factor (the control leaves a page's pictures and boxes at 96 DPI otherwise), keys unfiltered, and the
// application's external object, one reference per request, answering by name as it does to page script.
TEST_F(LoginHost, TheHostUIHandlerAnswersAsThePagesNeed)
{
    ASSERT_NE(manager_.site, nullptr);
    IDocHostUIHandler* handler = nullptr;
    ASSERT_EQ(manager_.site->m_xOleClientSite.QueryInterface(IID_IDocHostUIHandler, reinterpret_cast<void**>(&handler)),
              S_OK);

    DOCHOSTUIINFO info{};
    info.cbSize = sizeof(info);
    info.dwFlags = DOCHOSTUIFLAG_DIALOG;
    EXPECT_EQ(handler->GetHostInfo(&info), S_OK);
    EXPECT_EQ(info.dwFlags,
              static_cast<DWORD>(DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_SCROLL_NO | DOCHOSTUIFLAG_DPI_AWARE));
    EXPECT_EQ(info.cbSize, sizeof(info));
    POINT point{10, 10};
    EXPECT_EQ(handler->ShowContextMenu(CONTEXT_MENU_DEFAULT, &point, nullptr, nullptr), S_OK);
    MSG key{};
    key.message = WM_KEYDOWN;
    key.wParam = VK_F5;
    EXPECT_EQ(handler->TranslateAccelerator(&key, nullptr, 0), S_FALSE);

    const ULONG before = external_.AddRef() - 1;
    external_.Release();
    IDispatch* external = nullptr;
    ASSERT_EQ(handler->GetExternal(&external), S_OK);
    EXPECT_EQ(external, static_cast<IDispatch*>(&external_));
    EXPECT_EQ(external->AddRef(), before + 2);
    external->Release();
    for (const ExternalNameCase& c : ExternalNameCases()) {
        std::vector<WString> names = c.names;
        std::vector<LPOLESTR> pointers;
        for (WString& name : names) pointers.push_back(name.data());
        std::vector<DISPID> ids(names.size(), 777);
        EXPECT_EQ(external->GetIDsOfNames(IID_NULL, pointers.data(), static_cast<UINT>(pointers.size()),
                                          LOCALE_USER_DEFAULT, ids.data()),
                  c.result)
            << c.label;
        EXPECT_EQ(ids, c.ids) << c.label;
    }
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    VARIANT value;
    VariantInit(&value);
    ASSERT_EQ(external->Invoke(CImpIDispatch::kPropertyId, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none,
                               &value, nullptr, nullptr),
              S_OK);
    ASSERT_EQ(value.vt, VT_BSTR);
    EXPECT_EQ(WString(value.bstrVal), L"Wibble");
    VariantClear(&value);
    external->Release();
    handler->Release();
}

// The control may hold the host UI handler past the login host's window: the site stays whole until the handler's
// last release, and goes with it.
TEST_F(LoginHost, AHandlerHeldPastTheWindowKeepsTheSiteUntilItsLastRelease)
{
    IDocHostUIHandler* handler = FromTheControlsSite<IDocHostUIHandler>(IID_IDocHostUIHandler);
    ASSERT_NE(handler, nullptr);
    host_->DestroyWindow();
    PumpQueue();
    ASSERT_FALSE(manager_.record.gone);
    EXPECT_EQ(manager_.record.live, 1);
    IDispatch* external = nullptr;
    ASSERT_EQ(handler->GetExternal(&external), S_OK);
    EXPECT_EQ(external, static_cast<IDispatch*>(&external_));
    external->Release();
    EXPECT_EQ(handler->Release(), 0u);
    EXPECT_TRUE(manager_.record.gone);
    EXPECT_EQ(manager_.record.live, 0);
}

// COM's rules, as a control that relies on them sees the handler: one identity with the site, and no stale pointer
// left where it answers E_NOTIMPL or fills the host's information.
TEST_F(LoginHost, TheHandlerKeepsTheRulesOfCOM)
{
    IDocHostUIHandler* handler = FromTheControlsSite<IDocHostUIHandler>(IID_IDocHostUIHandler);
    ASSERT_NE(handler, nullptr);
    IUnknown* fromHandler = nullptr;
    IUnknown* fromSite = nullptr;
    ASSERT_EQ(handler->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&fromHandler)), S_OK);
    ASSERT_EQ(manager_.site->m_xOleClientSite.QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&fromSite)), S_OK);
    EXPECT_EQ(fromHandler, fromSite);
    fromHandler->Release();
    fromSite->Release();

    void* const stale = reinterpret_cast<void*>(0x1234);
    LPOLESTR key = static_cast<LPOLESTR>(stale);
    EXPECT_EQ(handler->GetOptionKeyPath(&key, 0), E_NOTIMPL);
    EXPECT_EQ(key, nullptr);
    WCHAR address[] = L"http://127.0.0.1/";
    LPWSTR translated = static_cast<LPWSTR>(stale);
    EXPECT_EQ(handler->TranslateUrl(0, address, &translated), E_NOTIMPL);
    EXPECT_EQ(translated, nullptr);
    IDataObject* filtered = static_cast<IDataObject*>(stale);
    EXPECT_EQ(handler->FilterDataObject(nullptr, &filtered), E_NOTIMPL);
    EXPECT_EQ(filtered, nullptr);
    IDropTarget* target = static_cast<IDropTarget*>(stale);
    EXPECT_EQ(handler->GetDropTarget(nullptr, &target), E_NOTIMPL);
    EXPECT_EQ(target, nullptr);

    DOCHOSTUIINFO info{};
    info.cbSize = sizeof(info);
    info.pchHostCss = static_cast<OLECHAR*>(stale);
    info.pchHostNS = static_cast<OLECHAR*>(stale);
    EXPECT_EQ(handler->GetHostInfo(&info), S_OK);
    EXPECT_EQ(info.pchHostCss, nullptr);
    EXPECT_EQ(info.pchHostNS, nullptr);
    handler->Release();
}

// A script error on a page asks the host whether to show the engine's box: scripts go on running, with no box.
TEST_F(LoginHost, AScriptErrorLetsScriptsRunOnWithNoBox)
{
    IOleCommandTarget* target = FromTheControlsSite<IOleCommandTarget>(IID_IOleCommandTarget);
    ASSERT_NE(target, nullptr);
    VARIANT in;
    VariantInit(&in);
    VARIANT out;
    VariantInit(&out);
    EXPECT_EQ(target->Exec(&CGID_DocHostCommandHandler, OLECMDID_SHOWSCRIPTERROR, OLECMDEXECOPT_DODEFAULT, &in, &out),
              S_OK);
    EXPECT_EQ(out.vt, VT_BOOL);
    EXPECT_EQ(out.boolVal, VARIANT_TRUE);
    // Commands it does not know are left to the control.
    EXPECT_EQ(target->Exec(&CGID_DocHostCommandHandler, OLECMDID_PRINT, OLECMDEXECOPT_DODEFAULT, nullptr, nullptr),
              OLECMDERR_E_NOTSUPPORTED);
    EXPECT_EQ(target->Exec(nullptr, OLECMDID_SHOWSCRIPTERROR, OLECMDEXECOPT_DODEFAULT, nullptr, nullptr),
              OLECMDERR_E_UNKNOWNGROUP);
    target->Release();
}

// The host takes only the engine's keys that open a window or another address; every other key, the reload keys
// among them, reaches the page. The keys come as key messages with the thread's keyboard state.
TEST_F(LoginHost, TheHostTakesOnlyTheKeysThatOpenAWindowOrAnAddress)
{
    IDocHostUIHandler* handler = FromTheControlsSite<IDocHostUIHandler>(IID_IDocHostUIHandler);
    ASSERT_NE(handler, nullptr);
    const struct {
        const char* label;
        std::vector<BYTE> held;
        WPARAM key;
        HRESULT answer;
    } cases[] = {
        {"Ctrl+N", {VK_CONTROL}, 'N', S_OK},
        {"Ctrl+O", {VK_CONTROL}, 'O', S_OK},
        {"Ctrl+L", {VK_CONTROL}, 'L', S_OK},
        {"Ctrl+Shift+N", {VK_CONTROL, VK_SHIFT}, 'N', S_OK},
        {"N", {}, 'N', S_FALSE},
        {"Shift+L", {VK_SHIFT}, 'L', S_FALSE},
        {"Ctrl+Alt+L (AltGr)", {VK_CONTROL, VK_MENU}, 'L', S_FALSE},
        {"F5", {}, VK_F5, S_FALSE},
        {"Ctrl+R", {VK_CONTROL}, 'R', S_FALSE},
        {"Ctrl+C", {VK_CONTROL}, 'C', S_FALSE},
        {"Tab", {}, VK_TAB, S_FALSE},
    };
    BYTE previous[256]{};
    GetKeyboardState(previous);
    for (const auto& c : cases) {
        BYTE state[256]{};
        for (BYTE key : c.held) state[key] = 0x80;
        SetKeyboardState(state);
        MSG msg{};
        msg.hwnd = GetWindow(host_->m_browser.m_hWnd, GW_CHILD);
        msg.message = WM_KEYDOWN;
        msg.wParam = c.key;
        msg.lParam = 1;
        EXPECT_EQ(handler->TranslateAccelerator(&msg, nullptr, 0), c.answer) << c.label;
    }
    SetKeyboardState(previous);
    handler->Release();
}

// The control never opens a window of its own: NewWindow3 raised at the host's sink as the control raises it is
// cancelled, whether the player clicked or not.
TEST_F(LoginHost, AWindowThePageAsksForIsCancelled)
{
    for (const DWORD flags : {DWORD{0}, static_cast<DWORD>(NWMF_USERINITED)}) {
        IDispatch* none = nullptr;
        VARIANT_BOOL cancel = VARIANT_FALSE;
        VARIANT args[5];
        for (VARIANT& arg : args) VariantInit(&arg);
        args[0].vt = VT_BSTR;
        args[0].bstrVal = SysAllocString(L"about:blank#elsewhere");
        args[1].vt = VT_BSTR;
        args[1].bstrVal = SysAllocString(L"about:blank");
        args[2].vt = VT_I4;
        args[2].lVal = static_cast<LONG>(flags);
        args[3].vt = VT_BYREF | VT_BOOL;
        args[3].pboolVal = &cancel;
        args[4].vt = VT_BYREF | VT_DISPATCH;
        args[4].ppdispVal = &none;
        DISPPARAMS params{args, nullptr, 5, 0};
        manager_.site->m_xEventSink.Invoke(DISPID_NEWWINDOW3, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr,
                                           nullptr);
        EXPECT_EQ(cancel, VARIANT_TRUE) << flags;
        EXPECT_EQ(none, nullptr);
        VariantClear(&args[0]);
        VariantClear(&args[1]);
    }
}

// A download is the site's to refuse: the control finds a download manager through the site's services, and it
// takes the download (no box, nothing written). A file dropped on the control never replaces the page.
TEST_F(LoginHost, DownloadsAndDroppedFilesAreRefused)
{
    IServiceProvider* services = FromTheControlsSite<IServiceProvider>(IID_IServiceProvider);
    ASSERT_NE(services, nullptr);
    IDownloadManager* downloads = nullptr;
    ASSERT_EQ(services->QueryService(SID_SDownloadManager, IID_IDownloadManager, reinterpret_cast<void**>(&downloads)),
              S_OK);
    services->Release();
    IMoniker* address = nullptr;
    ASSERT_EQ(CreateURLMonikerEx(nullptr, L"about:blank", &address, URL_MK_UNIFORM), S_OK);
    EXPECT_EQ(downloads->Download(address, nullptr, BINDVERB_GET, 0, nullptr, nullptr, nullptr, CP_ACP), S_OK);
    address->Release();
    downloads->Release();

    IWebBrowser2* browser = nullptr;
    ASSERT_EQ(manager_.site->m_pObject->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void**>(&browser)), S_OK);
    VARIANT_BOOL dropTarget = VARIANT_TRUE;
    EXPECT_EQ(browser->get_RegisterAsDropTarget(&dropTarget), S_OK);
    EXPECT_EQ(dropTarget, VARIANT_FALSE);
    browser->Release();
}

}  // namespace

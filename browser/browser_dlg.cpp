#include "browser/browser_dlg.h"

#include "browser/new_window.h"
#include "browser/session_address.h"
#include "platform/gdi.h"
#include "platform/ours/text.h"
#include "res/resource_ids.h"
#include "setup/site_address.h"

BEGIN_MESSAGE_MAP(CBrowserDlg, CDialogEx)
ON_MESSAGE(WM_SIZE, OnSize)
ON_MESSAGE(WM_CTLCOLORDLG, OnCtlColor)
ON_MESSAGE(WM_CTLCOLORSTATIC, OnCtlColor)
ON_MESSAGE(WM_CTLCOLORBTN, OnCtlColor)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CBrowserDlg, CDialogEx)
ON_EVENT_BEFORENAVIGATE2(IDC_BROWSER, OnBeforeNavigate2)
ON_EVENT_NAVIGATECOMPLETE2(IDC_BROWSER, OnNavigateComplete2)
ON_EVENT_DOCUMENTCOMPLETE(IDC_BROWSER, OnDocumentComplete)
ON_EVENT_NAVIGATEERROR(IDC_BROWSER, OnNavigateError)
ON_EVENT_NEWWINDOW3(IDC_BROWSER, OnNewWindow3)
END_EVENTSINK_MAP()

namespace {

constexpr WCHAR kLoginPath[] = TEXT("/Client/index/game/QRNT.html");

}  // namespace

CBrowserDlg::CBrowserDlg() : CDialogEx(IDD_LOGIN_HOST) {}

CBrowserDlg::~CBrowserDlg()
{
    if (m_hBrush) DeleteObject(m_hBrush);
}

void CBrowserDlg::DoDataExchange() { DDX_Control(*this, IDC_BROWSER, m_browser); }

BOOL CBrowserDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    m_hBrush = CreateSolidBrush(RGB(0, 0, 0));
    OpenLoginPage();
    return TRUE;
}

LRESULT CBrowserDlg::OnSize(WPARAM type, LPARAM lParam)
{
    if (type != SIZE_MINIMIZED && m_browser.m_hWnd) m_browser.MoveWindow(0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
    return 0;
}

LRESULT CBrowserDlg::OnCtlColor(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(m_hBrush); }

void CBrowserDlg::OnDocumentComplete(IDispatch*, VARIANT*)
{
    if (m_pMainDlg) m_pMainDlg->OnLoginPageLoaded();
}

// A page that could not be loaded has ended its navigation too: the launcher goes on as if it had loaded. A session
// address reached by a redirect and not loaded here is handed off all the same, with no error page.
void CBrowserDlg::OnNavigateError(IDispatch*, VARIANT* url, VARIANT*, VARIANT*, VARIANT_BOOL* cancel)
{
    if (TakeSessionAddress(AddressOf(url)) && cancel) *cancel = VARIANT_TRUE;
    if (m_pMainDlg) m_pMainDlg->OnLoginPageLoaded();
}

void CBrowserDlg::OnNewWindow3(VARIANT_BOOL* cancel, DWORD flags, VARIANT* url) { SendNewWindowAway(cancel, flags, url); }

void CBrowserDlg::OnBeforeNavigate2(IDispatch*, VARIANT* url, VARIANT*, VARIANT*, VARIANT*, VARIANT*,
                                    VARIANT_BOOL* cancel)
{
    *cancel = TakeSessionAddress(AddressOf(url)) ? VARIANT_TRUE : VARIANT_FALSE;
}

// The control raises no BeforeNavigate2 for a redirect (HTTP 3xx): a session address reached that way is handed off
// once the control has got there, and the login host goes back to the login page, as a cancelled navigation leaves
// it, so that the game never runs in it too.
void CBrowserDlg::OnNavigateComplete2(IDispatch*, VARIANT* url)
{
    if (TakeSessionAddress(AddressOf(url))) OpenLoginPage();
}

void CBrowserDlg::OpenLoginPage()
{
    m_browser.Navigate(SiteAddress(kLoginPath).c_str(), nullptr, nullptr, nullptr, nullptr);
}

// Any other address, a session address whose values do not fit included, loads here like any page; a session
// address goes to the game window, or brings the one already open to the front.
bool CBrowserDlg::TakeSessionAddress(const WString& address)
{
    const std::optional<SessionParameters> parameters = SessionHandOff(address);
    if (!parameters) return false;
    if (!m_pMainDlg) return true;
    if (m_pMainDlg->m_pGameDlg) {
        m_pMainDlg->m_pGameDlg->Window().SetFocus();
        return true;
    }
    HandOff(address, *parameters);
    return true;
}

void CBrowserDlg::HandOff(const WString& address, const SessionParameters& parameters)
{
    IGameWindow* game = m_pMainDlg->NewGameWindow();
    // Without a game window the player stays on the login page: the launcher is not hidden.
    if (!game->Open(parameters, address, this)) {
        delete game;
        return;
    }
    game->Window().ShowWindow(SW_SHOW);
    game->Browser().SetFocus();
    SetWindowPos(nullptr, -1000, 0, 0, 0, SWP_NOZORDER);
    m_pMainDlg->m_pGameDlg = game;
    game->KeepIn(m_pMainDlg->m_pGameDlg);
    CWnd& launcher = m_pMainDlg->OwnerWindow();
    launcher.SetWindowPos(nullptr, -1000, 0, 0, 0, SWP_NOZORDER);
    launcher.ShowWindow(SW_HIDE);
}

#include "game/game_dialog.h"

#include <algorithm>

#include "browser/new_window.h"
#include "game/game_visibility.h"
#include "game/zone_title.h"
#include "platform/afx/app.h"
#include "platform/ours/display_scale.h"
#include "platform/ours/text.h"
#include "platform/resources.h"
#include "res/resource_ids.h"
#include "skin/png_image.h"
#include "skin/product_identity.h"

BEGIN_MESSAGE_MAP(CGameDialog, CDialogEx)
ON_MESSAGE(WM_SIZE, OnSize)
ON_MESSAGE(WM_CTLCOLORDLG, OnCtlColorDlg)
ON_MESSAGE(WM_GETMINMAXINFO, OnGetMinMaxInfo)
ON_MESSAGE(WM_LBUTTONDOWN, OnLButtonDown)
ON_MESSAGE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
ON_MESSAGE(WM_MOUSEMOVE, OnMouseMove)
ON_MESSAGE(WM_LBUTTONUP, OnLButtonUp)
ON_MESSAGE(WM_HOTKEY, OnHotKey)
ON_MESSAGE(WM_KEYDOWN, OnKeyDown)
ON_WM_DESTROY()
ON_COMMAND(ID_GAME_REFRESH, OnRefresh)
ON_COMMAND(ID_GAME_PAY, OnPay)
ON_COMMAND(ID_GAME_SITE, OnSite)
ON_COMMAND(ID_GAME_MINIMIZE, OnMinimize)
ON_COMMAND(ID_GAME_MAXIMIZE, OnMaximize)
ON_COMMAND(ID_GAME_CLOSE, OnClose)
ON_COMMAND(ID_GAME_HIDE, OnHide)
ON_COMMAND(ID_GAME_BOSS_KEY, OnBossKey)
ON_COMMAND(ID_GAME_CLEAR_CACHE, OnClearCache)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CGameDialog, CDialogEx)
ON_EVENT_NEWWINDOW3(IDC_BROWSER, OnNewWindow3)
END_EVENTSINK_MAP()

namespace {

struct ButtonLayout {
    CImageButton* CGameDialog::*field;
    UINT id;
    LPCWSTR caption;
    RECT rect{};
    UINT normal, hover, disabled;  // PNG ids; 0 leaves the slot empty
};

Gdiplus::Image* LoadOrNone(UINT id) { return id ? LoadPngImage(id) : nullptr; }

void CopySessionValue(const WString& value, WCHAR (&field)[kSessionUnits])
{
    std::copy(value.begin(), value.end(), field);
    field[value.size()] = 0;
}

}  // namespace

CGameDialog::CGameDialog() : CDialogEx(IDD_GAME) {}

CGameDialog::~CGameDialog() = default;

bool CGameDialog::Open(const SessionParameters& session, const WString& firstPage, CWnd* parent)
{
    CopySessionValue(session.sid, m_szSid);
    CopySessionValue(session.acc, m_szAcc);
    m_firstPage = firstPage;
    return Create(IDD_GAME, parent) != FALSE;
}

void CGameDialog::ToggleShown() { ToggleGameWindow(*this); }

void CGameDialog::DoDataExchange()
{
    DDX_Control(*this, IDC_BROWSER, m_browser);
    DDX_Control(*this, IDC_ZONE_TITLE, m_zoneTitle);
}

BOOL CGameDialog::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    // The page starts loading first: the web process works on it while the window maximises and builds its strip.
    if (!m_firstPage.empty()) {
        VARIANT empty;
        VariantInit(&empty);
        m_browser.Navigate(m_firstPage.c_str(), &empty, &empty, &empty, &empty);
    }
    m_hBrush = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    ShowProductIdentity(*this, LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME)));
    SetWindowLongW(m_hWnd, GWL_EXSTYLE, GetExStyle() | WS_EX_APPWINDOW);
    SetParent(m_hWnd, nullptr);
    // Before the window shows, so that the stored key works as soon as the player sees the game.
    RegisterBossKey();
    ShowWindow(SW_SHOWMAXIMIZED);
    m_bMaximized = true;
    GetClientRect(&m_rcClient);
    m_bResizing = false;
    m_nResizeZone = 0;
    CreateButtons();
    LayoutControls(m_rcClient.right, m_rcClient.bottom);
    m_browser.SetFocus();
    m_zoneTitle.SetBackColor(RGB(0, 0, 0));
    m_zoneTitle.SetTextColor(RGB(255, 255, 255));
    m_zoneTitle.SetTextFont(DisplayPixels(16), 0, FW_NORMAL, FALSE, FALSE, FALSE, TEXT("宋体"));
    m_zoneTitle.SetWindowText(ZoneTitle(m_szSid).c_str());
    return TRUE;
}

void CGameDialog::CreateButtons()
{
    static const ButtonLayout layouts[] = {
        {&CGameDialog::m_pBtnRefresh,
         ID_GAME_REFRESH,
         TEXT("刷新"),
         {400, 10, 500, 30},
         IDB_GAME_REFRESH_NORMAL,
         IDB_GAME_REFRESH_HOVER,
         IDB_GAME_REFRESH_DISABLED},
        {&CGameDialog::m_pBtnPay,
         ID_GAME_PAY,
         TEXT("充值"),
         {400, 10, 500, 30},
         IDB_GAME_PAY_NORMAL,
         IDB_GAME_PAY_HOVER,
         IDB_GAME_PAY_DISABLED},
        {&CGameDialog::m_pBtnSite,
         ID_GAME_SITE,
         TEXT("官网"),
         {400, 10, 500, 30},
         IDB_GAME_SITE_NORMAL,
         IDB_GAME_SITE_HOVER,
         IDB_GAME_SITE_DISABLED},
        {&CGameDialog::m_pBtnMin,
         ID_GAME_MINIMIZE,
         nullptr,
         {200, 0, 300, 30},
         IDB_GAME_MIN_NORMAL,
         IDB_GAME_MIN_HOVER,
         IDB_GAME_MIN_DISABLED},
        {&CGameDialog::m_pBtnMax,
         ID_GAME_MAXIMIZE,
         nullptr,
         {200, 0, 300, 30},
         IDB_GAME_MAX_NORMAL,
         IDB_GAME_MAX_HOVER,
         IDB_GAME_MAX_DISABLED},
        {&CGameDialog::m_pBtnClose,
         ID_GAME_CLOSE,
         nullptr,
         {200, 0, 300, 30},
         IDB_GAME_CLOSE_NORMAL,
         IDB_GAME_CLOSE_HOVER,
         IDB_GAME_CLOSE_DISABLED},
        {&CGameDialog::m_pLogo, IDC_LOGO, nullptr, {0, 0, 100, 100}, IDB_LOGO, 0, 0},
        {&CGameDialog::m_pBtnHide,
         ID_GAME_HIDE,
         nullptr,
         {0, 0, 100, 100},
         IDB_GAME_HIDE_NORMAL,
         IDB_GAME_HIDE_HOVER,
         0},
        {&CGameDialog::m_pBtnBossKey,
         ID_GAME_BOSS_KEY,
         TEXT("老板键"),
         {0, 0, 100, 100},
         IDB_GAME_BOSS_KEY_NORMAL,
         IDB_GAME_BOSS_KEY_HOVER,
         0},
        {&CGameDialog::m_pBtnClearCache,
         ID_GAME_CLEAR_CACHE,
         TEXT("清缓存"),
         {0, 0, 100, 100},
         IDB_GAME_CLEAR_CACHE_NORMAL,
         IDB_GAME_CLEAR_CACHE_HOVER,
         0},
    };
    for (const ButtonLayout& layout : layouts) {
        auto* button = new CImageButton;
        this->*layout.field = button;
        button->Create(layout.caption, WS_CHILD | WS_VISIBLE, layout.rect, this, layout.id);
        button->m_pNormalImage = LoadOrNone(layout.normal);
        button->m_pHoverImage = LoadOrNone(layout.hover);
        button->m_pDisabledImage = LoadOrNone(layout.disabled);
        if (button->m_bAutoSize) button->SizeToContent();
    }
    // The logo is a picture, not a button: it ignores the pointer.
    EnableWindow(m_pLogo->m_hWnd, FALSE);
    BringWindowToTop(m_browser.m_hWnd);
}

// The strip's places are those of 96 DPI, each scaled on its own from the edge it keeps to.
void CGameDialog::LayoutControls(int width, int height)
{
    const int border = DisplayPixels(2), strip = DisplayPixels(40);
    if (m_browser.m_hWnd) m_browser.MoveWindow(border, strip, width - 2 * border, height - strip - border, TRUE);
    const std::pair<CImageButton*, int> topRow[] = {
        {m_pBtnClose, 30}, {m_pBtnMax, 60}, {m_pBtnMin, 90}, {m_pBtnHide, 120}};
    for (const auto& [button, fromRight] : topRow) {
        if (button) button->SetWindowPos(nullptr, width - DisplayPixels(fromRight), DisplayPixels(2), 0, 0, SWP_NOSIZE);
    }
    int fromRight = 180;
    for (CImageButton* button : {m_pBtnClearCache, m_pBtnBossKey, m_pBtnSite, m_pBtnPay, m_pBtnRefresh}) {
        if (!button) continue;
        button->SetWindowPos(nullptr, width - DisplayPixels(fromRight), DisplayPixels(20), 0, 0, SWP_NOSIZE);
        fromRight += 70;
    }
}

LRESULT CGameDialog::OnSize(WPARAM type, LPARAM lParam)
{
    if (type == SIZE_MINIMIZED) return 0;
    int width = LOWORD(lParam), height = HIWORD(lParam);
    if (type == SIZE_MAXIMIZED) {
        // Where the system's own adjustment for a monitor other than the primary one has placed it otherwise.
        const RECT area = MaximizedArea();
        MoveWindow(area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
        width = area.right - area.left;
        height = area.bottom - area.top;
    }
    LayoutControls(width, height);
    GetClientRect(&m_rcClient);
    return 0;
}

// The dialog itself is black: the strip and the border. Controls' queries go to the controls themselves.
LRESULT CGameDialog::OnCtlColorDlg(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(m_hBrush); }

// Right presses act as left presses everywhere in the window, the game page included; keys go straight to
// their target without dialog navigation. F11 is the window's own, before the page sees it: once a press, however
// long the keyboard repeats it.
BOOL CGameDialog::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_F11) {
        if (!(HIWORD(msg->lParam) & KF_REPEAT)) ToggleFullScreen();
        return TRUE;
    }
    if (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) return FALSE;
    if (msg->message == WM_RBUTTONDOWN) msg->message = WM_LBUTTONDOWN;
    if (msg->message == WM_RBUTTONUP) msg->message = WM_LBUTTONUP;
    return CDialogEx::PreTranslateMessage(msg);
}

// Whoever destroys the window, its buttons and its boss key go with it.
void CGameDialog::OnDestroy()
{
    for (CImageButton** button : {&m_pBtnRefresh, &m_pBtnPay, &m_pBtnSite, &m_pBtnMin, &m_pBtnMax, &m_pBtnClose,
                                  &m_pLogo, &m_pBtnHide, &m_pBtnBossKey, &m_pBtnClearCache}) {
        delete *button;
        *button = nullptr;
    }
    UnregisterBossKey();
    // The launcher's tray icon must never reach a game window that is gone.
    if (m_ppRecord && *m_ppRecord == this) *m_ppRecord = nullptr;
    CDialogEx::OnDestroy();
}

void CGameDialog::OnNewWindow3(VARIANT_BOOL* cancel, DWORD flags, VARIANT* url) { SendNewWindowAway(cancel, flags, url); }

#include "launcher/rovid_uzav_evorad_dlg.h"

#include <algorithm>

#include "game/game_dialog.h"
#include "platform/afx/app.h"
#include "platform/gdi.h"
#include "platform/ours/display_scale.h"
#include "platform/ours/text.h"
#include "platform/resources.h"
#include "res/resource_ids.h"
#include "setup/exe_name.h"
#include "setup/install.h"
#include "setup/settings_store.h"
#include "setup/site_address.h"
#include "skin/png_image.h"
#include "skin/product_identity.h"

namespace {

std::uintptr_t g_gdiplusToken = 0;
const BLENDFUNCTION g_blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
// The launcher's own message that makes or repairs the installation, posted once the login page has loaded.
constexpr UINT WM_INSTALLCLIENT = WM_TRAYNOTIFY + 1;
// The launcher's own message that adds the tray icon again, posted when a new taskbar has announced itself.
constexpr UINT WM_ADDTRAYICON = WM_TRAYNOTIFY + 2;

// The opening in the frame where the login page shows, at 96 DPI.
constexpr RECT kLoginOpening{527, 279, 1152, 634};

struct ButtonLayout {
    UINT command;
    RECT rect{};
    LayeredButtonImages images;
};

}  // namespace

BEGIN_MESSAGE_MAP(CRovidUzavEvoradDlg, CDialogEx)
ON_MESSAGE(WM_PAINT, OnPaint)
ON_WM_DESTROY()
ON_MESSAGE(WM_LBUTTONDOWN, OnLButtonDown)
ON_MESSAGE(WM_ERASEBKGND, OnEraseBkgnd)
ON_MESSAGE(WM_MOVE, OnMove)
ON_COMMAND(ID_LAUNCHER_SITE, OnSite)
ON_COMMAND(ID_LAUNCHER_PAY, OnPay)
ON_COMMAND(ID_LAUNCHER_SERVICE, OnService)
ON_COMMAND(ID_LAUNCHER_FORUM, OnSite)
ON_COMMAND(ID_LAUNCHER_MINIMIZE, OnMinimize)
ON_COMMAND(ID_LAUNCHER_CLOSE, OnClose)
ON_COMMAND(ID_TRAY_TOGGLE_GAME, OnTrayToggleGame)
ON_COMMAND(ID_TRAY_MUTE, OnTrayMute)
ON_COMMAND(ID_TRAY_BOSS_KEY, OnTrayBossKey)
ON_COMMAND(ID_TRAY_EXIT, OnTrayExit)
END_MESSAGE_MAP()

CRovidUzavEvoradDlg::CRovidUzavEvoradDlg()
    : CDialogEx(IDD_LAUNCHER), m_hIcon(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME)))
{
}

CRovidUzavEvoradDlg::~CRovidUzavEvoradDlg() = default;

BOOL CRovidUzavEvoradDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    // The login host, still hidden, starts loading the login page now: the web process starts while the launcher
    // decodes and composes its pictures. It is placed and shown after the first composition.
    m_browserDlg.Create(IDD_LOGIN_HOST, this);
    ShowProductIdentity(*this, m_hIcon);
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&g_gdiplusToken, &input, nullptr);
    m_pFrameImage = LoadPngImage(IDB_LAUNCHER_FRAME);
    CenterOnWorkArea();
    if (!(GetExStyle() & WS_EX_LAYERED)) SetWindowLongW(m_hWnd, GWL_EXSTYLE, GetExStyle() | WS_EX_LAYERED);
    CreateLayeredButtons();
    ComposeLayered();
    RECT rect{};
    GetWindowRect(&rect);
    ShowLoginHost(rect.left, rect.top);
    AddTrayIcon();
    return TRUE;
}

// The installation is made or repaired once the login page has loaded: its copy of the executable is no reason to
// keep the player waiting for the launcher and the page. It is posted rather than made here: the browser control's
// event that tells of the page is still under way, and with the site down it comes as soon as the launcher shows.
void CRovidUzavEvoradDlg::OnLoginPageLoaded()
{
    if (m_bInstallChecked) return;
    m_bInstallChecked = true;
    PostMessage(WM_INSTALLCLIENT, 0, 0);
}

// The login host is a popup owned by the launcher, kept over the frame's opening.
void CRovidUzavEvoradDlg::ShowLoginHost(int x, int y)
{
    const RECT opening = DisplayRect(kLoginOpening);
    m_browserDlg.MoveWindow(x + opening.left, y + opening.top, opening.right - opening.left,
                            opening.bottom - opening.top, TRUE);
    m_browserDlg.ShowWindow(SW_SHOW);
    m_browserDlg.SetFocus();
    m_browserDlg.m_pMainDlg = this;
}

// The work area's own origin is not added: the launcher centres as if the work area began at the screen's.
void CRovidUzavEvoradDlg::CenterOnWorkArea()
{
    const SIZE size = FrameSize();
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    MoveWindow((work.right - work.left - size.cx) / 2, (work.bottom - work.top - size.cy) / 2, size.cx, size.cy, TRUE);
}

// The frame picture as the display shows it: the window's size.
SIZE CRovidUzavEvoradDlg::FrameSize() const { return DisplaySize(m_pFrameImage); }

void CRovidUzavEvoradDlg::CreateLayeredButtons()
{
    static const ButtonLayout layouts[] = {
        {ID_LAUNCHER_SITE,
         {621, 254, 692, 278},
         {IDB_SITE_NORMAL, IDB_SITE_DISABLED, IDB_SITE_HOVER, IDB_SITE_DISABLED, 0}},
        {ID_LAUNCHER_PAY, {751, 254, 822, 278}, {IDB_PAY_NORMAL, IDB_PAY_DISABLED, IDB_PAY_HOVER, IDB_PAY_DISABLED, 0}},
        {ID_LAUNCHER_SERVICE,
         {880, 254, 951, 278},
         {IDB_SERVICE_NORMAL, IDB_SERVICE_DISABLED, IDB_SERVICE_HOVER, IDB_SERVICE_DISABLED, 0}},
        {ID_LAUNCHER_FORUM,
         {1010, 254, 1081, 278},
         {IDB_FORUM_NORMAL, IDB_FORUM_DISABLED, IDB_FORUM_HOVER, IDB_FORUM_DISABLED, 0}},
        {ID_LAUNCHER_MINIMIZE,
         {1139, 227, 1164, 252},
         {IDB_LAUNCHER_MIN_NORMAL, IDB_LAUNCHER_MIN_DISABLED, IDB_LAUNCHER_MIN_HOVER, IDB_LAUNCHER_MIN_DISABLED, 0}},
        {ID_LAUNCHER_CLOSE,
         {1167, 233, 1205, 272},
         {IDB_LAUNCHER_CLOSE_NORMAL, IDB_LAUNCHER_CLOSE_DISABLED, IDB_LAUNCHER_CLOSE_HOVER, IDB_LAUNCHER_CLOSE_DISABLED,
          0}},
    };
    for (const ButtonLayout& layout : layouts) {
        auto* button = new CLayeredButton;
        button->Create(nullptr, WS_CHILD | WS_VISIBLE, DisplayRect(layout.rect), this, layout.command);
        button->SetImages(layout.images);
        AddLayeredButton(button);
    }
}

// The listener is attached only after SetImages, so building the buttons composes nothing.
void CRovidUzavEvoradDlg::AddLayeredButton(CLayeredButton* button)
{
    button->m_pListener = this;
    m_buttons.push_back(button);
}

void CRovidUzavEvoradDlg::AddTrayIcon()
{
    m_nid.cbSize = sizeof(m_nid);
    m_nid.hWnd = m_hWnd;
    m_nid.uID = IDR_MAINFRAME;
    m_nid.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    m_nid.uCallbackMessage = WM_TRAYNOTIFY;
    m_nid.hIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME));
    // The tip is the executable's name up to its first dot.
    LPCWSTR name = GetExeName();
    const WStringView tip(name, std::find(name, name + std::char_traits<WCHAR>::length(name), TEXT('.')));
    std::copy_n(tip.begin(), std::min<size_t>(tip.size(), std::size(m_nid.szTip) - 1), m_nid.szTip);
    Shell_NotifyIconW(NIM_ADD, &m_nid);
}

IGameWindow* CRovidUzavEvoradDlg::NewGameWindow() { return new CGameDialog; }

// Only the asking button's picture changed, so only its rectangle is composed and shown again.
bool CRovidUzavEvoradDlg::OnRenderRequest(CLayeredButton* button)
{
    RECT area{};
    button->GetWindowRect(&area);
    ScreenToClient(&area);
    return ComposeLayered(area);
}

bool CRovidUzavEvoradDlg::ComposeLayered()
{
    const SIZE size = FrameSize();
    return ComposeLayered(RECT{0, 0, size.cx, size.cy});
}

// The bitmap holds the area only, and the window keeps the rest of its picture: the window's origin lies at
// (-left, -top) in the bitmap. The pictures are stretched smoothly to the display's size.
bool CRovidUzavEvoradDlg::ComposeLayered(const RECT& area)
{
    const auto [w, h] = FrameSize();
    HDC screen = GetDC(m_hWnd);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, area.right - area.left, area.bottom - area.top);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    bool updated = false;
    {
        Gdiplus::Graphics graphics(memory);
        graphics.TranslateTransform(static_cast<float>(-area.left), static_cast<float>(-area.top));
        graphics.DrawImage(m_pFrameImage, 0, 0, w, h);
        for (CLayeredButton* button : m_buttons) button->RenderTo(graphics);
        RECT rect{};
        GetWindowRect(&rect);
        const POINT destination{rect.left, rect.top};
        const SIZE size{w, h};
        const POINT source{-area.left, -area.top};
        UPDATELAYEREDWINDOWINFO info{};
        info.cbSize = sizeof(info);
        info.pptDst = &destination;
        info.psize = &size;
        info.hdcSrc = memory;
        info.pptSrc = &source;
        info.pblend = &g_blend;
        info.dwFlags = ULW_ALPHA;
        info.prcDirty = &area;
        updated = UpdateLayeredWindowIndirect(m_hWnd, &info);
    }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(m_hWnd, screen);
    return updated;
}

LRESULT CRovidUzavEvoradDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INSTALLCLIENT) {
        InstallClient(IsInstalled());
        return 0;
    }
    // A taskbar started anew, after Explorer has ended or crashed, holds no icons: it tells every top-level window.
    // The icon is added once the announcement has returned: a taskbar that sends it and waits for the answer would
    // otherwise wait on this window while this window waits on it.
    static const UINT taskbarCreated = RegisterWindowMessageW(TEXT("TaskbarCreated"));
    if (message == taskbarCreated && taskbarCreated != 0) {
        PostMessage(WM_ADDTRAYICON, 0, 0);
        return 0;
    }
    if (message == WM_ADDTRAYICON) {
        if (m_nid.cbSize) Shell_NotifyIconW(NIM_ADD, &m_nid);
        return 0;
    }
    if (message != WM_TRAYNOTIFY) return CDialogEx::WindowProc(message, wParam, lParam);
    if (lParam == WM_RBUTTONUP) {
        ShowTrayMenu();
        return 0;
    }
    if (lParam != WM_LBUTTONDOWN) return 0;
    if (m_pGameDlg) {
        m_pGameDlg->ToggleShown();
    } else if (IsIconic()) {
        // Before the game, the icon brings back a minimised launcher: a desktop may have no taskbar to do it.
        ShowWindow(SW_RESTORE);
    }
    return 0;
}

LRESULT CRovidUzavEvoradDlg::OnPaint(WPARAM, LPARAM)
{
    if (!IsIconic()) return Default();
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(m_hWnd, &ps);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    RECT client{};
    GetClientRect(&client);
    const int x = (client.right - client.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (client.bottom - client.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
    DrawIcon(dc, x, y, m_hIcon);
    EndPaint(m_hWnd, &ps);
    return 0;
}

// A press on the frame itself, not on a button, drags the window.
LRESULT CRovidUzavEvoradDlg::OnLButtonDown(WPARAM, LPARAM)
{
    SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, TRUE, nullptr, 0);
    SendMessage(WM_SYSCOMMAND, SC_MOVE + HTCAPTION, 0);
    return Default();
}

LRESULT CRovidUzavEvoradDlg::OnEraseBkgnd(WPARAM, LPARAM) { return TRUE; }

// The host keeps whatever size it has: after the hand-off that is none.
LRESULT CRovidUzavEvoradDlg::OnMove(WPARAM, LPARAM lParam)
{
    const LRESULT result = Default();
    if (m_browserDlg.m_hWnd) {
        const RECT opening = DisplayRect(kLoginOpening);
        m_browserDlg.SetWindowPos(nullptr, GET_X_LPARAM(lParam) + opening.left, GET_Y_LPARAM(lParam) + opening.top, 0,
                                  0, SWP_NOZORDER | SWP_NOSIZE);
    }
    return result;
}

void CRovidUzavEvoradDlg::OnSite() { OpenOfficialSite(); }
void CRovidUzavEvoradDlg::OnPay() { OpenSitePage(SiteAddress(kPayPath)); }
void CRovidUzavEvoradDlg::OnService() { OpenSitePage(SiteAddress(kServicePath)); }
void CRovidUzavEvoradDlg::OnMinimize() { ShowWindow(SW_MINIMIZE); }

void CRovidUzavEvoradDlg::OnClose()
{
    if (MessageBox(TEXT("你确定要退出微端？"), TEXT("登录器"), MB_YESNO) == IDYES) PostMessage(WM_QUIT, 0, 0);
}

// Whoever destroys the window, its buttons, its frame picture and its tray icon go with it.
void CRovidUzavEvoradDlg::OnDestroy()
{
    for (CLayeredButton* button : m_buttons) {
        button->m_pListener = nullptr;
        delete button;
    }
    m_buttons.clear();
    if (m_pFrameImage) {
        delete m_pFrameImage;
        m_pFrameImage = nullptr;
        Gdiplus::GdiplusShutdown(g_gdiplusToken);
    }
    Shell_NotifyIconW(NIM_DELETE, &m_nid);
    CDialogEx::OnDestroy();
}

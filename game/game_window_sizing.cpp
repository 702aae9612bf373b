// Moving and resizing the frameless game window with the mouse on its own surface: the top strip and the
// 2-pixel border the browser leaves free.
#include "game/game_dialog.h"

#include "platform/ours/display_scale.h"

namespace {

// The resize zones' depth and the least size, at 96 DPI.
constexpr int kBorder = 5;
constexpr LONG kMinWidth = 970;
constexpr LONG kMinHeight = 700;

enum Zone {
    None = 0,
    Left = 1,
    Right = 2,
    Top = 3,
    Bottom = 4,
    TopLeft = 5,
    TopRight = 6,
    BottomLeft = 7,
    BottomRight = 8
};

LPCWSTR CursorFor(int zone)
{
    switch (zone) {
    case TopLeft:
    case BottomRight: return IDC_SIZENWSE;
    case BottomLeft:
    case TopRight: return IDC_SIZENESW;
    case Left:
    case Right: return IDC_SIZEWE;
    case Top:
    case Bottom: return IDC_SIZENS;
    default: return IDC_ARROW;
    }
}

}  // namespace

int CGameDialog::ResizeZoneAt(int x, int y) const
{
    const int w = m_rcClient.right, h = m_rcClient.bottom, border = DisplayPixels(kBorder);
    if (x < border && y < border) return TopLeft;
    if (x < border && y >= h - border) return BottomLeft;
    if (y < border && x >= w - border) return TopRight;
    if (x >= w - border && y >= h - border) return BottomRight;
    if (x < border) return Left;
    if (x >= w - border) return Right;
    if (y < border) return Top;
    if (y >= h - border) return Bottom;
    return None;
}

LRESULT CGameDialog::OnMouseMove(WPARAM, LPARAM lParam)
{
    const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    if (m_bResizing) {
        ResizeTo(x, y);
    } else {
        m_nResizeZone = ResizeZoneAt(x, y);
        SetCursor(LoadCursorW(nullptr, CursorFor(m_nResizeZone)));
    }
    return 0;
}

// Each edge follows the pointer only while the window stays larger than the minimum. A left or top edge keeps
// the anchor, because the client origin moves with it; a right or bottom edge moves the anchor along.
void CGameDialog::ResizeTo(int x, int y)
{
    RECT r{};
    GetWindowRect(&r);
    const RECT before = r;
    const LONG minWidth = DisplayPixels(kMinWidth), minHeight = DisplayPixels(kMinHeight);
    auto left = [&] {
        if ((r.right - r.left) + (m_ptAnchor.x - x) > minWidth) r.left += x - m_ptAnchor.x;
    };
    auto right = [&] {
        if ((r.right - r.left) + (x - m_ptAnchor.x) > minWidth) {
            r.right += x - m_ptAnchor.x;
            m_ptAnchor.x = x;
        }
    };
    auto top = [&] {
        if ((r.bottom - r.top) + (m_ptAnchor.y - y) > minHeight) r.top += y - m_ptAnchor.y;
    };
    auto bottom = [&] {
        if ((r.bottom - r.top) + (y - m_ptAnchor.y) > minHeight) {
            r.bottom += y - m_ptAnchor.y;
            m_ptAnchor.y = y;
        }
    };
    bool always = true;
    switch (m_nResizeZone) {
    case Left:
        left();
        always = false;
        break;
    case Right:
        right();
        always = false;
        break;
    case Top:
        top();
        always = false;
        break;
    case Bottom:
        bottom();
        always = false;
        break;
    case TopLeft:
        left();
        top();
        // A window already below the minimum grows to it by its right and bottom edges.
        if (r.right - r.left < minWidth) r.right = r.left + minWidth;
        if (r.bottom - r.top < minHeight) r.bottom = r.top + minHeight;
        break;
    case TopRight:
        top();
        right();
        break;
    case BottomLeft:
        left();
        bottom();
        break;
    case BottomRight:
        right();
        bottom();
        break;
    default: return;
    }
    const bool changed =
        r.left != before.left || r.top != before.top || r.right != before.right || r.bottom != before.bottom;
    if (always || changed) MoveWindow(r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

// The desktop's own resizing (a window manager's border or keyboard) refuses the same sizes as the strip's, and the
// system's maximising fills the work area of the window's monitor: a borderless window would otherwise cover all of
// it, the taskbar included. In full screen it is meant to.
LRESULT CGameDialog::OnGetMinMaxInfo(WPARAM, LPARAM lParam)
{
    auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
    info->ptMinTrackSize = {DisplayPixels(kMinWidth), DisplayPixels(kMinHeight)};
    const RECT monitor = MonitorOf(m_hWnd).rcMonitor;
    const RECT area = MaximizedArea();
    info->ptMaxPosition = {area.left - monitor.left, area.top - monitor.top};
    info->ptMaxSize = {area.right - area.left, area.bottom - area.top};
    return 0;
}

RECT CGameDialog::MaximizedArea() const
{
    const MONITORINFO monitor = MonitorOf(m_hWnd);
    return m_bFullScreen ? monitor.rcMonitor : monitor.rcWork;
}

MONITORINFO MonitorOf(HWND hwnd)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor;
}

LRESULT CGameDialog::OnLButtonDown(WPARAM, LPARAM lParam)
{
    ShowWindow(SW_SHOW);
    if (m_nResizeZone != None && !m_bResizing) {
        m_ptAnchor = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        m_bResizing = true;
        SetCapture(m_hWnd);
    } else {
        PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, lParam);
    }
    return 0;
}

LRESULT CGameDialog::OnLButtonUp(WPARAM, LPARAM)
{
    if (m_bResizing) {
        m_bResizing = false;
        m_nResizeZone = None;
        ReleaseCapture();
    }
    return 0;
}

LRESULT CGameDialog::OnLButtonDblClk(WPARAM, LPARAM)
{
    ToggleMaximized();
    return 0;
}

// The flag decides, not the window's actual show state. In full screen the strip's double click and maximise button
// bring the window back from it, as F11 does.
void CGameDialog::ToggleMaximized()
{
    if (m_bFullScreen) return ToggleFullScreen();
    ShowWindow(m_bMaximized ? SW_SHOWNORMAL : SW_SHOWMAXIMIZED);
    m_bMaximized = !m_bMaximized;
}

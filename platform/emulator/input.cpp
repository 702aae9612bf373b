// Routing the backend's pointer input to windows, focus, mouse capture and _TrackMouseEvent.
#include <algorithm>
#include <ranges>

#include "platform/emulator/driver.h"
#include "platform/emulator/input_state.h"
#include "platform/emulator/owned_windows.h"
#include "platform/emulator/window_object.h"

namespace {

HWND g_capture = nullptr;
HWND g_focus = nullptr;
HWND g_underPointer = nullptr;  // the window that receives pointer messages now
POINT g_lastScreenPoint{};
// Tells whether pointer input has arrived yet, and gives ReleaseCapture a window to hit-test. It
// may name a window since destroyed, so it is looked up before use.
HWND g_lastTopLevel = nullptr;

// The requests made through _TrackMouseEvent. Each serves once: a window is cleared when its
// message is posted and must ask again for another. A hoverTimer of 0 means none is running.
struct Tracking {
    HWND leaveWindow = nullptr;
    HWND hoverWindow = nullptr;
    DWORD hoverTime = 0;
    unsigned hoverTimer = 0;
} g_tracking;

void CancelHoverTimer()
{
    if (g_tracking.hoverTimer) core::TheDriver().StopTimer(g_tracking.hoverTimer);
    g_tracking.hoverTimer = 0;
}

// The request is cleared before the check, so a hover that comes due while the pointer is over
// another window is dropped, not kept for later.
void HoverElapsed()
{
    g_tracking.hoverTimer = 0;
    HWND hwnd = g_tracking.hoverWindow;
    g_tracking.hoverWindow = nullptr;
    if (hwnd && hwnd == g_underPointer) {
        POINT pt = g_lastScreenPoint;
        ScreenToClient(hwnd, &pt);
        PostMessageW(hwnd, WM_MOUSEHOVER, 0, MAKELPARAM(pt.x, pt.y));
    }
}

// Hover fires once the pointer has rested for the hover time; every move starts the wait again.
void RestartHoverTimer()
{
    CancelHoverTimer();
    if (g_tracking.hoverWindow) {
        // At least 1, so that a hover time of 0 still goes through the timer.
        g_tracking.hoverTimer = core::TheDriver().StartTimer(std::max<DWORD>(g_tracking.hoverTime, 1), HoverElapsed);
    }
}

// The one place that posts the leave a window asked for, so changes of pointer window go through
// here. ForgetInputWindow clears g_underPointer directly instead, and the window it forgets gets
// no leave message.
void SetWindowUnderPointer(HWND hwnd)
{
    if (hwnd == g_underPointer) return;
    HWND left = g_underPointer;
    g_underPointer = hwnd;
    if (left && left == g_tracking.leaveWindow) {
        g_tracking.leaveWindow = nullptr;
        if (g_tracking.hoverWindow == left) {
            g_tracking.hoverWindow = nullptr;
            CancelHoverTimer();
        }
        PostMessageW(left, WM_MOUSELEAVE, 0, 0);
    }
}

// Children are tried from last to first, so where they overlap the last in the list wins. Each
// rect is relative to its parent, so the point is shifted on the way down: (15, 50) in a child at
// (10, 20) becomes (5, 30). With no match the parent itself is the answer.
HWND HitTestChildren(HWND parent, POINT pt)
{
    WindowObject* p = core::Lookup(parent);
    for (HWND child : std::views::reverse(p->children)) {
        WindowObject* c = core::Lookup(child);
        if (!c->IsVisible() || !PtInRect(&c->rect, pt)) continue;
        // A disabled child lets the pointer through to its parent.
        if (!c->IsEnabled()) continue;
        return HitTestChildren(child, {pt.x - c->rect.left, pt.y - c->rect.top});
    }
    return parent;
}

UINT MessageFor(core::PointerAction action, int button)
{
    const bool left = button == 1;
    switch (action) {
    case core::PointerAction::Press: return left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
    // Only the left button has a double-click message here; a second right press arrives as
    // another plain press.
    case core::PointerAction::DoublePress: return left ? WM_LBUTTONDBLCLK : WM_RBUTTONDOWN;
    case core::PointerAction::Release: return left ? WM_LBUTTONUP : WM_RBUTTONUP;
    default: return WM_MOUSEMOVE;
    }
}

}  // namespace

namespace core {

HWND HitTest(HWND topLevel, POINT clientPoint) { return HitTestChildren(topLevel, clientPoint); }

HWND WindowUnderPointer() { return g_underPointer; }

// Until the first pointer input arrives there is no stored point, so the driver is asked.
POINT LastPointerPosition() { return g_lastTopLevel ? g_lastScreenPoint : TheDriver().PointerPosition(); }

void ForgetInputWindow(HWND hwnd)
{
    if (g_capture == hwnd) g_capture = nullptr;
    if (g_focus == hwnd) g_focus = nullptr;
    if (g_underPointer == hwnd) g_underPointer = nullptr;
    if (g_tracking.leaveWindow == hwnd) g_tracking.leaveWindow = nullptr;
    if (g_tracking.hoverWindow == hwnd) {
        g_tracking.hoverWindow = nullptr;
        CancelHoverTimer();
    }
}

// Buttons other than 1 (left) and 3 (right) are dropped, except on a move, where the button
// doesn't matter. The point is kept in screen coordinates because the target may be a child or a
// capturing window elsewhere, and is converted to that window's client area only for the message.
// With the capture outside the top-level window, the coordinates can be negative.
void DeliverPointer(HWND topLevel, PointerAction action, int button, POINT clientPoint, WPARAM keyState)
{
    if (!Lookup(topLevel) || (button != 1 && button != 3 && action != PointerAction::Move)) return;
    POINT screen = clientPoint;
    ClientToScreen(topLevel, &screen);
    g_lastScreenPoint = screen;
    g_lastTopLevel = topLevel;
    HWND target = g_capture ? g_capture : HitTest(topLevel, clientPoint);
    SetWindowUnderPointer(target);
    if (action == PointerAction::Move && target == g_tracking.hoverWindow) RestartHoverTimer();
    // As on Windows, the window under the pointer chooses the cursor before it hears of the move: a cursor one
    // window set does not stay over another.
    if (action == PointerAction::Move && !g_capture) {
        SendMessageW(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    }
    POINT pt = screen;
    ScreenToClient(target, &pt);
    PostMessageW(target, MessageFor(action, button), keyState, MAKELPARAM(pt.x, pt.y));
}

void DeliverPointerLeft(HWND topLevel)
{
    // A capturing window keeps the pointer even outside the top-level window; ReleaseCapture then
    // works out whether it has left.
    if (!g_capture && TopLevelOf(g_underPointer) == topLevel) SetWindowUnderPointer(nullptr);
}

}  // namespace core

// Null or an unknown window ends the capture without the new hit test that ReleaseCapture makes. A
// valid window counts as under the pointer at once, so the window before it gets its leave.
HWND SetCapture(HWND hwnd)
{
    HWND old = g_capture;
    g_capture = core::Lookup(hwnd) ? hwnd : nullptr;
    if (g_capture) SetWindowUnderPointer(g_capture);
    return old;
}

BOOL ReleaseCapture()
{
    g_capture = nullptr;
    // The pointer may have left while captured: find what is under it now.
    if (core::Lookup(g_lastTopLevel)) {
        POINT pt = g_lastScreenPoint;
        ScreenToClient(g_lastTopLevel, &pt);
        RECT client{};
        GetClientRect(g_lastTopLevel, &client);
        SetWindowUnderPointer(PtInRect(&client, pt) ? core::HitTest(g_lastTopLevel, pt) : nullptr);
    }
    return TRUE;
}

HWND GetCapture() { return g_capture; }

HWND SetFocus(HWND hwnd)
{
    HWND old = g_focus;
    if (!core::Lookup(hwnd)) return old;
    // Set before any message goes out, so a WM_KILLFOCUS handler that calls GetFocus already sees
    // the new window. A null or unknown window never gets this far and leaves the focus as it was.
    g_focus = hwnd;
    if (old && old != hwnd) SendMessageW(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    core::TheDriver().Activate(core::TopLevelOf(hwnd));
    core::KeepOwnedAbove(core::TopLevelOf(hwnd));
    core::TheDriver().FocusChildWidget(hwnd);
    SendMessageW(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return old;
}

HWND GetFocus() { return g_focus; }

// Leave and hover are recorded separately, so asking for one keeps an earlier request for the
// other. A hover request for a window not under the pointer is dropped, though the call still
// returns TRUE.
BOOL _TrackMouseEvent(TRACKMOUSEEVENT* tme)
{
    // As on Windows, a record whose size is not set is refused.
    if (!tme || tme->cbSize != sizeof(TRACKMOUSEEVENT) || !core::Lookup(tme->hwndTrack)) return FALSE;
    HWND hwnd = tme->hwndTrack;
    if (hwnd != g_underPointer) {
        // Asked while the pointer is elsewhere: the leave is due at once.
        if (tme->dwFlags & TME_LEAVE) PostMessageW(hwnd, WM_MOUSELEAVE, 0, 0);
        return TRUE;
    }
    if (tme->dwFlags & TME_LEAVE) g_tracking.leaveWindow = hwnd;
    if (tme->dwFlags & TME_HOVER) {
        g_tracking.hoverWindow = hwnd;
        g_tracking.hoverTime = tme->dwHoverTime;
        RestartHoverTimer();
    }
    return TRUE;
}

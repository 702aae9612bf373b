// Window objects: creation, destruction, geometry, show states, styles and text.
#include <algorithm>
#include <unordered_map>
#include <utility>

#include "platform/emulator/driver.h"
#include "platform/emulator/input_state.h"
#include "platform/emulator/message_queue.h"
#include "platform/emulator/owned_windows.h"
#include "platform/emulator/window_classes.h"
#include "platform/emulator/window_object.h"
#include "platform/ours/text.h"

namespace {

std::unordered_map<HWND, std::unique_ptr<WindowObject>> g_windows;

constexpr DWORD kErrorCannotFindClass = 1407;

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool SameSize(const RECT& a, const RECT& b)
{
    return a.right - a.left == b.right - b.left && a.bottom - a.top == b.bottom - b.top;
}

// The parent's view of a child changed: it must be painted again.
void InvalidateParentOf(WindowObject& w)
{
    if (w.parent) InvalidateRect(w.parent, nullptr, TRUE);
}

bool IsEmpty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

// As on Windows, where the taskbar steps behind a window that covers its monitor: a window without a caption whose
// rectangle is its monitor's whole area, where that is more than the work area, is shown full screen.
bool CoversItsMonitor(HWND hwnd, const WindowObject& w)
{
    if ((w.style & WS_CAPTION) == WS_CAPTION) return false;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (!GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &monitor)) return false;
    return SameRect(w.rect, monitor.rcMonitor) && !SameRect(monitor.rcWork, monitor.rcMonitor);
}

// What the desktop shows of a top-level window: nothing while it is hidden or has no area.
ShowState DesktopState(HWND hwnd)
{
    const WindowObject& w = *core::Lookup(hwnd);
    if (!w.IsVisible() || IsEmpty(w.rect)) return ShowState::Hidden;
    if (w.minimized) return ShowState::Minimized;
    if (CoversItsMonitor(hwnd, w)) return ShowState::FullScreen;
    return w.maximized ? ShowState::Maximized : ShowState::Normal;
}

// The desktop lets the user resize a window no smaller than the window says, as WM_GETMINMAXINFO asks it on Windows.
void TellMinimumSize(HWND hwnd)
{
    MINMAXINFO info{};
    SendMessageW(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    core::TheDriver().SetMinimumSize(hwnd, {info.ptMinTrackSize.x, info.ptMinTrackSize.y});
}

// As on Windows: the window asks for its maximised size and place on its own monitor, where the work area is what it
// gets unless it says otherwise.
RECT MaximizedRect(HWND hwnd)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& area = monitor.rcMonitor;
    const RECT& work = monitor.rcWork;
    MINMAXINFO info{};
    info.ptMaxPosition = {work.left - area.left, work.top - area.top};
    info.ptMaxSize = {work.right - work.left, work.bottom - work.top};
    SendMessageW(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    const LONG left = area.left + info.ptMaxPosition.x;
    const LONG top = area.top + info.ptMaxPosition.y;
    return {left, top, left + info.ptMaxSize.x, top + info.ptMaxSize.y};
}

// A window shown anew comes up above its owner, with its own owned windows above it.
void ShowOnDesktop(HWND hwnd)
{
    WindowObject* w = core::Lookup(hwnd);
    const ShowState state = DesktopState(hwnd);
    if (state != ShowState::Hidden) TellMinimumSize(hwnd);
    core::NoteOnScreen(hwnd, state != ShowState::Hidden && state != ShowState::Minimized);
    core::TheDriver().ShowTopLevel(hwnd, state);
    core::KeepOwnedAbove(w->owner ? w->owner : hwnd);
}

void RaiseAmongSiblings(HWND hwnd)
{
    WindowObject* w = core::Lookup(hwnd);
    if (!w || !w->parent) return;
    auto& siblings = core::Lookup(w->parent)->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
    siblings.push_back(hwnd);
}

// Applies a new rectangle and reports what changed, as Windows does, by WM_MOVE and WM_SIZE; true when the size
// changed and so was reported.
bool ApplyRect(HWND hwnd, const RECT& rect, bool toDriver)
{
    WindowObject* w = core::Lookup(hwnd);
    const RECT old = w->rect;
    const ShowState stateBefore = w->IsTopLevel() ? DesktopState(hwnd) : ShowState::Hidden;
    w->rect = rect;
    if (w->IsTopLevel() && !w->maximized && !w->minimized) w->normalRect = rect;
    // The desktop hears only of a change: a layered window is placed again with every picture.
    if (w->IsTopLevel() && toDriver && !SameRect(old, rect)) core::TheDriver().MoveTopLevel(hwnd, rect);
    // A window that gains or loses its area, or comes to cover its monitor or leaves it, is shown anew.
    if (w->IsTopLevel() && DesktopState(hwnd) != stateBefore) ShowOnDesktop(hwnd);
    const bool moved = old.left != rect.left || old.top != rect.top;
    const bool resized = !SameSize(old, rect);
    if (resized) InvalidateRect(hwnd, nullptr, TRUE);
    if (!w->IsTopLevel() && (moved || resized)) {
        InvalidateParentOf(*w);
        // A child with a widget of its own follows its window's place and size.
        core::TheDriver().PlaceChildWidget(hwnd);
    }
    if (moved) {
        const POINT origin = core::ClientOriginOnScreen(hwnd);
        const POINT reported = w->IsTopLevel() ? origin : POINT{rect.left, rect.top};
        SendMessageW(hwnd, WM_MOVE, 0, MAKELPARAM(reported.x, reported.y));
    }
    if (resized && core::Lookup(hwnd)) {
        const WPARAM type = w->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED;
        SendMessageW(hwnd, WM_SIZE, type, MAKELPARAM(rect.right - rect.left, rect.bottom - rect.top));
    }
    return resized;
}

// User32 also moves a minimised window far off the screen and back (WM_MOVE to -32000, -32000). Not here: the
// launcher's login host follows every WM_MOVE, and the Linux backend does not yet bring it back from there.
void ReportMinimized(HWND hwnd) { SendMessageW(hwnd, WM_SIZE, SIZE_MINIMIZED, 0); }

// A window back from the minimised state hears in which state it is.
void ReportRestored(HWND hwnd)
{
    WindowObject* w = core::Lookup(hwnd);
    SendMessageW(hwnd, WM_SIZE, w->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED, MAKELPARAM(w->Width(), w->Height()));
}

void SetVisibleBit(WindowObject& w, bool visible)
{
    w.style = visible ? (w.style | WS_VISIBLE) : (w.style & ~WS_VISIBLE);
}

}  // namespace

namespace core {

WindowObject* Lookup(HWND hwnd)
{
    auto it = g_windows.find(hwnd);
    return it == g_windows.end() ? nullptr : it->second.get();
}

HWND TopLevelOf(HWND hwnd)
{
    while (WindowObject* w = Lookup(hwnd)) {
        if (w->IsTopLevel()) return hwnd;
        hwnd = w->parent;
    }
    return nullptr;
}

bool IsSelfOrAncestor(HWND ancestor, HWND hwnd)
{
    for (WindowObject* w = Lookup(hwnd); w; w = Lookup(w->parent)) {
        if (hwnd == ancestor) return true;
        hwnd = w->parent;
    }
    return false;
}

std::vector<HWND> TopLevelWindows()
{
    std::vector<HWND> tops;
    for (const auto& [hwnd, object] : g_windows) {
        if (object->IsTopLevel()) tops.push_back(hwnd);
    }
    return tops;
}

std::vector<HWND> OwnedWindows(HWND owner)
{
    std::vector<HWND> owned;
    for (const auto& [hwnd, object] : g_windows) {
        if (object->owner == owner && object->IsTopLevel()) owned.push_back(hwnd);
    }
    return owned;
}

std::vector<HWND> ChildWindows(HWND parent)
{
    WindowObject* w = Lookup(parent);
    return w ? w->children : std::vector<HWND>();
}

bool IsMaximized(HWND topLevel)
{
    WindowObject* w = Lookup(topLevel);
    return w && w->maximized;
}

POINT ClientOriginOnScreen(HWND hwnd)
{
    POINT origin{};
    for (WindowObject* w = Lookup(hwnd); w; w = Lookup(w->parent)) {
        origin.x += w->rect.left;
        origin.y += w->rect.top;
        if (w->IsTopLevel()) break;
    }
    return origin;
}

Surface* SurfaceOf(HWND hwnd)
{
    WindowObject* w = Lookup(hwnd);
    const int width = std::max<LONG>(w->Width(), 1);
    const int height = std::max<LONG>(w->Height(), 1);
    if (!w->surface || w->surfaceSize.cx != width || w->surfaceSize.cy != height) {
        w->surface = TheDriver().CreateWindowSurface(hwnd, width, height);
        w->surfaceSize = {width, height};
    }
    return w->surface.get();
}

}  // namespace core

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR text, DWORD style, int x, int y, int width, int height,
                     HWND parent, HMENU menu, HINSTANCE instance, LPVOID param)
{
    if ((style & WS_CHILD) && !core::Lookup(parent)) return nullptr;
    const WNDCLASSEXW* windowClass = core::FindWindowClass(className);
    if (!windowClass) {
        SetLastError(kErrorCannotFindClass);
        return nullptr;
    }
    auto object = std::make_unique<WindowObject>();
    HWND hwnd = object.get();
    object->proc = windowClass->lpfnWndProc;
    object->exStyle = exStyle;
    object->style = style & ~WS_VISIBLE;
    object->rect = {x, y, x + width, y + height};
    object->normalRect = object->rect;
    object->text = text ? text : TEXT("");
    // Top-level windows have no menus here, and children no id but the one in its place.
    object->id = (style & WS_CHILD) ? static_cast<UINT>(reinterpret_cast<std::uintptr_t>(menu)) : 0;
    if (style & WS_CHILD) {
        object->parent = parent;
        core::Lookup(parent)->children.push_back(hwnd);
    } else {
        object->owner = core::TopLevelOf(parent);
    }
    g_windows.emplace(hwnd, std::move(object));
    if (!(style & WS_CHILD)) {
        core::TheDriver().CreateTopLevel(hwnd);
        core::TheDriver().MoveTopLevel(hwnd, core::Lookup(hwnd)->rect);
        core::TheDriver().SetTaskbarButton(hwnd, (exStyle & WS_EX_APPWINDOW) || !core::Lookup(hwnd)->owner);
    }
    CREATESTRUCTW create{param, instance,  menu,   parent, height, width, y, x, static_cast<LONG>(style),
                         text,  className, exStyle};
    // A window whose procedure refuses WM_NCCREATE, or answers -1 to WM_CREATE, is destroyed at once.
    if (!SendMessageW(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create)) ||
        SendMessageW(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    if (!core::Lookup(hwnd)) return nullptr;
    // A new window has never painted.
    InvalidateRect(hwnd, nullptr, TRUE);
    if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
    return hwnd;
}

BOOL IsWindow(HWND hwnd) { return core::Lookup(hwnd) != nullptr; }

namespace {

// WM_DESTROY reaches a window before its children, top down.
void SendDestroy(HWND hwnd)
{
    WindowObject* w = core::Lookup(hwnd);
    if (!w) return;
    w->destroying = true;
    SendMessageW(hwnd, WM_DESTROY, 0, 0);
    w = core::Lookup(hwnd);
    if (!w) return;
    const std::vector<HWND> children = w->children;
    for (HWND child : children) SendDestroy(child);
}

// The children go first, each with its last message, WM_NCDESTROY; then the window itself.
void FreeWindow(HWND hwnd)
{
    WindowObject* w = core::Lookup(hwnd);
    if (!w) return;
    const std::vector<HWND> children = w->children;
    for (HWND child : children) FreeWindow(child);
    SendMessageW(hwnd, WM_NCDESTROY, 0, 0);
    w = core::Lookup(hwnd);
    if (!w) return;
    if (w->parent) {
        core::TheDriver().DetachChildWidget(hwnd);
        auto& siblings = core::Lookup(w->parent)->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
        InvalidateParentOf(*w);
    } else {
        core::TheDriver().DestroyTopLevel(hwnd);
    }
    core::ForgetInputWindow(hwnd);
    core::ForgetHotKeys(hwnd);
    core::ForgetQueuedWindow(hwnd);
    g_windows.erase(hwnd);
}

}  // namespace

// As user32 does it: the windows a top-level window owns are destroyed first, whole; then the window and its
// children hear WM_DESTROY, top down, and WM_NCDESTROY, bottom up.
BOOL DestroyWindow(HWND hwnd)
{
    WindowObject* w = core::Lookup(hwnd);
    if (!w || w->destroying) return FALSE;
    w->destroying = true;
    if (w->IsTopLevel()) {
        for (HWND owned : core::OwnedWindows(hwnd)) DestroyWindow(owned);
    }
    SendDestroy(hwnd);
    FreeWindow(hwnd);
    return TRUE;
}

BOOL ShowWindow(HWND hwnd, int cmd)
{
    WindowObject* w = core::Lookup(hwnd);
    if (!w) return FALSE;
    const BOOL wasVisible = w->IsVisible();
    if (!w->IsTopLevel()) {
        SetVisibleBit(*w, cmd != SW_HIDE);
        if (wasVisible != w->IsVisible()) InvalidateParentOf(*w);
        core::TheDriver().PlaceChildWidget(hwnd);
        return wasVisible;
    }
    const bool wasMinimized = w->minimized;
    switch (cmd) {
    case SW_HIDE:
        SetVisibleBit(*w, false);
        ShowOnDesktop(hwnd);
        break;
    case SW_MINIMIZE:
        SetVisibleBit(*w, true);
        w->minimized = true;
        ShowOnDesktop(hwnd);
        if (!wasMinimized) {
            core::HideOwnedWindows(hwnd);
            ReportMinimized(hwnd);
        }
        break;
    case SW_SHOWMAXIMIZED: {
        SetVisibleBit(*w, true);
        const bool wasMaximized = std::exchange(w->maximized, true);
        w->minimized = false;
        const RECT work = MaximizedRect(hwnd);
        ShowOnDesktop(hwnd);
        // A window already the size of the work area still hears that it is maximised now; one already maximised
        // hears nothing.
        const bool resized = ApplyRect(hwnd, work, true);
        if (wasMinimized && !resized) {
            ReportRestored(hwnd);
        } else if (!wasMaximized && !resized) {
            SendMessageW(hwnd, WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(work.right - work.left, work.bottom - work.top));
        }
        break;
    }
    case SW_SHOWNORMAL: {
        SetVisibleBit(*w, true);
        w->minimized = false;
        const bool wasMaximized = std::exchange(w->maximized, false);
        ShowOnDesktop(hwnd);
        if (wasMaximized) {
            ApplyRect(hwnd, w->normalRect, true);
        } else if (wasMinimized) {
            ReportRestored(hwnd);
        }
        break;
    }
    case SW_RESTORE:
        SetVisibleBit(*w, true);
        // A minimised window comes back as it was before; only a window shown maximised becomes normal.
        if (wasMinimized) {
            w->minimized = false;
            ShowOnDesktop(hwnd);
            ReportRestored(hwnd);
        } else {
            const bool wasMaximized = std::exchange(w->maximized, false);
            ShowOnDesktop(hwnd);
            if (wasMaximized) ApplyRect(hwnd, w->normalRect, true);
        }
        break;
    default:  // SW_SHOW keeps the show state
        SetVisibleBit(*w, true);
        ShowOnDesktop(hwnd);
        break;
    }
    if (wasMinimized && core::Lookup(hwnd) && !w->minimized) core::ShowOwnedWindows(hwnd);
    return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd)
{
    for (WindowObject* w = core::Lookup(hwnd); w; w = core::Lookup(w->parent)) {
        if (!w->IsVisible()) return FALSE;
    }
    return core::Lookup(hwnd) != nullptr;
}

BOOL IsIconic(HWND hwnd)
{
    WindowObject* w = core::Lookup(hwnd);
    return w && w->minimized;
}

BOOL EnableWindow(HWND hwnd, BOOL enable)
{
    WindowObject* w = core::Lookup(hwnd);
    if (!w) return FALSE;
    const BOOL wasDisabled = !w->IsEnabled();
    w->style = enable ? (w->style & ~WS_DISABLED) : (w->style | WS_DISABLED);
    if (wasDisabled == !enable) return wasDisabled;
    if (!enable) core::ForgetInputWindow(hwnd);
    // An enabled window over a disabled owner runs modally: the desktop keeps it above and the owner takes no input.
    if (w->IsTopLevel()) {
        for (HWND owned : core::OwnedWindows(hwnd)) {
            if (core::Lookup(owned)->IsEnabled()) core::TheDriver().SetModal(owned, !enable);
        }
    }
    SendMessageW(hwnd, WM_ENABLE, enable ? 1 : 0, 0);
    return wasDisabled;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint)
{
    if (!core::Lookup(hwnd)) return FALSE;
    ApplyRect(hwnd, {x, y, x + width, y + height}, true);
    if (repaint) InvalidateRect(hwnd, nullptr, TRUE);
    return TRUE;
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    WindowObject* w = core::Lookup(hwnd);
    if (!w) return FALSE;
    RECT rect = w->rect;
    if (!(flags & SWP_NOMOVE)) {
        rect = {x, y, x + w->Width(), y + w->Height()};
    }
    if (!(flags & SWP_NOSIZE)) {
        rect.right = rect.left + cx;
        rect.bottom = rect.top + cy;
    }
    if (!(flags & SWP_NOZORDER) && insertAfter == nullptr) RaiseAmongSiblings(hwnd);
    ApplyRect(hwnd, rect, true);
    if (!(flags & SWP_NOREDRAW) && !w->IsTopLevel()) InvalidateParentOf(*w);
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect)
{
    WindowObject* w = core::Lookup(hwnd);
    if (!w) return FALSE;
    const POINT origin = core::ClientOriginOnScreen(hwnd);
    *rect = {origin.x, origin.y, origin.x + w->Width(), origin.y + w->Height()};
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect)
{
    WindowObject* w = core::Lookup(hwnd);
    if (!w) return FALSE;
    *rect = {0, 0, w->Width(), w->Height()};
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* pt)
{
    if (!core::Lookup(hwnd)) return FALSE;
    const POINT origin = core::ClientOriginOnScreen(hwnd);
    pt->x -= origin.x;
    pt->y -= origin.y;
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* pt)
{
    if (!core::Lookup(hwnd)) return FALSE;
    const POINT origin = core::ClientOriginOnScreen(hwnd);
    pt->x += origin.x;
    pt->y += origin.y;
    return TRUE;
}

BOOL BringWindowToTop(HWND hwnd)
{
    WindowObject* w = core::Lookup(hwnd);
    if (!w) return FALSE;
    if (w->IsTopLevel()) {
        core::TheDriver().Activate(hwnd);
        core::KeepOwnedAbove(hwnd);
    } else {
        RaiseAmongSiblings(hwnd);
        InvalidateParentOf(*w);
    }
    return TRUE;
}

HWND GetParent(HWND hwnd)
{
    WindowObject* w = core::Lookup(hwnd);
    if (!w) return nullptr;
    return w->parent ? w->parent : w->owner;
}

HWND SetParent(HWND child, HWND newParent)
{
    WindowObject* w = core::Lookup(child);
    if (!w || newParent) return nullptr;  // only detaching to the desktop is needed
    HWND old = GetParent(child);
    if (w->IsTopLevel()) {
        w->owner = nullptr;
        core::TheDriver().SetOwner(child, nullptr);
    }
    return old;
}

HWND GetDlgItem(HWND dialog, int id)
{
    WindowObject* w = core::Lookup(dialog);
    if (!w) return nullptr;
    for (HWND child : w->children) {
        if (static_cast<int>(core::Lookup(child)->id) == id) return child;
    }
    return nullptr;
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous)
{
    WindowObject* d = core::Lookup(dialog);
    if (!d || d->children.empty()) return nullptr;
    const auto& children = d->children;
    const int count = static_cast<int>(children.size());
    const auto at = std::find(children.begin(), children.end(), control);
    // Without a starting control the search starts beside the ends, so that it finds the first (or last) stop.
    const int start = at != children.end() ? static_cast<int>(at - children.begin()) : (previous ? 0 : count - 1);
    for (int step = 1; step <= count; ++step) {
        const int i = ((start + (previous ? -step : step)) % count + count) % count;
        const WindowObject* c = core::Lookup(children[i]);
        if ((c->style & WS_TABSTOP) && c->IsVisible() && c->IsEnabled()) return children[i];
    }
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd)
{
    WindowObject* w = core::Lookup(hwnd);
    return w ? static_cast<int>(w->id) : 0;
}

LONG GetWindowLongW(HWND hwnd, int index)
{
    WindowObject* w = core::Lookup(hwnd);
    if (!w) return 0;
    if (index == GWL_STYLE) return static_cast<LONG>(w->style);
    if (index == GWL_EXSTYLE) return static_cast<LONG>(w->exStyle);
    return 0;
}

LONG SetWindowLongW(HWND hwnd, int index, LONG value)
{
    WindowObject* w = core::Lookup(hwnd);
    if (!w) return 0;
    const LONG old = GetWindowLongW(hwnd, index);
    if (index == GWL_STYLE) w->style = static_cast<DWORD>(value);
    if (index == GWL_EXSTYLE) {
        w->exStyle = static_cast<DWORD>(value);
        if (w->IsTopLevel()) {
            core::TheDriver().SetTaskbarButton(hwnd, (w->exStyle & WS_EX_APPWINDOW) || !w->owner);
            if ((old ^ value) & WS_EX_LAYERED) core::TheDriver().SetLayered(hwnd, w->exStyle & WS_EX_LAYERED);
        }
    }
    return old;
}

LONG_PTR GetWindowLongPtrW(HWND hwnd, int index)
{
    WindowObject* w = core::Lookup(hwnd);
    if (!w) return 0;
    switch (index) {
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_USERDATA: return w->userData;
    case GWLP_ID: return static_cast<LONG_PTR>(w->id);
    default: return GetWindowLongW(hwnd, index);
    }
}

LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value)
{
    WindowObject* w = core::Lookup(hwnd);
    if (!w) return 0;
    const LONG_PTR old = GetWindowLongPtrW(hwnd, index);
    switch (index) {
    case GWLP_WNDPROC: w->proc = reinterpret_cast<WNDPROC>(value); break;
    case GWLP_USERDATA: w->userData = value; break;
    case GWLP_ID: w->id = static_cast<UINT>(value); break;
    default: SetWindowLongW(hwnd, index, static_cast<LONG>(value)); break;
    }
    return old;
}

int GetWindowTextW(HWND hwnd, LPWSTR buffer, int maxCount)
{
    WindowObject* w = core::Lookup(hwnd);
    if (!w || maxCount <= 0) return 0;
    const int length = std::min<int>(static_cast<int>(w->text.size()), maxCount - 1);
    std::copy_n(w->text.begin(), length, buffer);
    buffer[length] = 0;
    return length;
}

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text)
{
    WindowObject* w = core::Lookup(hwnd);
    if (!w) return FALSE;
    w->text = text ? text : TEXT("");
    if (w->IsTopLevel()) core::TheDriver().SetTitle(hwnd);
    InvalidateRect(hwnd, nullptr, TRUE);
    return TRUE;
}

BOOL SystemParametersInfoW(UINT action, UINT, void* pvParam, UINT)
{
    switch (action) {
    case SPI_GETWORKAREA: *static_cast<RECT*>(pvParam) = core::TheDriver().Monitors().front().work; return TRUE;
    case SPI_SETDRAGFULLWINDOWS:
        // Window contents always show while dragging here.
        return TRUE;
    default: return FALSE;
    }
}

int GetSystemMetrics(int index)
{
    // Icons are drawn at the standard 32 x 32.
    return index == SM_CXICON || index == SM_CYICON ? 32 : 0;
}

namespace core {

// Where the desktop does not show a window, its geometry is the client's alone.
void DeliverConfigure(HWND topLevel, const RECT& rect)
{
    WindowObject* w = Lookup(topLevel);
    if (!w || DesktopState(topLevel) == ShowState::Hidden || w->minimized) return;
    if (SameRect(w->rect, rect)) return;
    ApplyRect(topLevel, rect, false);
}

// A hidden window's state is the desktop's business only; a shown one hears of each change as Windows reports it.
void DeliverShowState(HWND topLevel, ShowState state)
{
    WindowObject* w = Lookup(topLevel);
    if (!w || !w->IsVisible()) return;
    const bool minimized = state == ShowState::Minimized;
    const bool maximized = minimized ? w->maximized : state == ShowState::Maximized;
    if (minimized == w->minimized && maximized == w->maximized) return;
    const bool wasMinimized = w->minimized;
    w->minimized = minimized;
    w->maximized = maximized;
    if (minimized) HideOwnedWindows(topLevel);
    NoteOnScreen(topLevel, !minimized);
    if (minimized) {
        ReportMinimized(topLevel);
    } else if (wasMinimized) {
        ReportRestored(topLevel);
    } else {
        SendMessageW(topLevel, WM_SIZE, maximized ? SIZE_MAXIMIZED : SIZE_RESTORED,
                     MAKELPARAM(w->Width(), w->Height()));
    }
    if (wasMinimized && !minimized && Lookup(topLevel)) ShowOwnedWindows(topLevel);
}

void DeliverCloseRequest(HWND topLevel) { PostMessageW(topLevel, WM_SYSCOMMAND, SC_CLOSE, 0); }

}  // namespace core

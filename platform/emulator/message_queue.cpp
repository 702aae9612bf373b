#include "platform/emulator/message_queue.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "platform/emulator/driver.h"
#include "platform/emulator/input_state.h"
#include "platform/emulator/window_object.h"

namespace {

std::deque<MSG> g_queue;
std::vector<HWND> g_invalid;  // windows waiting for WM_PAINT, oldest first
// PostQuitMessage's request, which GetMessageW hands out once nothing else is queued.
std::optional<int> g_quitRequest;
MSG g_current;  // the message being handled: the last one taken from the queue
// Set while GetMessageW or PeekMessageW runs the backend's loop: the queue's messages are theirs to take then.
bool g_retrieving = false;

// Runs one round of the backend's loop for a caller that takes the queued messages itself.
bool RunLoopForRetrieval(bool mayWait)
{
    const bool saved = std::exchange(g_retrieving, true);
    const bool handled = core::TheDriver().RunLoopOnce(mayWait);
    g_retrieving = saved;
    return handled;
}

bool Matches(const MSG& msg, HWND hwnd, UINT filterMin, UINT filterMax)
{
    if (hwnd && msg.hwnd != hwnd) return false;
    return (filterMin == 0 && filterMax == 0) || (msg.message >= filterMin && msg.message <= filterMax);
}

MSG PaintMessage(HWND hwnd)
{
    MSG msg{};
    msg.hwnd = hwnd;
    msg.message = WM_PAINT;
    msg.pt = core::LastPointerPosition();
    return msg;
}

MSG QuitMessage(int code)
{
    MSG msg{};
    msg.message = WM_QUIT;
    msg.wParam = static_cast<WPARAM>(code);
    return msg;
}

// Posted messages first, then the quit request, then paints, as the system hands them out.
bool TakeMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, bool remove)
{
    const auto posted = std::find_if(g_queue.begin(), g_queue.end(),
                                     [&](const MSG& m) { return Matches(m, hwnd, filterMin, filterMax); });
    if (posted != g_queue.end()) {
        *msg = *posted;
        if (remove) g_queue.erase(posted);
    } else if (g_quitRequest && Matches(QuitMessage(0), nullptr, filterMin, filterMax)) {
        *msg = QuitMessage(*g_quitRequest);
        if (remove) g_quitRequest.reset();
    } else {
        const auto paint = std::find_if(g_invalid.begin(), g_invalid.end(),
                                        [&](HWND w) { return Matches(PaintMessage(w), hwnd, filterMin, filterMax); });
        if (paint == g_invalid.end()) return false;
        // A paint stays due until the window is valid again.
        *msg = PaintMessage(*paint);
    }
    if (remove) g_current = *msg;
    return true;
}

// WM_PAINT comes only when nothing else is queued, as on Windows; a window that paints nothing is valid after it.
void Paint(HWND hwnd, WNDPROC proc)
{
    CallWindowProcW(proc, hwnd, WM_PAINT, 0, 0);
    if (WindowObject* w = core::Lookup(hwnd); w && w->invalid) ValidateRect(hwnd, nullptr);
    if (core::Lookup(hwnd)) core::TheDriver().Redraw(core::TopLevelOf(hwnd));
}

}  // namespace

namespace core {

SystemDispatchScope::SystemDispatchScope() : saved_(std::exchange(g_retrieving, false)) {}
SystemDispatchScope::~SystemDispatchScope() { g_retrieving = saved_; }

void RunLoopUntil(const std::function<bool()>& done)
{
    const SystemDispatchScope dispatching;
    while (!done()) TheDriver().RunLoopOnce(true);
}

// Quit messages wait for a message loop to take them. While GetMessageW or PeekMessageW runs the loop, the queue is
// theirs: claiming it as the loop's work would only keep the loop from its lower-priority events (redraws).
bool HasQueuedWork()
{
    if (g_retrieving) return false;
    return std::any_of(g_queue.begin(), g_queue.end(), [](const MSG& m) { return m.message != WM_QUIT; }) ||
           !g_invalid.empty();
}

// Outside a message loop of the program's (in a message box, or while the backend waits for something), the
// system dispatches what is queued itself, one message at a time, so that the backend's own events take their
// turns between them.
void HandleQueuedWork()
{
    if (g_retrieving) return;
    const auto next = std::find_if(g_queue.begin(), g_queue.end(), [](const MSG& m) { return m.message != WM_QUIT; });
    MSG msg{};
    if (next != g_queue.end()) {
        msg = *next;
        g_queue.erase(next);
    } else if (!g_invalid.empty()) {
        msg = PaintMessage(g_invalid.front());
    } else {
        return;
    }
    g_current = msg;
    DispatchMessageW(&msg);
}

const MSG& CurrentMessage() { return g_current; }

void ForgetQueuedWindow(HWND hwnd)
{
    std::erase_if(g_queue, [hwnd](const MSG& m) { return m.hwnd == hwnd && m.message != WM_QUIT; });
    std::erase(g_invalid, hwnd);
}

void PumpPending()
{
    const SystemDispatchScope dispatching;
    while (TheDriver().RunLoopOnce(false)) {
    }
}

}  // namespace core

LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    WindowObject* w = core::Lookup(hwnd);
    return w ? CallWindowProcW(w->proc, hwnd, msg, wParam, lParam) : 0;
}

BOOL GetMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax)
{
    while (!TakeMessage(msg, hwnd, filterMin, filterMax, true)) RunLoopForRetrieval(true);
    return msg->message != WM_QUIT;
}

// The backend's pending events are handled first, as the system takes in its input before it answers; it answers
// that nothing waits only once the backend has nothing pending either. Events go on waiting while a message does,
// so that the messages TranslateMessage posts stay ahead of later input.
BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMessage)
{
    RunLoopForRetrieval(false);
    while (!TakeMessage(msg, hwnd, filterMin, filterMax, false)) {
        if (!RunLoopForRetrieval(false)) return FALSE;
    }
    return TakeMessage(msg, hwnd, filterMin, filterMax, removeMessage & PM_REMOVE);
}

LRESULT DispatchMessageW(const MSG* msg)
{
    WindowObject* w = core::Lookup(msg->hwnd);
    if (!w) return 0;
    if (msg->message == WM_PAINT) {
        Paint(msg->hwnd, w->proc);
        return 0;
    }
    return CallWindowProcW(w->proc, msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg != WM_QUIT && !core::Lookup(hwnd)) return FALSE;
    MSG m{};
    m.hwnd = hwnd;
    m.message = msg;
    m.wParam = wParam;
    m.lParam = lParam;
    m.pt = core::LastPointerPosition();
    m.lPrivate = core::HeldModifiers();
    g_queue.push_back(m);
    core::TheDriver().WakeLoop();
    return TRUE;
}

void PostQuitMessage(int exitCode)
{
    g_quitRequest = exitCode;
    core::TheDriver().WakeLoop();
}

DWORD GetMessagePos() { return static_cast<DWORD>(MAKELPARAM(g_current.pt.x, g_current.pt.y)); }

BOOL InvalidateRect(HWND hwnd, const RECT*, BOOL)
{
    WindowObject* w = core::Lookup(hwnd);
    if (!w) return FALSE;
    if (!w->invalid) {
        w->invalid = true;
        g_invalid.push_back(hwnd);
        core::TheDriver().WakeLoop();
    }
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT*)
{
    WindowObject* w = core::Lookup(hwnd);
    if (!w) return FALSE;
    w->invalid = false;
    std::erase(g_invalid, hwnd);
    return TRUE;
}

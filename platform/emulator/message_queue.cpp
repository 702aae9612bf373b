#include "platform/emulator/message_queue.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "platform/emulator/driver.h"
#include "platform/emulator/input_state.h"
#include "platform/emulator/window_object.h"
#include "platform/afx/wnd.h"

namespace {

std::deque<MSG> g_queue;
std::vector<HWND> g_invalid;  // windows waiting for WM_PAINT, oldest first
bool g_quit = false;
int g_quitCode = 0;
MSG g_current;  // the input message being handled, as it was queued or taken by a widget

}  // namespace

bool core::PreTranslate(MSG& msg)
{
    g_current = msg;
    for (HWND hwnd = msg.hwnd; core::Lookup(hwnd); hwnd = core::Lookup(hwnd)->parent) {
        CWnd* wnd = CWnd::FromHandle(hwnd);
        if (wnd && wnd->PreTranslateMessage(&msg)) return true;
        if (core::Lookup(hwnd)->IsTopLevel()) break;
    }
    return false;
}

namespace {

void DispatchQueued(MSG msg)
{
    if (msg.message == WM_QUIT) {
        g_quit = true;
        g_quitCode = static_cast<int>(msg.wParam);
        return;
    }
    if (!core::Lookup(msg.hwnd) || core::PreTranslate(msg)) return;
    SendMessageW(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

// WM_PAINT comes only when nothing else is queued, as on Windows.
void PaintNext()
{
    HWND hwnd = g_invalid.front();
    SendMessageW(hwnd, WM_PAINT, 0, 0);
    if (WindowObject* w = core::Lookup(hwnd); w && w->invalid) ValidateRect(hwnd, nullptr);
    if (core::Lookup(hwnd)) core::TheDriver().Redraw(core::TopLevelOf(hwnd));
}

}  // namespace

namespace core {

void RunLoopUntil(const std::function<bool()>& done)
{
    while (!g_quit && !done()) TheDriver().RunLoopOnce(true);
}

bool HasQueuedWork() { return !g_queue.empty() || !g_invalid.empty(); }

// One message at a time, so that the backend's own events take their turns between them.
void HandleQueuedWork()
{
    if (!g_queue.empty()) {
        MSG msg = g_queue.front();
        g_queue.pop_front();
        DispatchQueued(msg);
    } else if (!g_invalid.empty()) {
        PaintNext();
    }
}

const MSG& CurrentMessage() { return g_current; }

bool QuitReceived() { return g_quit; }
int QuitCode() { return g_quitCode; }

void ForgetQueuedWindow(HWND hwnd)
{
    std::erase_if(g_queue, [hwnd](const MSG& m) { return m.hwnd == hwnd && m.message != WM_QUIT; });
    std::erase(g_invalid, hwnd);
}

void PumpPending()
{
    while (TheDriver().RunLoopOnce(false)) {
    }
}

}  // namespace core

LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!core::Lookup(hwnd)) return 0;
    if (CWnd* wnd = CWnd::FromHandle(hwnd)) return wnd->WindowProc(msg, wParam, lParam);
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg != WM_QUIT && !core::Lookup(hwnd)) return FALSE;
    MSG m;
    m.hwnd = hwnd;
    m.message = msg;
    m.wParam = wParam;
    m.lParam = lParam;
    m.pt = core::LastPointerPosition();
    m.keyState = core::HeldModifiers();
    g_queue.push_back(m);
    core::TheDriver().WakeLoop();
    return TRUE;
}

void PostQuitMessage(int exitCode) { PostMessageW(nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0); }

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

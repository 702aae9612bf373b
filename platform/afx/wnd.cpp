#include "platform/afx/wnd.h"

#include "platform/afx/app.h"
#include "platform/emulator/window_object.h"

namespace {

// The message being handled now, for Default().
struct CurrentMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
thread_local CurrentMessage g_current{};

bool Matches(const MessageMapEntry& entry, UINT message, WPARAM wParam)
{
    if (entry.message != message) return false;
    if (message != WM_COMMAND) return true;
    const UINT id = LOWORD(wParam);
    return HIWORD(wParam) == BN_CLICKED && id >= entry.firstId && id <= entry.lastId;
}

bool IsCtlColor(UINT message)
{
    return message == WM_CTLCOLORBTN || message == WM_CTLCOLORDLG || message == WM_CTLCOLORSTATIC;
}

}  // namespace

CWnd::~CWnd()
{
    if (core::Lookup(m_hWnd)) ::DestroyWindow(m_hWnd);
}

const MessageMap* CWnd::GetThisMessageMap()
{
    static const MessageMapEntry entries[] = {{0, 0, 0, nullptr}};
    static const MessageMap map{nullptr, entries};
    return &map;
}

const MessageMap* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

CWnd* CWnd::FromHandle(HWND hwnd)
{
    WindowObject* w = core::Lookup(hwnd);
    return w ? w->wnd : nullptr;
}

BOOL CWnd::Attach(HWND hwnd)
{
    WindowObject* w = core::Lookup(hwnd);
    if (!w || w->wnd) return FALSE;
    w->wnd = this;
    m_hWnd = hwnd;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hwnd = m_hWnd;
    if (WindowObject* w = core::Lookup(hwnd)) w->wnd = nullptr;
    m_hWnd = nullptr;
    return hwnd;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR text, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id)
{
    HWND hwnd = ::CreateWindowExW(exStyle, className, text, style & ~WS_VISIBLE, rect.left, rect.top,
                                  rect.right - rect.left, rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                                  reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
    if (!hwnd) return FALSE;
    Attach(hwnd);
    if (style & WS_VISIBLE) ::ShowWindow(hwnd, SW_SHOW);
    return TRUE;
}

BOOL CWnd::DestroyWindow() { return ::DestroyWindow(m_hWnd); }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (OnWndMsg(message, wParam, lParam, &result)) return result;
    if (IsCtlColor(message)) return ReflectCtlColor(message, wParam, lParam);
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::ReflectCtlColor(UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* control = FromHandle(reinterpret_cast<HWND>(lParam));
    LRESULT result = 0;
    if (control && control != this && control->OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, &result)) {
        return result;
    }
    return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        for (const MessageMapEntry* entry = map->entries; entry->handler; ++entry) {
            if (!Matches(*entry, message, wParam)) continue;
            const CurrentMessage saved = g_current;
            g_current = {message, wParam, lParam};
            *result = entry->handler(*this, wParam, lParam);
            g_current = saved;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() { return DefWindowProc(g_current.message, g_current.wParam, g_current.lParam); }

void CWnd::ScreenToClient(RECT* rect) const
{
    POINT topLeft{rect->left, rect->top};
    POINT bottomRight{rect->right, rect->bottom};
    ::ScreenToClient(m_hWnd, &topLeft);
    ::ScreenToClient(m_hWnd, &bottomRight);
    *rect = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

int CWnd::MessageBox(LPCWSTR text, LPCWSTR caption, UINT type)
{
    return ::MessageBoxW(m_hWnd, text, caption ? caption : AfxGetAppName(), type);
}

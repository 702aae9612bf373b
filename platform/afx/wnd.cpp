/*
 * Ties window handles to CWnd objects and routes their messages. AfxWndProc finds the object
 * through the handle map and calls WindowProc, which tries the message maps, then control-colour
 * reflection, then the procedure saved in m_pfnSuper. A window enters the map through CreateEx,
 * Attach or SubclassWindow and leaves it through Detach, the destructor or OnWindowGone.
 * Thread-local state holds the message being handled and the object waiting for its window.
 */
#include "platform/afx/wnd.h"

#include <cstdint>
#include <utility>

#include "platform/afx/control_site.h"
#include "platform/afx/handle_map.h"

namespace {

// The message being handled now, for Default().
struct CurrentMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
thread_local CurrentMessage g_current{};
// The object whose window CreateEx is making: it takes the window at its first message.
thread_local CWnd* g_creating = nullptr;

// The library's own window class, for windows created without a class name.
constexpr WCHAR kLibraryClass[] = TEXT("AfxWnd");

LPCWSTR LibraryClass()
{
    // Runs once; a class that is already registered counts as success.
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = AfxWndProc;
        windowClass.lpszClassName = kLibraryClass;
        WNDCLASSEXW existing{};
        return GetClassInfoExW(nullptr, kLibraryClass, &existing) || RegisterClassExW(&windowClass) != 0;
    }();
    return registered ? kLibraryClass : nullptr;
}

bool Matches(const MessageMapEntry& entry, UINT message, WPARAM wParam)
{
    if (entry.message != message) return false;
    if (message != WM_COMMAND) return true;
    const UINT id = LOWORD(wParam);
    // Menu commands also carry 0, the value of BN_CLICKED, so they match too; both ends of the id
    // range are included.
    return HIWORD(wParam) == BN_CLICKED && id >= entry.firstId && id <= entry.lastId;
}

bool IsCtlColor(UINT message)
{
    return message == WM_CTLCOLORBTN || message == WM_CTLCOLORDLG || message == WM_CTLCOLORSTATIC;
}

}  // namespace

LRESULT CALLBACK AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = AfxLookupHandle(hwnd);
    // The first message arrives inside CreateWindowExW, before CreateEx has the handle, so the
    // waiting object is bound here. Clearing g_creating at once keeps a window made by its
    // handlers from taking the same object.
    if (!wnd && g_creating) {
        wnd = std::exchange(g_creating, nullptr);
        wnd->m_hWnd = hwnd;
        wnd->m_pfnSuper = ::DefWindowProcW;
        AfxMapHandle(hwnd, wnd);
    }
    if (!wnd) return ::DefWindowProcW(hwnd, message, wParam, lParam);
    const LRESULT result = wnd->WindowProc(message, wParam, lParam);
    // WM_NCDESTROY is a window's last message, so the object lets go only after its handlers have
    // run; wnd is not used after this call.
    if (message == WM_NCDESTROY) wnd->OnWindowGone();
    return result;
}

CWnd::~CWnd()
{
    if (m_hWnd && IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
    if (m_hWnd) AfxUnmapHandle(m_hWnd);
}

void CWnd::OnWindowGone()
{
    // The container and the map are looked up by handle, so both go before m_hWnd is cleared;
    // PostNcDestroy runs last and sees no window.
    AfxDestroyControlContainer(m_hWnd);
    AfxUnmapHandle(m_hWnd);
    m_hWnd = nullptr;
    m_pfnSuper = nullptr;
    PostNcDestroy();
}

const MessageMap* CWnd::GetThisMessageMap()
{
    static const MessageMapEntry entries[] = {{0, 0, 0, nullptr}};
    static const MessageMap map{nullptr, entries};
    return &map;
}

const MessageMap* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

CWnd* CWnd::FromHandle(HWND hwnd) { return AfxLookupHandle(hwnd); }

BOOL CWnd::Attach(HWND hwnd)
{
    // One object wraps one window: a dead handle, a second window or an already mapped handle is
    // refused. The window keeps its own procedure.
    if (!IsWindow(hwnd) || m_hWnd || AfxLookupHandle(hwnd)) return FALSE;
    m_hWnd = hwnd;
    AfxMapHandle(hwnd, this);
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hwnd = std::exchange(m_hWnd, nullptr);
    if (!hwnd) return nullptr;
    // A null m_pfnSuper marks a window that was only attached, whose procedure was never replaced.
    if (m_pfnSuper && IsWindow(hwnd)) SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    AfxUnmapHandle(hwnd);
    return hwnd;
}

BOOL CWnd::SubclassWindow(HWND hwnd)
{
    if (!Attach(hwnd)) return FALSE;
    m_pfnSuper =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc)));
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR text, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id)
{
    const bool ownClass = !className || !className[0];
    if (ownClass) g_creating = this;
    HWND hwnd =
        ::CreateWindowExW(exStyle, ownClass ? LibraryClass() : className, text, style & ~WS_VISIBLE, rect.left,
                          rect.top, rect.right - rect.left, rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                          reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
    // Still set if no message reached AfxWndProc; left so, the next new window would take this
    // object.
    if (g_creating == this) g_creating = nullptr;
    if (!hwnd) return FALSE;
    // A named class has its own procedure, so the object takes over only now and misses the
    // creation messages. Showing comes after, so it sees those.
    if (!ownClass) SubclassWindow(hwnd);
    if (style & WS_VISIBLE) ::ShowWindow(hwnd, SW_SHOW);
    return TRUE;
}

BOOL CWnd::DestroyWindow() { return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE; }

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
    // WM_CTLCOLORSTATIC, 0x0138, reaches the control's map as 0xBD38. OnWndMsg is called directly
    // so that an untaken query falls back to this window's default.
    if (control && control != this && control->OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, &result)) {
        return result;
    }
    return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // Derived maps come before base maps, and the first match ends the search whatever the handler
    // returns.
    for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        for (const MessageMapEntry* entry = map->entries; entry->handler; ++entry) {
            if (!Matches(*entry, message, wParam)) continue;
            const CurrentMessage saved = std::exchange(g_current, {message, wParam, lParam});
            *result = entry->handler(*this, wParam, lParam);
            // Handlers can send messages that nest here; restoring lets the outer handler's
            // Default() still pass on its own message.
            g_current = saved;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcW(m_pfnSuper ? m_pfnSuper : ::DefWindowProcW, m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() { return DefWindowProc(g_current.message, g_current.wParam, g_current.lParam); }

void CWnd::ScreenToClient(RECT* rect) const
{
    // With the client origin at (100, 50) on screen, {110, 70, 160, 90} becomes {10, 20, 60, 40}.
    POINT topLeft{rect->left, rect->top};
    POINT bottomRight{rect->right, rect->bottom};
    ::ScreenToClient(m_hWnd, &topLeft);
    ::ScreenToClient(m_hWnd, &bottomRight);
    *rect = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// The web browser control on Windows: the system's own control, hosted in a container child window that places
// it, focuses it and lets go of it with the window.
#include "platform/ours/browser_control.h"

#include <memory>
#include <unordered_map>

#include "platform/windows/hosted_browser.h"

namespace {

constexpr WCHAR kContainerClass[] = L"OrvelBrowserContainer";

std::unordered_map<HWND, std::unique_ptr<HostedBrowser>> g_hosted;

HostedBrowser* HostedIn(HWND container)
{
    auto it = g_hosted.find(container);
    return it == g_hosted.end() ? nullptr : it->second.get();
}

LRESULT CALLBACK ContainerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    HostedBrowser* hosted = HostedIn(hwnd);
    switch (msg) {
    case WM_SIZE:
        if (hosted) hosted->FitContainer();
        return 0;
    case WM_SETFOCUS:
        if (hosted) hosted->Focus();
        return 0;
    case WM_TIMER:
        if (hosted) hosted->TimerFired(wParam);
        return 0;
    // A key the container has itself, with no page to take it, goes on as a page's key would.
    case WM_KEYDOWN: return SendMessageW(GetParent(hwnd), msg, wParam, lParam);
    // The control's own window covers the container.
    case WM_ERASEBKGND: return 1;
    case WM_DESTROY: g_hosted.erase(hwnd); break;
    default: break;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

bool RegisterContainerClass()
{
    static const bool registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = ContainerProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = kContainerClass;
        return RegisterClassExW(&wc) != 0;
    }();
    return registered;
}

}  // namespace

HWND CreateBrowserControl(HWND parent, UINT id, const RECT& rect, DWORD style, IUnknown* clientSite, IDispatch* events,
                          IDispatch** automation)
{
    if (!clientSite || !events || !automation) return nullptr;
    *automation = nullptr;
    if (!RegisterContainerClass()) return nullptr;
    HWND hwnd = CreateWindowExW(0, kContainerClass, L"", style | WS_CHILD | WS_CLIPCHILDREN, rect.left, rect.top,
                                rect.right - rect.left, rect.bottom - rect.top, parent,
                                reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (!hwnd) return nullptr;
    std::unique_ptr<HostedBrowser> hosted = HostedBrowser::Host(hwnd, clientSite, events);
    if (!hosted) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    *automation = hosted->Automation();
    g_hosted[hwnd] = std::move(hosted);
    return hwnd;
}

BOOL TranslateBrowserAccelerator(HWND control, MSG* msg)
{
    HostedBrowser* hosted = HostedIn(control);
    return hosted && hosted->TranslateAccelerator(msg);
}

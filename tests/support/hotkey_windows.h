// Windows the hotkey tests drive: a dialog around a hotkey control, and a window that records WM_HOTKEY.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/afx/dialog.h"
#include "platform/afx/hotkey_ctrl.h"
#include "platform/ours/text.h"

constexpr int IDC_KEY_FIELD = 1101;
constexpr int IDC_LABEL = 1102;
constexpr int IDC_DISABLED = 1103;
constexpr int IDC_APPLY = 1104;

// A dialog holding a bordered hotkey control with the focus, a label, a disabled button and a button, bound to
// the class library's wrapper as a client binds it. Made from an empty template.
class HotKeyDialog : public CDialog {
public:
    explicit HotKeyDialog(UINT templateId) : CDialog(templateId) {}

    HWND Item(int id) const { return GetDlgItem(m_hWnd, id); }

    CHotKeyCtrl m_hotKey;
    std::function<void(HotKeyDialog&)> onInit;

protected:
    void Child(LPCWSTR className, LPCWSTR text, DWORD style, POINT at, SIZE size, UINT id)
    {
        CreateWindowExW(0, className, text, style, at.x, at.y, size.cx, size.cy, m_hWnd,
                        reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
    }

    void DoDataExchange() override { DDX_Control(*this, IDC_KEY_FIELD, m_hotKey); }

    BOOL OnInitDialog() override
    {
        const DWORD child = WS_CHILD | WS_VISIBLE;
        Child(HOTKEY_CLASS, TEXT(""), child | WS_TABSTOP | WS_BORDER, {20, 20}, {200, 24}, IDC_KEY_FIELD);
        Child(WC_STATIC, TEXT("老板键"), child, {20, 60}, {80, 20}, IDC_LABEL);
        Child(WC_BUTTON, TEXT("清除"), child | WS_TABSTOP | WS_DISABLED, {20, 90}, {80, 24}, IDC_DISABLED);
        Child(WC_BUTTON, TEXT("应用"), child | WS_TABSTOP, {120, 90}, {80, 24}, IDC_APPLY);
        CDialog::OnInitDialog();
        m_hotKey.SetFocus();
        if (onInit) onInit(*this);
        return FALSE;
    }
};

// A window that records the hotkey messages it receives: wParam and lParam.
class HotKeyWindow : public CWnd {
public:
    HotKeyWindow() { CreateEx(0, TEXT(""), TEXT(""), WS_POPUP, {0, 0, 10, 10}, nullptr, 0); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_HOTKEY) received.emplace_back(wParam, lParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }

    std::vector<std::pair<WPARAM, LPARAM>> received;
};

inline WString TextOf(HWND hwnd)
{
    WCHAR buffer[64];
    const int length = GetWindowTextW(hwnd, buffer, 64);
    return {buffer, buffer + length};
}

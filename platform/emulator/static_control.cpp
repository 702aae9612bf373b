// The static class: text on the brush its parent hands out.
#include "platform/emulator/control_colour.h"
#include "platform/emulator/window_classes.h"
#include "platform/emulator/window_object.h"

namespace {

// A static control fills itself with the brush its parent hands out and draws its text over it.
bool StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM, LRESULT* result)
{
    *result = 0;
    WindowObject* w = core::Lookup(hwnd);
    switch (msg) {
    case WM_SETFONT:
        w->font = reinterpret_cast<HFONT>(wParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return true;
    case WM_GETFONT: *result = reinterpret_cast<LRESULT>(w->font); return true;
    case WM_PAINT: {
        HDC dc = GetDC(hwnd);
        if (w->font) SelectObject(dc, w->font);
        RECT client{};
        GetClientRect(hwnd, &client);
        FillRect(dc, &client, core::ControlColour(w->parent, WM_CTLCOLORSTATIC, dc, hwnd));
        // A left-aligned static (the only kind the client's templates hold) wraps its text at word boundaries.
        DrawTextW(dc, w->text.c_str(), static_cast<int>(w->text.size()), &client, DT_LEFT | DT_WORDBREAK);
        ReleaseDC(hwnd, dc);
        ValidateRect(hwnd, nullptr);
        return true;
    }
    default: return false;
    }
}

}  // namespace

LRESULT CALLBACK StaticWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_GETDLGCODE) return DLGC_STATIC;
    LRESULT result = 0;
    if (StaticProc(hwnd, msg, wParam, lParam, &result)) return result;
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

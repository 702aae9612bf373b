/*
 * Sends the colour query and waits for its answer; a zero answer falls back to one shared brush,
 * created on first use.
 */
#include "platform/emulator/control_colour.h"

namespace core {

HBRUSH DefaultFaceBrush()
{
    static HBRUSH face = CreateSolidBrush(RGB(0xF0, 0xF0, 0xF0));
    return face;
}

HBRUSH ControlColour(HWND asked, UINT message, HDC dc, HWND control)
{
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(asked, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
    return brush ? brush : DefaultFaceBrush();
}

}  // namespace core

// GDI's device contexts and objects; the backend paints for them.
#include "platform/gdi.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/emulator/device_context.h"
#include "platform/emulator/driver.h"
#include "platform/ours/text.h"

namespace {

// A negative length means the text ends at its NUL; otherwise exactly that many characters are
// taken and no NUL is needed.
WStringView TextOf(LPCWSTR text, int length)
{
    return length < 0 ? WStringView(text) : WStringView(text, static_cast<size_t>(length));
}

const FontFace* FontOf(HDC hdc) { return hdc->font ? hdc->font->font.get() : nullptr; }

// Gathers the context's font, colours and background mode into one run. Clip and wrap stay off,
// and the run only views the caller's characters, so it must be drawn while they still exist.
TextRun RunOf(HDC hdc, LPCWSTR text, int length, const RECT& box)
{
    TextRun run;
    run.text = TextOf(text, length);
    run.font = FontOf(hdc);
    run.box = box;
    run.colour = hdc->textColour;
    run.opaque = hdc->backMode == OPAQUE;
    run.backColour = hdc->backColour;
    return run;
}

}  // namespace

HDC GetDC(HWND hwnd)
{
    if (!core::Lookup(hwnd)) return nullptr;
    // Only the window is stored. Target() looks its surface up at each drawing call, so a context
    // held across a resize doesn't keep an outdated surface.
    return new DeviceContext{hwnd};
}

int ReleaseDC(HWND, HDC hdc)
{
    // Frees the context alone; a font or bitmap still selected into it remains the caller's to
    // delete.
    delete hdc;
    return 1;
}

HDC CreateCompatibleDC(HDC) { return new DeviceContext{}; }

BOOL DeleteDC(HDC hdc)
{
    delete hdc;
    return TRUE;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height)
{
    // An empty or negative size is turned down before the backend is asked for a surface.
    if (width <= 0 || height <= 0) return nullptr;
    auto* bitmap = new GdiObject(GdiObject::Kind::Bitmap);
    bitmap->bitmap = core::TheDriver().CreateBitmap(width, height);
    return bitmap;
}

// A memory context's default bitmap: nothing to draw on.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object)
{
    if (!hdc) return nullptr;
    // The swap hands back the previous font, null the first time, so the caller can put it back
    // later.
    if (object && object->kind == GdiObject::Kind::Font) return std::exchange(hdc->font, object);
    // Null counts as a bitmap because that is what the first selection into a memory context
    // returns; passing it back deselects the current bitmap. Brushes match neither branch and get
    // null, since FillRect and FrameRect take theirs as an argument.
    if (!object || object->kind == GdiObject::Kind::Bitmap) return std::exchange(hdc->selected, object);
    return nullptr;
}

BOOL DeleteObject(HGDIOBJ object)
{
    if (!object) return FALSE;
    // Stock objects have static storage and must not reach delete; the call still reports success
    // for them.
    if (!object->stock) delete object;
    return TRUE;
}

HGDIOBJ GetStockObject(int object)
{
    static GdiObject black(GdiObject::Kind::Brush, RGB(0, 0, 0), true);
    return object == BLACK_BRUSH ? &black : nullptr;
}

HBRUSH CreateSolidBrush(COLORREF colour) { return new GdiObject(GdiObject::Kind::Brush, colour); }

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush)
{
    Surface* target = hdc ? hdc->Target() : nullptr;
    if (!target || !rect || !brush) return 0;
    core::TheDriver().FillRect(*target, *rect, brush->colour);
    return 1;
}

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush)
{
    Surface* target = hdc ? hdc->Target() : nullptr;
    if (!target || !rect || !brush) return 0;
    core::TheDriver().FrameRect(*target, *rect, brush->colour);
    return 1;
}

// These three setters return the old value so that a caller can restore it, and 0 without a
// context.
int SetBkMode(HDC hdc, int mode) { return hdc ? std::exchange(hdc->backMode, mode) : 0; }
COLORREF SetTextColor(HDC hdc, COLORREF colour) { return hdc ? std::exchange(hdc->textColour, colour) : 0; }
COLORREF SetBkColor(HDC hdc, COLORREF colour) { return hdc ? std::exchange(hdc->backColour, colour) : 0; }

HFONT CreateFontIndirectW(const LOGFONTW* description)
{
    if (!description) return nullptr;
    auto* font = new GdiObject(GdiObject::Kind::Font);
    font->font = core::TheDriver().CreateFont(*description);
    return font;
}

HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, LPCWSTR faceName)
{
    LOGFONTW d{height,
               width,
               escapement,
               orientation,
               weight,
               BYTE(italic),
               BYTE(underline),
               BYTE(strikeOut),
               BYTE(charSet),
               BYTE(outPrecision),
               BYTE(clipPrecision),
               BYTE(quality),
               BYTE(pitchAndFamily),
               {}};
    // Copies at most 31 characters into the zero-filled name, which keeps a NUL at the end: a
    // 40-character name is cut to its first 31.
    std::copy_n(faceName, std::min<size_t>(std::char_traits<WCHAR>::length(faceName), 31), d.lfFaceName);
    return CreateFontIndirectW(&d);
}

BOOL TextOutW(HDC hdc, int x, int y, LPCWSTR text, int length)
{
    Surface* target = hdc ? hdc->Target() : nullptr;
    if (!target || !text) return FALSE;
    // The box is empty, with both corners at x, y. That is enough, as an unclipped, unwrapped run
    // uses only the top-left corner.
    core::TheDriver().DrawText(*target, RunOf(hdc, text, length, {x, y, x, y}));
    return TRUE;
}

int DrawTextW(HDC hdc, LPCWSTR text, int length, RECT* rect, UINT format)
{
    Surface* target = hdc ? hdc->Target() : nullptr;
    if (!target || !text || !rect) return 0;
    TextRun run = RunOf(hdc, text, length, *rect);
    // Text is cut at the rectangle whatever the format says; DT_WORDBREAK is the only flag read.
    // The result is the height of the drawn lines.
    run.clip = true;
    run.wrap = (format & DT_WORDBREAK) != 0;
    return core::TheDriver().DrawText(*target, run).cy;
}

BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int length, SIZE* size)
{
    // Measuring needs a surface as well, so a memory context must have a bitmap selected before it
    // can size text.
    Surface* target = hdc ? hdc->Target() : nullptr;
    if (!target || !text || !size) return FALSE;
    *size = core::TheDriver().MeasureText(*target, TextOf(text, length), FontOf(hdc));
    return TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps)
{
    ps->hdc = GetDC(hwnd);
    ps->fErase = TRUE;
    // The paint rectangle is the whole client area, so a handler repaints everything each time.
    GetClientRect(hwnd, &ps->rcPaint);
    // Validating here marks the window as painted, so the handler need not do so itself.
    ValidateRect(hwnd, nullptr);
    return ps->hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps)
{
    ReleaseDC(hwnd, ps->hdc);
    // The backend shows whole top-level windows, so a child's painting reaches the desktop by
    // redrawing the window that holds it, once drawing is finished.
    core::TheDriver().Redraw(core::TopLevelOf(hwnd));
    return TRUE;
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON icon)
{
    Surface* target = hdc ? hdc->Target() : nullptr;
    if (!target || !icon) return FALSE;
    // The system icon width serves as both width and height, whatever size the icon's own picture
    // has.
    core::TheDriver().DrawIcon(*target, {x, y}, GetSystemMetrics(SM_CXICON), icon);
    return TRUE;
}

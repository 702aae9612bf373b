// GDI on Cairo: device contexts, bitmaps, icons and layered windows.
#include "platform/gdi.h"

#include <gdk/gdk.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <utility>

#include "platform/core/driver.h"
#include "platform/linux/gdi_objects.h"
#include "platform/linux/icon_object.h"
#include "platform/linux/utf.h"

HDC GetDC(HWND hwnd)
{
    if (!core::Lookup(hwnd)) return nullptr;
    // The context keeps the window's handle, not its surface: Target() looks the surface up for
    // each drawing call. The caller owns the context until ReleaseDC.
    return new DeviceContext{hwnd};
}

int ReleaseDC(HWND, HDC hdc)
{
    // Only the context goes. A font or bitmap still selected in it belongs to whoever created it
    // and needs its own DeleteObject.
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
    if (width <= 0 || height <= 0) return nullptr;
    auto* bitmap = new GdiObject(GdiObject::Kind::Bitmap);
    // Cairo clears a new image surface, so the bitmap starts fully transparent.
    bitmap->bitmap.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    return bitmap;
}

// A memory context's default bitmap: nothing to draw on.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object)
{
    if (!hdc) return nullptr;
    // The object selected before is handed back, so that the caller can restore it. Fonts have a
    // slot of their own; a bitmap or null goes into the slot Target() draws on. For example, the
    // first bitmap selected into a new memory context returns null, and selecting that null later
    // detaches the bitmap. Brushes are not selected at all: drawing calls take them as arguments.
    if (object && object->kind == GdiObject::Kind::Font) return std::exchange(hdc->font, object);
    if (!object || object->kind == GdiObject::Kind::Bitmap) return std::exchange(hdc->selected, object);
    return nullptr;
}

BOOL DeleteObject(HGDIOBJ object)
{
    if (!object) return FALSE;
    // A stock object is a static inside GetStockObject, not on the heap, so it must not reach
    // delete; the caller is still told that it worked.
    if (!object->stock) delete object;
    return TRUE;
}

HGDIOBJ GetStockObject(int object)
{
    static GdiObject black(GdiObject::Kind::Brush, RGB(0, 0, 0), true);
    return object == BLACK_BRUSH ? &black : nullptr;
}

HBRUSH CreateSolidBrush(COLORREF colour) { return new GdiObject(GdiObject::Kind::Brush, colour); }

namespace {

void SetSourceColour(cairo_t* cr, COLORREF colour)
{
    // A COLORREF has red in its lowest byte and blue in its third: 0xFF8000 gives red 0, green
    // 128/255 (about 0.5) and blue 1.
    cairo_set_source_rgb(cr, (colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, ((colour >> 16) & 0xFF) / 255.0);
}

// Builds the layout that both drawing and measuring use, so that their sizes agree. The caller
// must unref it. Pango copies the font description and the text, so the local string may go on
// return. The text's length is passed as -1 because length counts UTF-16 units, which do not match
// the bytes of the converted string.
PangoLayout* LayoutFor(cairo_t* cr, HDC hdc, LPCWSTR text, int length)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    pango_cairo_context_set_resolution(pango_layout_get_context(layout), 96);
    pango_layout_set_font_description(layout, hdc->font ? hdc->font->font : DefaultGuiFont());
    const std::string utf8 = ToUtf8(text, length);
    pango_layout_set_text(layout, utf8.c_str(), -1);
    return layout;
}

// Pango sizes fonts by their em; GDI's positive heights are the whole cell, ascent plus descent.
PangoFontDescription* DescribeFont(int height, int weight, bool italic, LPCWSTR faceName)
{
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, ToUtf8(faceName).c_str());
    // GDI and Pango number weights on the same scale (400 normal, 700 bold), so the value passes
    // straight through; 0, meaning no preference, becomes normal.
    pango_font_description_set_weight(description, static_cast<PangoWeight>(weight > 0 ? weight : FW_NORMAL));
    pango_font_description_set_style(description, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    const int pixels = height == 0 ? 12 : std::abs(height);
    // An absolute size is in device units rather than points, so the layout's resolution does not
    // scale it again. A negative height is finished here: -12 is an em of 12 pixels.
    pango_font_description_set_absolute_size(description, pixels * PANGO_SCALE);
    if (height > 0) {
        PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        PangoFontMetrics* metrics = pango_context_get_metrics(context, description, nullptr);
        const int cell = pango_font_metrics_get_ascent(metrics) + pango_font_metrics_get_descent(metrics);
        if (cell > 0) {
            // The cell grows in proportion to the em, so one measurement is enough to correct the
            // size. For a height of 20, if an em of 20 pixels gives a cell of 25 pixels (25600
            // Pango units), the new size is 20 * 20 * 1024 * 1024 / 25600 = 16384 units, or 16
            // pixels, whose cell is then 20. PANGO_SCALE appears twice because cell is itself in
            // Pango units.
            pango_font_description_set_absolute_size(description,
                                                     double(pixels) * pixels * PANGO_SCALE * PANGO_SCALE / cell);
        }
        pango_font_metrics_unref(metrics);
        g_object_unref(context);
    }
    return description;
}

}  // namespace

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush)
{
    // Target() is null for a memory context with no bitmap selected, and the call then reports 0
    // without drawing.
    cairo_surface_t* target = hdc ? hdc->Target() : nullptr;
    if (!target || !rect || !brush) return 0;
    cairo_t* cr = cairo_create(target);
    SetSourceColour(cr, brush->colour);
    // The right and bottom edges are exclusive: {0, 0, 10, 6} fills columns 0 to 9 and rows 0 to
    // 5.
    cairo_rectangle(cr, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    cairo_fill(cr);
    cairo_destroy(cr);
    return 1;
}

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush)
{
    cairo_surface_t* target = hdc ? hdc->Target() : nullptr;
    if (!target || !rect || !brush) return 0;
    cairo_t* cr = cairo_create(target);
    SetSourceColour(cr, brush->colour);
    // The rectangle less its inside, so that the frame covers whole pixels.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    // For {0, 0, 10, 6} the inner rectangle spans 1 to 9 across and 1 to 5 down. Points inside
    // both rectangles are crossed twice and stay unpainted, which leaves a border one pixel wide.
    cairo_rectangle(cr, rect->left + 1, rect->top + 1, rect->right - rect->left - 2, rect->bottom - rect->top - 2);
    cairo_fill(cr);
    cairo_destroy(cr);
    return 1;
}

// Like the two colour setters below, returns the value it replaces, so that a caller can put it
// back afterwards.
int SetBkMode(HDC hdc, int mode) { return hdc ? std::exchange(hdc->backMode, mode) : 0; }
COLORREF SetTextColor(HDC hdc, COLORREF colour) { return hdc ? std::exchange(hdc->textColour, colour) : 0; }
COLORREF SetBkColor(HDC hdc, COLORREF colour) { return hdc ? std::exchange(hdc->backColour, colour) : 0; }

HFONT CreateFontIndirectW(const LOGFONTW* d)
{
    if (!d) return nullptr;
    auto* font = new GdiObject(GdiObject::Kind::Font);
    // Only height, weight, slant and face name shape the description; the other LOGFONTW fields
    // have no effect on it. The object owns the description and frees it in its destructor.
    font->font = DescribeFont(d->lfHeight, d->lfWeight, d->lfItalic, d->lfFaceName);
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
               BYTE(pitchAndFamily)};
    // The initialiser above leaves lfFaceName zeroed, and at most 31 of its 32 characters are
    // filled, so the name stays terminated: a name of 40 characters keeps its first 31. faceName
    // must not be null.
    std::copy_n(faceName, std::min<size_t>(std::char_traits<WCHAR>::length(faceName), 31), d.lfFaceName);
    return CreateFontIndirectW(&d);
}

BOOL TextOutW(HDC hdc, int x, int y, LPCWSTR text, int length)
{
    cairo_surface_t* target = hdc ? hdc->Target() : nullptr;
    if (!target || !text) return FALSE;
    cairo_t* cr = cairo_create(target);
    PangoLayout* layout = LayoutFor(cr, hdc, text, length);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    // The background covers the measured size of the text and has to be painted before the glyphs,
    // or it would hide them.
    if (hdc->backMode == OPAQUE) {
        SetSourceColour(cr, hdc->backColour);
        cairo_rectangle(cr, x, y, width, height);
        cairo_fill(cr);
    }
    SetSourceColour(cr, hdc->textColour);
    // Pango puts the layout's top left corner at the current point, so y is the top of the text,
    // not its baseline.
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    cairo_destroy(cr);
    return TRUE;
}

// Draws from the rectangle's top left corner and returns the height of the whole laid-out text,
// including what the rectangle cuts off. DT_WORDBREAK is the only format flag that has an effect;
// without it, lines end only at breaks in the text itself.
int DrawTextW(HDC hdc, LPCWSTR text, int length, RECT* rect, UINT format)
{
    cairo_surface_t* target = hdc ? hdc->Target() : nullptr;
    if (!target || !text || !rect) return 0;
    cairo_t* cr = cairo_create(target);
    PangoLayout* layout = LayoutFor(cr, hdc, text, length);
    if (format & DT_WORDBREAK) {
        // Chinese text has no spaces: a line may break between any two characters, as on Windows.
        pango_layout_set_width(layout, (rect->right - rect->left) * PANGO_SCALE);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    cairo_rectangle(cr, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    // The clip comes before both the background and the text, so neither can spill out of the
    // rectangle.
    cairo_clip(cr);
    if (hdc->backMode == OPAQUE) {
        SetSourceColour(cr, hdc->backColour);
        cairo_rectangle(cr, rect->left, rect->top, width, height);
        cairo_fill(cr);
    }
    SetSourceColour(cr, hdc->textColour);
    cairo_move_to(cr, rect->left, rect->top);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    cairo_destroy(cr);
    return height;
}

BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int length, SIZE* size)
{
    cairo_surface_t* target = hdc ? hdc->Target() : nullptr;
    if (!target || !text || !size) return FALSE;
    // Nothing is drawn, but the layout needs a Cairo context, so measuring on a memory context
    // without a bitmap fails.
    cairo_t* cr = cairo_create(target);
    PangoLayout* layout = LayoutFor(cr, hdc, text, length);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    *size = {width, height};
    g_object_unref(layout);
    cairo_destroy(cr);
    return TRUE;
}

const PangoFontDescription* DefaultGuiFont()
{
    // Made on first use and kept for the life of the process, so callers must not free it. The
    // negative height asks for an em of 12 pixels and skips the cell correction.
    static PangoFontDescription* font = DescribeFont(-12, FW_NORMAL, false, u"Sans");
    return font;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps)
{
    ps->hdc = GetDC(hwnd);
    ps->fErase = TRUE;
    GetClientRect(hwnd, &ps->rcPaint);
    // The whole client area is reported as needing paint, then validated before the caller draws,
    // so that an area invalidated during painting stays due for another pass.
    ValidateRect(hwnd, nullptr);
    return ps->hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps)
{
    ReleaseDC(hwnd, ps->hdc);
    // The calls between BeginPaint and EndPaint drew on a surface; the redraw is asked of the
    // top-level window, even when hwnd is a child.
    core::TheDriver().Redraw(core::TopLevelOf(hwnd));
    return TRUE;
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON icon)
{
    cairo_surface_t* target = hdc ? hdc->Target() : nullptr;
    if (!target || !icon) return FALSE;
    const int size = GetSystemMetrics(SM_CXICON);
    cairo_t* cr = cairo_create(target);
    cairo_translate(cr, x, y);
    // Stretches the picture to the system's icon size: with a size of 32, a 64 by 64 picture is
    // scaled by 0.5. The translation comes first, so x and y stay in unscaled target units.
    cairo_scale(cr, double(size) / gdk_pixbuf_get_width(icon->pixbuf),
                double(size) / gdk_pixbuf_get_height(icon->pixbuf));
    gdk_cairo_set_source_pixbuf(cr, icon->pixbuf, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return TRUE;
}

BOOL UpdateLayeredWindow(HWND hwnd, HDC hdcDst, const POINT* pptDst, const SIZE* psize, HDC hdcSrc, const POINT* pptSrc,
                         COLORREF crKey, const BLENDFUNCTION* blend, DWORD flags)
{
    // The last member, prcDirty, is null, which makes the whole picture count as changed.
    const UPDATELAYEREDWINDOWINFO info{
        sizeof(UPDATELAYEREDWINDOWINFO), hdcDst, pptDst, psize, hdcSrc, pptSrc, crKey, blend, flags, nullptr};
    return UpdateLayeredWindowIndirect(hwnd, &info);
}

BOOL UpdateLayeredWindowIndirect(HWND hwnd, const UPDATELAYEREDWINDOWINFO* info)
{
    WindowObject* w = core::Lookup(hwnd);
    if (!w || !(w->exStyle & WS_EX_LAYERED) || !info || !info->hdcSrc || !info->hdcSrc->Target()) return FALSE;
    const SIZE* size = info->psize;
    if (!size || size->cx <= 0 || size->cy <= 0) return FALSE;
    // Only pictures with their own alpha channel are accepted; a call that asks for a colour key
    // alone fails here, before the window has been moved.
    if (!(info->dwFlags & ULW_ALPHA) || !info->pblend || info->pblend->AlphaFormat != AC_SRC_ALPHA) return FALSE;
    RECT rect;
    GetWindowRect(hwnd, &rect);
    const POINT at = info->pptDst ? *info->pptDst : POINT{rect.left, rect.top};
    // The window takes its new place and size before its picture is shown. Without pptDst it stays
    // where it is, and the flags leave its stacking order and activation alone.
    SetWindowPos(hwnd, nullptr, at.x, at.y, size->cx, size->cy, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT changed{0, 0, size->cx, size->cy};
    if (info->prcDirty) {
        // Cuts the dirty rectangle to the picture: for a size of 100 by 50, {-5, 10, 40, 80}
        // becomes {0, 10, 40, 50}.
        changed = {std::max(changed.left, info->prcDirty->left), std::max(changed.top, info->prcDirty->top),
                   std::min(changed.right, info->prcDirty->right), std::min(changed.bottom, info->prcDirty->bottom)};
    }
    // Nothing visible has changed, but the move and resize above are already done, so this is
    // success.
    if (changed.right <= changed.left || changed.bottom <= changed.top) return TRUE;
    // The constant alpha, 0 to 255, becomes a factor from 0 to 1 that is passed on with the
    // picture; without pptSrc the picture is read from the source's top left corner.
    const LayeredSource source{info->hdcSrc->Target(), info->pptSrc ? *info->pptSrc : POINT{0, 0},
                               info->pblend->SourceConstantAlpha / 255.0};
    core::TheDriver().ShowLayeredPicture(hwnd, source, changed);
    return TRUE;
}

// GDI on Cairo: device contexts, bitmaps, icons and layered windows.
#include "platform/gdi.h"

#include <gdk/gdk.h>

#include "platform/core/driver.h"
#include "platform/linux/gdi_objects.h"
#include "platform/linux/icon_object.h"

HDC GetDC(HWND hwnd)
{
    if (!core::Lookup(hwnd)) return nullptr;
    return new DeviceContext{hwnd, nullptr};
}

int ReleaseDC(HWND, HDC hdc)
{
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
    return new GdiObject{SurfacePtr(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height))};
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object)
{
    if (!hdc) return nullptr;
    HGDIOBJ previous = hdc->selected;
    hdc->selected = object;
    return previous;
}

BOOL DeleteObject(HGDIOBJ object)
{
    delete object;
    return object != nullptr;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps)
{
    ps->hdc = GetDC(hwnd);
    ps->fErase = TRUE;
    GetClientRect(hwnd, &ps->rcPaint);
    ValidateRect(hwnd, nullptr);
    return ps->hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps)
{
    ReleaseDC(hwnd, ps->hdc);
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
    cairo_scale(cr, double(size) / gdk_pixbuf_get_width(icon->pixbuf), double(size) / gdk_pixbuf_get_height(icon->pixbuf));
    gdk_cairo_set_source_pixbuf(cr, icon->pixbuf, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return TRUE;
}

BOOL UpdateLayeredWindow(HWND hwnd, HDC, const POINT* pptDst, const SIZE* psize, HDC hdcSrc, const POINT* pptSrc,
                         COLORREF, const BLENDFUNCTION* blend, DWORD flags)
{
    WindowObject* w = core::Lookup(hwnd);
    cairo_surface_t* source = hdcSrc ? hdcSrc->Target() : nullptr;
    if (!w || !(w->exStyle & WS_EX_LAYERED) || !source || !psize || psize->cx <= 0 || psize->cy <= 0) return FALSE;
    if (!(flags & ULW_ALPHA) || !blend || blend->AlphaFormat != AC_SRC_ALPHA) return FALSE;
    SurfacePtr picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, psize->cx, psize->cy));
    cairo_t* cr = cairo_create(picture.get());
    cairo_set_source_surface(cr, source, pptSrc ? -pptSrc->x : 0, pptSrc ? -pptSrc->y : 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint_with_alpha(cr, blend->SourceConstantAlpha / 255.0);
    cairo_destroy(cr);
    w->layeredPicture = std::move(picture);
    RECT rect;
    GetWindowRect(hwnd, &rect);
    const POINT at = pptDst ? *pptDst : POINT{rect.left, rect.top};
    SetWindowPos(hwnd, nullptr, at.x, at.y, psize->cx, psize->cy, SWP_NOZORDER | SWP_NOACTIVATE);
    core::TheDriver().ShowLayeredPicture(hwnd);
    return TRUE;
}

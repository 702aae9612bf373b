// Layered windows: a picture with per-pixel alpha that the desktop shows as the whole window.
#include <algorithm>

#include "platform/emulator/device_context.h"
#include "platform/emulator/driver.h"
#include "platform/gdi.h"

// All checks come before the first change, so a refused call leaves the window where it was and
// its picture as it is.
BOOL UpdateLayeredWindowIndirect(HWND hwnd, const UPDATELAYEREDWINDOWINFO* info)
{
    WindowObject* w = core::Lookup(hwnd);
    if (!w || !(w->exStyle & WS_EX_LAYERED) || !info || info->cbSize != sizeof(UPDATELAYEREDWINDOWINFO) ||
        !info->hdcSrc || !info->hdcSrc->Target())
        return FALSE;
    const SIZE* size = info->psize;
    if (!size || size->cx <= 0 || size->cy <= 0) return FALSE;
    // Source-over with per-pixel alpha is the one blend the system composes.
    const BLENDFUNCTION* blend = info->pblend;
    if (!(info->dwFlags & ULW_ALPHA) || !blend || blend->BlendOp != AC_SRC_OVER || blend->AlphaFormat != AC_SRC_ALPHA) {
        return FALSE;
    }
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    // Without a destination point the window keeps its place and only its size follows the
    // picture.
    const POINT at = info->pptDst ? *info->pptDst : POINT{rect.left, rect.top};
    SetWindowPos(hwnd, nullptr, at.x, at.y, size->cx, size->cy, SWP_NOZORDER | SWP_NOACTIVATE);
    // The dirty rectangle is clipped to the picture: for a picture of 100 by 50, {-5, 10, 40, 80}
    // becomes {0, 10, 40, 50}.
    RECT changed{0, 0, size->cx, size->cy};
    if (info->prcDirty) {
        changed = {std::max(changed.left, info->prcDirty->left), std::max(changed.top, info->prcDirty->top),
                   std::min(changed.right, info->prcDirty->right), std::min(changed.bottom, info->prcDirty->bottom)};
    }
    // Nothing to redraw still counts as success, as the move and resize are already done.
    if (changed.right <= changed.left || changed.bottom <= changed.top) return TRUE;
    // The constant alpha is scaled from 0..255 to 0..1, so 51 becomes 0.2.
    const LayeredSource source{info->hdcSrc->Target(), info->pptSrc ? *info->pptSrc : POINT{0, 0},
                               blend->SourceConstantAlpha / 255.0};
    core::TheDriver().ShowLayeredPicture(hwnd, source, changed);
    return TRUE;
}

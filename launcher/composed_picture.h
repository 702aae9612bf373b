// The launcher's composed picture: a memory device context with a bitmap of the frame's size. It is kept from one
// composition to the next, so that a button's change is composed only in the button's rectangle.
#pragma once

#include "platform/gdi.h"

class CComposedPicture {
public:
    CComposedPicture() = default;
    ~CComposedPicture();
    CComposedPicture(const CComposedPicture&) = delete;
    CComposedPicture& operator=(const CComposedPicture&) = delete;

    // The memory context with the width x height bitmap, made compatible with a context on first use; null when the
    // bitmap cannot be made.
    HDC DC(HDC compatible, int width, int height);
    void Release();

private:
    HDC m_hDC = nullptr;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hPrevious = nullptr;
};

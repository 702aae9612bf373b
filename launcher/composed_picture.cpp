/*
 * Creates the bitmap and context together on first use and hands out the same context until
 * Release.
 */
#include "launcher/composed_picture.h"

CComposedPicture::~CComposedPicture() { Release(); }

HDC CComposedPicture::DC(HDC compatible, int width, int height)
{
    // The size counts only on the first call after a Release.
    if (m_hDC) return m_hDC;
    m_hBitmap = CreateCompatibleBitmap(compatible, width, height);
    if (!m_hBitmap) return nullptr;
    m_hDC = CreateCompatibleDC(compatible);
    m_hPrevious = SelectObject(m_hDC, m_hBitmap);
    return m_hDC;
}

void CComposedPicture::Release()
{
    if (!m_hDC) return;
    // A bitmap still selected into a context cannot be deleted.
    SelectObject(m_hDC, m_hPrevious);
    DeleteObject(m_hBitmap);
    DeleteDC(m_hDC);
    m_hDC = nullptr;
    m_hBitmap = nullptr;
    m_hPrevious = nullptr;
}

/*
 * Draws a push button by hand through one device context, taken in Create and kept until
 * destruction, with the font, text colour and GDI+ surface set up on it once. Mouse and enable
 * messages set flags, and OnPaint turns those flags into a picture, an offset and a caption
 * position. Create must come first, then the picture slots, then SizeToContent, which also
 * measures the caption height that OnPaint centres by.
 */
#include "skin/image_button.h"

#include <algorithm>

#include "platform/ours/display_scale.h"
#include "skin/png_image.h"

BEGIN_MESSAGE_MAP(CImageButton, CButton)
ON_MESSAGE(WM_MOUSEMOVE, OnMouseMove)
ON_MESSAGE(WM_MOUSEHOVER, OnMouseHover)
ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
ON_MESSAGE(WM_PAINT, OnPaint)
ON_MESSAGE(WM_LBUTTONDOWN, OnLButtonDown)
ON_MESSAGE(WM_LBUTTONUP, OnLButtonUp)
ON_MESSAGE(WM_ERASEBKGND, OnEraseBkgnd)
ON_MESSAGE(WM_ENABLE, OnEnable)
END_MESSAGE_MAP()

CImageButton::~CImageButton()
{
    if (m_hDrawDC) ReleaseDC(m_hWnd, m_hDrawDC);
    m_pGraphics.reset();
    delete m_pNormalImage;
    delete m_pHoverImage;
    delete m_pDisabledImage;
    if (m_hFont) DeleteObject(m_hFont);
}

BOOL CImageButton::Create(LPCWSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CButton::Create(caption, style | BS_OWNERDRAW, rect, parent, id)) return FALSE;
    if (caption) {
        // Keeps at most 259 units, so the zero-filled buffer still ends in a null.
        const size_t length = std::min<size_t>(std::char_traits<WCHAR>::length(caption), std::size(m_szCaption) - 1);
        std::copy_n(caption, length, m_szCaption);
    }
    m_hDrawDC = GetDC(m_hWnd);
    SetBkMode(m_hDrawDC, TRANSPARENT);
    SetTextColor(m_hDrawDC, RGB(255, 255, 255));
    m_pGraphics = std::make_unique<Gdiplus::Graphics>(m_hDrawDC);
    m_hFont = CreateFontW(DisplayPixels(12), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0, TEXT("宋体"));
    SelectObject(m_hDrawDC, m_hFont);
    return TRUE;
}

void CImageButton::SizeToContent()
{
    Gdiplus::Image* normal = m_pNormalImage ? m_pNormalImage : m_pDisabledImage;
    if (!normal) return;
    const SIZE picture = DisplaySize(normal);
    const int gap = DisplayPixels(1);
    SIZE size{picture.cx + gap, picture.cy + gap};
    if (m_szCaption[0]) {
        // This context starts with a default font; without the button's own, the measured extent
        // would not fit what OnPaint draws.
        HDC dc = GetDC(m_hWnd);
        SelectObject(dc, m_hFont);
        GetTextExtentPoint32W(dc, m_szCaption, static_cast<int>(std::char_traits<WCHAR>::length(m_szCaption)),
                              &m_captionExtent);
        ReleaseDC(m_hWnd, dc);
        // At 96 DPI a picture 16 wide and a caption 30 wide give 49: OnPaint starts the text 2
        // pixels after the picture, and 1 is left over.
        size = {picture.cx + m_captionExtent.cx + DisplayPixels(3),
                std::max<LONG>(picture.cy, m_captionExtent.cy) + gap};
    }
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE);
}

LRESULT CImageButton::OnPaint(WPARAM, LPARAM)
{
    RECT rect{};
    GetWindowRect(&rect);
    ScreenToClient(&rect);
    FillRect(m_hDrawDC, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    const int height = rect.bottom - rect.top;
    Gdiplus::Image* picture = nullptr;
    int d = 0;
    if (!m_bEnabled) {
        picture = m_pDisabledImage ? m_pDisabledImage : m_pNormalImage;
    } else if (m_bHovered) {
        picture = m_pHoverImage ? m_pHoverImage : m_pNormalImage;
        // A press shows only while hovered, as a shift of one display pixel right and down.
        d = m_bPressed ? DisplayPixels(1) : 0;
    } else {
        picture = m_pNormalImage;
    }
    if (m_pGraphics && picture) {
        // Stretched smoothly to its size on the display.
        const auto [w, h] = DisplaySize(picture);
        // Centred by height: 31 high with a picture of 20 starts at 5, or at 6 while pressed.
        m_pGraphics->DrawImage(picture, d, d + (height - h) / 2, w, h);
        if (m_szCaption[0]) {
            TextOutW(m_hDrawDC, w + d + DisplayPixels(2), d + (height - m_captionExtent.cy) / 2, m_szCaption,
                     static_cast<int>(std::char_traits<WCHAR>::length(m_szCaption)));
        }
    }
    // Painting here goes without BeginPaint, so the window must be validated by hand or WM_PAINT
    // would keep coming.
    ValidateRect(m_hWnd, nullptr);
    return 0;
}

LRESULT CImageButton::OnEraseBkgnd(WPARAM, LPARAM) { return TRUE; }

LRESULT CImageButton::OnMouseMove(WPARAM, LPARAM)
{
    if (!m_bHovered) {
        TRACKMOUSEEVENT tme;
        tme.cbSize = sizeof(tme);
        tme.dwFlags = TME_HOVER | TME_LEAVE;
        tme.hwndTrack = m_hWnd;
        tme.dwHoverTime = 1;
        // A failed request leaves the flag false, so the next move asks again; the repaint waits
        // for the hover message.
        m_bHovered = _TrackMouseEvent(&tme) != FALSE;
    }
    return Default();
}

LRESULT CImageButton::OnMouseHover(WPARAM, LPARAM)
{
    m_bHovered = true;
    Invalidate();
    return 0;
}

LRESULT CImageButton::OnMouseLeave(WPARAM, LPARAM)
{
    m_bHovered = false;
    Invalidate();
    return 0;
}

LRESULT CImageButton::OnLButtonDown(WPARAM, LPARAM)
{
    m_bPressed = true;
    Invalidate();
    return Default();
}

LRESULT CImageButton::OnLButtonUp(WPARAM, LPARAM)
{
    m_bPressed = false;
    Invalidate();
    return Default();
}

// The new look shows with the next paint; enabling asks for none.
LRESULT CImageButton::OnEnable(WPARAM wParam, LPARAM)
{
    m_bEnabled = wParam != 0;
    return 0;
}

/*
 * Colours a static control by answering the WM_CTLCOLORSTATIC query once it is reflected to the
 * control itself. The setters store a colour, brush or font and ask for a repaint, during which
 * CtlColor hands over what is stored.
 */
#include "skin/s_text.h"

BEGIN_MESSAGE_MAP(CSText, CStatic)
ON_MESSAGE(WM_REFLECT_BASE + WM_CTLCOLORSTATIC, CtlColor)
END_MESSAGE_MAP()

CSText::CSText() : m_hBackBrush(CreateSolidBrush(RGB(255, 255, 255))) {}

CSText::~CSText()
{
    if (m_hFont) DeleteObject(m_hFont);
    DeleteObject(m_hBackBrush);
}

void CSText::SetTextColor(COLORREF colour)
{
    m_crText = colour;
    Invalidate();
}

void CSText::SetBackColor(COLORREF colour)
{
    // Brush and colour must change together: the brush fills the control, the colour the ground
    // behind the letters.
    DeleteObject(m_hBackBrush);
    m_crBack = colour;
    m_hBackBrush = CreateSolidBrush(colour);
    Invalidate();
}

// The label owns its font; the dialog's own font is never deleted here.
void CSText::UseFont(HFONT font)
{
    if (m_hFont) DeleteObject(m_hFont);
    m_hFont = font;
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_hFont), TRUE);
    Invalidate();
}

void CSText::SetTextFont(const LOGFONTW& description) { UseFont(CreateFontIndirectW(&description)); }

void CSText::SetTextFont(LONG height, LONG width, LONG weight, BYTE italic, BYTE underline, BYTE strikeOut,
                         LPCWSTR faceName)
{
    UseFont(
        CreateFontW(height, width, 0, 0, weight, italic, underline, strikeOut, DEFAULT_CHARSET, 0, 0, 0, 0, faceName));
}

LRESULT CSText::CtlColor(WPARAM wParam, LPARAM)
{
    auto dc = reinterpret_cast<HDC>(wParam);
    ::SetTextColor(dc, m_crText);
    SetBkColor(dc, m_crBack);
    // The system paints with this brush but does not delete it, so it stays the label's.
    return reinterpret_cast<LRESULT>(m_hBackBrush);
}

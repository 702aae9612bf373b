// A static text control with its own text colour, background colour and font. It answers its parent's
// control-colour query itself, so the owner only sets the three properties and the text.
#pragma once

#include "platform/gdi.h"
#include "platform/afx/static.h"

class CSText : public CStatic {
public:
    CSText();
    ~CSText() override;

    virtual void SetTextColor(COLORREF colour);
    virtual void SetBackColor(COLORREF colour);
    virtual void SetTextFont(const LOGFONTW& description);
    virtual void SetTextFont(LONG height, LONG width, LONG weight, BYTE italic, BYTE underline, BYTE strikeOut,
                             LPCWSTR faceName);

    COLORREF m_crText = RGB(0, 0, 0);
    COLORREF m_crBack = RGB(255, 255, 255);
    HBRUSH m_hBackBrush;
    HFONT m_hFont = nullptr;

private:
    void UseFont(HFONT font);
    LRESULT CtlColor(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};

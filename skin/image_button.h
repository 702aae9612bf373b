// The game window's push button: a PNG picture chosen by state on a black ground, optionally followed by a
// white caption. It keeps the platform's push-button behaviour and only takes over the drawing.
#pragma once

#include <memory>

#include "platform/afx/button.h"
#include "platform/gdi.h"
#include "platform/gdiplus.h"

class CImageButton : public CButton {
public:
    CImageButton() = default;
    ~CImageButton() override;

    BOOL Create(LPCWSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Fits the window to its picture and caption.
    void SizeToContent();

    // Owned pictures per state; the owner fills each slot once, right after creation.
    Gdiplus::Image* m_pNormalImage = nullptr;
    Gdiplus::Image* m_pHoverImage = nullptr;
    Gdiplus::Image* m_pDisabledImage = nullptr;

    bool m_bAutoSize = true;  // tells the owner to call SizeToContent once the pictures are in
    bool m_bEnabled = true;
    bool m_bPressed = false;
    bool m_bHovered = false;
    WCHAR m_szCaption[260] = {};
    SIZE m_captionExtent{};

private:
    LRESULT OnMouseMove(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseHover(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    LRESULT OnPaint(WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonUp(WPARAM wParam, LPARAM lParam);
    LRESULT OnEraseBkgnd(WPARAM wParam, LPARAM lParam);
    LRESULT OnEnable(WPARAM wParam, LPARAM lParam);

    HDC m_hDrawDC = nullptr;
    std::unique_ptr<Gdiplus::Graphics> m_pGraphics;
    HFONT m_hFont = nullptr;

    DECLARE_MESSAGE_MAP()
};

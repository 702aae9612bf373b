// A push button on a layered window: a real child window for the pointer and the click, whose picture is drawn
// by the owner's composition instead of by the button itself.
#pragma once

#include <array>
#include <memory>

#include "launcher/render_listener.h"
#include "platform/afx/button.h"
#include "platform/gdiplus.h"

// PNG resource ids per state; 0 means no picture for that state.
struct LayeredButtonImages {
    UINT normal = 0;
    UINT disabled = 0;
    UINT hover = 0;
    UINT pressed = 0;
    UINT checked = 0;
};

class CLayeredButton : public CButton {
public:
    CLayeredButton();
    ~CLayeredButton() override;

    // Loads the pictures and fits the window to the normal one; false without a normal picture.
    bool SetImages(const LayeredButtonImages& ids);
    // Draws the current picture, and the caption if there is one, at the button's place in the owner.
    virtual void RenderTo(Gdiplus::Graphics& graphics);
    // Chooses the picture from the state and asks the listener to compose when it changed.
    virtual void UpdateImage();

    IRenderListener* m_pListener = nullptr;
    Gdiplus::Image* m_pCurImage = nullptr;
    bool m_bHover = false;
    bool m_bPressed = false;
    bool m_bChecked = false;
    bool m_bTracking = false;
    bool m_bDisabled = false;

private:
    enum Slot { Normal = 0, Disabled = 1, Hover = 2, Pressed = 3, Checked = 4 };

    void ClearImages();
    Gdiplus::Image* SlotOrNormal(Slot slot) const;
    bool IsCheckStyle() const;

    LRESULT OnEnable(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseMove(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseHover(WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonUp(WPARAM wParam, LPARAM lParam);
    LRESULT Swallow(WPARAM wParam, LPARAM lParam);

    Gdiplus::StringFormat m_format;
    std::unique_ptr<Gdiplus::Font> m_pFont;
    Gdiplus::SolidBrush m_brush;
    std::array<Gdiplus::Image*, 5> m_images{};

    DECLARE_MESSAGE_MAP()
};

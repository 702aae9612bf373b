/*
 * Draws a button from one of up to five pictures into a graphics object the caller supplies,
 * rather than onto its own window. Mouse and enable messages set the state flags, UpdateImage
 * picks the picture they call for, and the listener hears of it only when the picture changes.
 * SetImages has to succeed first: without a current picture RenderTo draws nothing, not even the
 * caption.
 */
#include "launcher/layered_button.h"

#include "skin/png_image.h"

BEGIN_MESSAGE_MAP(CLayeredButton, CButton)
ON_MESSAGE(WM_ENABLE, OnEnable)
ON_MESSAGE(WM_MOUSEMOVE, OnMouseMove)
ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
ON_MESSAGE(WM_MOUSEHOVER, OnMouseHover)
ON_MESSAGE(WM_LBUTTONDOWN, OnLButtonDown)
ON_MESSAGE(WM_LBUTTONUP, OnLButtonUp)
ON_MESSAGE(WM_KEYDOWN, Swallow)
ON_MESSAGE(WM_RBUTTONDOWN, Swallow)
END_MESSAGE_MAP()

namespace {

// If Arial cannot be made, the generic sans serif font takes its place at the same size.
std::unique_ptr<Gdiplus::Font> MakeCaptionFont()
{
    Gdiplus::FontFamily arial(TEXT("Arial"));
    auto font = std::make_unique<Gdiplus::Font>(&arial, 12.0f, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
    if (font->GetLastStatus() == Gdiplus::Ok) return font;
    return std::make_unique<Gdiplus::Font>(Gdiplus::FontFamily::GenericSansSerif(), 12.0f, Gdiplus::FontStyleRegular,
                                           Gdiplus::UnitPoint);
}

}  // namespace

CLayeredButton::CLayeredButton() : m_pFont(MakeCaptionFont()), m_brush(Gdiplus::Color(0xFF000000))
{
    m_format.SetAlignment(Gdiplus::StringAlignmentCenter);
    m_format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
}

CLayeredButton::~CLayeredButton() { ClearImages(); }

// The button owns the pictures in the slots; m_pCurImage only points at one of them, so it must be
// cleared along with them.
void CLayeredButton::ClearImages()
{
    for (Gdiplus::Image*& image : m_images) {
        delete image;
        image = nullptr;
    }
    m_pCurImage = nullptr;
}

// The old pictures are gone even when this returns false. Only the normal picture is required;
// another that is missing or fails to load leaves its slot empty.
bool CLayeredButton::SetImages(const LayeredButtonImages& ids)
{
    ClearImages();
    if (ids.normal == 0) return false;
    m_images[Normal] = LoadPngImage(ids.normal);
    if (!m_images[Normal]) return false;
    const std::pair<UINT, Slot> others[] = {
        {ids.hover, Hover}, {ids.pressed, Pressed}, {ids.disabled, Disabled}, {ids.checked, Checked}};
    for (const auto& [id, slot] : others) {
        if (id != 0) m_images[slot] = LoadPngImage(id);
    }
    m_pCurImage = m_images[Normal];
    // The picture is drawn stretched to the window's size, which is its size on the display.
    const SIZE size = DisplaySize(m_pCurImage);
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
    return true;
}

Gdiplus::Image* CLayeredButton::SlotOrNormal(Slot slot) const
{
    return m_images[slot] ? m_images[slot] : m_images[Normal];
}

// Hover outranks disabled, and disabled outranks checked. A checked button under the pointer thus
// shows its hover picture and returns to the checked one when the pointer leaves. The pressed
// picture needs hover as well.
void CLayeredButton::UpdateImage()
{
    Gdiplus::Image* chosen = m_images[Normal];
    if (m_bHover) {
        chosen = SlotOrNormal(m_bPressed ? Pressed : Hover);
    } else if (m_bDisabled) {
        chosen = SlotOrNormal(Disabled);
    } else if (m_bChecked) {
        chosen = SlotOrNormal(Checked);
    }
    // States with empty slots share the normal picture, so a change of state need not change what
    // is drawn.
    const bool changed = chosen != m_pCurImage;
    m_pCurImage = chosen;
    if (changed && m_pListener) m_pListener->OnRenderRequest(this);
}

void CLayeredButton::RenderTo(Gdiplus::Graphics& graphics)
{
    if (!m_pCurImage) return;
    RECT rect{};
    GetWindowRect(&rect);
    // The box is in the parent's client coordinates, so the graphics object has to use them too.
    GetParent()->ScreenToClient(&rect);
    const Gdiplus::RectF box(float(rect.left), float(rect.top), float(rect.right - rect.left),
                             float(rect.bottom - rect.top));
    graphics.DrawImage(m_pCurImage, box);
    WCHAR caption[260] = {};
    const int length = GetWindowText(caption, 260);
    if (length > 0) graphics.DrawString(caption, length, m_pFont.get(), box, &m_format, &m_brush);
}

bool CLayeredButton::IsCheckStyle() const
{
    // Button types are numbers, not separate flags, so each is compared whole.
    const DWORD type = GetStyle() & 0xFF;
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

LRESULT CLayeredButton::OnEnable(WPARAM wParam, LPARAM)
{
    const LRESULT result = Default();
    const bool disabled = wParam != 1;
    if (disabled != m_bDisabled) {
        m_bDisabled = disabled;
        UpdateImage();
    }
    return result;
}

LRESULT CLayeredButton::OnMouseMove(WPARAM, LPARAM)
{
    // One request lasts until the pointer leaves; OnMouseLeave clears the flag so that the next
    // move asks again.
    if (!m_bTracking) {
        TRACKMOUSEEVENT tme;
        tme.cbSize = sizeof(tme);
        tme.dwFlags = TME_HOVER | TME_LEAVE;
        tme.hwndTrack = m_hWnd;
        // After one millisecond at rest the hover message arrives, and only that sets m_bHover.
        tme.dwHoverTime = 1;
        m_bTracking = _TrackMouseEvent(&tme) != FALSE;
    }
    return Default();
}

LRESULT CLayeredButton::OnMouseHover(WPARAM, LPARAM)
{
    m_bHover = true;
    UpdateImage();
    return 0;
}

LRESULT CLayeredButton::OnMouseLeave(WPARAM, LPARAM)
{
    m_bHover = false;
    m_bTracking = false;
    UpdateImage();
    return 0;
}

LRESULT CLayeredButton::OnLButtonDown(WPARAM, LPARAM)
{
    m_bPressed = true;
    UpdateImage();
    return Default();
}

// A release inside flips the mark of a check or radio button; a release outside leaves the mark
// alone and ends the hover. Default comes last, so the flags are already up to date when the
// standard handling reports the click.
LRESULT CLayeredButton::OnLButtonUp(WPARAM, LPARAM lParam)
{
    m_bPressed = false;
    RECT client{};
    GetClientRect(&client);
    if (PtInRect(&client, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) {
        m_bChecked = IsCheckStyle() ? !m_bChecked : false;
    } else {
        m_bHover = false;
    }
    UpdateImage();
    return Default();
}

// Without Default, the space bar cannot press the button.
LRESULT CLayeredButton::Swallow(WPARAM, LPARAM) { return 0; }

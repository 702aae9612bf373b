// The seam between the platform core and the desktop backend. The core owns windows, messages and default
// processing; the backend only shows top-level windows, delivers their input and shows their pictures.
#pragma once

#include <cairo.h>

#include "platform/windows.h"

enum class ShowState { Hidden, Normal, Maximized, Minimized };

// A layered window's new picture: the window's origin lies at the source's origin point, and every pixel is shown
// with the constant opacity (0 to 1) applied.
struct LayeredSource {
    cairo_surface_t* surface;
    POINT origin;
    double opacity;
};

class Driver {
public:
    virtual ~Driver() = default;

    virtual void CreateTopLevel(HWND hwnd) = 0;
    virtual void DestroyTopLevel(HWND hwnd) = 0;
    virtual void SetOwner(HWND hwnd, HWND owner) = 0;
    // Puts a shown window directly above another where the desktop stacks it below; nothing where it is above.
    virtual void StackAbove(HWND hwnd, HWND below) = 0;
    // Moves and sizes a window at once, so that a window moved along with another keeps pace with it.
    virtual void MoveTopLevel(HWND hwnd, const RECT& rect) = 0;
    // Hidden takes the window off the desktop; the other states show it in that state.
    virtual void ShowTopLevel(HWND hwnd, ShowState state) = 0;
    // The smallest size the desktop may give the window when the user resizes it; 0 x 0 for no limit.
    virtual void SetMinimumSize(HWND hwnd, SIZE minimum) = 0;
    virtual void SetIcon(HWND hwnd, HICON icon) = 0;
    // The window's text changed: the desktop shows it as the title.
    virtual void SetTitle(HWND hwnd) = 0;
    // A dialog running modally over its owner: the desktop keeps it above and gives the other windows no input.
    virtual void SetModal(HWND hwnd, bool modal) = 0;
    virtual void SetTaskbarButton(HWND hwnd, bool shown) = 0;
    // The window's pictures changed: show them again.
    virtual void Redraw(HWND hwnd) = 0;
    // A surface of the given size for the window to paint into, cleared.
    virtual cairo_surface_t* CreateWindowSurface(HWND hwnd, int width, int height) = 0;
    // A layered window's picture changed inside a rectangle of the window: show the source's pixels there and take
    // the input shape from their alpha. Outside it the window keeps its picture.
    virtual void ShowLayeredPicture(HWND hwnd, const LayeredSource& source, const RECT& changed) = 0;
    virtual void BeginMoveDrag(HWND hwnd, POINT screenPoint) = 0;
    // Child windows with a widget of their own (a browser view): put the widget on its top-level window,
    // keep it at the child's place, size and visibility, and take it away.
    virtual void AttachChildWidget(HWND child, void* widget) = 0;
    virtual void PlaceChildWidget(HWND child) = 0;
    virtual void DetachChildWidget(HWND child) = 0;
    virtual void Activate(HWND hwnd) = 0;
    // Shows a named cursor (a freedesktop cursor name) over a top-level window.
    virtual void SetCursor(HWND hwnd, const char* name) = 0;
    virtual RECT WorkArea() = 0;
    virtual POINT PointerPosition() = 0;
    // System-wide hotkeys: takes a combination (MOD_ flags and a virtual key) from the whole desktop, wherever the
    // keyboard focus is; false when the key has no place on the keyboard or another program holds the combination.
    // Each press comes back as core::DeliverHotKey.
    virtual bool GrabHotKey(UINT modifiers, UINT virtualKey) = 0;
    virtual void UngrabHotKey(UINT modifiers, UINT virtualKey) = 0;
};

namespace core {

void InstallDriver(Driver* driver);
Driver& TheDriver();

// Input the backend reports, in the top-level window's client coordinates.
enum class PointerAction { Move, Press, DoublePress, Release };
void DeliverPointer(HWND topLevel, PointerAction action, int button, POINT clientPoint, WPARAM keyState);
void DeliverPointerLeft(HWND topLevel);

// Shift, Ctrl and Alt, as bits of KeyInput::held and MSG::keyState.
constexpr BYTE kShiftDown = 0x01;
constexpr BYTE kControlDown = 0x02;
constexpr BYTE kAltDown = 0x04;

// A key the desktop reported going down or up.
struct KeyInput {
    UINT message = WM_KEYDOWN;  // or WM_KEYUP
    WPARAM virtualKey = 0;
    BYTE held = 0;          // Shift, Ctrl and Alt down before this key went down or up, as the desktop reports them
    bool extended = false;  // one of the keys a key message flags with KF_EXTENDED
};
// Posts the key message to the focus window if it is in topLevel, else to topLevel.
void DeliverKey(HWND topLevel, const KeyInput& key);
// The same for a key that is not extended, with no modifier held.
void DeliverKey(HWND topLevel, UINT message, WPARAM virtualKey);
// The message for a key that a widget of a child window takes directly (a browser view); GetKeyState follows it
// once it is pre-translated.
MSG KeyMessage(HWND hwnd, const KeyInput& key);
// A grabbed hotkey was pressed.
void DeliverHotKey(UINT modifiers, UINT virtualKey);
// The desktop moved, resized or changed the show state (normal, maximised or minimised) of a top-level window.
void DeliverConfigure(HWND topLevel, const RECT& rect);
void DeliverShowState(HWND topLevel, ShowState state);
// The desktop gave a top-level window the keyboard focus.
void DeliverActivated(HWND topLevel);
// The desktop's stacking order may have changed: owned windows go back above their owners.
void DeliverStackingChanged();
void DeliverCloseRequest(HWND topLevel);

}  // namespace core

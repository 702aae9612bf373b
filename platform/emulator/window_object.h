// What the platform keeps for each window handle.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/emulator/driver.h"
#include "platform/ours/text.h"
#include "platform/windows.h"

class CWnd;

enum class WindowKind { Generic, Dialog, Button, Static, HotKey };

struct WindowObject {
    WindowKind kind = WindowKind::Generic;
    DWORD style = 0;
    DWORD exStyle = 0;
    // Top-level windows: screen coordinates. Child windows: the parent's client coordinates.
    RECT rect{};
    RECT normalRect{};  // a top-level window's rectangle in the normal show state
    HWND parent = nullptr;
    HWND owner = nullptr;
    std::vector<HWND> children;  // bottom of the sibling order first
    WString text;
    UINT id = 0;
    CWnd* wnd = nullptr;
    bool minimized = false;
    bool maximized = false;
    bool hiddenWithOwner = false;  // an owned window hidden while its owner is minimised
    bool onScreen = false;         // shown on the desktop, neither hidden nor minimised
    bool appeared = false;         // came on screen and has not been activated since
    bool invalid = false;
    bool destroying = false;
    bool spacePushed = false;      // a button whose space bar is down
    WORD hotKey = 0;               // a hotkey control's combination: virtual key, and HOTKEYF_ flags in the high byte
    bool hotKeyComposing = false;  // a hotkey control shows the modifiers held, not its combination
    std::unique_ptr<Surface> surface;  // what the window has painted
    SIZE surfaceSize{};
    std::unique_ptr<Surface> layeredPicture;  // a layered window's whole picture, as the backend keeps it
    HICON icon = nullptr;
    HFONT font = nullptr;          // set by WM_SETFONT; not owned
    void* driverWindow = nullptr;  // the backend's top-level window
    void* childWidget = nullptr;   // a child shown by a widget of its own, such as a browser view

    bool IsTopLevel() const { return (style & WS_CHILD) == 0; }
    bool IsVisible() const { return (style & WS_VISIBLE) != 0; }
    bool IsEnabled() const { return (style & WS_DISABLED) == 0; }
    LONG Width() const { return rect.right - rect.left; }
    LONG Height() const { return rect.bottom - rect.top; }
};

namespace core {

// The live window for a handle, or null once it has been destroyed.
WindowObject* Lookup(HWND hwnd);
// The top-level window that holds hwnd.
HWND TopLevelOf(HWND hwnd);
// True when ancestor is hwnd or one of its parents.
bool IsSelfOrAncestor(HWND ancestor, HWND hwnd);
// The top-level windows a window owns, such as its popups.
std::vector<HWND> OwnedWindows(HWND owner);
std::vector<HWND> TopLevelWindows();
// Position of a window's client origin in screen coordinates.
POINT ClientOriginOnScreen(HWND hwnd);
// The backing surface a window paints into, made to its current size.
Surface* SurfaceOf(HWND hwnd);

}  // namespace core

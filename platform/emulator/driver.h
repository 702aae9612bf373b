// The seam between the platform core and the desktop backend, and the only way from one to the other. The core owns
// windows, messages, default processing and device contexts; the backend shows top-level windows, delivers their
// input, paints, runs the main loop and hosts browser views. Until a backend installs itself the null driver answers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com.h"
#include "platform/gdi.h"
#include "platform/ours/text.h"
#include "platform/windows.h"

// FullScreen: a window without a caption that covers its monitor beyond the work area, bars and panels included.
enum class ShowState { Hidden, Normal, Maximized, Minimized, FullScreen };

// A monitor's area on the desktop, and its work area: the part that windows may take beside bars and panels.
struct DisplayMonitor {
    RECT area;
    RECT work;
};

// What the desktop made of a request for a system-wide hotkey.
enum class HotKeyGrab {
    Held,
    HeldElsewhere,  // another program holds the combination, or its key has no place on the keyboard
    Unsupported,    // the desktop gives programs no keys of their own
    Declined,       // the desktop, or the player it asked, turned the combination down
};

// Pixels a window or a bitmap holds, as the backend keeps them; the core only passes them back.
class Surface {
public:
    virtual ~Surface() = default;
};

// A font the backend can draw text with.
class FontFace {
public:
    virtual ~FontFace() = default;
};

// A layered window's new picture: the window's origin lies at the source's origin point, and every pixel is shown
// with the constant opacity (0 to 1) applied.
struct LayeredSource {
    Surface* surface;
    POINT origin{};
    double opacity;
};

// Text to draw from the box's top-left corner. A clipped text is cut at the box's edges, a wrapped one breaks its
// lines to fit the box's width; an opaque one fills the rectangle its lines cover with the back colour first.
struct TextRun {
    WStringView text;
    const FontFace* font = nullptr;  // null: the dialog font
    RECT box{};
    bool clip = false;
    bool wrap = false;
    COLORREF colour = 0x000000;
    bool opaque = false;
    COLORREF backColour = 0xFFFFFF;
};

// One line of a pop-up menu: a command with its text, or a separator.
struct MenuEntry {
    UINT flags = MF_STRING;  // MF_GRAYED, MF_SEPARATOR
    UINT id = 0;
    WString text;
};

class Driver {
public:
    virtual ~Driver() = default;

    // Top-level windows.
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
    // A layered window shows a picture with an alpha channel; any other window is opaque.
    virtual void SetLayered(HWND hwnd, bool layered) = 0;
    virtual void BeginMoveDrag(HWND hwnd, POINT screenPoint) = 0;
    virtual void Activate(HWND hwnd) = 0;
    // Shows a named cursor (a freedesktop cursor name) over a top-level window.
    virtual void SetCursor(HWND hwnd, const char* name) = 0;
    // The desktop's monitors, the primary one first; never none.
    virtual std::vector<DisplayMonitor> Monitors() = 0;
    virtual POINT PointerPosition() = 0;

    // Pictures. A surface of the given size for the window to paint into, cleared.
    virtual std::unique_ptr<Surface> CreateWindowSurface(HWND hwnd, int width, int height) = 0;
    // A memory bitmap with an alpha channel, cleared.
    virtual std::unique_ptr<Surface> CreateBitmap(int width, int height) = 0;
    // The window's pictures changed: show them again.
    virtual void Redraw(HWND hwnd) = 0;
    // A layered window's picture changed inside a rectangle of the window: show the source's pixels there and take
    // the input shape from their alpha. Outside it the window keeps its picture.
    virtual void ShowLayeredPicture(HWND hwnd, const LayeredSource& source, const RECT& changed) = 0;

    // Painting on surfaces.
    virtual void FillRect(Surface& target, const RECT& rect, COLORREF colour) = 0;
    // A one-pixel border just inside the rectangle.
    virtual void FrameRect(Surface& target, const RECT& rect, COLORREF colour) = 0;
    // Fonts: a positive height is the character cell's height in pixels, a negative one the em height.
    virtual std::unique_ptr<FontFace> CreateFont(const LOGFONTW& description) = 0;
    // Draws the run and returns the size its lines take.
    virtual SIZE DrawText(Surface& target, const TextRun& run) = 0;
    virtual SIZE MeasureText(Surface& target, WStringView text, const FontFace* font) = 0;
    // Draws an icon scaled to size x size pixels with its top-left corner at the point.
    virtual void DrawIcon(Surface& target, POINT at, int size, HICON icon) = 0;

    // The main loop. Runs one round of it, waiting for an event when mayWait is set and nothing is ready; true when
    // it handled something. The core's queued work (core::HasQueuedWork) is one of the things it handles.
    virtual bool RunLoopOnce(bool mayWait) = 0;
    // New work was queued: a waiting loop must look again.
    virtual void WakeLoop() = 0;
    // Calls elapsed once, after the given time; 0 is never a timer's id.
    virtual unsigned StartTimer(unsigned milliseconds, void (*elapsed)()) = 0;
    virtual void StopTimer(unsigned timer) = 0;

    // Browser control windows: creates the view of one and shows it in the window's place; the control's site
    // answers the view's questions for as long as the window lives.
    virtual bool CreateBrowserView(HWND hwnd) = 0;
    virtual void NavigateBrowserView(HWND hwnd, const WString& url) = 0;
    virtual void ReloadBrowserView(HWND hwnd) = 0;
    // A browser view's input is posted to its window as messages, and the view holds each event until then: the
    // message (a key or button message, perhaps rewritten by pre-translation) is being dispatched now.
    virtual void DeliverHeldInput(HWND hwnd, UINT message) = 0;
    // Child windows with a widget of their own (a browser view): keep the widget at the child's place, size and
    // visibility, and take it away. Any other child is none of the backend's business.
    virtual void PlaceChildWidget(HWND child) = 0;
    virtual void DetachChildWidget(HWND child) = 0;
    // Moves the desktop's keyboard focus with the core's, onto a child's own widget or off every widget.
    virtual void FocusChildWidget(HWND hwnd) = 0;

    // Shows a pop-up menu at a screen point and waits until the user chooses an item or closes it: the chosen
    // item's id, 0 for none.
    virtual UINT ShowPopupMenu(const std::vector<MenuEntry>& entries, POINT at) = 0;
    // A modal message box; the answer is the button chosen (IDOK, IDYES or IDNO).
    virtual int MessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) = 0;
    // Where the executable's file is.
    virtual WString ExecutablePath() = 0;

    // System-wide hotkeys: takes a combination (MOD_ flags and a virtual key) from the whole desktop, wherever the
    // keyboard focus is. Each press comes back as core::DeliverHotKey.
    virtual HotKeyGrab GrabHotKey(UINT modifiers, UINT virtualKey) = 0;
    virtual void UngrabHotKey(UINT modifiers, UINT virtualKey) = 0;
};

namespace core {

// Null puts the null driver back.
void InstallDriver(Driver* driver);
Driver& TheDriver();

// Queued messages or windows waiting for WM_PAINT; the backend's main loop handles them one at a time.
bool HasQueuedWork();
void HandleQueuedWork();

// Input the backend reports, in the top-level window's client coordinates.
enum class PointerAction { Move, Press, DoublePress, Release };
void DeliverPointer(HWND topLevel, PointerAction action, int button, POINT clientPoint, WPARAM keyState);
void DeliverPointerLeft(HWND topLevel);

// Shift, Ctrl and Alt, as bits of KeyInput::held and MSG::lPrivate.
constexpr BYTE kShiftDown = 0x01;
constexpr BYTE kControlDown = 0x02;
constexpr BYTE kAltDown = 0x04;
// The bit among those that a modifier key stands for (VK_SHIFT, VK_CONTROL, VK_MENU); 0 for any other key.
BYTE ModifierBit(WPARAM virtualKey);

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
// A grabbed hotkey was pressed; repeat when the keyboard repeats it while held.
void DeliverHotKey(UINT modifiers, UINT virtualKey, bool repeat = false);
// The desktop moved, resized or changed the show state (normal, maximised or minimised) of a top-level window.
void DeliverConfigure(HWND topLevel, const RECT& rect);
void DeliverShowState(HWND topLevel, ShowState state);
// The desktop gave a top-level window the keyboard focus.
void DeliverActivated(HWND topLevel);
// The desktop's stacking order may have changed: owned windows go back above their owners.
void DeliverStackingChanged();
void DeliverCloseRequest(HWND topLevel);

// Runs the main loop until done() holds, dispatching queued messages as they come: the backend waits for the
// desktop this way while the windows keep working.
void RunLoopUntil(const std::function<bool()>& done);

// What the backend reads of the core's windows beyond the API.
// The top-level window that holds hwnd.
HWND TopLevelOf(HWND hwnd);
// A window's children, bottom of the sibling order first.
std::vector<HWND> ChildWindows(HWND parent);
// The top-level windows a window owns, such as its popups.
std::vector<HWND> OwnedWindows(HWND owner);
// The state a top-level window is maximised in or, while minimised, will come back maximised in.
bool IsMaximized(HWND topLevel);
// The backing surface a window paints into, made to its current size.
Surface* SurfaceOf(HWND hwnd);
// What a device context draws on now: its window's surface or its selected bitmap; null for neither.
Surface* DrawingTarget(HDC hdc);

// The host of a browser control window, as it handed itself to the control.
// The host's site, which answers QueryInterface for the host's interfaces (IDocHostUIHandler); null for any other
// window.
IUnknown* BrowserClientSite(HWND browser);
// Raises BeforeNavigate2 at the host; true when the host cancels the navigation.
bool RaiseBeforeNavigate2(HWND browser, const WString& url, const WString& targetFrame);
// Raises DocumentComplete at the host: the page, or the page shown in its place, has loaded.
void RaiseDocumentComplete(HWND browser, const WString& url);
// Raises NavigateError at the host: the page at url could not be loaded, for the reason status gives.
void RaiseNavigateError(HWND browser, const WString& url, HRESULT status);
// Raises NewWindow3 at the host: the page asks for a window of its own for url, by the player's click or key when
// userInitiated. The browser never opens one, whatever the host answers.
void RaiseNewWindow3(HWND browser, const WString& url, const WString& context, bool userInitiated);

}  // namespace core

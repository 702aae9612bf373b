// Other programs on the test display: a keyboard and a pointer acting through the X server, and a client that grabs
// keys.
#pragma once

// X's headers come last: they define macros such as None and Status.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <vector>

// A connection of its own to the test display, as another program on the desktop has.
class XConnection {
public:
    XConnection() : display_(XOpenDisplay(nullptr)) {}
    ~XConnection() { XCloseDisplay(display_); }
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

protected:
    Display* display_;
};

// The desktop's keyboard: keys pressed through the X server as a person presses them, on a connection of its own.
class Keyboard : public XConnection {
public:
    // Presses the keys in order and releases them in reverse.
    void Press(const std::vector<KeySym>& keys)
    {
        Hold(keys);
        Release(keys);
    }

    // Presses the keys in order and keeps them down: the server repeats the last while auto-repeat is on.
    void Hold(const std::vector<KeySym>& keys)
    {
        for (KeySym key : keys) XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, key), True, CurrentTime);
        XSync(display_, False);
    }

    // Releases the keys in reverse order.
    void Release(const std::vector<KeySym>& keys)
    {
        for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
            XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, *key), False, CurrentTime);
        }
        XSync(display_, False);
    }

    // Auto-repeat on, as a player's desktop has it.
    void RepeatHeldKeys()
    {
        XAutoRepeatOn(display_);
        XSync(display_, False);
    }

    // The modifier a lock key sets, and whether it is locked now.
    unsigned MaskOf(KeySym lock) { return XkbKeysymToModifiers(display_, lock); }
    bool Locked(KeySym lock)
    {
        XkbStateRec state;
        XkbGetState(display_, XkbUseCoreKbd, &state);
        return state.locked_mods & MaskOf(lock);
    }
};

// The desktop's pointer: moved and clicked through the X server as a person does it, on a connection of its own.
class Pointer : public XConnection {
public:
    void Move(int x, int y)
    {
        XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
        XSync(display_, False);
    }

    void Click(int x, int y, unsigned button)
    {
        XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
        XTestFakeButtonEvent(display_, button, True, CurrentTime);
        XTestFakeButtonEvent(display_, button, False, CurrentTime);
        XSync(display_, False);
    }

    // Presses the button at (x, y), moves in ten steps to (x + dx, y + dy) and lets go there.
    void Drag(int x, int y, int dx, int dy, unsigned button)
    {
        XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
        XTestFakeButtonEvent(display_, button, True, CurrentTime);
        for (int step = 1; step <= 10; ++step) {
            XTestFakeMotionEvent(display_, -1, x + dx * step / 10, y + dy * step / 10, CurrentTime);
        }
        XTestFakeButtonEvent(display_, button, False, CurrentTime);
        XSync(display_, False);
    }
};

// Another program on the same desktop: an X connection of its own that grabs keys on the root window.
class OtherClient : public XConnection {
public:
    // False when the X server refuses the grab because a client holds it already.
    bool Grab(KeySym key, unsigned modifiers)
    {
        s_refused = false;
        auto* previous = XSetErrorHandler(RecordRefusal);
        XGrabKey(display_, XKeysymToKeycode(display_, key), modifiers, Root(), False, GrabModeAsync, GrabModeAsync);
        XSync(display_, False);
        XSetErrorHandler(previous);
        return !s_refused;
    }

    void Ungrab(KeySym key, unsigned modifiers)
    {
        XUngrabKey(display_, XKeysymToKeycode(display_, key), modifiers, Root());
        XSync(display_, False);
    }

    unsigned NumLockMask() { return XkbKeysymToModifiers(display_, XK_Num_Lock); }

private:
    Window Root() { return DefaultRootWindow(display_); }

    static int RecordRefusal(Display*, XErrorEvent* error)
    {
        s_refused = s_refused || error->error_code == BadAccess;
        return 0;
    }

    static inline bool s_refused = false;
};

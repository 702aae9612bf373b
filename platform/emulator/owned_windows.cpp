#include "platform/emulator/owned_windows.h"

#include <utility>

#include "platform/emulator/driver.h"
#include "platform/emulator/window_object.h"

namespace {

bool ShownOnDesktop(const WindowObject& w) { return w.IsVisible() && !w.minimized && w.Width() > 0 && w.Height() > 0; }

}  // namespace

namespace core {

void KeepOwnedAbove(HWND owner)
{
    WindowObject* o = Lookup(owner);
    if (!o || !ShownOnDesktop(*o)) return;
    for (HWND owned : OwnedWindows(owner)) {
        if (!ShownOnDesktop(*Lookup(owned))) continue;
        TheDriver().StackAbove(owned, owner);
        KeepOwnedAbove(owned);
    }
}

// As on Windows, the hidden windows lose WS_VISIBLE, and only those the owner took along come back.
void HideOwnedWindows(HWND owner)
{
    for (HWND owned : OwnedWindows(owner)) {
        WindowObject* w = Lookup(owned);
        if (!w->IsVisible()) continue;
        w->style &= ~WS_VISIBLE;
        w->hiddenWithOwner = true;
        TheDriver().ShowTopLevel(owned, ShowState::Hidden);
    }
}

void ShowOwnedWindows(HWND owner)
{
    for (HWND owned : OwnedWindows(owner)) {
        WindowObject* w = Lookup(owned);
        if (!w->hiddenWithOwner) continue;
        w->hiddenWithOwner = false;
        ShowWindow(owned, SW_SHOW);
    }
    KeepOwnedAbove(owner);
}

void NoteOnScreen(HWND hwnd, bool onScreen)
{
    WindowObject* w = Lookup(hwnd);
    if (onScreen && !w->onScreen) w->appeared = true;
    w->onScreen = onScreen;
}

// A window manager activates a window that comes on screen. An owner that appears so leaves the keyboard where the
// client put it, in a window it owns: the login page keeps the focus when the launcher around it is shown.
void DeliverActivated(HWND topLevel)
{
    WindowObject* t = Lookup(topLevel);
    if (!t || !std::exchange(t->appeared, false)) return;
    HWND focused = TopLevelOf(GetFocus());
    WindowObject* f = Lookup(focused);
    if (!f || focused == topLevel || !ShownOnDesktop(*f)) return;
    for (HWND owner = f->owner; WindowObject* o = Lookup(owner); owner = o->owner) {
        if (owner == topLevel) {
            TheDriver().Activate(focused);
            return;
        }
    }
}

void DeliverStackingChanged()
{
    for (HWND top : TopLevelWindows()) KeepOwnedAbove(top);
}

}  // namespace core

// The game window as the login hand-off and the launcher reach it. The game window implements it, so neither of
// them needs the game window's own header, and the game folder alone knows the class behind it.
#pragma once

#include <string>

#include "browser/session_address.h"
#include "browser/web_explorer.h"
#include "platform/afx/wnd.h"
#include "platform/ours/text.h"

class IGameWindow {
public:
    virtual ~IGameWindow() = default;

    // Takes the session parameters and creates the window, owned by parent: the values are in place before the
    // window initialises from them, and the first page starts loading before the window maximises. False when no
    // window could be made.
    virtual bool Open(const SessionParameters& session, const WString& firstPage, CWnd* parent) = 0;
    // The window itself, shown and focused by the hand-off.
    virtual CWnd& Window() = 0;
    // Its browser, which the hand-off focuses.
    virtual CWebExplorer& Browser() = 0;
    // Hides the window, or shows it again: the same toggle as the boss key's and the hide button's.
    virtual void ToggleShown() = 0;
    // Where the window is recorded; emptied when the window goes, so that nothing reaches a window that is gone.
    virtual void KeepIn(IGameWindow*& record) = 0;
};

// What the hand-off needs of the window that shows the login host: a new game window when a login completes, a
// place to record it, and its own window to put out of sight.
class ILoginOwner {
public:
    // A new game window, not yet created as a window; the caller owns it.
    virtual IGameWindow* NewGameWindow() = 0;
    // The owner's own window.
    virtual CWnd& OwnerWindow() = 0;
    // The login page, or the page shown in its place, has loaded in the login host.
    virtual void OnLoginPageLoaded() = 0;

    // The game window once the login has handed off to it; null until then, and again once it is gone.
    IGameWindow* m_pGameDlg = nullptr;

protected:
    ~ILoginOwner() = default;
};

// Pop-up menus: the items live here, and the backend shows them and reports the choice.
#include <algorithm>
#include <set>
#include <vector>

#include "platform/emulator/driver.h"
#include "platform/emulator/message_queue.h"
#include "platform/windows.h"

struct MenuObject {
    std::vector<MenuEntry> entries;
};

namespace {

std::set<HMENU>& LiveMenus()
{
    static std::set<HMENU> menus;
    return menus;
}

bool IsLiveMenu(HMENU menu) { return menu && LiveMenus().contains(menu); }

}  // namespace

HMENU CreatePopupMenu()
{
    HMENU menu = new MenuObject;
    LiveMenus().insert(menu);
    return menu;
}

BOOL DestroyMenu(HMENU menu)
{
    if (!IsLiveMenu(menu)) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    LiveMenus().erase(menu);
    delete menu;
    return TRUE;
}

BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR id, LPCWSTR text)
{
    if (!IsLiveMenu(menu)) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    MenuEntry entry{flags, static_cast<UINT>(id), {}};
    if (!(flags & MF_SEPARATOR) && text) entry.text = text;
    menu->entries.push_back(std::move(entry));
    return TRUE;
}

// The menu's own loop dispatches the program's messages while it is open, as the system's does.
BOOL TrackPopupMenu(HMENU menu, UINT, int x, int y, int, HWND owner, const RECT*)
{
    if (!IsLiveMenu(menu)) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    if (!IsWindow(owner)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // The entries are copied: a handler running inside the menu's loop may destroy the menu.
    const std::vector<MenuEntry> entries = menu->entries;
    UINT chosen = 0;
    {
        const core::SystemDispatchScope dispatching;
        chosen = core::TheDriver().ShowPopupMenu(entries, POINT{x, y});
    }
    if (chosen) PostMessageW(owner, WM_COMMAND, chosen, 0);
    return TRUE;
}

BOOL GetCursorPos(POINT* point)
{
    if (!point) return FALSE;
    *point = core::TheDriver().PointerPosition();
    return TRUE;
}

// The keyboard stays where the client put it: when it is in a window the target owns (the login page over the
// launcher), that window is the one activated.
BOOL SetForegroundWindow(HWND hwnd)
{
    if (!IsWindow(hwnd)) return FALSE;
    HWND top = core::TopLevelOf(hwnd);
    const HWND focused = core::TopLevelOf(GetFocus());
    const std::vector<HWND> owned = core::OwnedWindows(top);
    if (std::find(owned.begin(), owned.end(), focused) != owned.end()) top = focused;
    if (!IsWindowVisible(top)) return FALSE;
    core::TheDriver().Activate(top);
    return TRUE;
}

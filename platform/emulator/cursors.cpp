// The standard cursors, shown through the backend by their freedesktop names.
#include <cstdint>

#include "platform/emulator/driver.h"
#include "platform/emulator/input_state.h"
#include "platform/emulator/window_object.h"

struct CursorObject {
    std::uintptr_t id;
    const char* name;
};

namespace {

CursorObject g_cursors[] = {
    {32512, "default"}, {32642, "nwse-resize"}, {32643, "nesw-resize"}, {32644, "ew-resize"}, {32645, "ns-resize"},
};
HCURSOR g_current = &g_cursors[0];

}  // namespace

HCURSOR LoadCursorW(HINSTANCE module, LPCWSTR name)
{
    if (module) return nullptr;  // only the system's standard cursors are known
    for (CursorObject& cursor : g_cursors) {
        // The name carries a number in the pointer itself and is compared, never read as text:
        // 32512 finds "default", while an unlisted number ends in null.
        if (cursor.id == reinterpret_cast<std::uintptr_t>(name)) return &cursor;
    }
    return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    HCURSOR previous = g_current;
    // Recorded even when no window is under the pointer, so GetCursor and the next call's return
    // value stay right.
    g_current = cursor;
    if (HWND top = core::TopLevelOf(core::WindowUnderPointer())) {
        // A null cursor is a valid request: "none" hides the pointer.
        core::TheDriver().SetCursor(top, cursor ? cursor->name : "none");
    }
    return previous;
}

HCURSOR GetCursor() { return g_current; }

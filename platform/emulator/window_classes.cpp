/*
 * Holds the table of window classes that window creation looks up by name. Both lookup and
 * registration first make sure the predefined classes are in it, so a program cannot take one of
 * their names. Entries are added but never removed, which keeps the returned pointers valid and
 * the atoms unique.
 */
#include "platform/emulator/window_classes.h"

#include <algorithm>
#include <deque>

#include "platform/hotkey.h"
#include "platform/ours/text.h"

namespace {

constexpr DWORD kErrorClassAlreadyExists = 1410;
constexpr DWORD kErrorInvalidParameter = 87;
// Atoms of registered classes start here, as the system numbers them.
constexpr ATOM kFirstClassAtom = 0xC000;

struct WindowClass {
    WString name;
    WNDCLASSEXW info;
};

// A deque, so that the names the records point at stay where they are.
std::deque<WindowClass> g_classes;

// Class names compare without regard to case.
WString Folded(LPCWSTR name)
{
    // A null name is treated as an empty one.
    WString folded = name ? name : TEXT("");
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](WCHAR c) { return c >= TEXT('A') && c <= TEXT('Z') ? static_cast<WCHAR>(c + 32) : c; });
    return folded;
}

WindowClass* Find(LPCWSTR name)
{
    const WString folded = Folded(name);
    for (WindowClass& c : g_classes) {
        if (Folded(c.name.c_str()) == folded) return &c;
    }
    return nullptr;
}

// Checks neither for duplicates nor for a null name; RegisterClassExW does both before it calls
// this.
ATOM Add(const WNDCLASSEXW& info)
{
    g_classes.push_back({info.lpszClassName, info});
    WindowClass& added = g_classes.back();
    // The record must point at the table's own copy of the name, since the caller's string may not
    // outlive the call. The address is taken only once the entry is in its final place.
    added.info.lpszClassName = added.name.c_str();
    added.info.lpszMenuName = nullptr;
    // The size already counts the new entry. The five predefined classes take 0xC000 to 0xC004, so
    // the program's first class gets 0xC005.
    return static_cast<ATOM>(kFirstClassAtom + g_classes.size() - 1);
}

void AddPredefined(LPCWSTR name, WNDPROC proc)
{
    WNDCLASSEXW info{};
    info.cbSize = sizeof(info);
    info.lpfnWndProc = proc;
    info.lpszClassName = name;
    Add(info);
}

// The system's classes exist before the program registers any of its own.
void RegisterPredefinedClasses()
{
    // The initialiser of a static local runs once, on the first call. It must not go through
    // RegisterClassExW, which would enter this function again before the initialisation is done.
    static const bool done = [] {
        AddPredefined(WC_BUTTON, ButtonWndProc);
        AddPredefined(WC_STATIC, StaticWndProc);
        AddPredefined(WC_DIALOG, DefDlgProcW);
        AddPredefined(HOTKEY_CLASS, HotKeyWndProc);
        AddPredefined(kBrowserControlClass, BrowserControlWndProc);
        return true;
    }();
    (void)done;
}

}  // namespace

namespace core {

const WNDCLASSEXW* FindWindowClass(LPCWSTR name)
{
    RegisterPredefinedClasses();
    WindowClass* found = Find(name);
    return found ? &found->info : nullptr;
}

}  // namespace core

ATOM RegisterClassExW(const WNDCLASSEXW* windowClass)
{
    RegisterPredefinedClasses();
    if (!windowClass || windowClass->cbSize != sizeof(WNDCLASSEXW) || !windowClass->lpfnWndProc ||
        !windowClass->lpszClassName) {
        SetLastError(kErrorInvalidParameter);
        return 0;
    }
    if (Find(windowClass->lpszClassName)) {
        SetLastError(kErrorClassAlreadyExists);
        return 0;
    }
    return Add(*windowClass);
}

BOOL GetClassInfoExW(HINSTANCE, LPCWSTR className, WNDCLASSEXW* windowClass)
{
    const WNDCLASSEXW* found = core::FindWindowClass(className);
    if (!found || !windowClass) return FALSE;
    *windowClass = *found;
    return TRUE;
}

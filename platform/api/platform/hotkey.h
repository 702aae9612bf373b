// Hotkeys: the hotkey entry control and system-wide hotkeys.
#pragma once

#include "platform/windows.h"

// The hotkey control's window class.
inline constexpr WCHAR HOTKEY_CLASS[] = TEXT("msctls_hotkey32");

// Modifier flags of the hotkey control, in the high byte of its combination.
constexpr BYTE HOTKEYF_SHIFT = 0x01;
constexpr BYTE HOTKEYF_CONTROL = 0x02;
constexpr BYTE HOTKEYF_ALT = 0x04;
constexpr BYTE HOTKEYF_EXT = 0x08;

// wParam: the combination, virtual key in the low byte and HOTKEYF_ flags in the high byte; 0 empties it.
constexpr UINT HKM_SETHOTKEY = WM_USER + 1;
// Returns the combination entered, as HKM_SETHOTKEY takes it; 0 when the control is empty.
constexpr UINT HKM_GETHOTKEY = WM_USER + 2;

// Modifiers of a system-wide hotkey.
constexpr UINT MOD_ALT = 0x0001;
constexpr UINT MOD_CONTROL = 0x0002;
constexpr UINT MOD_SHIFT = 0x0004;
// A held combination is one press: the keyboard's repeats of it post nothing.
constexpr UINT MOD_NOREPEAT = 0x4000;

// Posted to the registering window on each press of its hotkey; wParam is the hotkey's id.
constexpr UINT WM_HOTKEY = 0x0312;

// Why RegisterHotKey failed, as GetLastError tells it.
constexpr DWORD ERROR_NOT_SUPPORTED = 50;                // the desktop gives programs no keys of their own
constexpr DWORD ERROR_CANCELLED = 1223;                  // the desktop, or the player it asked, turned it down
constexpr DWORD ERROR_HOTKEY_ALREADY_REGISTERED = 1409;  // another program, or this window's id, holds it

// Takes the combination for the whole desktop, wherever the keyboard focus is; FALSE, with the reason for
// GetLastError, when it cannot.
BOOL RegisterHotKey(HWND hwnd, int id, UINT modifiers, UINT virtualKey);
// Releases the combination, so that other programs may take it.
BOOL UnregisterHotKey(HWND hwnd, int id);

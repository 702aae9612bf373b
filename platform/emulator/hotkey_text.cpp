/*
 * Turns a packed hotkey combination into the text shown to the player. The low byte is looked up
 * as a key and the high byte gives the modifier prefixes, which come first. The prefix function
 * also serves alone, for the time when modifiers are held and no key has been pressed yet.
 */
#include "platform/emulator/hotkey_text.h"

#include <string>

#include "platform/hotkey.h"
#include "platform/ours/text.h"

namespace {

struct KeyName {
    WPARAM virtualKey;
    const WCHAR* name;
};

// Keys whose names can't be computed from their codes. The punctuation entries show what the key
// types without Shift on a US keyboard.
constexpr KeyName kNames[] = {
    {VK_BACK, TEXT("Backspace")}, {VK_TAB, TEXT("Tab")},        {VK_RETURN, TEXT("Enter")},
    {VK_PAUSE, TEXT("Pause")},    {VK_ESCAPE, TEXT("Esc")},     {VK_SPACE, TEXT("Space")},
    {VK_PRIOR, TEXT("Page Up")},  {VK_NEXT, TEXT("Page Down")}, {VK_END, TEXT("End")},
    {VK_HOME, TEXT("Home")},      {VK_LEFT, TEXT("Left")},      {VK_UP, TEXT("Up")},
    {VK_RIGHT, TEXT("Right")},    {VK_DOWN, TEXT("Down")},      {VK_INSERT, TEXT("Insert")},
    {VK_DELETE, TEXT("Delete")},  {VK_MULTIPLY, TEXT("Num *")}, {VK_ADD, TEXT("Num +")},
    {VK_SUBTRACT, TEXT("Num -")}, {VK_DECIMAL, TEXT("Num .")},  {VK_DIVIDE, TEXT("Num /")},
    {VK_OEM_1, TEXT(";")},        {VK_OEM_PLUS, TEXT("=")},     {VK_OEM_COMMA, TEXT(",")},
    {VK_OEM_MINUS, TEXT("-")},    {VK_OEM_PERIOD, TEXT(".")},   {VK_OEM_2, TEXT("/")},
    {VK_OEM_3, TEXT("`")},        {VK_OEM_4, TEXT("[")},        {VK_OEM_5, TEXT("\\")},
    {VK_OEM_6, TEXT("]")},        {VK_OEM_7, TEXT("'")},
};

WString Decimal(unsigned n)
{
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

// Letters and digits have virtual keys equal to their character codes, so the code itself is the
// text. Function and number-pad keys are counted from the first of their range: VK_F5 is 0x74, and
// 0x74 - 0x70 + 1 gives "F5".
WString KeyText(WPARAM vk)
{
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return WString(1, static_cast<WCHAR>(vk));
    if (vk >= VK_F1 && vk <= VK_F24) return TEXT("F") + Decimal(static_cast<unsigned>(vk - VK_F1 + 1));
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return TEXT("Num ") + Decimal(static_cast<unsigned>(vk - VK_NUMPAD0));
    for (const KeyName& key : kNames) {
        if (key.virtualKey == vk) return key.name;
    }
    // A key no keyboard here produces, set by a program: its code.
    return TEXT("#") + Decimal(static_cast<unsigned>(vk));
}

}  // namespace

namespace core {

WString HotKeyModifiersText(BYTE flags)
{
    WString text;
    if (flags & HOTKEYF_CONTROL) text += TEXT("Ctrl + ");
    if (flags & HOTKEYF_SHIFT) text += TEXT("Shift + ");
    if (flags & HOTKEYF_ALT) text += TEXT("Alt + ");
    return text;
}

// 0x065A has Z in the low byte and Ctrl (2) with Alt (4) in the high byte, so it reads "Ctrl + Alt
// + Z". With modifiers but no key, only the prefixes remain. HOTKEYF_EXT adds no text.
WString HotKeyText(WORD combination)
{
    if (combination == 0) return TEXT("无");
    const BYTE vk = LOBYTE(combination);
    return HotKeyModifiersText(HIBYTE(combination)) + (vk ? KeyText(vk) : TEXT(""));
}

}  // namespace core

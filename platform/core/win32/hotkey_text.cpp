/*
 * Turns a packed hotkey combination into readable text. HotKeyText splits the word into key and
 * flag bytes and puts the modifier prefix before the name from KeyText, which works out regular
 * key ranges by arithmetic and looks up the rest in a table.
 */
#include "platform/core/win32/hotkey_text.h"

#include <string>

#include "platform/hotkey.h"

namespace {

struct KeyName {
    WPARAM virtualKey;
    const char16_t* name;
};

// Keys whose names can't be computed from their codes; one missing here is shown as its number.
constexpr KeyName kNames[] = {
    {VK_BACK, u"Backspace"}, {VK_TAB, u"Tab"},      {VK_RETURN, u"Enter"},   {VK_PAUSE, u"Pause"},
    {VK_ESCAPE, u"Esc"},     {VK_SPACE, u"Space"},  {VK_PRIOR, u"Page Up"},  {VK_NEXT, u"Page Down"},
    {VK_END, u"End"},        {VK_HOME, u"Home"},    {VK_LEFT, u"Left"},      {VK_UP, u"Up"},
    {VK_RIGHT, u"Right"},    {VK_DOWN, u"Down"},    {VK_INSERT, u"Insert"},  {VK_DELETE, u"Delete"},
    {VK_MULTIPLY, u"Num *"}, {VK_ADD, u"Num +"},    {VK_SUBTRACT, u"Num -"}, {VK_DECIMAL, u"Num ."},
    {VK_DIVIDE, u"Num /"},   {VK_OEM_1, u";"},      {VK_OEM_PLUS, u"="},     {VK_OEM_COMMA, u","},
    {VK_OEM_MINUS, u"-"},    {VK_OEM_PERIOD, u"."}, {VK_OEM_2, u"/"},        {VK_OEM_3, u"`"},
    {VK_OEM_4, u"["},        {VK_OEM_5, u"\\"},     {VK_OEM_6, u"]"},        {VK_OEM_7, u"'"},
};

std::u16string Decimal(unsigned n)
{
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

std::u16string KeyText(WPARAM vk)
{
    // Virtual keys of letters and digits equal their character codes, so the code itself is the
    // text.
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return std::u16string(1, static_cast<char16_t>(vk));
    // VK_F5 - VK_F1 + 1 = 5 gives "F5".
    if (vk >= VK_F1 && vk <= VK_F24) return u"F" + Decimal(static_cast<unsigned>(vk - VK_F1 + 1));
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return u"Num " + Decimal(static_cast<unsigned>(vk - VK_NUMPAD0));
    for (const KeyName& key : kNames) {
        if (key.virtualKey == vk) return key.name;
    }
    // A key no keyboard here produces, set by a program: its code.
    return u"#" + Decimal(static_cast<unsigned>(vk));
}

}  // namespace

namespace core {

std::u16string HotKeyModifiersText(BYTE flags)
{
    std::u16string text;
    if (flags & HOTKEYF_CONTROL) text += u"Ctrl + ";
    if (flags & HOTKEYF_SHIFT) text += u"Shift + ";
    if (flags & HOTKEYF_ALT) text += u"Alt + ";
    return text;
}

// Modifiers without a key keep their trailing separator: HOTKEYF_CONTROL alone reads "Ctrl + ".
// Only a word with both bytes zero counts as empty.
std::u16string HotKeyText(WORD combination)
{
    if (combination == 0) return u"无";
    const BYTE vk = LOBYTE(combination);
    return HotKeyModifiersText(HIBYTE(combination)) + (vk ? KeyText(vk) : u"");
}

}  // namespace core

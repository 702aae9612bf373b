// Prints a dialog template table as resource script text (DIALOGEX), so that the Windows executable carries the
// same templates as the table the class library reads. Built and run on the build machine.
#include <cstdio>
#include <string>

#include "platform/afx/dialog.h"

namespace {

std::string Utf8(LPCWSTR text)
{
    std::string out;
    for (const WCHAR* p = text; p && *p; ++p) {
        char32_t c = *p;
        if (c >= 0xD800 && c < 0xDC00 && p[1] >= 0xDC00 && p[1] < 0xE000) c = 0x10000 + ((c - 0xD800) << 10) + (*++p - 0xDC00);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// A quoted string of the script: a quote inside is doubled.
std::string Quoted(LPCWSTR text)
{
    std::string out = "\"";
    for (char c : Utf8(text)) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

void PrintTemplate(const DialogTemplate& dialog)
{
    std::printf("%u DIALOGEX 0, 0, %d, %d\nSTYLE 0x%08lX\nEXSTYLE 0x%08lX\n", dialog.id, dialog.cx, dialog.cy,
                static_cast<unsigned long>(dialog.style), static_cast<unsigned long>(dialog.exStyle));
    if (dialog.caption && dialog.caption[0]) std::printf("CAPTION %s\n", Quoted(dialog.caption).c_str());
    std::printf("FONT 8, \"MS Shell Dlg\"\nBEGIN\n");
    for (int i = 0; i < dialog.itemCount; ++i) {
        const DialogItemTemplate& item = dialog.items[i];
        std::printf("  CONTROL %s, %u, %s, 0x%08lX, %d, %d, %d, %d\n", Quoted(item.text).c_str(), item.id,
                    Quoted(item.className).c_str(), static_cast<unsigned long>(item.style), item.x, item.y, item.cx,
                    item.cy);
    }
    std::printf("END\n\n");
}

}  // namespace

int main()
{
    for (int i = 0; i < g_dialogTemplateCount; ++i) PrintTemplate(g_dialogTemplates[i]);
    return 0;
}

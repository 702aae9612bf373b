#include "platform/linux/utf.h"

#include <glib.h>

std::string ToUtf8(LPCWSTR text, long length)
{
    if (!text) return {};
    gchar* utf8 = g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(text), length, nullptr, nullptr, nullptr);
    std::string result = utf8 ? utf8 : "";
    g_free(utf8);
    return result;
}

std::u16string ToUtf16(const std::string& text)
{
    glong written = 0;
    gunichar2* utf16 = g_utf8_to_utf16(text.c_str(), static_cast<glong>(text.size()), nullptr, &written, nullptr);
    std::u16string result = utf16 ? std::u16string(reinterpret_cast<const char16_t*>(utf16), written) : u"";
    g_free(utf16);
    return result;
}

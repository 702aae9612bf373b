/*
 * Converts text between UTF-16 and UTF-8 through GLib; null input and malformed text both come out
 * as an empty string, with no error reported.
 */
#include "platform/linux/utf.h"

#include <glib.h>

#include "platform/linux/owned.h"
#include "platform/ours/text.h"

std::string ToUtf8(LPCWSTR text, long length)
{
    if (!text) return {};
    const GCharPtr utf8(g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(text), length, nullptr, nullptr, nullptr));
    return utf8 ? utf8.get() : "";
}

WString ToUtf16(const std::string& text)
{
    // Counts 16-bit units, not characters: a surrogate pair adds 2.
    glong written = 0;
    const std::unique_ptr<gunichar2, FreeWith<g_free>> utf16(
        g_utf8_to_utf16(text.c_str(), static_cast<glong>(text.size()), nullptr, &written, nullptr));
    return utf16 ? WString(reinterpret_cast<const WCHAR*>(utf16.get()), written) : TEXT("");
}

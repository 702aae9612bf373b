// Conversions between the client's UTF-16 text and the UTF-8 text of GTK, Pango and POSIX.
#pragma once

#include <string>

#include "platform/ours/text.h"
#include "platform/types.h"

std::string ToUtf8(LPCWSTR text, long length = -1);
WString ToUtf16(const std::string& text);

// Ours, not the Windows API: the client's strings. Text is UTF-16 in WCHAR units on both systems, so these are
// std::wstring and std::wstring_view on Windows.
#pragma once

#include <string>
#include <string_view>

#include "platform/types.h"

using WString = std::basic_string<WCHAR>;
using WStringView = std::basic_string_view<WCHAR>;

// Splitting a Windows-style command line into its arguments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits the line as the C runtime splits a program's command line into argv: blanks separate arguments, double
// quotes group them ("" inside quotes is one quote), and backslashes are literal except before a double quote,
// where each pair gives one backslash and an odd one out makes the quote literal.
std::vector<std::string> SplitCommandLine(std::string_view line);
// The command line that SplitCommandLine splits back into arguments: each argument quoted where it holds a blank or
// a quote, or is empty.
std::string JoinCommandLine(const std::vector<std::string>& arguments);

/*
 * Converts between one command line and a list of arguments, in both directions, with the same
 * quoting rules on each side. The splitter walks the line once, carrying the argument built so far
 * and whether it is inside quotes. The joiner quotes each argument so that the splitter gives it
 * back unchanged, so a change to the rules on one side needs its counterpart on the other.
 */
#include "platform/linux/command_line.h"

#include <utility>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t CountBackslashes(std::string_view line, std::size_t from)
{
    std::size_t end = from;
    while (end < line.size() && line[end] == '\\') ++end;
    return end - from;
}

std::string QuoteArgument(const std::string& argument)
{
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos) return argument;
    std::string quoted = "\"";
    // The run of backslashes is held back until the character after it shows whether to double it.
    // For a\"b the run is 1, so three backslashes and the quote are written.
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote itself gets one more.
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    // Before the closing quote, too.
    quoted.append(2 * backslashes, '\\');
    return quoted + '"';
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view line)
{
    std::vector<std::string> arguments;
    std::string current;
    // Kept apart from current being empty, so that "" on the line still yields an empty argument.
    bool inArgument = false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (IsBlank(c) && !quoted) {
            if (inArgument) arguments.push_back(std::exchange(current, {}));
            inArgument = false;
            continue;
        }
        inArgument = true;
        if (c == '\\') {
            const std::size_t count = CountBackslashes(line, i);
            const bool beforeQuote = i + count < line.size() && line[i + count] == '"';
            current.append(beforeQuote ? count / 2 : count, '\\');
            // An odd backslash takes the quote as a literal; otherwise the quote is read next as usual.
            const bool literalQuote = beforeQuote && count % 2 == 1;
            if (literalQuote) current += '"';
            // Stops on the last character consumed, as the loop adds one more. With three
            // backslashes and a quote, one backslash and the quote are added and i lands on the
            // quote; with two, i lands on the second backslash and the quote is read next.
            i += literalQuote ? count : count - 1;
        } else if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
            current += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else {
            current += c;
        }
    }
    // The end of the line closes the last argument, even inside an open quote.
    if (inArgument) arguments.push_back(std::move(current));
    return arguments;
}

std::string JoinCommandLine(const std::vector<std::string>& arguments)
{
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty()) line += ' ';
        line += QuoteArgument(argument);
    }
    return line;
}

/*
 * Turns window messages into text lines that a test can compare. A Logged window passes each
 * message to MessageLog::Received, which drops those outside the kept set and appends the rest
 * with their decoded size or position. Take then hands over the lines and leaves the log empty, so
 * a test can check one action at a time.
 */
#include "tests/support/message_log.h"

#include <map>

#include "platform/hotkey.h"
#include "platform/windows.h"

namespace {

const std::map<UINT, const char*> kNames = {
    {WM_CREATE, "WM_CREATE"},         {WM_DESTROY, "WM_DESTROY"},         {WM_MOVE, "WM_MOVE"},
    {WM_SIZE, "WM_SIZE"},             {WM_SETFOCUS, "WM_SETFOCUS"},       {WM_KILLFOCUS, "WM_KILLFOCUS"},
    {WM_INITDIALOG, "WM_INITDIALOG"}, {WM_KEYDOWN, "WM_KEYDOWN"},         {WM_KEYUP, "WM_KEYUP"},
    {WM_CHAR, "WM_CHAR"},             {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"}, {WM_LBUTTONUP, "WM_LBUTTONUP"},
    {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"}, {WM_RBUTTONUP, "WM_RBUTTONUP"},   {WM_COMMAND, "WM_COMMAND"},
    {WM_HOTKEY, "WM_HOTKEY"},
};

const char* SizeType(WPARAM type)
{
    switch (type) {
    case SIZE_RESTORED: return "restored";
    case SIZE_MINIMIZED: return "minimized";
    case SIZE_MAXIMIZED: return "maximized";
    default: return "other";
    }
}

}  // namespace

std::string MessageName(UINT message)
{
    // A message without an entry in the table still gets a readable line, with its number in
    // decimal.
    const auto name = kNames.find(message);
    return name != kNames.end() ? name->second : "message " + std::to_string(message);
}

void MessageLog::Received(const char* window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!kept_.contains(message)) return;
    std::string line = std::string(window) + " " + MessageName(message);
    if (message == WM_SIZE) {
        // The low word is the width and the high word the height: lParam 0x04100780 gives
        // 1920x1040.
        line += std::string(" ") + SizeType(wParam) + " " + std::to_string(LOWORD(lParam)) + "x" +
                std::to_string(HIWORD(lParam));
    } else if (message == WM_MOVE) {
        // Positions are signed, unlike sizes: a low word of 0xFFF8 reads as -8, which LOWORD would
        // turn into 65528.
        line += " " + std::to_string(GET_X_LPARAM(lParam)) + "," + std::to_string(GET_Y_LPARAM(lParam));
    }
    lines_.push_back(line);
}

std::vector<std::string> MessageLog::Take()
{
    std::vector<std::string> lines;
    // The swap moves the lines out and leaves lines_ empty in one step, without copying them.
    lines.swap(lines_);
    return lines;
}

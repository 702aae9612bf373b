// In-process tests run real windows on the X display the test command started.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/types.h"
#include "tests/support/test_home.h"

// Runs the main loop, as the class library's message loop does, until the condition holds or the timeout passes;
// returns the condition.
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(5));
// Runs the main loop until nothing is pending.
void PumpIdle();
// Whether a quit message waits in the queue for the message loop, and the exit code it carries.
bool QuitWaiting(int* exitCode = nullptr);

// The test display's work area: its whole screen.
constexpr RECT kWorkArea{0, 0, 1920, 1040};
// A window's rectangle on the screen.
RECT RectOf(HWND hwnd);

// What the screen shows now in a rectangle, as the X server has it; owned by the caller.
GdkPixbuf* CaptureScreen(const RECT& rect);
// The pixel at x, y of a capture, as 0xRRGGBB.
unsigned PixelAt(GdkPixbuf* pixbuf, int x, int y);

// Real input through the X server, as a user gives it: xdotool with these arguments.
void Xdotool(std::vector<std::string> arguments);

// What a player does to close a window by the keyboard and the desktop: Enter, Escape and the close request.
void PressEnterEscapeAndClose(HWND window);

// The process ids of the WebKit helper processes this process started and that still run, whose names begin with
// prefix ("WebKitWebProces" for the web processes).
std::vector<int> WebKitHelpers(const std::string& prefix = "WebKit");

// Windows that note the messages a test watches, in the order they receive them, through the class library.
#pragma once

#include <functional>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "platform/afx/dialog.h"

struct Received {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    bool operator==(const Received&) const = default;
};
// For GoogleTest's failure messages: the window, the message and its wParam in hexadecimal.
void PrintTo(const Received& received, std::ostream* out);

// From now on the recorders note these messages, and nothing is noted yet.
void Watch(std::initializer_list<UINT> messages);
// The sequence so far, and a fresh start for the next.
std::vector<Received> Take();

// One thing done to the windows, and the messages it must bring them, in order.
struct Step {
    const char* name;
    std::function<void()> act;
    std::vector<Received> expected;
};
// Does each step in turn, lets the queue run, and compares what the windows received with what the step expects.
void ExpectSteps(std::initializer_list<Step> steps);

class Recorder : public CWnd {
public:
    Recorder(DWORD style, const RECT& rect, CWnd* parent = nullptr);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class RecordingDialog : public CDialog {
public:
    explicit RecordingDialog(UINT templateId) : CDialog(templateId) {}
    std::function<void(HWND)> onInit;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
};

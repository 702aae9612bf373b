// What real windows receive, in order, as lines such as "game WM_SIZE maximized 1920x1040": a test compares the
// whole log with a table of the sequence it expects, as one assertion.
#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "platform/types.h"

// The message's name, as the tables write it.
std::string MessageName(UINT message);

class MessageLog {
public:
    // Only these messages are logged: the ones an action is about.
    explicit MessageLog(std::initializer_list<UINT> kept) : kept_(kept) {}

    void Received(const char* window, UINT message, WPARAM wParam, LPARAM lParam);
    // A line of the test's own, such as a call a peer makes.
    void Note(const std::string& line) { lines_.push_back(line); }
    size_t Size() const { return lines_.size(); }
    // The lines so far, oldest first; the log starts empty again.
    std::vector<std::string> Take();

private:
    std::set<UINT> kept_;
    std::vector<std::string> lines_;
};

// A real window class whose messages are logged under a name before the class handles them.
template <class Window>
class Logged : public Window {
public:
    using Window::Window;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (m_pLog) m_pLog->Received(m_name, message, wParam, lParam);
        return Window::WindowProc(message, wParam, lParam);
    }

    MessageLog* m_pLog = nullptr;
    const char* m_name = "";
};

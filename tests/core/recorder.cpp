/*
 * The two window classes here hand a message to Note before the class library handles it, and Note
 * keeps it if it is on the watched list. Watch sets that list and empties the record; Take moves
 * the record out and leaves an empty one. ExpectSteps ties them together for a test that has
 * called Watch first.
 */
#include "tests/core/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "tests/core/test_desktop.h"

namespace {

std::vector<UINT> g_watched;
std::vector<Received> g_received;

void Note(HWND hwnd, UINT message, WPARAM wParam)
{
    if (std::find(g_watched.begin(), g_watched.end(), message) != g_watched.end()) {
        g_received.push_back({hwnd, message, wParam});
    }
}

}  // namespace

void PrintTo(const Received& received, std::ostream* out)
{
    *out << std::hex << "{" << received.hwnd << ", 0x" << received.message << ", 0x" << received.wParam << "}"
         << std::dec;
}

void Watch(std::initializer_list<UINT> messages)
{
    g_watched = messages;
    g_received.clear();
}

std::vector<Received> Take() { return std::exchange(g_received, {}); }

void ExpectSteps(std::initializer_list<Step> steps)
{
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        // Messages a step only queued reach the windows here, before the record is taken.
        PumpQueue();
        EXPECT_EQ(Take(), step.expected);
    }
}

Recorder::Recorder(DWORD style, const RECT& rect, CWnd* parent)
{
    CreateEx(0, TEXT(""), TEXT(""), style, rect, parent, 0);
}

LRESULT Recorder::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Noted first, so messages sent while this one is handled stand after it.
    Note(m_hWnd, message, wParam);
    return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT RecordingDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    Note(m_hWnd, message, wParam);
    return CDialog::WindowProc(message, wParam, lParam);
}

BOOL RecordingDialog::OnInitDialog()
{
    if (onInit) onInit(m_hWnd);
    return CDialog::OnInitDialog();
}

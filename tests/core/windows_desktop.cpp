// The core's tests on Windows run on the system's own windows, with the test program's dialog resources
// (core_tests.rc) and the real pointer.
#include <functional>

#include "tests/core/test_desktop.h"

void PumpQueue()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Ten seconds at most: long enough for a loaded machine, short enough to end a test that hangs.
bool PumpUntil(const std::function<bool()>& done)
{
    const DWORD start = GetTickCount();
    for (;;) {
        PumpQueue();
        if (done()) return true;
        if (GetTickCount() - start > 10000) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void MovePointerTo(HWND hwnd, POINT clientPoint)
{
    ClientToScreen(hwnd, &clientPoint);
    SetCursorPos(clientPoint.x, clientPoint.y);
}

void MovePointerAway(HWND hwnd)
{
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    SetCursorPos(rect.right + 50, rect.bottom + 50);
}

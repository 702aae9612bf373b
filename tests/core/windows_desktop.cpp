// The core's tests on Windows run on the system's own windows and the real pointer.
#include <functional>

#include "platform/afx/message_pump.h"
#include "tests/core/test_desktop.h"

void PumpQueue() { AfxPumpPendingMessages(); }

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

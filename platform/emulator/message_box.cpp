// Message boxes, which the backend shows and runs.
#include "platform/emulator/driver.h"
#include "platform/emulator/message_queue.h"
#include "platform/windows.h"

// The box's own loop dispatches the program's messages while it is open, as the system's does.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type)
{
    const core::SystemDispatchScope dispatching;
    return core::TheDriver().MessageBox(owner, text, caption, type);
}

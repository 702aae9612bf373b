// Message boxes, which the backend shows and runs.
#include "platform/emulator/driver.h"
#include "platform/windows.h"

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type)
{
    return core::TheDriver().MessageBox(owner, text, caption, type);
}

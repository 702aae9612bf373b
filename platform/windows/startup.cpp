// What Windows prepares before the application object runs. The system keeps the command line itself.
#include "platform/ours/startup.h"

#include "platform/com.h"
#include "platform/windows/browser_emulation.h"

void AfxPlatformInit(int, char**)
{
    // The browser control lives on this thread, which its drag and drop and clipboard need to be OLE's.
    OleInitialize(nullptr);
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_HOTKEY_CLASS};
    InitCommonControlsEx(&controls);
    SetBrowserFeatures();
}

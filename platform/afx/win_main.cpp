// The process entry of the class library: the platform first, then the application object.
#include "platform/afx/app.h"

int AfxWinMain(int argc, char** argv)
{
    AfxPlatformInit(argc, argv);
    CWinApp* app = AfxGetApp();
    if (!app) return 1;
    app->InitInstance();
    return app->ExitInstance();
}

// The application object: chooses between uninstalling and running the launcher.
#pragma once

#include <string>
#include <vector>

#include "browser/imp_idispatch.h"
#include "platform/afx/app.h"
#include "platform/ours/text.h"

class CRovidUzavEvoradApp : public CWinApp {
public:
    BOOL InitInstance() override;
    int ExitInstance() override;
    // Installs the browser host and makes the external object: both exist before the first browser control.
    void PrepareBrowserHosting();

    // The one external script object every hosted page reaches; owned here.
    CImpIDispatch* m_pExternal = nullptr;

private:
    void RunUninstall();
    void RunLauncher();
};

// True when the command line asks for the uninstallation: "/uninst" as a whole argument after the program's path,
// in any case, as Windows' switches are.
bool IsUninstallCommandLine(const WString& commandLine);
// The notice shown after uninstalling: the executable's file name followed by " 已成功卸载", in at most 99
// code units; a longer file name is cut so that the whole notice fits. When something could not be removed, the
// notice says so instead and names what is left, one per line.
WString UninstallNotice(const WString& fileName, const std::vector<WString>& left = {});

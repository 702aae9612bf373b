#include "app/rovid_uzav_evorad_app.h"

#include "browser/custom_control_site.h"
#include "launcher/rovid_uzav_evorad_dlg.h"
#include "setup/exe_name.h"
#include "setup/uninstall.h"

namespace {
constexpr size_t kNoticeUnits = 100;  // including the terminator
constexpr char16_t kUninstalled[] = u" 已成功卸载";
constexpr char16_t kNotAllRemoved[] = u" 未能完全卸载，以下内容未能删除：";
}  // namespace

bool IsUninstallCommandLine(const std::u16string& commandLine)
{
    return commandLine.find(u"/uninst") != std::u16string::npos;
}

std::u16string UninstallNotice(const std::u16string& fileName, const std::vector<std::u16string>& left)
{
    if (!left.empty()) {
        std::u16string notice = fileName + kNotAllRemoved;
        for (const std::u16string& item : left) notice += u"\n" + item;
        return notice;
    }
    const size_t room = kNoticeUnits - 1 - (std::size(kUninstalled) - 1);
    return fileName.substr(0, room) + kUninstalled;
}

BOOL CRovidUzavEvoradApp::InitInstance()
{
    if (IsUninstallCommandLine(GetCommandLineW())) {
        RunUninstall();
    } else {
        RunLauncher();
    }
    return FALSE;
}

// The executable goes last, once the player has read the notice.
void CRovidUzavEvoradApp::RunUninstall()
{
    const std::vector<std::u16string> left = UninstallClient();
    const std::u16string notice = UninstallNotice(ExeFileName(), left);
    MessageBoxW(nullptr, notice.c_str(), AfxGetAppName(), MB_OK);
    DeleteSelf();
}

void CRovidUzavEvoradApp::PrepareBrowserHosting()
{
    static CCustomOccManager manager;  // lives until the process ends
    m_pExternal = new CImpIDispatch;
    manager.m_pExternal = m_pExternal;
    AfxEnableControlContainer(&manager);
}

void CRovidUzavEvoradApp::RunLauncher()
{
    PrepareBrowserHosting();
    CRovidUzavEvoradDlg launcher;
    m_pMainWnd = &launcher;
    launcher.DoModal();
    m_pMainWnd = nullptr;
}

int CRovidUzavEvoradApp::ExitInstance()
{
    delete m_pExternal;
    m_pExternal = nullptr;
    return CWinApp::ExitInstance();
}

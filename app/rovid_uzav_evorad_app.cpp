/*
 * Runs the program in one of two modes, chosen from the command line in InitInstance: the
 * uninstall switch removes the client and shows a notice, anything else opens the launcher dialog.
 * Both finish inside InitInstance, the launcher as a modal dialog, so no main message loop
 * follows. The launcher path first installs the browser hosting and shares one external object
 * with it, which ExitInstance deletes.
 */
#include "app/rovid_uzav_evorad_app.h"

#include "browser/custom_control_site.h"
#include "launcher/rovid_uzav_evorad_dlg.h"
#include "platform/ours/sound.h"
#include "platform/ours/text.h"
#include "platform/shell.h"
#include "platform/stream.h"
#include "setup/exe_name.h"
#include "setup/settings_store.h"
#include "setup/text_case.h"
#include "setup/uninstall.h"

#include <algorithm>

namespace {
constexpr size_t kNoticeUnits = 100;  // including the terminator
constexpr WCHAR kUninstalled[] = TEXT(" 已成功卸载");
constexpr WCHAR kUninstallSwitch[] = TEXT("/uninst");
constexpr WCHAR kNotAllRemoved[] = TEXT(" 未能完全卸载，以下内容未能删除：");
}  // namespace

bool IsUninstallCommandLine(const WString& commandLine)
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(commandLine.c_str(), &count);
    // A command line that cannot be split counts as having no switch, so the launcher runs.
    if (!arguments) return false;
    // The first argument is the program's own path.
    const bool uninstall =
        std::any_of(arguments + std::min(count, 1), arguments + count,
                    [](LPCWSTR argument) { return EqualIgnoringCase(argument, kUninstallSwitch); });
    LocalFree(arguments);
    return uninstall;
}

WString UninstallNotice(const WString& fileName, const std::vector<WString>& left)
{
    if (!left.empty()) {
        WString notice = fileName + kNotAllRemoved;
        for (const WString& item : left) notice += TEXT("\n") + item;
        return notice;
    }
    // Room left for the name: 100 - 1 for the terminator - 6 for the suffix = 93, so a 120-unit
    // name keeps its first 93 units.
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

// The notice comes once everything is removed or arranged to be, so that it tells what really happened.
void CRovidUzavEvoradApp::RunUninstall()
{
    const std::vector<WString> left = UninstallClient();
    const WString notice = UninstallNotice(ExeFileName(), left);
    MessageBoxW(nullptr, notice.c_str(), AfxGetAppName(), MB_OK);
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
    // The stored mute holds before the login page can play anything.
    if (ReadSoundMuted()) MuteClientSound(true);
    CRovidUzavEvoradDlg launcher;
    m_pMainWnd = &launcher;
    launcher.DoModal();
    // The dialog is a local about to be destroyed, so the pointer must not outlive it.
    m_pMainWnd = nullptr;
}

int CRovidUzavEvoradApp::ExitInstance()
{
    // Still null after an uninstall run, where deleting it does nothing.
    delete m_pExternal;
    m_pExternal = nullptr;
    return CWinApp::ExitInstance();
}

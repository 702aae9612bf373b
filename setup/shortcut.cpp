/*
 * Fills in a link object held in memory, then writes it to disk through the same object's
 * IPersistFile interface. COM must already be initialised on the calling thread, or no object is
 * created and the result is false.
 */
#include "setup/shortcut.h"
#include "platform/ours/file_paths.h"
#include "platform/ours/text.h"

#include <string>

#include "platform/files.h"
#include "platform/shell_link.h"
#include "platform/windows.h"

bool CreateShortcut(LPCWSTR target, LPCWSTR folder, LPCWSTR linkName, LPCWSTR arguments)
{
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link)))) {
        return false;
    }
    IPersistFile* file = nullptr;
    if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        // The link already holds one reference here, which this way out must give back too.
        link->Release();
        return false;
    }
    link->SetPath(target);
    if (arguments) link->SetArguments(arguments);
    link->SetShowCmd(SW_SHOWNORMAL);
    const WString path = WString(folder) + PATH_SEPARATOR + linkName;
    const bool saved = SUCCEEDED(file->Save(path.c_str(), TRUE));
    file->Release();
    link->Release();
    return saved;
}

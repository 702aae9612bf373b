// Pages never save files on the player's disk: the browser control asks its site for a download manager before it
// shows its Open/Save box, and this one refuses every download. A download the control lets through was set off by
// the player (the hosting has the control block the others), so a web address goes to the default browser, where
// the player can still get the file.
#pragma once

#include <downloadmgr.h>

#include "platform/com.h"

// The download manager's service id is its interface id.
inline const GUID& SID_SDownloadManager = IID_IDownloadManager;

class DownloadRefusal final : public IDownloadManager {
public:
    DownloadRefusal() = default;
    DownloadRefusal(const DownloadRefusal&) = delete;
    DownloadRefusal& operator=(const DownloadRefusal&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE Download(IMoniker* address, IBindCtx* context, DWORD verb, LONG bindFlags,
                                       BINDINFO* bindInfo, LPCOLESTR headers, LPCOLESTR redirect, UINT codePage) override;

private:
    ~DownloadRefusal() = default;

    ULONG refs_ = 1;
};

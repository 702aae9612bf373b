#include "platform/windows/download_refusal.h"

#include <shellapi.h>
#include <shlwapi.h>

namespace {

bool IsWebAddress(LPCWSTR address)
{
    return StrCmpNIW(address, L"http://", 7) == 0 || StrCmpNIW(address, L"https://", 8) == 0;
}

}  // namespace

HRESULT DownloadRefusal::QueryInterface(REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    const bool known = iid == IID_IUnknown || iid == IID_IDownloadManager;
    *object = known ? static_cast<IDownloadManager*>(this) : nullptr;
    if (!known) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG DownloadRefusal::AddRef() { return ++refs_; }

ULONG DownloadRefusal::Release()
{
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
}

// S_OK: the download is dealt with, so the control neither shows its box nor writes anything.
HRESULT DownloadRefusal::Download(IMoniker* address, IBindCtx* context, DWORD, LONG, BINDINFO*, LPCOLESTR, LPCOLESTR,
                                  UINT)
{
    LPOLESTR name = nullptr;
    if (address && SUCCEEDED(address->GetDisplayName(context, nullptr, &name)) && name) {
        if (IsWebAddress(name)) ShellExecuteW(nullptr, L"open", name, nullptr, nullptr, SW_SHOWNORMAL);
        CoTaskMemFree(name);
    }
    return S_OK;
}

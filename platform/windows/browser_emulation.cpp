#include "platform/windows/browser_emulation.h"

#include "platform/ours/module_path.h"
#include "platform/process.h"
#include "platform/registry.h"

namespace {

constexpr WCHAR kFeatureControl[] = TEXT("Software\\Microsoft\\Internet Explorer\\Main\\FeatureControl\\");

// What the control is asked for this executable: the newest standards mode, whatever the page declares, and drawing
// on the GPU, which it leaves off unless asked.
struct Feature {
    const WCHAR* name;
    DWORD value;
};
constexpr Feature kFeatures[] = {
    {TEXT("FEATURE_BROWSER_EMULATION"), 11001},
    {TEXT("FEATURE_GPU_RENDERING"), 1},
};

std::wstring FeatureKey(const Feature& feature) { return std::wstring(kFeatureControl) + feature.name; }

// The values are named by the executable's file name alone, as the control looks them up.
std::wstring ExecutableFileName() { return PathFindFileNameW(RunningExecutablePath().c_str()); }

void SetFeature(const Feature& feature, const std::wstring& name)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, FeatureKey(feature).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS) {
        return;
    }
    RegSetValueExW(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&feature.value),
                   sizeof(feature.value));
    RegCloseKey(key);
}

bool RemoveFeature(const Feature& feature, const std::wstring& name)
{
    HKEY key = nullptr;
    const LONG opened = RegOpenKeyExW(HKEY_CURRENT_USER, FeatureKey(feature).c_str(), 0, KEY_SET_VALUE, &key);
    if (opened == ERROR_FILE_NOT_FOUND) return true;
    if (opened != ERROR_SUCCESS) return false;
    const LONG deleted = RegDeleteValueW(key, name.c_str());
    RegCloseKey(key);
    return deleted == ERROR_SUCCESS || deleted == ERROR_FILE_NOT_FOUND;
}

}  // namespace

void SetBrowserFeatures()
{
    const std::wstring name = ExecutableFileName();
    if (name.empty()) return;
    for (const Feature& feature : kFeatures) SetFeature(feature, name);
}

std::vector<std::wstring> RemoveBrowserFeatures()
{
    const std::wstring name = ExecutableFileName();
    std::vector<std::wstring> left;
    for (const Feature& feature : kFeatures) {
        if (name.empty() || !RemoveFeature(feature, name)) left.push_back(L"HKEY_CURRENT_USER\\" + FeatureKey(feature));
    }
    return left;
}

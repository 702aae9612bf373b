/*
 * Builds page addresses from one base, which the environment can override, and hands them to the
 * shell to open. The base is worked out afresh for each address.
 */
#include "setup/site_address.h"
#include "platform/ours/text.h"

#include "platform/process.h"
#include "platform/shell.h"
#include "platform/windows.h"

namespace {

WString Widen(const char* ascii)
{
    WString wide;
    for (const char* p = ascii; *p; ++p) wide += static_cast<WCHAR>(static_cast<unsigned char>(*p));
    return wide;
}

// The environment's value of name; empty when it is not set.
WString EnvironmentValue(LPCWSTR name)
{
    const DWORD needed = GetEnvironmentVariableW(name, nullptr, 0);
    if (needed == 0) return {};
    WString value(needed, 0);
    const DWORD length = GetEnvironmentVariableW(name, value.data(), needed);
    // The second call's length leaves out the terminating null; a value that grew between the
    // calls gives needed or more and reads as empty.
    value.resize(length < needed ? length : 0);
    return value;
}

}  // namespace

WString SiteBase()
{
    WString base = EnvironmentValue(TEXT("ORVEL_SITE"));
    if (base.empty()) base = Widen(ORVEL_SITE_DEFAULT);
    while (!base.empty() && base.back() == TEXT('/')) base.pop_back();
    return base;
}

// The base has lost its trailing slashes, so path must bring its own.
WString SiteAddress(const WCHAR* path) { return SiteBase() + path; }

void OpenSitePage(const WString& address)
{
    ShellExecuteW(nullptr, TEXT("open"), address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void OpenOfficialSite() { OpenSitePage(SiteAddress(kOfficialSitePath)); }

#include "setup/site_address.h"
#include "platform/ours/text.h"

#include <cstdlib>

#include "platform/shell.h"
#include "platform/windows.h"

namespace {

WString Widen(const char* ascii)
{
    WString wide;
    for (const char* p = ascii; *p; ++p) wide += static_cast<WCHAR>(static_cast<unsigned char>(*p));
    return wide;
}

}  // namespace

WString SiteBase()
{
    const char* overridden = std::getenv("ORVEL_SITE");
    WString base = Widen(overridden && *overridden ? overridden : ORVEL_SITE_DEFAULT);
    while (!base.empty() && base.back() == TEXT('/')) base.pop_back();
    return base;
}

WString SiteAddress(const WCHAR* path) { return SiteBase() + path; }

void OpenSitePage(const WString& address)
{
    ShellExecuteW(nullptr, TEXT("open"), address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void OpenOfficialSite() { OpenSitePage(SiteAddress(kOfficialSitePath)); }

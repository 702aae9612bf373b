#include "setup/site_address.h"

#include <cstdlib>

#include "platform/shell.h"
#include "platform/windows.h"

namespace {

std::u16string Widen(const char* ascii)
{
    std::u16string wide;
    for (const char* p = ascii; *p; ++p) wide += static_cast<char16_t>(static_cast<unsigned char>(*p));
    return wide;
}

}  // namespace

std::u16string SiteBase()
{
    const char* overridden = std::getenv("ORVEL_SITE");
    std::u16string base = Widen(overridden && *overridden ? overridden : ORVEL_SITE_DEFAULT);
    while (!base.empty() && base.back() == u'/') base.pop_back();
    return base;
}

std::u16string SiteAddress(const char16_t* path) { return SiteBase() + path; }

void OpenSitePage(const std::u16string& address)
{
    ShellExecuteW(nullptr, u"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void OpenOfficialSite() { OpenSitePage(SiteAddress(kOfficialSitePath)); }

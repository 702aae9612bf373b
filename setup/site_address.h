// Addresses on the platform's web site.
#pragma once

#include <string>

// The site's base (scheme, host, port): ORVEL_SITE when set, else the build's default.
std::u16string SiteBase();
// The base followed by a fixed path such as "/Pay/index/game_id/79.html".
std::u16string SiteAddress(const char16_t* path);

// Opens a page of the site in the desktop's default browser.
void OpenSitePage(const std::u16string& address);
// Opens the official site: the launcher's site and forum buttons and the game window's site button.
void OpenOfficialSite();

// Fixed paths of the site's pages.
inline constexpr char16_t kOfficialSitePath[] = u"/Game/index/game_id/79.html";
inline constexpr char16_t kPayPath[] = u"/Pay/index/game_id/79.html";
inline constexpr char16_t kServicePath[] = u"/Service/index.html";

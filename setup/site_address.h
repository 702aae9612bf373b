// Addresses on the platform's web site.
#pragma once

#include <string>

#include "platform/ours/text.h"

// The site's base (scheme, host, port): ORVEL_SITE when set, else the build's default.
WString SiteBase();
// The base followed by a fixed path such as "/Pay/index/game_id/79.html".
WString SiteAddress(const WCHAR* path);

// Opens a page of the site in the desktop's default browser.
void OpenSitePage(const WString& address);
// Opens the official site: the launcher's site and forum buttons and the game window's site button.
void OpenOfficialSite();

// Fixed paths of the site's pages.
inline constexpr WCHAR kOfficialSitePath[] = TEXT("/Game/index/game_id/79.html");
inline constexpr WCHAR kPayPath[] = TEXT("/Pay/index/game_id/79.html");
inline constexpr WCHAR kServicePath[] = TEXT("/Service/index.html");

/*
 * Gives fontconfig an in-memory rule set that maps two names of one font to installed CJK serif
 * families. The rules are added to the current configuration, under a once flag that also holds
 * back concurrent callers until loading is finished.
 */
#include "platform/linux/fonts.h"

#include <fontconfig/fontconfig.h>

#include <mutex>

namespace {

constexpr char kAliases[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <alias binding="same">
    <family>宋体</family>
    <prefer><family>AR PL UMing CN</family><family>Noto Serif CJK SC</family></prefer>
  </alias>
  <alias binding="same">
    <family>SimSun</family>
    <prefer><family>AR PL UMing CN</family><family>Noto Serif CJK SC</family></prefer>
  </alias>
</fontconfig>
)";

}  // namespace

void InstallFontAliases()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        FcConfig* config = FcConfigGetCurrent();
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kAliases), FcTrue);
    });
}

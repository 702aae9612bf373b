// Font names the client asks for that the desktop knows by other names.
#pragma once

// Teaches fontconfig that "宋体" (SimSun) is a Song-style CJK font installed here. Once per process: the start-up
// thread does it ahead, as it loads fontconfig's configuration, and everything that looks a font up calls it first,
// waiting for the start-up thread if it is at it, so that no lookup misses the aliases or meets them half made.
void InstallFontAliases();

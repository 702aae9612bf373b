// Font names the client asks for that the desktop knows by other names.
#pragma once

// Teaches fontconfig that "宋体" (SimSun) is a Song-style CJK font installed here.
void InstallFontAliases();

// Painting on the backend's surfaces with Cairo and Pango: what device contexts draw.
#pragma once

#include "platform/emulator/driver.h"
#include "platform/ours/text.h"

std::unique_ptr<Surface> NewImageSurface(int width, int height);
void PaintRect(Surface& target, const RECT& rect, COLORREF colour);
void PaintFrame(Surface& target, const RECT& rect, COLORREF colour);
std::unique_ptr<FontFace> NewFont(const LOGFONTW& description);
SIZE PaintText(Surface& target, const TextRun& run);
SIZE TextSize(Surface& target, WStringView text, const FontFace* font);
void PaintIcon(Surface& target, POINT at, int size, HICON icon);

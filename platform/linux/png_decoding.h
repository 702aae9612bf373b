// PNG files decoded into Cairo image surfaces.
#pragma once

#include <string_view>

#include "platform/linux/owned.h"

// The picture the PNG file holds, premultiplied ARGB; null when the bytes do not decode.
CairoSurfacePtr DecodePng(std::string_view png);

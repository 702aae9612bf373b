// The executable's PNG resources, decoded ahead on the start-up thread (platform/linux/start_up_work.h), so that
// the launcher finds its frame and buttons ready, and the game window its pictures.
#pragma once

#include <string_view>

#include "platform/linux/owned.h"

// Lists every PNG resource to decode, the largest first (the launcher's frame, which it needs first), then in id
// order. Once per process, before DecodeListedPictures starts; a later call does nothing.
void ListPicturesToPrepare();

// Decodes the listed pictures in their order; on the start-up thread.
void DecodeListedPictures();

// A new reference to the picture prepared from a resource with exactly these bytes, once it is decoded; null when
// no listed resource has these bytes, or when they do not decode.
CairoSurfacePtr PreparedPicture(std::string_view png);

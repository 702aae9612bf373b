// The executable's PNG resources, decoded on a thread of their own from the start of the process: the second core
// is idle while the display connection, the toolkit and the web view are set up on the first.
#pragma once

#include <string_view>

#include "platform/linux/owned.h"

// Starts decoding every PNG resource, the largest first (the launcher's frame, which it needs first), then in id
// order. Once per process; a later call does nothing.
void StartPreparingPictures();

// A new reference to the picture prepared from a resource with exactly these bytes, once it is decoded; null when
// no resource has these bytes, when preparing never started, or when the bytes do not decode.
CairoSurfacePtr PreparedPicture(std::string_view png);

// Messages between a browser view and the web process extension that serves its pages.
#pragma once

// From a page to its view: a frame's script asked for window.external for the first time.
inline constexpr char kExternalRequestedMessage[] = "orvel.external-requested";

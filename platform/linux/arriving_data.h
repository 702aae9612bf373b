// Whether a page is still arriving. WebKit reports a page's answer only once its first 512 bytes are in (it needs
// them to tell the page's type), or all of it when shorter: a site that sends slowly answers long before WebKit
// says so. The connections of WebKit's network process tell.
#pragma once

#include <chrono>

// Whether WebKit's network process has received data within the last `within` on a connection to the address's
// port, whatever the host (its connections carry no names). False when that cannot be seen.
bool IsArriving(const char* address, std::chrono::milliseconds within);

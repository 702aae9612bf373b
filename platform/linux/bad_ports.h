// The ports browsers never load from, as the Fetch standard lists them: they belong to other protocols, which a
// request could be made to speak to. WebKit refuses them.
#pragma once

// Whether the address is an http or https address on such a port.
bool IsOnBadPort(const char* address);

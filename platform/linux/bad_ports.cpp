/*
 * Parses an address with GLib and looks its port up in a sorted table, for http and https alone;
 * an address that does not parse counts as not being on such a port.
 */
#include "platform/linux/bad_ports.h"

#include <glib.h>

#include <algorithm>

namespace {

// In ascending order.
constexpr int kBadPorts[] = {0,    1,    7,    9,    11,   13,   15,   17,   19,   20,   21,   22,   23,   25,
                             37,   42,   43,   53,   69,   77,   79,   87,   95,   101,  102,  103,  104,  109,
                             110,  111,  113,  115,  117,  119,  123,  135,  137,  139,  143,  161,  179,  389,
                             427,  465,  512,  513,  514,  515,  526,  530,  531,  532,  540,  548,  554,  556,
                             563,  587,  601,  636,  989,  990,  993,  995,  1719, 1720, 1723, 2049, 3659, 4045,
                             4190, 5060, 5061, 6000, 6566, 6665, 6666, 6667, 6668, 6669, 6679, 6697, 10080};

}  // namespace

bool IsOnBadPort(const char* address)
{
    g_autoptr(GUri) uri = g_uri_parse(address, G_URI_FLAGS_NONE, nullptr);
    if (!uri) return false;
    const char* scheme = g_uri_get_scheme(uri);
    if (g_strcmp0(scheme, "http") != 0 && g_strcmp0(scheme, "https") != 0) return false;
    // The search relies on the table's ascending order. An address that names no port gives -1
    // here, which is not in the table, so the answer is false.
    return std::ranges::binary_search(kBadPorts, g_uri_get_port(uri));
}

/*
 * Judges from kernel state whether data is still coming in for an address. IsArriving turns the
 * address into a port, finds the network process among this process's children in /proc, then
 * walks that process's descriptors. Each socket is briefly duplicated into this process to ask for
 * its peer port and TCP receive times, and the first match ends the walk. No state is kept between
 * calls, and a step that fails counts as no data seen.
 */
#include "platform/linux/arriving_data.h"

#include <glib.h>
#include <netinet/in.h>
#include <linux/tcp.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Processes and their descriptors come and go while a folder of /proc is read: what has gone is skipped.
template <typename Visit>
void ForEachEntry(const std::string& folder, Visit visit)
{
    // The error_code overloads keep the iterator from throwing; an error ends the walk. The
    // visitor returns true to stop early.
    std::error_code error;
    for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator(); it.increment(error)) {
        if (visit(it->path())) return;
    }
}

// The network process is a child of this process.
std::optional<pid_t> NetworkProcess()
{
    std::optional<pid_t> found;
    ForEachEntry("/proc", [&](const fs::path& entry) {
        std::ifstream stat(entry / "stat");
        std::string line;
        // The kernel cuts process names to 15 characters, hence the shortened name without a
        // closing parenthesis.
        if (!std::getline(stat, line) || line.find("(WebKitNetworkPr") == std::string::npos) return false;
        // Fields are read after the last parenthesis, as the name itself may hold spaces or
        // parentheses: "812 (name) S 790 ..." leaves state S and parent 790.
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        char state = 0;
        long parent = 0;
        // A zombie has exited but still has its entry, so it is passed over.
        if (rest >> state >> parent && parent == getpid() && state != 'Z') found = std::atoi(entry.filename().c_str());
        return found.has_value();
    });
    return found;
}

// Gives -1 for unconnected sockets and other families such as Unix ones, which never equals the
// non-negative port IsArriving passes down.
int PeerPort(int socket)
{
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return -1;
    if (peer.ss_family == AF_INET) return ntohs(reinterpret_cast<sockaddr_in*>(&peer)->sin_port);
    if (peer.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6*>(&peer)->sin6_port);
    return -1;
}

// A connection that has had data, lately.
bool ReceivedLately(int socket, std::chrono::milliseconds within)
{
    tcp_info info{};
    socklen_t size = sizeof info;
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) return false;
    // The kernel gives the time since the last data in milliseconds: with a limit of 500, 499
    // counts and 500 does not.
    return info.tcpi_bytes_received > 0 && std::chrono::milliseconds(info.tcpi_last_data_recv) < within;
}

// A copy of one of the process's sockets, looked at and closed again; the process's own stays as it was.
bool SocketReceivesFromPort(int process, int fd, int port, std::chrono::milliseconds within)
{
    // The copy refers to the same open socket, so it is only queried, and closing it leaves the
    // connection up.
    const int socket = static_cast<int>(syscall(SYS_pidfd_getfd, process, fd, 0));
    if (socket < 0) return false;
    const bool receives = PeerPort(socket) == port && ReceivedLately(socket, within);
    close(socket);
    return receives;
}

int PortOf(const char* address)
{
    g_autoptr(GUri) uri = g_uri_parse(address, G_URI_FLAGS_NONE, nullptr);
    if (!uri) return -1;
    if (g_uri_get_port(uri) != -1) return g_uri_get_port(uri);
    if (g_strcmp0(g_uri_get_scheme(uri), "http") == 0) return 80;
    return g_strcmp0(g_uri_get_scheme(uri), "https") == 0 ? 443 : -1;
}

}  // namespace

bool IsArriving(const char* address, std::chrono::milliseconds within)
{
    const int port = PortOf(address);
    if (port < 0) return false;
    const std::optional<pid_t> network = NetworkProcess();
    if (!network) return false;
    const int process = static_cast<int>(syscall(SYS_pidfd_open, *network, 0));
    if (process < 0) return false;
    bool receives = false;
    ForEachEntry("/proc/" + std::to_string(*network) + "/fd", [&](const fs::path& entry) {
        std::error_code error;
        // Socket links read "socket:[inode]"; a descriptor closed meanwhile yields an empty path
        // and is skipped too.
        if (!fs::read_symlink(entry, error).string().starts_with("socket:")) return false;
        receives = SocketReceivesFromPort(process, std::atoi(entry.filename().c_str()), port, within);
        return receives;
    });
    close(process);
    return receives;
}

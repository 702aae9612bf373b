#include "platform/linux/web_extension/external_wire.h"

#include <sys/socket.h>

#include <cerrno>
#include <cstdint>

namespace {

// Refuses what no message of ours comes near: a broken peer must not make the reader allocate without end.
constexpr uint32_t kLargestMessage = 1 << 20;

bool WriteAll(int fd, const void* data, size_t size)
{
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        // MSG_NOSIGNAL: a peer that has gone is an answer, not a reason to end the process.
        const ssize_t written = send(fd, bytes, size, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool ReadAll(int fd, void* data, size_t size)
{
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t got = recv(fd, bytes, size, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        bytes += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}

}  // namespace

bool WriteMessage(int fd, GVariant* message)
{
    g_autoptr(GVariant) owned = g_variant_ref_sink(message);
    const uint32_t size = static_cast<uint32_t>(g_variant_get_size(owned));
    return WriteAll(fd, &size, sizeof size) && WriteAll(fd, g_variant_get_data(owned), size);
}

GVariant* ReadMessage(int fd, const char* type)
{
    uint32_t size = 0;
    if (!ReadAll(fd, &size, sizeof size) || size > kLargestMessage) return nullptr;
    void* data = g_malloc(size);
    if (!ReadAll(fd, data, size)) {
        g_free(data);
        return nullptr;
    }
    g_autoptr(GBytes) bytes = g_bytes_new_take(data, size);
    return g_variant_ref_sink(g_variant_new_from_bytes(G_VARIANT_TYPE(type), bytes, FALSE));
}

/*
 * Decodes the bundled PNG resources in one pass and hands the results out by content. The list is
 * built once and its order and bytes stay fixed, so Share searches it without the lock; the mutex
 * and condition variable cover each picture's surface and decoded flag. A caller whose picture is
 * not decoded yet blocks until DecodeAll reaches it, so a listed picture that is never decoded
 * would keep it waiting.
 */
#include "platform/linux/prepared_pictures.h"

#include <gio/gio.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/linux/png_decoding.h"

namespace {

// Where the resource bundle keeps the PNG resources, one per id.
constexpr char kPngFolder[] = "/orvel/PNG/";

struct Picture {
    unsigned id;
    GBytesPtr png;
    CairoSurfacePtr surface{};
    bool decoded = false;
};

std::string_view BytesOf(GBytes* bytes)
{
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    return {data, size};
}

// The launcher cannot show itself before its frame, the largest picture; the rest follow in id order, the
// launcher's buttons before the game window's.
std::vector<Picture> PngResources()
{
    std::vector<Picture> pictures;
    std::unique_ptr<char*, FreeWith<g_strfreev>> names(
        g_resources_enumerate_children(kPngFolder, G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr));
    // names is null when the folder cannot be enumerated; the list then stays empty.
    for (char** name = names.get(); name && *name; ++name) {
        GBytesPtr bytes(g_resources_lookup_data((std::string(kPngFolder) + *name).c_str(),
                                                G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr));
        if (bytes) pictures.push_back({static_cast<unsigned>(std::strtoul(*name, nullptr, 10)), std::move(bytes)});
    }
    std::sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) { return a.id < b.id; });
    const auto largest = std::max_element(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) {
        return g_bytes_get_size(a.png.get()) < g_bytes_get_size(b.png.get());
    });
    // Moves the largest to the front and shifts those before it back by one: sizes 10, 40, 20
    // become 40, 10, 20.
    if (largest != pictures.end()) std::rotate(pictures.begin(), largest, largest + 1);
    return pictures;
}

class Preparation {
public:
    Preparation() : m_pictures(PngResources()) {}

    void DecodeAll()
    {
        for (Picture& picture : m_pictures) {
            // Decoded before the lock is taken, so Share can hand out finished pictures meanwhile.
            CairoSurfacePtr surface = DecodePng(BytesOf(picture.png.get()));
            const std::lock_guard lock(m_mutex);
            picture.surface = std::move(surface);
            // Set even when the surface is null, or a caller waiting for an undecodable picture
            // would never wake.
            picture.decoded = true;
            m_decoded.notify_all();
        }
    }

    CairoSurfacePtr Share(std::string_view png)
    {
        const auto same = std::find_if(m_pictures.begin(), m_pictures.end(),
                                       [&](const Picture& picture) { return BytesOf(picture.png.get()) == png; });
        if (same == m_pictures.end()) return nullptr;
        std::unique_lock lock(m_mutex);
        m_decoded.wait(lock, [&] { return same->decoded; });
        // The list keeps its own reference, so the caller may release the returned one at any
        // time.
        return same->surface ? CairoSurfacePtr(cairo_surface_reference(same->surface.get())) : nullptr;
    }

private:
    std::vector<Picture> m_pictures;  // fixed once listed; only decoded and surface change
    std::mutex m_mutex;
    std::condition_variable m_decoded;
};

std::unique_ptr<Preparation>& ThePreparation()
{
    static std::unique_ptr<Preparation> preparation;
    return preparation;
}

}  // namespace

void ListPicturesToPrepare()
{
    if (!ThePreparation()) ThePreparation() = std::make_unique<Preparation>();
}

void DecodeListedPictures()
{
    if (ThePreparation()) ThePreparation()->DecodeAll();
}

CairoSurfacePtr PreparedPicture(std::string_view png)
{
    return ThePreparation() ? ThePreparation()->Share(png) : nullptr;
}

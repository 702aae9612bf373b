#include "platform/linux/picture_tiles.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "platform/linux/cairo_surface.h"

namespace {

// No picture digests to this value, so it stands for a tile whose pixels are not known.
constexpr uint64_t kUnknown = 0;

uint64_t Mix(uint64_t digest, uint64_t word)
{
    digest = (digest ^ word) * 0x9E3779B97F4A7C15ull;
    return (digest << 27) | (digest >> 37);
}

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// A tile's digest as its rows come in: four lanes over alternate words, so that the processor works on them side by
// side.
class TileDigest {
public:
    void Add(const unsigned char* pixels, int bytes)
    {
        uint64_t a = lanes_[0], b = lanes_[1], c = lanes_[2], d = lanes_[3];
        int i = 0;
        for (; i + 32 <= bytes; i += 32) {
            uint64_t words[4];
            std::memcpy(words, pixels + i, 32);
            a = Mix(a, words[0]);
            b = Mix(b, words[1]);
            c = Mix(c, words[2]);
            d = Mix(d, words[3]);
        }
        for (; i < bytes; i += 4) {
            uint32_t word;
            std::memcpy(&word, pixels + i, 4);
            a = Mix(a, word);
        }
        lanes_ = {a, b, c, d};
    }
    uint64_t Value() const
    {
        uint64_t digest = Mix(Mix(Mix(lanes_[0], lanes_[1]), lanes_[2]), lanes_[3]);
        digest ^= digest >> 29;
        return digest == kUnknown ? 1 : digest;
    }

private:
    std::array<uint64_t, 4> lanes_{0x6A09E667F3BCC908ull, 0xBB67AE8584CAA73Bull, 0x3C6EF372FE94F82Bull,
                                   0xA54FF53A5F1D36F1ull};
};

}  // namespace

void PictureTiles::Reset(int width, int height)
{
    width_ = width;
    height_ = height;
    shownBefore_ = false;
    columns_ = CeilDiv(width, kSize);
    digests_.assign(static_cast<size_t>(columns_) * CeilDiv(height, kSize), kUnknown);
}

// The tile lies wholly inside the area, and the source holds all its pixels.
bool PictureTiles::Covers(const Pixels& source, const cairo_rectangle_int_t& area, int column, int row) const
{
    const int left = column * kSize, top = row * kSize;
    const int right = std::min(left + kSize, width_), bottom = std::min(top + kSize, height_);
    const bool inArea =
        left >= area.x && top >= area.y && right <= area.x + area.width && bottom <= area.y + area.height;
    return inArea && left + source.origin.x >= 0 && top + source.origin.y >= 0 &&
           right + source.origin.x <= cairo_image_surface_get_width(source.surface) &&
           bottom + source.origin.y <= cairo_image_surface_get_height(source.surface);
}

// The digests of one row of tiles, from first to last column; kUnknown for a tile the source does not hold whole.
// The pixels are read row by row, as they lie in memory.
std::vector<uint64_t> PictureTiles::Digests(const Pixels& source, const cairo_rectangle_int_t& area, int row, int first,
                                            int last) const
{
    std::vector<TileDigest> tiles(last - first);
    std::vector<bool> covered(last - first);
    for (int column = first; column < last; ++column) covered[column - first] = Covers(source, area, column, row);
    const int stride = cairo_image_surface_get_stride(source.surface);
    const unsigned char* data = cairo_image_surface_get_data(source.surface);
    for (int y = row * kSize; y < std::min((row + 1) * kSize, height_); ++y) {
        const unsigned char* line = data + (y + source.origin.y) * stride + source.origin.x * 4;
        for (int column = first; column < last; ++column) {
            if (!covered[column - first]) continue;
            const int left = column * kSize, right = std::min(left + kSize, width_);
            tiles[column - first].Add(line + left * 4, (right - left) * 4);
        }
    }
    std::vector<uint64_t> digests(last - first, kUnknown);
    for (int column = first; column < last; ++column) {
        if (covered[column - first]) digests[column - first] = tiles[column - first].Value();
    }
    return digests;
}

cairo_rectangle_int_t PictureTiles::Changed(const LayeredSource& layered, const cairo_rectangle_int_t& area, int width,
                                            int height)
{
    if (width != width_ || height != height_) Reset(width, height);
    // The first picture is sent whole without digests: a window composed as a whole only once, as the launcher is at
    // start, never pays for them.
    if (!std::exchange(shownBefore_, true)) return area;
    const Pixels pixels{CairoOf(layered.surface), layered.origin};
    if (layered.opacity < 1 || !pixels.surface ||
        cairo_image_surface_get_format(pixels.surface) != CAIRO_FORMAT_ARGB32) {
        // Only the source's own pixels are digested: other pictures are always sent, and forgotten.
        std::fill(digests_.begin(), digests_.end(), kUnknown);
        return area;
    }
    cairo_surface_flush(pixels.surface);
    int left = width, top = height, right = 0, bottom = 0;
    const int firstColumn = std::max(area.x, 0) / kSize, firstRow = std::max(area.y, 0) / kSize;
    const int lastColumn = std::min(CeilDiv(area.x + area.width, kSize), columns_);
    const int lastRow = std::min(CeilDiv(area.y + area.height, kSize), CeilDiv(height_, kSize));
    for (int row = firstRow; row < lastRow; ++row) {
        const std::vector<uint64_t> now = Digests(pixels, area, row, firstColumn, lastColumn);
        for (int column = firstColumn; column < lastColumn; ++column) {
            uint64_t& kept = digests_[static_cast<size_t>(row) * columns_ + column];
            const uint64_t digest = now[column - firstColumn];
            if (digest != kUnknown && digest == kept) continue;
            kept = digest;
            left = std::min(left, column * kSize);
            top = std::min(top, row * kSize);
            right = std::max(right, (column + 1) * kSize);
            bottom = std::max(bottom, (row + 1) * kSize);
        }
    }
    if (right <= left) return {area.x, area.y, 0, 0};
    // Tiles the area covers in part changed only inside it.
    const int x = std::max(left, area.x), y = std::max(top, area.y);
    return {x, y, std::min(right, area.x + area.width) - x, std::min(bottom, area.y + area.height) - y};
}

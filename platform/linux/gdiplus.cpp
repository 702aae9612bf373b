// GDI+ on Cairo and Pango.
#include "platform/gdiplus.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/emulator/driver.h"
#include "platform/linux/cairo_surface.h"
#include "platform/linux/fonts.h"
#include "platform/linux/owned.h"
#include "platform/linux/png_decoding.h"
#include "platform/linux/prepared_pictures.h"
#include "platform/linux/utf.h"

struct Gdiplus::ImageData {
    CairoSurfacePtr surface;
};

// The context a Graphics draws through; its surface is looked up at every drawing call, because a window's
// surface is made anew when the window changes size.
struct Gdiplus::GraphicsTarget {
    HDC hdc = nullptr;
    double dx = 0, dy = 0;  // the translation of every drawing
};

namespace Gdiplus {

namespace {

int g_startups = 0;

// What the stream holds from its current position on: read in place when the stream is over a memory block (a
// copy of a large picture, freed, would stay with the process's heap), copied from any other stream.
std::string_view RestOf(IStream* stream, std::string& copy)
{
    // The result points into the stream's own memory or into copy, so both must outlive it. In the
    // first case the stream's position stays where it was; in the second the stream is read to its
    // end.
    ULARGE_INTEGER position{};
    HGLOBAL memory = nullptr;
    if (SUCCEEDED(GetHGlobalFromStream(stream, &memory)) &&
        SUCCEEDED(stream->Seek({}, STREAM_SEEK_CUR, &position))) {
        const SIZE_T size = GlobalSize(memory);
        // Guards the unsigned subtraction below, which would wrap round for a position past the
        // end. With a block of 1000 bytes and a position of 100, the view covers the last 900.
        if (position.QuadPart >= size) return {};
        // A fixed block's handle is its address.
        return {static_cast<const char*>(memory) + position.QuadPart, size - position.QuadPart};
    }
    char chunk[64 * 1024];
    ULONG read = 0;
    // A chunk that is not full marks the end: 150 KB arrive as 64, 64 and 22. read is cleared each
    // time, so a Read that fails without setting it adds nothing and ends the loop.
    do {
        read = 0;
        stream->Read(chunk, sizeof(chunk), &read);
        copy.append(chunk, read);
    } while (read == sizeof(chunk));
    return copy;
}

bool FamilyInstalled(const std::string& name)
{
    InstallFontAliases();
    PangoFontFamily** families = nullptr;
    int count = 0;
    pango_font_map_list_families(pango_cairo_font_map_get_default(), &families, &count);
    // Only the array is the caller's to free; the families in it belong to the font map.
    const std::unique_ptr<PangoFontFamily*, FreeWith<g_free>> owned(families);
    return std::any_of(families, families + count, [&](PangoFontFamily* family) {
        // The comparison ignores case for ASCII letters only; other characters must match byte for
        // byte.
        return g_ascii_strcasecmp(pango_font_family_get_name(family), name.c_str()) == 0;
    });
}

// A context on the graphics' target, with its translation.
CairoContextPtr ContextOn(const Gdiplus::GraphicsTarget& target)
{
    CairoContextPtr cr(cairo_create(CairoOf(core::DrawingTarget(target.hdc))));
    cairo_translate(cr.get(), target.dx, target.dy);
    return cr;
}

void SetSourceArgb(cairo_t* cr, ARGB argb)
{
    // ARGB has alpha in the top byte and red above blue, the reverse of a COLORREF: 0x80FF0000 is
    // red at about half opacity.
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                          (argb >> 24) / 255.0);
}

PangoAlignment PangoAlignmentOf(StringAlignment a)
{
    return a == StringAlignmentCenter ? PANGO_ALIGN_CENTER
           : a == StringAlignmentFar  ? PANGO_ALIGN_RIGHT
                                      : PANGO_ALIGN_LEFT;
}

}  // namespace

Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput*)
{
    if (!token || !input || input->GdiplusVersion != 1) return InvalidParameter;
    *token = static_cast<std::uintptr_t>(++g_startups);
    return Ok;
}

void GdiplusShutdown(ULONG_PTR) { --g_startups; }

Image::Image(IStream* stream, BOOL) : m_status(InvalidParameter), m_pStream(stream)
{
    // The status tells how far loading got: InvalidParameter without a stream, UnknownImageFormat
    // when no picture could be made of its bytes, Ok once m_data is set. The reference taken on
    // the stream is held until the destructor, whatever the outcome.
    if (!stream) return;
    stream->AddRef();
    m_status = UnknownImageFormat;
    // The executable's own pictures were decoded on another thread while the program started.
    std::string copy;
    const std::string_view png = RestOf(stream, copy);
    // png may point into the stream's memory or into copy; both are still alive here, and later
    // drawing uses only the surface.
    CairoSurfacePtr surface = PreparedPicture(png);
    if (!surface) surface = DecodePng(png);
    if (!surface) return;
    m_data = std::make_unique<ImageData>(ImageData{std::move(surface)});
    m_status = Ok;
}

Image::~Image()
{
    if (m_pStream) m_pStream->Release();
}

UINT Image::GetWidth() { return m_data ? cairo_image_surface_get_width(m_data->surface.get()) : 0; }
UINT Image::GetHeight() { return m_data ? cairo_image_surface_get_height(m_data->surface.get()) : 0; }

FontFamily::FontFamily(LPCWSTR name) : m_name(ToUtf8(name))
{
    // The name is kept even when it is not installed. The status carries the failure on: a Font
    // made from this family is invalid, and DrawString refuses such a font.
    if (!FamilyInstalled(m_name)) m_status = GenericError;
}

const FontFamily* FontFamily::GenericSansSerif()
{
    // Built without the installed-family check, because "Sans" is a generic name that fontconfig
    // resolves to a real font. The object is shared and lasts as long as the process, so callers
    // must not delete it.
    static FontFamily sans = [] {
        FontFamily f;
        f.m_name = "Sans";
        return f;
    }();
    return &sans;
}

Font::Font(const FontFamily* family, float size, int style, Unit unit)
    : m_family(family ? family->Name() : ""), m_size(size), m_style(style), m_unit(unit)
{
    if (!family || family->GetLastStatus() != Ok || size <= 0) m_status = InvalidParameter;
}

Graphics::Graphics(HDC hdc) : m_status(InvalidParameter)
{
    // The surface is looked up here only to reject a context that has nothing to draw on; just the
    // HDC is kept.
    if (!hdc || !core::DrawingTarget(hdc)) return;
    m_target = std::make_unique<GraphicsTarget>();
    m_target->hdc = hdc;
    m_status = Ok;
}

Graphics::~Graphics() = default;

Status Graphics::TranslateTransform(float dx, float dy)
{
    if (!m_target) return InvalidParameter;
    // Translations add up: (10, 0) followed by (5, 5) moves later drawings by (15, 5).
    m_target->dx += dx;
    m_target->dy += dy;
    return Ok;
}

Status Graphics::DrawImage(Image* image, const RectF& rect)
{
    // The target is checked again because it may have gone since the constructor looked.
    if (!m_target || !core::DrawingTarget(m_target->hdc) || !image || !image->Data()) return InvalidParameter;
    const double width = image->GetWidth(), height = image->GetHeight();
    // An empty rectangle is a success with nothing to draw. It must return before the scaling,
    // since a factor of 0 would put the Cairo context into an error state.
    if (rect.Width <= 0 || rect.Height <= 0) return Ok;
    const CairoContextPtr cr = ContextOn(*m_target);
    cairo_translate(cr.get(), rect.X, rect.Y);
    // Fits the whole picture to the rectangle without keeping its proportions: 200 by 100 drawn
    // into 50 by 50 is scaled by 0.25 across and 0.5 down.
    cairo_scale(cr.get(), rect.Width / width, rect.Height / height);
    cairo_set_source_surface(cr.get(), image->Data()->surface.get(), 0, 0);
    cairo_paint(cr.get());
    return Ok;
}

Status Graphics::DrawImage(Image* image, int x, int y, int width, int height)
{
    return DrawImage(image, RectF(float(x), float(y), float(width), float(height)));
}

Status Graphics::DrawString(LPCWSTR text, int length, const Font* font, const RectF& layout, const StringFormat* format,
                            const Brush* brush)
{
    if (!m_target || !core::DrawingTarget(m_target->hdc) || !text || !font || !brush || font->GetLastStatus() != Ok) {
        return InvalidParameter;
    }
    InstallFontAliases();
    const CairoContextPtr context = ContextOn(*m_target);
    cairo_t* cr = context.get();
    const GObjectPtr<PangoLayout> owned(pango_cairo_create_layout(cr));
    PangoLayout* pango = owned.get();
    // Sizes in points are measured at the 96 dots per inch the client's pixel geometry assumes.
    pango_cairo_context_set_resolution(pango_layout_get_context(pango), 96);
    const PangoFontDescriptionPtr description(pango_font_description_new());
    pango_font_description_set_family(description.get(), font->Family().c_str());
    // Pixel sizes become points, which Pango turns back into pixels at the resolution set above:
    // 16 pixels are 12 points, and 12 * 96 / 72 is 16 again. A size in any unit but UnitPixel is
    // taken as points.
    const double points = font->GetUnit() == UnitPixel ? font->Size() * 72.0 / 96.0 : font->Size();
    pango_font_description_set_size(description.get(), static_cast<gint>(points * PANGO_SCALE));
    pango_font_description_set_weight(description.get(),
                                      (font->Style() & FontStyleBold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(pango, description.get());
    const std::string utf8 = ToUtf8(text, length);
    pango_layout_set_text(pango, utf8.c_str(), -1);
    // The width is both where lines wrap and the space in which the alignment places each line.
    pango_layout_set_width(pango, static_cast<int>(layout.Width * PANGO_SCALE));
    pango_layout_set_alignment(pango, format ? PangoAlignmentOf(format->GetAlignment()) : PANGO_ALIGN_LEFT);
    int textWidth = 0, textHeight = 0;
    pango_layout_get_pixel_size(pango, &textWidth, &textHeight);
    double y = layout.Y;
    // The text's height is known only after layout, so vertical placement is worked out here: text
    // 16 high in a box of 40 starts 12 below the top. Text taller than the box gets a negative
    // offset, and the clip below trims it at both ends.
    if (format && format->GetLineAlignment() == StringAlignmentCenter) y += (layout.Height - textHeight) / 2.0;
    if (format && format->GetLineAlignment() == StringAlignmentFar) y += layout.Height - textHeight;
    cairo_save(cr);
    cairo_rectangle(cr, layout.X, layout.Y, layout.Width, layout.Height);
    cairo_clip(cr);
    SetSourceArgb(cr, brush->GetArgb());
    cairo_move_to(cr, layout.X, y);
    pango_cairo_show_layout(cr, pango);
    cairo_restore(cr);
    return Ok;
}

}  // namespace Gdiplus

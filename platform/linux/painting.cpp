/*
 * Draws rectangles, frames, text and icons, each call through a short-lived Cairo context of its
 * own, so no clip, colour or transform carries over to the next. Fonts pass from NewFont to the
 * text functions as Pango descriptions, with GDI heights already turned into absolute pixel sizes.
 * PaintText and TextSize build their layouts with the same helper, so that text is measured as it
 * is drawn.
 */
#include "platform/linux/painting.h"

#include <gdk/gdk.h>
#include <pango/pangocairo.h>

#include <cstdlib>
#include <string>

#include "platform/linux/cairo_surface.h"
#include "platform/linux/fonts.h"
#include "platform/linux/icon_object.h"
#include "platform/linux/owned.h"
#include "platform/linux/utf.h"
#include "platform/ours/text.h"

namespace {

void SetSourceColour(cairo_t* cr, COLORREF colour)
{
    // A COLORREF keeps red in its lowest byte and has no alpha: 0x00FF8000 gives red 0, green
    // 128/255 and blue 1, fully opaque.
    cairo_set_source_rgb(cr, (colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, ((colour >> 16) & 0xFF) / 255.0);
}

CairoContextPtr ContextOn(Surface& target) { return CairoContextPtr(cairo_create(CairoOf(&target))); }

// Pango sizes fonts by their em; GDI's positive heights are the whole cell, ascent plus descent.
PangoFontDescription* DescribeFont(int height, int weight, bool italic, LPCWSTR faceName)
{
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, ToUtf8(faceName).c_str());
    pango_font_description_set_weight(description, static_cast<PangoWeight>(weight > 0 ? weight : FW_NORMAL));
    pango_font_description_set_style(description, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // A negative height is the em itself, so -12 gives 12 pixels; zero falls back to the same 12.
    const int pixels = height == 0 ? 12 : std::abs(height);
    pango_font_description_set_absolute_size(description, pixels * PANGO_SCALE);
    if (height > 0) {
        InstallFontAliases();
        GObjectPtr<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
        PangoFontMetricsPtr metrics(pango_context_get_metrics(context.get(), description, nullptr));
        const int cell = pango_font_metrics_get_ascent(metrics.get()) + pango_font_metrics_get_descent(metrics.get());
        if (cell > 0) {
            // The cell is measured, in Pango units, with the em set to the full height, then the
            // em shrinks in proportion. For height 20 with a measured cell of 25 pixels, 20 * 20 /
            // 25 gives an em of 16, whose cell is about 20. The product is taken in double because
            // it can overflow an int.
            pango_font_description_set_absolute_size(description,
                                                     double(pixels) * pixels * PANGO_SCALE * PANGO_SCALE / cell);
        }
    }
    return description;
}

// The font a context draws text with when none has been selected: the dialog font.
const PangoFontDescription* DefaultGuiFont()
{
    static const PangoFontDescriptionPtr font(DescribeFont(-12, FW_NORMAL, false, TEXT("Sans")));
    return font.get();
}

GObjectPtr<PangoLayout> LayoutFor(cairo_t* cr, WStringView text, const FontFace* font)
{
    InstallFontAliases();
    GObjectPtr<PangoLayout> layout(pango_cairo_create_layout(cr));
    // Resolution scales only sizes given in points; the absolute sizes DescribeFont sets stay as
    // they are.
    pango_cairo_context_set_resolution(pango_layout_get_context(layout.get()), 96);
    // The cast holds only for fonts made by NewFont; a null font means the default one.
    pango_layout_set_font_description(layout.get(),
                                      font ? static_cast<const DescribedFont*>(font)->Description() : DefaultGuiFont());
    const std::string utf8 = ToUtf8(text.data(), static_cast<int>(text.size()));
    pango_layout_set_text(layout.get(), utf8.c_str(), -1);
    return layout;
}

}  // namespace

std::unique_ptr<Surface> NewImageSurface(int width, int height)
{
    return std::make_unique<CairoSurface>(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

void PaintRect(Surface& target, const RECT& rect, COLORREF colour)
{
    const CairoContextPtr cr = ContextOn(target);
    SetSourceColour(cr.get(), colour);
    cairo_rectangle(cr.get(), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    cairo_fill(cr.get());
}

void PaintFrame(Surface& target, const RECT& rect, COLORREF colour)
{
    const CairoContextPtr cr = ContextOn(target);
    SetSourceColour(cr.get(), colour);
    // The rectangle less its inside, so that the frame covers whole pixels.
    cairo_set_fill_rule(cr.get(), CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr.get(), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    // Under the even-odd rule the inner rectangle cancels the outer: a 10 x 6 frame fills 60 - 32
    // = 28 pixels, a border one pixel wide.
    cairo_rectangle(cr.get(), rect.left + 1, rect.top + 1, rect.right - rect.left - 2, rect.bottom - rect.top - 2);
    cairo_fill(cr.get());
}

std::unique_ptr<FontFace> NewFont(const LOGFONTW& d)
{
    return std::make_unique<DescribedFont>(DescribeFont(d.lfHeight, d.lfWeight, d.lfItalic, d.lfFaceName));
}

SIZE PaintText(Surface& target, const TextRun& run)
{
    const CairoContextPtr context = ContextOn(target);
    cairo_t* cr = context.get();
    const GObjectPtr<PangoLayout> layout = LayoutFor(cr, run.text, run.font);
    const RECT& box = run.box;
    if (run.wrap) {
        // Chinese text has no spaces: a line may break between any two characters, as on Windows.
        pango_layout_set_width(layout.get(), (box.right - box.left) * PANGO_SCALE);
        // Lines break between words where they can, and inside a word only when it does not fit a
        // line by itself.
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    // Measured after the wrap width is set, so that the height counts the wrapped lines.
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    // Set before the background and the text, so that both are cut at the box; the returned size
    // is still that of the whole text.
    if (run.clip) {
        cairo_rectangle(cr, box.left, box.top, box.right - box.left, box.bottom - box.top);
        cairo_clip(cr);
    }
    if (run.opaque) {
        SetSourceColour(cr, run.backColour);
        // The background covers the measured text, not the box.
        cairo_rectangle(cr, box.left, box.top, width, height);
        cairo_fill(cr);
    }
    SetSourceColour(cr, run.colour);
    cairo_move_to(cr, box.left, box.top);
    pango_cairo_show_layout(cr, layout.get());
    return {width, height};
}

SIZE TextSize(Surface& target, WStringView text, const FontFace* font)
{
    // The target's font options (hinting) decide the size as they decide the drawing.
    const CairoContextPtr cr = ContextOn(target);
    // No width is set here, so only breaks in the text itself start new lines; PaintText with wrap
    // may give a narrower, taller size.
    const GObjectPtr<PangoLayout> layout = LayoutFor(cr.get(), text, font);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    return {width, height};
}

void PaintIcon(Surface& target, POINT at, int size, HICON icon)
{
    const CairoContextPtr cr = ContextOn(target);
    // Moved before scaling, so that the position stays in target pixels. A 32 x 32 icon drawn at
    // size 16 is then scaled by 0.5; width and height scale separately, so an oblong icon is
    // stretched to a square.
    cairo_translate(cr.get(), at.x, at.y);
    cairo_scale(cr.get(), double(size) / gdk_pixbuf_get_width(icon->pixbuf),
                double(size) / gdk_pixbuf_get_height(icon->pixbuf));
    gdk_cairo_set_source_pixbuf(cr.get(), icon->pixbuf, 0, 0);
    cairo_paint(cr.get());
}

// Owning pointers for GLib, GObject, Cairo and Pango references: each gives its reference back when it goes.
#pragma once

#include <cairo.h>
#include <glib-object.h>
#include <pango/pango.h>

#include <memory>

// Frees with the library's own function for the type.
template <auto free>
struct FreeWith {
    template <typename T>
    void operator()(T* object) const
    {
        free(object);
    }
};

// A reference to a GObject of any class: GObjectPtr<PangoLayout>, GObjectPtr<GdkPixbuf>.
template <typename T>
using GObjectPtr = std::unique_ptr<T, FreeWith<g_object_unref>>;

using GCharPtr = std::unique_ptr<gchar, FreeWith<g_free>>;
using GBytesPtr = std::unique_ptr<GBytes, FreeWith<g_bytes_unref>>;
using GVariantPtr = std::unique_ptr<GVariant, FreeWith<g_variant_unref>>;
using GErrorPtr = std::unique_ptr<GError, FreeWith<g_error_free>>;
using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, FreeWith<cairo_surface_destroy>>;
using CairoContextPtr = std::unique_ptr<cairo_t, FreeWith<cairo_destroy>>;
using CairoRegionPtr = std::unique_ptr<cairo_region_t, FreeWith<cairo_region_destroy>>;
using PangoFontDescriptionPtr = std::unique_ptr<PangoFontDescription, FreeWith<pango_font_description_free>>;
using PangoFontMetricsPtr = std::unique_ptr<PangoFontMetrics, FreeWith<pango_font_metrics_unref>>;

/*
 * Loads an SVG with librsvg, draws it on a cairo surface of the same size and passes the pixels to
 * the PNG writer. The library objects sit in unique_ptrs with their own release calls, so an early
 * return with an error message still frees them.
 */
#include "SvgRenderer.h"

#include "PngWriter.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

namespace pictures {
namespace {

struct GObjectRelease {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

using Handle = std::unique_ptr<RsvgHandle, GObjectRelease>;
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using Context = std::unique_ptr<cairo_t, ContextRelease>;

// Takes over the error: its text is copied before g_clear_error frees it.
std::string takeMessage(GError* error) {
    std::string message = error ? error->message : "unknown error";
    g_clear_error(&error);
    return message;
}

}  // namespace

std::string renderSvgToPng(const std::filesystem::path& svg, const std::filesystem::path& png) {
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_file(svg.c_str(), &error));
    if (!handle) return takeMessage(error);

    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height))
        return "the <svg> element needs a width and a height in pixels";

    // Rounded up to keep a partial last pixel: a width of 10.2 gets 11 pixels, while the viewport
    // stays at 10.2 so the drawing is not stretched.
    const auto pixelsWide = static_cast<int>(std::ceil(width));
    const auto pixelsHigh = static_cast<int>(std::ceil(height));
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsWide, pixelsHigh));
    Context context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) return takeMessage(error);

    // If the directory cannot be made, opening the PNG fails and writePng reports that instead.
    std::error_code ignored;
    std::filesystem::create_directories(png.parent_path(), ignored);
    // Cairo wants pending drawing finished before the pixels are read directly.
    cairo_surface_flush(surface.get());
    const RgbaPicture picture = fromPremultipliedArgb(cairo_image_surface_get_data(surface.get()), pixelsWide,
                                                      pixelsHigh, cairo_image_surface_get_stride(surface.get()));
    return writePng(picture, packEncoding(), png);
}

}  // namespace pictures

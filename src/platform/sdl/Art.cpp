// Rasterising a picture: drawn through the cairo painter into an image surface, whose
// premultiplied pixels are read back with straight alpha.
#include "platform/sdl/Art.h"

#include <cairo.h>

#include <algorithm>
#include <cstddef>

#include "platform/sdl/CairoPainter.h"

namespace platform::sdl {

Raster DrawArt(std::string_view name, int w, int h, Color color, int variant,
               const ArtStyle& style) {
  Raster out;
  if (w <= 0 || h <= 0) return out;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  CairoPainter painter(cr);
  art::DrawPicture(painter, name, w, h, color, variant, style);
  cairo_destroy(cr);
  cairo_surface_flush(surface);

  // Cairo keeps premultiplied alpha; the renderer blends straight alpha.
  out.width = w;
  out.height = h;
  out.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    uint32_t* dst = out.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      const uint32_t a = p >> 24;
      if (a == 0) {
        dst[x] = 0;
      } else if (a == 255) {
        dst[x] = p;
      } else {
        auto un = [a](uint32_t v) { return std::min<uint32_t>(255, (v * 255 + a / 2) / a); };
        dst[x] = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
      }
    }
  }
  cairo_surface_destroy(surface);
  return out;
}

}  // namespace platform::sdl

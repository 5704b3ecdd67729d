// The cairo painter keeps the path being built across a line of text, as a canvas does:
// cairo draws text at its current point, so the painter sets the path aside meanwhile.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/sdl/CairoPainter.h"

namespace {

uint32_t AlphaAt(cairo_surface_t* surface, int x, int y) {
  cairo_surface_flush(surface);
  const unsigned char* row =
      cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  return reinterpret_cast<const uint32_t*>(row)[x] >> 24;
}

TEST(CairoPainterTest, TextLeavesThePathBeingBuiltAsItWas) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 50);
  cairo_t* cr = cairo_create(surface);
  platform::sdl::CairoPainter p(cr);
  p.SetColour({0, 0, 0, 1});
  // A line begun on the left, text on its baseline to the right, then the line is ended.
  p.MoveTo(5, 30);
  p.SetFont("DejaVu Sans", true, 24);
  const platform::TextBox box = p.MeasureText("8");
  p.FillText("8", 60 - box.x, 30);
  p.LineTo(25, 30);
  p.SetLineWidth(4);
  p.Stroke();
  EXPECT_GT(box.width, 0);
  EXPECT_LT(box.y, 0) << "the ink lies above the baseline";
  EXPECT_EQ(AlphaAt(surface, 15, 30), 255u) << "the line starts where it was begun";
  EXPECT_EQ(AlphaAt(surface, 40, 30), 0u) << "nothing joins the line to the text";
  // Across the middle of the eight, where it has ink.
  bool ink = false;
  for (int x = 60; x < 60 + static_cast<int>(box.width); ++x)
    ink = ink || AlphaAt(surface, x, 30 + static_cast<int>(box.y / 2)) > 128;
  EXPECT_TRUE(ink) << "the text was drawn";
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

}  // namespace

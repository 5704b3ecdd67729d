// Pictures kept as offscreen canvases by what they show and their pixel size, and the
// canvas calls that put them, lines of text (kept as pictures too) and rectangles on the
// page's canvas or its layer.
#include "platform/web/WebCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/render/KeptPictures.h"
#include "platform/render/TextShadow.h"
#include "platform/web/PageBridge.h"
#include "platform/web/WebPainter.h"

namespace platform::web {

namespace {

constexpr int kMaxSide = 4096;
// Where DejaVu Sans puts its baseline below the middle of its line, in font sizes: the line
// is 1.164 sizes tall, 0.928 of them above the baseline. Text is centred on its line as the
// window's text is.
constexpr double kBaselineBelowMiddle = 0.928 - 1.164 / 2;

using render::ColourByte;

}  // namespace

WebCanvas::~WebCanvas() { ForgetPictures(); }

void WebCanvas::ForgetPictures() {
  for (auto& [key, picture] : pictures_) ludo_picture_free(picture.id);
  pictures_.clear();
  layerKept_ = false;
}

void WebCanvas::SetStyle(const art::ArtStyle& style) {
  style_ = style;
  ForgetPictures();
}

void WebCanvas::BeginFrame(int width, int height) {
  ++frame_;
  if (std::max(width, 1) != width_ || std::max(height, 1) != height_) layerKept_ = false;
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  ludo_screen_begin();
  render::ForgetUnused(pictures_, frame_, [](Picture& p) { ludo_picture_free(p.id); });
}

void WebCanvas::DrawPicture(std::string_view name, render::PixelRect at, Color color,
                            render::PictureLook look) {
  if (at.w <= 0 || at.h <= 0 || at.w > kMaxSide || at.h > kMaxSide || color.a <= 0) return;
  Picture& picture = pictures_[render::PictureKey(name, at, color, look.variant)];
  if (picture.id == 0) {
    picture.id = ludo_picture_begin(at.w, at.h);
    WebPainter painter;
    art::DrawPicture(painter, name, at.w, at.h, {color.r, color.g, color.b, 1}, look.variant,
                     style_);
  }
  picture.lastUsed = frame_;
  // A pulse scales the picture made for the rectangle: a new one each frame would cost far
  // more than it shows.
  ludo_screen_picture(picture.id, at.x, at.y, at.w, at.h, look.scale, ColourByte(color.a) / 255.0,
                      look.angle);
}

void WebCanvas::DrawText(std::string_view text, Vec2 centre, float heightPx, Color color,
                         float scale) {
  if (text.empty() || color.a <= 0) return;
  const int size = std::clamp(static_cast<int>(std::lround(heightPx)), 4, 512);
  // Kept with the pictures, under its text, font size and colour.
  Picture& picture =
      pictures_[render::PictureKey("text|" + std::string(text), {0, 0, size, size}, color, 0)];
  if (picture.id == 0) {
    const render::TextShadow shadow = render::TextShadowFor(color, size);
    picture.id =
        ludo_text_picture(text.data(), text.size(), size, kBaselineBelowMiddle * size, color.r,
                          color.g, color.b, shadow.dx, shadow.dy, shadow.shown ? shadow.alpha : 0);
  }
  picture.lastUsed = frame_;
  ludo_screen_text_picture(picture.id, centre.x, centre.y, scale, color.a);
}

void WebCanvas::FillRect(render::PixelRect at, Color color) {
  ludo_screen_fill_rect(at.x, at.y, at.w, at.h, color.r, color.g, color.b, color.a);
}

void WebCanvas::Clip(std::optional<render::PixelRect> clip) {
  if (clip)
    ludo_screen_clip(1, clip->x, clip->y, clip->w, clip->h);
  else
    ludo_screen_clip(0, 0, 0, 0, 0);
}

void WebCanvas::BeginLayer() { ludo_layer_begin(width_, height_); }

void WebCanvas::EndLayer() {
  ludo_layer_end();
  layerKept_ = true;
}

void WebCanvas::ShowLayer() { ludo_layer_show(); }

}  // namespace platform::web

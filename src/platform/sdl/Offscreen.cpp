// The in-memory drawing target and its PNG output.
#include "platform/sdl/Offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace platform::sdl {

// Create chains a surface, a software renderer drawing into it and a canvas over that renderer, or
// yields nothing. Each frame starts with BeginFrame and is drawn through canvas(). PixelAt and
// SavePng then flush the renderer and read the surface directly.
struct OffscreenTarget::Impl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlCanvas> canvas;
  ~Impl() {
    // Reverse order of making: left to its member destructor, the canvas would outlive the
    // renderer it was given.
    canvas.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

OffscreenTarget::OffscreenTarget() : impl_(std::make_unique<Impl>()) {}
// Defaulted here because unique_ptr needs the complete Impl to delete it.
OffscreenTarget::~OffscreenTarget() = default;

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height,
                                                         std::string* error) {
  std::unique_ptr<OffscreenTarget> t(new OffscreenTarget());
  t->impl_->surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (t->impl_->surface) t->impl_->renderer = SDL_CreateSoftwareRenderer(t->impl_->surface);
  // Also true when the surface failed, as the renderer then stayed null; returning frees whatever
  // was made.
  if (!t->impl_->renderer) {
    if (error) *error = std::string("cannot draw off screen: ") + SDL_GetError();
    return nullptr;
  }
  // SDL reads this hint as a texture is created, so it is set before the canvas exists.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  t->impl_->canvas = std::make_unique<SdlCanvas>(t->impl_->renderer);
  return t;
}

int OffscreenTarget::width() const { return impl_->surface->w; }
int OffscreenTarget::height() const { return impl_->surface->h; }
SdlCanvas& OffscreenTarget::canvas() { return *impl_->canvas; }

void OffscreenTarget::BeginFrame() {
  SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
  SDL_RenderClear(impl_->renderer);
  impl_->canvas->BeginFrame();
}

Rgba8 OffscreenTarget::PixelAt(int x, int y) {
  // SDL may still hold batched draws that have not reached the surface.
  SDL_RenderFlush(impl_->renderer);
  SDL_Surface* s = impl_->surface;
  x = std::clamp(x, 0, s->w - 1);
  y = std::clamp(y, 0, s->h - 1);
  // A failed lock gives all zeros, the same as a transparent black pixel.
  if (SDL_LockSurface(s) != 0) return {};
  // The pitch is in bytes and may exceed width * 4, hence the byte pointer.
  const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
  const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
  SDL_UnlockSurface(s);
  Rgba8 out;
  SDL_GetRGBA(p, s->format, &out.r, &out.g, &out.b, &out.a);
  return out;
}

bool OffscreenTarget::SavePng(const std::string& path, std::string* error) {
  SDL_RenderFlush(impl_->renderer);
  IMG_Init(IMG_INIT_PNG);
  if (IMG_SavePNG(impl_->surface, path.c_str()) != 0) {
    if (error) *error = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace platform::sdl

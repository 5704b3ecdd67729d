// Textures for pictures and text, kept by what they show and their pixel size, and the
// SDL calls that put them on the output.
#include "platform/sdl/SdlCanvas.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <unordered_map>

#include "platform/render/KeptPictures.h"
#include "platform/render/TextShadow.h"

namespace platform::sdl {

namespace {

// Draws from two maps of textures, one for pictures and one for lines of text, making a texture
// only when its key is not there yet. Each draw stamps its entry with the current frame number;
// BeginFrame advances that number and then passes both maps through eviction. A picture has its
// colour in its pixels, while text is kept white and tinted at each draw. The textures belong to
// the renderer passed in, so the canvas must go before the renderer does.
constexpr int kMaxSide = 4096;

// A plain handle: copying or erasing an entry does not free its texture, so whoever drops one from
// a map must destroy the texture too.
struct Entry {
  SDL_Texture* texture = nullptr;
  int w = 0;
  int h = 0;
  uint64_t lastUsed = 0;
  bool opaque = false;  // every pixel fully covered: no blending needed at full opacity
};

Uint8 Byte(float v) { return static_cast<Uint8>(render::ColourByte(v)); }

}  // namespace

// Fontconfig answers with its nearest match, so the file may be of another family than the pattern
// names. The fixed path is tried only when fontconfig gives no file.
std::string FindFontFile(const std::string& pattern) {
  std::string found;
  if (FcInit()) {
    if (FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()))) {
      FcConfigSubstitute(nullptr, p, FcMatchPattern);
      FcDefaultSubstitute(p);
      FcResult result = FcResultNoMatch;
      if (FcPattern* match = FcFontMatch(nullptr, p, &result)) {
        FcChar8* file = nullptr;
        // The string belongs to the match, so it has to be copied before the match is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
          found = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
      }
      FcPatternDestroy(p);
    }
  }
  if (found.empty()) {
    const char* known = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::error_code ec;
    if (std::filesystem::exists(known, ec)) found = known;
  }
  return found;
}

struct SdlCanvas::Impl {
  SDL_Renderer* renderer = nullptr;
  ArtStyle style;
  int width = 1;
  int height = 1;
  uint64_t frame = 0;
  bool ttf = false;
  std::string fontPath;
  std::map<int, TTF_Font*> fonts;
  std::unordered_map<std::string, Entry> pictures;
  std::unordered_map<std::string, Entry> texts;

  TTF_Font* Font(int size) {
    if (!ttf || fontPath.empty()) return nullptr;
    auto it = fonts.find(size);
    if (it != fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), size);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // A failed open is kept as null, so the file is not tried again for that size.
    fonts[size] = font;
    return font;
  }

  static void Evict(std::unordered_map<std::string, Entry>& cache, uint64_t frame) {
    render::ForgetUnused(cache, frame, [](Entry& e) { SDL_DestroyTexture(e.texture); });
  }

  static void Clear(std::unordered_map<std::string, Entry>& cache) {
    for (auto& [key, e] : cache) SDL_DestroyTexture(e.texture);
    cache.clear();
  }
};

SdlCanvas::SdlCanvas(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>()) {
  impl_->renderer = renderer;
  impl_->ttf = TTF_Init() == 0;
  impl_->fontPath = FindFontFile("DejaVu Sans:bold");
  // Reads the output size at once, so width() and height() are usable before the first frame.
  BeginFrame();
}

// The textures need the renderer still alive, and the fonts must be closed before TTF_Quit.
SdlCanvas::~SdlCanvas() {
  Impl::Clear(impl_->pictures);
  Impl::Clear(impl_->texts);
  for (auto& [size, font] : impl_->fonts)
    if (font) TTF_CloseFont(font);
  if (impl_->ttf) TTF_Quit();
}

// The style is not given to the picture key, so pictures kept from the old style would be found
// again. Texts do not depend on it and stay.
void SdlCanvas::SetStyle(const ArtStyle& style) {
  impl_->style = style;
  Impl::Clear(impl_->pictures);
}

void SdlCanvas::BeginFrame() {
  Impl& m = *impl_;
  ++m.frame;
  int w = 0, h = 0;
  // If the size cannot be read or is zero, the last good one stays, at first 1 by 1.
  if (SDL_GetRendererOutputSize(m.renderer, &w, &h) == 0 && w > 0 && h > 0) {
    m.width = w;
    m.height = h;
  }
  Impl::Evict(m.pictures, m.frame);
  Impl::Evict(m.texts, m.frame);
}

bool SdlCanvas::hasFont() const { return impl_->ttf && !impl_->fontPath.empty(); }
const std::string& SdlCanvas::fontPath() const { return impl_->fontPath; }
size_t SdlCanvas::cachedTextures() const { return impl_->pictures.size() + impl_->texts.size(); }
int SdlCanvas::width() const { return impl_->width; }
int SdlCanvas::height() const { return impl_->height; }

void SdlCanvas::DrawPicture(std::string_view name, render::PixelRect at, Color color,
                            render::PictureLook look) {
  Impl& m = *impl_;
  // A picture made for the scaled rectangle: the sharpest, and the window can afford it.
  if (look.scale != 1) at = render::Grown(at, look.scale);
  // Checked after the scaling, and before the map is touched, so a refused picture leaves no
  // entry.
  if (at.w <= 0 || at.h <= 0 || at.w > kMaxSide || at.h > kMaxSide || color.a <= 0) return;
  const std::string fullKey = render::PictureKey(name, at, color, look.variant);
  // A missing key gets an empty entry here; its null texture is the sign that the picture must be
  // made.
  Entry& e = m.pictures[fullKey];
  if (!e.texture) {
    // Rasterised with alpha 1: the colour's own alpha is applied at each draw, so a fading picture
    // can still count as opaque here.
    const Raster raster =
        DrawArt(name, at.w, at.h, {color.r, color.g, color.b, 1}, look.variant, m.style);
    e.opaque = std::all_of(raster.pixels.begin(), raster.pixels.end(),
                           [](uint32_t p) { return (p >> 24) == 255; });
    // The same bytes; without an alpha channel an opaque picture is in the format of the
    // software renderer's window image, which copies it row by row instead of pixel by pixel.
    e.texture =
        SDL_CreateTexture(m.renderer, e.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                          SDL_TEXTUREACCESS_STATIC, at.w, at.h);
    if (!e.texture) {
      // Without this the empty entry would stay in the map and be counted by cachedTextures().
      m.pictures.erase(fullKey);
      return;
    }
    // Rows are packed at four bytes a pixel: a picture 100 wide has a pitch of 400.
    SDL_UpdateTexture(e.texture, nullptr, raster.pixels.data(), at.w * 4);
    e.w = at.w;
    e.h = at.h;
  }
  e.lastUsed = m.frame;
  const Uint8 alpha = Byte(color.a);
  SDL_SetTextureAlphaMod(e.texture, alpha);
  // Copying is much cheaper than blending for the software renderer.
  SDL_SetTextureBlendMode(e.texture, e.opaque && alpha == 255 && look.angle == 0
                                         ? SDL_BLENDMODE_NONE
                                         : SDL_BLENDMODE_BLEND);
  const SDL_Rect dst{at.x, at.y, at.w, at.h};
  // The angle is in degrees, clockwise, about the centre of the rectangle.
  if (look.angle != 0)
    SDL_RenderCopyEx(m.renderer, e.texture, nullptr, &dst, look.angle, nullptr, SDL_FLIP_NONE);
  else
    SDL_RenderCopy(m.renderer, e.texture, nullptr, &dst);
}

void SdlCanvas::DrawText(std::string_view text, Vec2 centre, float heightPx, Color color,
                         float scale) {
  Impl& m = *impl_;
  // A line made at the scaled size, as pictures are.
  const int size = std::clamp(static_cast<int>(std::lround(heightPx * scale)), 4, 512);
  // A height of 20 at scale 1.5 gives a key starting "30|". Colour is left out, so one texture
  // serves every tint.
  std::string key = std::to_string(size) + "|";
  key += text;
  auto it = m.texts.find(key);
  if (it == m.texts.end()) {
    TTF_Font* font = m.Font(size);
    if (!font) return;
    // A string_view need not end in a null, which SDL_ttf requires.
    const std::string line(text);
    // White, because the colour mod multiplies: white times a colour is that colour.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return;
    Entry e;
    e.texture = SDL_CreateTextureFromSurface(m.renderer, surface);
    e.w = surface->w;
    e.h = surface->h;
    SDL_FreeSurface(surface);
    // Nothing is stored on failure, so the next draw of this line tries again.
    if (!e.texture) return;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    it = m.texts.emplace(std::move(key), e).first;
  }
  Entry& e = it->second;
  e.lastUsed = m.frame;
  SDL_Rect dst{static_cast<int>(std::lround(centre.x - e.w / 2.0f)),
               static_cast<int>(std::lround(centre.y - e.h / 2.0f)), e.w, e.h};
  // The shadow is the same texture in black, drawn first to lie underneath. The mods stay on the
  // texture, so the text's own must be set again afterwards.
  if (const render::TextShadow shadow = render::TextShadowFor(color, size); shadow.shown) {
    const SDL_Rect at{dst.x + shadow.dx, dst.y + shadow.dy, dst.w, dst.h};
    SDL_SetTextureColorMod(e.texture, 0, 0, 0);
    SDL_SetTextureAlphaMod(e.texture, Byte(color.a * shadow.alpha));
    SDL_RenderCopy(m.renderer, e.texture, nullptr, &at);
  }
  SDL_SetTextureColorMod(e.texture, Byte(color.r), Byte(color.g), Byte(color.b));
  SDL_SetTextureAlphaMod(e.texture, Byte(color.a));
  SDL_RenderCopy(m.renderer, e.texture, nullptr, &dst);
}

void SdlCanvas::FillRect(render::PixelRect at, Color color) {
  // The blend mode for fills is the renderer's, apart from the textures' own; without it alpha
  // would be ignored.
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(impl_->renderer, Byte(color.r), Byte(color.g), Byte(color.b),
                         Byte(color.a));
  const SDL_Rect r{at.x, at.y, at.w, at.h};
  SDL_RenderFillRect(impl_->renderer, &r);
}

// The clip stays on the renderer until the next call; no value lifts it.
void SdlCanvas::Clip(std::optional<render::PixelRect> clip) {
  if (!clip) {
    SDL_RenderSetClipRect(impl_->renderer, nullptr);
    return;
  }
  const SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
  SDL_RenderSetClipRect(impl_->renderer, &r);
}

}  // namespace platform::sdl

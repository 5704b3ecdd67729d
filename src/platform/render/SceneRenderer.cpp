// The scene walk: collects the shown images and texts, sorts them into drawing order (each
// panel's contents together with their panel) and hands each to the canvas at its pixel
// rectangle, as its sprite's kind asks; the adverts come last.
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/KeyboardFocus.h"
#include "platform/SpriteKinds.h"

namespace platform::render {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

struct Item {
  // A panel's contents are drawn with the panel, at its drawing order: of two panels shown
  // at once, the one made later is drawn whole over the other.
  int layer;
  uint64_t panel;  // serial of the panel the item belongs to, 0 for none
  int order;
  uint64_t serial;
  int part;     // 0: image, 1: text (a text is drawn over its own object's image)
  bool lifted;  // a walker on the move: drawn larger, over the others
  const GameObject* object;
  const Image* image;
  const SpriteKind* spriteKind;  // how the image's sprite is drawn
  const Text* text;
};

// The panel an object belongs to: itself or its nearest ancestor drawn with a panel's
// sprite, or nullptr.
const GameObject* PanelOf(const GameObject* o, const SpriteKinds& kinds) {
  for (; o; o = o->parent()) {
    const auto* image = o->GetComponent<Image>();
    if (image && kinds.Of(image->sprite()).look == SpriteLook::Panel) return o;
  }
  return nullptr;
}

PixelRect RectAround(Vec2 centre, Vec2 size) {
  // Rounding the edges, not the size, keeps neighbouring cells edge to edge.
  const int left = static_cast<int>(std::lround(centre.x - size.x / 2));
  const int top = static_cast<int>(std::lround(centre.y - size.y / 2));
  const int right = static_cast<int>(std::lround(centre.x + size.x / 2));
  const int bottom = static_cast<int>(std::lround(centre.y + size.y / 2));
  return {left, top, right - left, bottom - top};
}

// A cosmetic draw that never touches the game's random source.
uint32_t Hash(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

// Whether an object pulses: its animator is in the state the content says pulses.
bool Pulses(const Animator* animator, const SpriteKinds& kinds) {
  return animator && !kinds.pulseState().empty() && animator->currentState() == kinds.pulseState();
}

// The size factor of an object that pulses while its animator is in that state.
float Pulse(const Animator* animator, const SpriteKinds& kinds) {
  if (!Pulses(animator, kinds)) return 1;
  return 1 + 0.06f * std::sin(kTau * static_cast<float>(animator->normalizedTime()));
}

// How much of the screen an overlay covers, 0..1, by its animator's state.
float Coverage(const Animator* animator, const SpriteKind::Cover& cover) {
  if (!animator) return 0;
  const std::string& state = animator->currentState();
  const auto t = static_cast<float>(animator->normalizedTime());
  if (state == cover.closing) return t;
  if (state == cover.closed) return 1;
  if (state == cover.opening) return 1 - t;
  return 0;
}

// Draws a picture everywhere but inside `hole`, which something opaque drawn later covers:
// for the software renderer the hidden part would cost as much as the part that shows.
void DrawAround(Canvas& canvas, std::string_view name, PixelRect at, PixelRect hole, Color color) {
  const int right = at.x + at.w, bottom = at.y + at.h;
  const int holeLeft = std::clamp(hole.x, at.x, right);
  const int holeRight = std::clamp(hole.x + hole.w, at.x, right);
  const int holeTop = std::clamp(hole.y, at.y, bottom);
  const int holeBottom = std::clamp(hole.y + hole.h, at.y, bottom);
  const PixelRect bands[] = {
      {at.x, at.y, at.w, holeTop - at.y},
      {at.x, holeBottom, at.w, bottom - holeBottom},
      {at.x, holeTop, holeLeft - at.x, holeBottom - holeTop},
      {holeRight, holeTop, right - holeRight, holeBottom - holeTop},
  };
  for (const PixelRect& band : bands) {
    if (band.w <= 0 || band.h <= 0) continue;
    canvas.Clip(band);
    canvas.DrawPicture(name, at, color);
  }
  canvas.Clip(std::nullopt);
}

// A frame of `thickness` pixels just outside `r`.
// A text's lines, one under another at `TextLinePitch` of its height, centred as a block on
// the object's position.
void DrawLines(Canvas& canvas, const Text& text, Vec2 centre, float h, float pulse) {
  const std::string& all = text.text();
  const auto lines = static_cast<float>(std::count(all.begin(), all.end(), '\n') + 1);
  float y = centre.y - (lines - 1) * TextLinePitch * h / 2;
  for (size_t from = 0; from <= all.size(); y += TextLinePitch * h) {
    const size_t end = std::min(all.find('\n', from), all.size());
    canvas.DrawText(std::string_view(all).substr(from, end - from), {centre.x, y}, h, text.color(),
                    pulse);
    from = end + 1;
  }
}

void DrawFrame(Canvas& canvas, PixelRect r, int thickness, Color color) {
  const int t = thickness;
  canvas.FillRect({r.x - t, r.y - t, r.w + 2 * t, t}, color);
  canvas.FillRect({r.x - t, r.y + r.h, r.w + 2 * t, t}, color);
  canvas.FillRect({r.x - t, r.y, t, r.h}, color);
  canvas.FillRect({r.x + r.w, r.y, t, r.h}, color);
}

// The keyboard's focus ring round a tappable's hit rectangle: a light band between two dark
// ones, so that it shows on any background, in greyscale too.
void DrawFocusRing(Canvas& canvas, const Camera& camera, const Tappable& t) {
  const GameObject& o = t.gameObject();
  const float ppu = camera.pixelsPerUnit();
  const Vec3 scale = o.lossyScale();
  const PixelRect r =
      RectAround(camera.ToPixels(o.position().xy()),
                 {std::fabs(t.size().x * scale.x) * ppu, std::fabs(t.size().y * scale.y) * ppu});
  const int band = std::max(2, static_cast<int>(std::lround(ppu * 0.07f)));
  const Color dark{0.05f, 0.05f, 0.1f, 1};
  DrawFrame(canvas, r, band, dark);
  DrawFrame(canvas, {r.x - band, r.y - band, r.w + 2 * band, r.h + 2 * band}, band,
            Color{1, 0.95f, 0.3f, 1});
  DrawFrame(canvas, {r.x - 2 * band, r.y - 2 * band, r.w + 4 * band, r.h + 4 * band}, band, dark);
}

// The shown images and texts in drawing order.
std::vector<Item> Collect(Engine& engine) {
  const SpriteKinds& kinds = engine.sprites();
  std::vector<Item> items;
  for (const GameObject* o : engine.scenes().AllObjects()) {
    if (!o->activeInHierarchy()) continue;
    const GameObject* panel = PanelOf(o, kinds);
    const int panelOrder = panel ? panel->GetComponent<Image>()->order() : 0;
    const uint64_t panelSerial = panel ? panel->serial() : 0;
    for (const auto& c : o->components()) {
      if (const auto* image = dynamic_cast<const Image*>(c.get())) {
        if (image->enabled() && image->color().a > 0.002f) {
          const SpriteKind& kind = kinds.Of(image->sprite());
          const bool lifted =
              kind.look == SpriteLook::Walker && engine.tweens().Running(*o, kind.tween);
          const int order = image->order() + (lifted ? 1 : 0);
          items.push_back({panel ? panelOrder : order, panelSerial, order, o->serial(), 0, lifted,
                           o, image, &kind, nullptr});
        }
      } else if (const auto* text = dynamic_cast<const Text*>(c.get())) {
        if (!text->text().empty() && text->color().a > 0.002f)
          items.push_back({panel ? panelOrder : text->order(), panelSerial, text->order(),
                           o->serial(), 1, false, o, nullptr, nullptr, text});
      }
    }
  }
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.panel != b.panel) return a.panel < b.panel;
    if (a.order != b.order) return a.order < b.order;
    if (a.serial != b.serial) return a.serial < b.serial;
    return a.part < b.part;
  });
  return items;
}

// What the items of one frame are drawn with.
struct Pass {
  Canvas& canvas;
  const Camera& camera;
  double now;                      // unscaled seconds, which the glows and beats follow
  std::optional<PixelRect> board;  // an opaque board's rectangle, when one shows
  bool live = false;               // whether the picture changes with the clock by itself
};

// The rectangle of an image's picture (its pulse, if it pulses, is a scale on top).
PixelRect RectOf(const Camera& camera, const GameObject& o, const Image& image) {
  const float ppu = camera.pixelsPerUnit();
  const Vec2 size = image.WorldSize();
  return RectAround(camera.ToPixels(o.position().xy()), {size.x * ppu, size.y * ppu});
}

// A die: a soft glow breathing behind it while its tap area waits, its face tumbling while
// it rolls, else the face its animator holds.
void LookOfDie(Pass& pass, const Item& item, const Animator* animator, PixelRect rect, Color color,
               PictureLook& look) {
  const SpriteKind& kind = *item.spriteKind;
  const bool rolling = animator && animator->currentState() == kind.state;
  const auto* tap = item.object->GetComponent<TapArea>();
  if (tap && tap->enabled() && !rolling) {
    pass.live = true;
    const float beat = 0.5f + 0.5f * std::sin(kTau * static_cast<float>(pass.now) * 1.2f);
    Color glow{1.0f, 0.93f, 0.55f, color.a * (0.55f + 0.4f * beat)};
    pass.canvas.DrawPicture("glow", Grown(rect, 1.75f), glow, {.scale = 1 + 0.1f / 1.75f * beat});
  }
  if (rolling) {
    const float t = static_cast<float>(animator->normalizedTime());
    const auto tick = static_cast<uint32_t>(t * 9);
    look.variant =
        1 + static_cast<int>(Hash(tick + static_cast<uint32_t>(item.object->serial()) * 977U) % 6);
    // Spins fast, then settles; a little hop in the middle.
    look.angle = 720 * (1 - (1 - t) * (1 - t));
    look.scale *= 1 + 0.18f * std::sin(std::numbers::pi_v<float> * t);
  } else if (animator) {
    look.variant = std::clamp(animator->GetInteger(kind.parameter), 0, 6);
  }
}

// A walker on the move rises off the board: larger, over a shadow, so that it stands out
// from the others by more than its colour. On the move it keeps one size, its size rounded
// rather than its edges, so that its pictures are made once. Returns its rectangle.
PixelRect Lift(Pass& pass, const Image& image, Vec2 centre, Color color) {
  const float ppu = pass.camera.pixelsPerUnit();
  const Vec2 size{image.WorldSize().x * ppu, image.WorldSize().y * ppu};
  const int w = static_cast<int>(std::lround(size.x));
  const int h = static_cast<int>(std::lround(size.y));
  const PixelRect steady{static_cast<int>(std::lround(centre.x - w / 2.0f)),
                         static_cast<int>(std::lround(centre.y - h / 2.0f)), w, h};
  const PixelRect shadow = Grown(steady, 1.5f);
  pass.canvas.DrawPicture("glow", {shadow.x, shadow.y + h / 6, shadow.w, shadow.h},
                          Color{0, 0, 0, 0.6f * color.a});
  return Grown(steady, 1.2f);
}

// One image, by its sprite's kind.
void DrawImage(Pass& pass, const Item& item, const Animator* animator, float pulse) {
  Canvas& canvas = pass.canvas;
  const GameObject& o = *item.object;
  const Image& image = *item.image;
  PixelRect rect = RectOf(pass.camera, o, image);
  if (rect.w <= 0 || rect.h <= 0) return;
  Color color = image.color();
  PictureLook look;
  look.variant = image.variant();
  look.scale = pulse;
  const PixelRect screen{0, 0, canvas.width(), canvas.height()};

  switch (item.spriteKind->look) {
    case SpriteLook::Plain:
      break;
    case SpriteLook::Overlay:
      // The overlay fades over the whole screen, whatever its own size.
      color.a *= Coverage(animator, item.spriteKind->cover);
      if (color.a > 0.002f) canvas.FillRect(screen, color);
      return;
    case SpriteLook::Panel:
      // Panels are modal: what lies under one is dimmed.
      canvas.FillRect(screen, Color{0, 0, 0, 0.4f * color.a});
      break;
    case SpriteLook::Board: {
      // A rim and a shadow round the board, just outside its cells.
      const Color frame{0.9f, 0.84f, 0.72f, color.a};
      if (pass.board)
        DrawAround(canvas, "board_frame", Grown(rect, 1.045f), *pass.board, frame);
      else
        canvas.DrawPicture("board_frame", Grown(rect, 1.045f), frame);
      break;
    }
    case SpriteLook::Die:
      LookOfDie(pass, item, animator, rect, color, look);
      break;
    case SpriteLook::Beacon: {
      // Breathes in size, and only a little in strength, so that it always shows.
      pass.live = true;
      const float beat = std::sin(kTau * static_cast<float>(pass.now) * 1.5f);
      color.a *= 0.9f + 0.1f * beat;
      look.scale *= 1 + 0.07f * beat;
      break;
    }
    case SpriteLook::Walker:
      if (item.lifted) rect = Lift(pass, image, pass.camera.ToPixels(o.position().xy()), color);
      break;
    case SpriteLook::Burst:
      if (animator) {
        const float t = static_cast<float>(animator->normalizedTime());
        color.a *= 1 - t;
        look.scale *= 0.6f + 0.9f * t;
      }
      break;
  }
  canvas.DrawPicture(image.sprite(), rect, color, look);
}

}  // namespace

namespace {

// The room the shown scene leaves for the banner, if it gives one.
std::optional<AdvertRenderer::Box> BannerRoomOf(Engine& engine) {
  for (const GameObject* o : engine.scenes().AllObjects()) {
    if (!o->activeInHierarchy()) continue;
    if (const auto* room = o->GetComponent<BannerRoom>()) {
      const Vec3 at = o->position();
      const Vec2 half{room->size().x / 2, room->size().y / 2};
      return AdvertRenderer::Box{at.x - half.x, at.x + half.x, at.y - half.y, at.y + half.y};
    }
  }
  return std::nullopt;
}

}  // namespace

Camera SceneRenderer::CameraFor(Engine& engine, const Canvas& canvas) {
  return Camera{engine.system().orthographicSize(), canvas.width(), canvas.height(),
                engine.system().cameraCentre()};
}

bool SceneRenderer::Draw(Engine& engine, Canvas& canvas) const {
  const Camera camera = CameraFor(engine, canvas);
  canvas.Clip(std::nullopt);
  const std::vector<Item> items = Collect(engine);
  Pass pass{canvas, camera, engine.time().unscaledTime(), std::nullopt};
  // The board is opaque: the background and its frame need not be drawn under it.
  for (const Item& item : items)
    if (item.image && item.spriteKind->look == SpriteLook::Board && item.image->color().a >= 1)
      pass.board = RectOf(camera, *item.object, *item.image);

  const PixelRect screen{0, 0, canvas.width(), canvas.height()};
  if (pass.board)
    DrawAround(canvas, "background", screen, *pass.board, background_);
  else
    canvas.DrawPicture("background", screen, background_);

  for (const Item& item : items) {
    const GameObject& o = *item.object;
    const auto* animator = o.GetComponent<Animator>();
    const float pulse = Pulse(animator, engine.sprites());
    pass.live = pass.live || Pulses(animator, engine.sprites());
    if (item.image) {
      DrawImage(pass, item, animator, pulse);
      continue;
    }
    const float h = item.text->height() * std::fabs(o.lossyScale().y) * camera.pixelsPerUnit();
    if (h * pulse >= 2) DrawLines(canvas, *item.text, camera.ToPixels(o.position().xy()), h, pulse);
  }
  if (focus_ && focus_->shown())
    if (const Tappable* focused = focus_->Focused(engine.scenes()))
      DrawFocusRing(canvas, camera, *focused);
  adverts_.Draw(engine.adverts(), camera, canvas, BannerRoomOf(engine));
  return pass.live;
}

}  // namespace platform::render

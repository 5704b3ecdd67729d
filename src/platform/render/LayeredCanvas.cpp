// The frame's calls noted with the pixels each may touch, parted into those the layer holds
// (or could hold: made last frame too, touching nothing an earlier other call touches) and
// the rest, and sent to the surface: the layer copied, or drawn again, and the rest over it.
#include "platform/render/LayeredCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

namespace platform::render {

namespace {

// Room for antialiased edges and a text's shadow.
constexpr int kEdge = 2;

bool Overlap(PixelRect a, PixelRect b) {
  return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w &&
         a.y < b.y + b.h && b.y < a.y + a.h;
}

PixelRect Within(PixelRect r, const std::optional<PixelRect>& clip) {
  if (!clip) return r;
  const int left = std::max(r.x, clip->x), top = std::max(r.y, clip->y);
  const int right = std::min(r.x + r.w, clip->x + clip->w);
  const int bottom = std::min(r.y + r.h, clip->y + clip->h);
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

PixelRect Widened(PixelRect r, int by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

bool SameColour(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 0x100000001b3ULL; }

}  // namespace

bool LayeredCanvas::Call::operator==(const Call& b) const {
  const Call& a = *this;
  return a.kind == b.kind && a.rect == b.rect && a.name == b.name && SameColour(a.color, b.color) &&
         a.look.variant == b.look.variant && a.look.angle == b.look.angle &&
         a.look.scale == b.look.scale && a.centre.x == b.centre.x && a.centre.y == b.centre.y &&
         a.height == b.height && a.clip == b.clip;
}

PixelRect LayeredCanvas::PictureReach(PixelRect at, PictureLook look) {
  PixelRect r = look.scale != 1 ? Grown(at, look.scale) : at;
  if (look.angle != 0) {
    // Turned about its centre, it stays within the circle through its corners.
    const int side =
        static_cast<int>(std::ceil(std::hypot(static_cast<float>(r.w), static_cast<float>(r.h))));
    r = {r.x + r.w / 2 - side / 2 - 1, r.y + r.h / 2 - side / 2 - 1, side + 2, side + 2};
  }
  return Widened(r, kEdge);
}

PixelRect LayeredCanvas::TextReach(std::string_view text, Vec2 centre, float heightPx) {
  // No glyph of the game's face is wider than 1.1 of its size, nor reaches further than
  // its size from the middle of its line; a character takes at least a byte.
  const float halfWidth = 0.55f * heightPx * static_cast<float>(text.size());
  const PixelRect box{static_cast<int>(std::floor(centre.x - halfWidth)),
                      static_cast<int>(std::floor(centre.y - heightPx)),
                      static_cast<int>(std::ceil(2 * halfWidth)) + 1,
                      static_cast<int>(std::ceil(2 * heightPx)) + 1};
  return Widened(box, kEdge + static_cast<int>(heightPx / 14));
}

void LayeredCanvas::BeginFrame() {
  calls_.clear();
  clip_.reset();
}

void LayeredCanvas::Note(Call call, PixelRect reach) {
  call.clip = clip_;
  call.reach = Within(reach, clip_);
  calls_.push_back(std::move(call));
}

void LayeredCanvas::DrawPicture(std::string_view name, PixelRect at, Color color,
                                PictureLook look) {
  Note({.kind = Call::Kind::Picture,
        .name = std::string(name),
        .rect = at,
        .color = color,
        .look = look},
       PictureReach(at, look));
}

void LayeredCanvas::DrawText(std::string_view text, Vec2 centre, float heightPx, Color color,
                             float scale) {
  Note({.kind = Call::Kind::Text,
        .name = std::string(text),
        .color = color,
        .look = {.scale = scale},
        .centre = centre,
        .height = heightPx},
       TextReach(text, centre, heightPx * scale));
}

void LayeredCanvas::FillRect(PixelRect at, Color color) {
  Note({.kind = Call::Kind::Fill, .rect = at, .color = color}, at);
}

void LayeredCanvas::Clip(std::optional<PixelRect> clip) { clip_ = clip; }

std::optional<LayeredCanvas::Parting> LayeredCanvas::FromLayer() const {
  if (!surface_.LayerKept() || layer_.empty()) return std::nullopt;
  Parting parting;
  std::vector<PixelRect> touched;  // by the rest so far
  std::size_t next = 0;            // the layer's next call
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    const Call& call = calls_[i];
    const bool clear = std::none_of(touched.begin(), touched.end(),
                                    [&call](PixelRect r) { return Overlap(r, call.reach); });
    if (next < layer_.size() && clear && call == layer_[next]) {
      parting.layer.push_back(i);
      ++next;
    } else {
      parting.rest.push_back(i);
      touched.push_back(call.reach);
    }
  }
  if (next != layer_.size()) return std::nullopt;
  return parting;
}

LayeredCanvas::Parting LayeredCanvas::Still() const {
  auto hash = [](const Call& c) {
    uint64_t h = Mix(std::hash<std::string>{}(c.name), static_cast<uint64_t>(c.kind));
    for (int v : {c.rect.x, c.rect.y, c.rect.w, c.rect.h, c.look.variant})
      h = Mix(h, static_cast<uint32_t>(v));
    return Mix(h, static_cast<uint64_t>(std::lround(c.centre.x * 16 + c.centre.y * 4096)));
  };
  std::unordered_multimap<uint64_t, std::size_t> before;  // the last frame's calls not yet matched
  before.reserve(previous_.size());
  for (std::size_t i = 0; i < previous_.size(); ++i) before.emplace(hash(previous_[i]), i);

  Parting parting;
  std::vector<PixelRect> touched;
  for (std::size_t i = 0; i < calls_.size(); ++i) {
    const Call& call = calls_[i];
    bool still = std::none_of(touched.begin(), touched.end(),
                              [&call](PixelRect r) { return Overlap(r, call.reach); });
    if (still) {
      still = false;
      auto [from, to] = before.equal_range(hash(call));
      for (auto it = from; it != to; ++it) {
        if (previous_[it->second] == call) {
          before.erase(it);
          still = true;
          break;
        }
      }
    }
    if (still) {
      parting.layer.push_back(i);
    } else {
      parting.rest.push_back(i);
      touched.push_back(call.reach);
    }
  }
  return parting;
}

void LayeredCanvas::Send(const Call& call) {
  if (call.clip != sentClip_) {
    surface_.Clip(call.clip);
    sentClip_ = call.clip;
  }
  switch (call.kind) {
    case Call::Kind::Picture:
      surface_.DrawPicture(call.name, call.rect, call.color, call.look);
      break;
    case Call::Kind::Text:
      surface_.DrawText(call.name, call.centre, call.height, call.color, call.look.scale);
      break;
    case Call::Kind::Fill:
      surface_.FillRect(call.rect, call.color);
      break;
  }
}

void LayeredCanvas::EndFrame() {
  std::optional<Parting> parting = FromLayer();
  // Drawing the layer again pays only when it would hold kShortestLayer more calls, which
  // takes at least as many outside it now.
  const bool worthLooking = !parting || parting->rest.size() >= kShortestLayer;
  const Parting still = worthLooking ? Still() : Parting{};
  if (worthLooking && still.layer.size() >= kShortestLayer &&
      (!parting || still.layer.size() >= parting->layer.size() + kShortestLayer)) {
    layer_.clear();
    for (std::size_t i : still.layer) layer_.push_back(calls_[i]);
    surface_.BeginLayer();
    sentClip_.reset();
    for (const Call& call : layer_) Send(call);
    surface_.EndLayer();
    parting = still;
  } else if (!parting) {
    layer_.clear();
  }

  // The output has no clip as a frame begins, nor once the layer is copied onto it.
  sentClip_.reset();
  fromLayer_ = parting ? parting->layer.size() : 0;
  if (parting) {
    surface_.ShowLayer();
    for (std::size_t i : parting->rest) Send(calls_[i]);
  } else {
    for (const Call& call : calls_) Send(call);
  }
  if (sentClip_) surface_.Clip(std::nullopt);
  // The last frame's calls become the ones to compare with; their room is this frame's.
  std::swap(previous_, calls_);
  calls_.clear();
}

}  // namespace platform::render

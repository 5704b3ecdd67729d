// The frame's calls noted, compared with the last frame's and the layer's, and sent to the
// surface: the layer copied, or drawn again, and the calls after it.
#include "platform/render/LayeredCanvas.h"

#include <algorithm>
#include <utility>

namespace platform::render {

void LayeredCanvas::BeginFrame() { calls_.clear(); }

void LayeredCanvas::DrawPicture(std::string_view name, PixelRect at, Color color,
                                PictureLook look) {
  calls_.push_back({Call::Kind::Picture, std::string(name), at, color, look, {}, 0});
}

void LayeredCanvas::DrawText(std::string_view text, Vec2 centre, float heightPx, Color color) {
  calls_.push_back({Call::Kind::Text, std::string(text), {}, color, {}, centre, heightPx});
}

void LayeredCanvas::FillRect(PixelRect at, Color color) {
  calls_.push_back({Call::Kind::Fill, {}, at, color, {}, {}, 0});
}

void LayeredCanvas::Clip(std::optional<PixelRect> clip) {
  calls_.push_back({clip ? Call::Kind::Clip : Call::Kind::NoClip,
                    {},
                    clip.value_or(PixelRect{}),
                    {},
                    {},
                    {},
                    0});
}

std::size_t LayeredCanvas::Shared(const std::vector<Call>& a, const std::vector<Call>& b) {
  return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first -
                                  a.begin());
}

void LayeredCanvas::Send(const Call& call) {
  switch (call.kind) {
    case Call::Kind::Picture:
      surface_.DrawPicture(call.name, call.rect, call.color, call.look);
      break;
    case Call::Kind::Text:
      surface_.DrawText(call.name, call.centre, call.height, call.color);
      break;
    case Call::Kind::Fill:
      surface_.FillRect(call.rect, call.color);
      break;
    case Call::Kind::Clip:
      surface_.Clip(call.rect);
      break;
    case Call::Kind::NoClip:
      surface_.Clip(std::nullopt);
      break;
  }
}

void LayeredCanvas::EndFrame() {
  const bool kept =
      surface_.LayerKept() && !layer_.empty() && Shared(calls_, layer_) == layer_.size();
  // The calls this frame opens with as the last one did: still, as far as one can tell.
  const std::size_t still = Shared(calls_, previous_);
  // A longer still opening than the layer holds is drawn into it again, once it is longer by
  // enough to be worth the drawing.
  if (still >= kShortestLayer && (!kept || still >= layer_.size() + kShortestLayer)) {
    layer_.assign(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(still));
    surface_.BeginLayer();
    for (const Call& call : layer_) Send(call);
    surface_.EndLayer();
  } else if (!kept) {
    layer_.clear();
  }

  shown_ = layer_.size();
  if (!layer_.empty()) {
    surface_.ShowLayer();
    // The clip the layer's calls left in force holds for the calls after them.
    const auto lastClip = std::find_if(layer_.rbegin(), layer_.rend(), [](const Call& c) {
      return c.kind == Call::Kind::Clip || c.kind == Call::Kind::NoClip;
    });
    if (lastClip != layer_.rend() && lastClip->kind == Call::Kind::Clip) Send(*lastClip);
  }
  for (std::size_t i = shown_; i < calls_.size(); ++i) Send(calls_[i]);
  previous_ = std::move(calls_);
  calls_.clear();
}

}  // namespace platform::render

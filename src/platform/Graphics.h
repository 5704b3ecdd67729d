// What a renderer draws for a scene object: an image (a named picture in a rectangle, with
// a colour and transparency) or a line of text. Sizes are in the object's local units.
#pragma once

#include <string>
#include <utility>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

// The shape a picture carries besides its colour, so that colours are told apart without
// seeing colour (see Image::variant).
enum class Shape : int { None = 0, Circle = 1, Triangle = 2, Square = 3, Diamond = 4 };

class Image : public Component {
 public:
  Image(std::string sprite, Vec2 size, Color color = {}, int order = 0)
      : sprite_(std::move(sprite)), size_(size), color_(color), order_(order) {}

  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s) { size_ = s; }
  const Color& color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool e) { enabled_ = e; }
  // The picture's own variant: the shape a colour's picture carries (a Shape), or the face a
  // still dice shows (0 blank, 1 to 6). 0 unless set.
  int variant() const { return variant_; }
  void SetVariant(int v) { variant_ = v; }
  // Drawing order: higher is drawn later, over lower.
  int order() const { return order_; }
  // The drawn bounding box's width and height in world units.
  Vec2 WorldSize() const;

 private:
  std::string sprite_;
  Vec2 size_;
  Color color_;
  int order_;
  bool enabled_ = true;
  int variant_ = 0;
};

// A text's lines stand this many times its height apart ('\n' starts a line).
inline constexpr float TextLinePitch = 1.1f;

class Text : public Component {
 public:
  Text(std::string text, float height, Color color = {0, 0, 0, 1}, int order = 0)
      : text_(std::move(text)), height_(height), color_(color), order_(order) {}
  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  float height() const { return height_; }
  void SetHeight(float h) { height_ = h; }
  const Color& color() const { return color_; }
  int order() const { return order_; }

 private:
  std::string text_;
  float height_;
  Color color_;
  int order_;
};

// Where a scene leaves room for the bottom banner: a rectangle of `size` world units round
// its object. The banner stands on the screen's bottom edge, centred under the room and no
// wider or taller than the room reaches (AdvertRenderer).
class BannerRoom : public Component {
 public:
  explicit BannerRoom(Vec2 size) : size_(size) {}
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s) { size_ = s; }

 private:
  Vec2 size_;
};

}  // namespace platform

// Input: buttons and tap areas attached to scene objects, tap routing to the topmost shown
// and enabled one under the pointer, and the device's back key, seen for one frame.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class HandlerRegistry;

// What a tap area is to keyboard play, as the content marks it: the one Space and Enter
// press, one of the choices the number keys and Tab pick among, or neither (out of the keys'
// reach). Buttons are reached as buttons, whatever their kind. A group is an area that calls
// nothing itself: every tap in it goes to the first offered choice standing inside it
// (TouchAreas.h).
enum class TapKind { None, Roll, Choice, Group };

// Something that can be tapped: a UI button or a 2D tap area. Its hit rectangle is
// centred on the object's world position, `size` in the object's local units.
class Tappable : public Component {
 public:
  Tappable(std::string handler, std::string arg, Vec2 size, int layer)
      : handler_(std::move(handler)), arg_(std::move(arg)), size_(size), layer_(layer) {}

  bool enabled() const { return enabled_; }
  void SetEnabled(bool e) { enabled_ = e; }
  const std::string& handler() const { return handler_; }
  const std::string& arg() const { return arg_; }
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s) { size_ = s; }
  TapKind kind() const { return kind_; }
  void SetKind(TapKind kind) { kind_ = kind; }
  // For a choice: half the side of the square round it, in world units, whose taps reach it
  // when nothing nearer takes them (TouchAreas.h); 0 for its hit rectangle alone.
  float reach() const { return reach_; }
  void SetReach(float r) { reach_ = r; }
  // Higher layers are on top (UI above the board).
  int layer() const { return layer_; }
  bool Contains(Vec2 worldPoint) const;
  // Calls the bound handler if the object is shown and this is enabled, on the object's own
  // component of the handler's class or else on the loaded scenes' first one; true if the
  // object was shown and this enabled.
  bool Activate(HandlerRegistry& handlers);

 private:
  std::string handler_;
  std::string arg_;
  Vec2 size_;
  int layer_;
  bool enabled_ = true;
  TapKind kind_ = TapKind::None;
  float reach_ = 0;
};

// A UI button ("interactable" when enabled).
class Button : public Tappable {
 public:
  Button(std::string handler, Vec2 size, std::string arg = {}, int layer = 100)
      : Tappable(std::move(handler), std::move(arg), size, layer) {}
};

// A 2D tap area on a board object.
class TapArea : public Tappable {
 public:
  TapArea(std::string handler, Vec2 size, std::string arg = {}, int layer = 0)
      : Tappable(std::move(handler), std::move(arg), size, layer) {}
};

class SceneManager;

class Input {
 public:
  // Routes a tap at a world point to the topmost shown, enabled button or tap area under
  // it, or else to the offered choice whose touch area holds it; returns whether one was hit.
  bool Tap(SceneManager& scenes, HandlerRegistry& handlers, Vec2 worldPoint);
  // The shown, enabled button or tap area that a tap at a world point would reach, or nullptr:
  // a button or tap area under the point (the topmost), or else the offered choice whose touch
  // area holds it.
  static Tappable* TopAt(SceneManager& scenes, Vec2 worldPoint);
  // The button or tap area a finger or the keyboard's focus is on now (its object's serial),
  // as the front end last said; none when nothing is.
  std::optional<uint64_t> highlighted() const { return highlighted_; }
  void SetHighlighted(std::optional<uint64_t> serial) { highlighted_ = serial; }
  // The back key goes down; BackPressed() is true during the next frame only.
  void PressBack() { backQueued_ = true; }
  bool BackPressed() const { return backThisFrame_; }
  void BeginFrame() {
    backThisFrame_ = backQueued_;
    backQueued_ = false;
  }

 private:
  bool backQueued_ = false;
  bool backThisFrame_ = false;
  std::optional<uint64_t> highlighted_;
};

}  // namespace platform

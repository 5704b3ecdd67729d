// How the scene renderer draws the images of a sprite beyond their plain picture, as the
// content registers it by sprite name: a modal panel, an opaque board, a full-screen overlay,
// a die, a beacon, a walker lifted while it moves, a burst. An unregistered sprite is plain.
// Copies share one table until either registers, so every engine can use the content's.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

enum class SpriteLook {
  Plain,    // the picture alone
  Panel,    // modal: dims what lies under it, and its objects are drawn with it
  Board,    // opaque, with a rim just outside it; nothing under it is drawn
  Overlay,  // covers the whole screen as far as its animator's transition has come
  Die,      // glows while its tap area waits, tumbles in `state`, else shows a face
  Beacon,   // breathes in size, and a little in strength
  Walker,   // rises over a shadow while its object's tween `tween` runs
  Burst,    // grows and fades over its animator's state
};

struct SpriteKind {
  SpriteLook look = SpriteLook::Plain;
  std::string state{};      // Die: the animator state it tumbles in
  std::string parameter{};  // Die: the animator's integer parameter holding the face it shows
  std::string tween{};      // Walker: the key of the tween it moves by
  // Overlay: the states of its animator while it comes over the screen, covers it and goes.
  struct Cover {
    std::string closing, closed, opening;
  } cover{};
};

class SpriteKinds {
 public:
  // Registering a sprite again replaces its kind.
  void Register(std::string sprite, SpriteKind kind) {
    Own().kinds.insert_or_assign(std::move(sprite), std::move(kind));
  }
  // The animator state in which any object, picture or text, pulses in size.
  void SetPulseState(std::string state) { Own().pulseState = std::move(state); }
  const std::string& pulseState() const { return table_->pulseState; }
  // The kind registered for `sprite`, or a plain one.
  const SpriteKind& Of(std::string_view sprite) const {
    static const SpriteKind plain;
    const auto it = table_->kinds.find(sprite);
    return it == table_->kinds.end() ? plain : it->second;
  }

 private:
  struct Table {
    std::map<std::string, SpriteKind, std::less<>> kinds;
    std::string pulseState;  // none pulses while it is empty
  };
  // The table to register into: this one's own, copied first if another shares it.
  Table& Own() {
    if (table_.use_count() > 1) table_ = std::make_shared<Table>(*table_);
    return *table_;
  }
  std::shared_ptr<Table> table_ = std::make_shared<Table>();
};

}  // namespace platform

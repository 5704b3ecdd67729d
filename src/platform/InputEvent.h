// What a front end hands the game between two turns of its loop, in the same terms for the
// window and the page: a tap, the back key, a key of keyboard play, an edit of the line being
// typed, a new size, closing, or the player coming back (the window regained focus, the page
// became visible again).
#pragma once

#include <string>

#include "platform/KeyboardFocus.h"
#include "platform/Math.h"

namespace platform {

struct InputEvent {
  enum class Kind { Tap, Back, Key, Resized, Close, Text, Regained };
  // What a Text event does to the line being typed (platform::TextEntry).
  enum class Edit { Type, Erase, Set, Finish };
  Kind kind;
  Vec2 point{};  // output pixels of a tap
  Key key{};     // a key of keyboard play
  Edit edit{};
  std::string text{};  // typed, or the whole line for Set
};

}  // namespace platform

// What a front end hands the game between two turns of its loop, in the same terms for the
// window and the page: a tap, the back key, a key of keyboard play, a new size, or closing.
#pragma once

#include "platform/KeyboardFocus.h"
#include "platform/Math.h"

namespace platform {

struct InputEvent {
  enum class Kind { Tap, Back, Key, Resized, Close };
  Kind kind;
  Vec2 point{};  // output pixels of a tap
  Key key{};     // a key of keyboard play
};

}  // namespace platform

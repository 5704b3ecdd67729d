// What the seats are called on the banners, the dice's prompts and the results: in a game
// among people on one phone, the name each seat was given (remembered in the preferences,
// "SeatName.<Colour>"), or else its colour; against the computer, "You" for the person's seat
// and the colour for the computer's.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/Component.h"

namespace platform {
class Text;
}

class SeatNames {
 public:
  // The longest name, in characters.
  static constexpr size_t kMaxChars = 12;
  // The word for the person's seat against the computer.
  static constexpr std::string_view kYou = "You";

  // "SeatName.Red" for "Red".
  static std::string PrefKey(std::string_view colour);
  // The name stored for the colour's seat; empty when it has none.
  static std::string Stored(std::string_view colour);
  // Remembers `name` (spaces at its ends taken off) for the colour's seat; an empty name, or
  // the colour itself, forgets it.
  static void Store(std::string_view colour, std::string_view name);
  // The name the colour's seat goes by among people: the stored one, or else the colour.
  static std::string LocalName(std::string_view colour);
  // What the colour's seat is called in the match the options describe now.
  static std::string Name(std::string_view colour);
  // Whether the colour's seat is the person's, against the computer.
  static bool IsYou(std::string_view colour);
  // Writes `words` into `text` at `height`, or smaller to fit in `width`, down to `smallest`;
  // past that, cut short with "…". Names differ in length, and the places that show them
  // do not.
  static void FitInto(platform::Text& text, std::string_view words, float height, float width,
                      float smallest);
};

// Writes its seat's name into the object's text when the match starts (a turn banner),
// small enough to fit in `width`.
class SeatNameTag : public platform::Component {
 public:
  SeatNameTag(std::string colour, float width) : colour_(std::move(colour)), width_(width) {}
  void Start() override;

 private:
  std::string colour_;
  float width_;
};

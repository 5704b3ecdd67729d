// The word on a colour's turn banner that says who plays that colour: "CPU" for the
// computer, with its level when that is not the default "Normal" ("CPU · Hard"), "You" for
// the person against it, and nothing between people, whose banners carry their names.
// Display only; it reads the match options.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/Component.h"

class SeatMark : public platform::Component {
 public:
  explicit SeatMark(std::string colour) : colour_(std::move(colour)) {}

  // "CPU" (with its level) when the computer plays `colour` in the match options; otherwise
  // "You" against the computer and "" between people.
  static std::string SeatWord(std::string_view colour);

  // Writes the word into the object's text, once the match options are known.
  void Start() override;

 private:
  std::string colour_;
};

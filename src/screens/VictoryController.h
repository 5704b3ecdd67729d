// The victory screen: reports the end of the match, puts the winner's panel on the gold place
// with the finishing order below it (and, against the computer, "You won!" or "You came 3rd"),
// may ask for a store review after a match against the computer, and offers replay and home.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

class VictoryController : public platform::Component {
 public:
  std::string_view ClassName() const override { return "VictoryController"; }

  // Keeps the screen awake.
  void Awake() override;
  // The first frame the victory panel is shown: event, arrangement, review prompt.
  void Start() override;

  // The same game type again, after an interstitial, through the overlay.
  void ReplayGame();
  // Stops the jingle, shows an interstitial and goes home through the overlay.
  void ReturnHome();

  // The colours the game type's result counts (4 when the options name no type).
  static int ColourCount(std::string_view game);

  // One line of the finishing order: a chip in the colour with the place, and the name.
  struct StandingRow {
    platform::GameObject* row = nullptr;
    platform::Image* chip = nullptr;
    platform::Text* place = nullptr;
    platform::Text* name = nullptr;
  };
  // Authored references: the panel's title and the finishing order's lines, first to last.
  platform::Text* title = nullptr;
  std::vector<StandingRow> standings;

  // The colours in play in their finishing order: the one on the gold place first, then those
  // that finished after it, then the colours still in turn by how far their pieces have gone
  // (pieces home, then steps), turn order breaking ties.
  static std::vector<std::string> FinishingOrder();
  // "1st", "2nd", "3rd", "4th".
  static std::string Ordinal(int place);
  // The finishing order shown since the panel opened; empty before.
  const std::vector<std::string>& places() const { return places_; }

 private:
  // Fills the title, the winner's panel and the finishing order.
  void ShowStandings(const std::string& goldColour);

  std::vector<std::string> places_;
};

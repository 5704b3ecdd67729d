// "See results": once nothing a person does can change how the match ends (every person's
// colour has finished, or none was seated), the match offers to play the rest at once, with
// the same random source and rules and nothing drawn or heard, and then shows the victory
// panel with the places reached.
#pragma once

#include <string_view>

#include "match/MatchEvents.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

class SeeResults : public platform::Component, public MatchEvents {
 public:
  std::string_view ClassName() const override { return "SeeResults"; }

  // The most game time the rest of a match may take when played at once; a match always
  // ends long before.
  static constexpr double kLimitSeconds = 36000;

  // Authored reference: the button, shown only while it is offered.
  platform::GameObject* button = nullptr;

  void Awake() override;
  void OnDestroy() override;
  // The match start hides the button; each pass of the turn and each roll offer it once
  // nothing a person does can change the result.
  void Opening() override;
  void TurnPassing() override { Offer(); }
  void RollStarted() override { Offer(); }
  // A match that ends by itself takes the offer away with it.
  void Ended() override;

  // Whether a match is under way whose colours still in play are all computer seats.
  static bool Decided();
  // Click, then the rest of the match at once and the victory panel; changes nothing (one
  // log line) while the result is still open.
  void SeeResultsClicked();

 private:
  void Offer();
  // Asked for in this match: the rest is being played, and is not offered again.
  bool asked_ = false;
};

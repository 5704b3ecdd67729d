// Shared helpers for the rules tests: a match fixture that rolls a chosen value through the
// dice and waits for its face, and small readers for the dice, the eligible pieces and spots.
#pragma once

#include <string>
#include <vector>

#include "match/BoardIndex.h"
#include "support/MatchFixture.h"

namespace rules_test {

// A piece of a colour, by its index in the colour's list, and the step it is put on.
struct At {
  const char* colour;
  int k;
  int step;
};

class RulesFixture : public MatchFixture {
 protected:
  void PlaceAll(const std::vector<At>& placements) {
    for (const At& a : placements) Place(a.colour, a.k, a.step);
  }
  platform::Animator& DiceAnimator() {
    return *engine.scenes().Find("Dice")->GetComponent<platform::Animator>();
  }
  // Advances frame by frame until the roll animation has ended and handed over its value.
  void UntilShown() {
    for (int i = 0; i < 600 && DiceAnimator().currentState() == "dice"; ++i)
      engine.Frame(platform::kFrameSeconds);
    ASSERT_NE(DiceAnimator().currentState(), "dice") << "the roll never ended";
  }
  // Taps the dice with `value` queued and waits until the face is shown.
  void RollShown(int value) {
    Force(value);
    ASSERT_TRUE(Roll()) << "the dice could not be tapped";
    UntilShown();
  }
  // Indices, within the colour's list, of the pieces the turn controller found movable.
  std::vector<int> EligibleOf(const std::string& colour) {
    std::vector<int> out;
    const auto& list = *GameVariables::PlayersOfColour(colour);
    for (Player* p : *GameController::eligiblePlayersList())
      for (size_t k = 0; k < list.size(); ++k)
        if (list[k] == p) out.push_back(static_cast<int>(k));
    return out;
  }
  // Where "Dice" stands while `colour` has the turn.
  platform::Vec3 SpotOf(const std::string& colour) {
    return engine.scenes().Find("Dice_" + colour)->child(0)->position();
  }
  platform::Vec3 DicePosition() { return engine.scenes().Find("Dice")->position(); }
  // Replaces the people's and the computer's tables so that every draw gives `value`.
  static void DrawAlways(int value) {
    DiceController::normalArray() = NewList<int>({value, value});
    DiceController::AiArray() = NewList<int>({value, value});
  }
};

}  // namespace rules_test

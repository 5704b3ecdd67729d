// The weighted dice: draws every roll from the people's or the computer's table, applies
// the quick-game six, the barrier re-roll and the six-run limit, plays the roll on the dice
// object and hands the value to the turn controller when the roll animation ends.
#pragma once

#include <deque>
#include <string_view>

#include "match/Lists.h"
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Engine.h"

class DiceController : public platform::Component {
 public:
  std::string_view ClassName() const override { return "DiceController"; }

  static platform::Animator*& diceAnimator() { return platform::ClassWide<State>().diceAnimator; }
  static int& diceNo() { return platform::ClassWide<State>().diceNo; }
  static List<int>& normalArray() { return platform::ClassWide<State>().normalArray; }
  static List<int>& AiArray() { return platform::ClassWide<State>().AiArray; }
  static int& maximumSixCounter() { return platform::ClassWide<State>().maximumSixCounter; }
  // True from a roll until its end hands the value on: an end of roll with no roll behind it
  // (a binding or a script calling it out of turn) is ignored.
  static bool& rollPending() { return platform::ClassWide<State>().rollPending; }

  static void InitAllVariables();
  void Start() override;
  void OnDestroy() override;
  // The tap on the dice.
  void DiceClicked();
  static void RollDice();
  // A roll that was made elsewhere (by the server a followed match follows): the dice shows
  // `value`, and the roller's count of rolls without a six while a piece waited (`sixes`) and
  // the run of sixes (`run`) become what the roll left them.
  static void RollGiven(int value, int sixes, int run);
  // End of the roll animation: shows the face and offers the movable pieces.
  void SetDice();
  static void ResetDice();
  static void SetEnabled(bool state);
  // True when some piece of the current colour would land, moving diceNo steps, on an
  // unsafe block held by two or more pieces of other colours.
  static bool ChangeDiceNumberForSnl(int diceNo);
  static void SwapDice(std::string_view team);

  // Values that the next rolls end on, oldest first, queued by tools that prepare test
  // positions; each is consumed by one roll.
  static std::deque<int>& forcedValues() { return platform::ClassWide<State>().forcedValues; }

 private:
  // The drawn value goes out: the match is told, the roll plays and the dice is disabled.
  static void ShowRoll();
  // The start of every roll: the last roll's note goes and the match is told.
  static void BeginRoll();

  // The class-wide state above, one record per match world.
  struct State {
    platform::Animator* diceAnimator = nullptr;
    int diceNo = 0;
    List<int> normalArray = NewList<int>();
    List<int> AiArray = NewList<int>();
    int maximumSixCounter = 0;
    bool rollPending = false;
    std::deque<int> forcedValues{};
  };
};

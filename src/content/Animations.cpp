// Animation controller definitions.
#include "content/Animations.h"

namespace content {

using platform::AnimatorControllerDef;
using platform::AnimatorState;

// Each function builds its controller on the first call and hands out the same immutable object
// from then on. A state gives its length in seconds, whether it loops, the handler called at its
// end and the state that follows; the last table maps triggers to states. Handler names must match
// those registered in Content.cpp. The dice has no triggers.
std::shared_ptr<const AnimatorControllerDef> DiceAnimation() {
  static const auto def = std::make_shared<const AnimatorControllerDef>(AnimatorControllerDef{
      "dice_idle",
      {AnimatorState{"dice_idle", 0, false, "", ""},
       AnimatorState{"dice", kDiceRollSeconds, false, "DiceController.SetDice", "dice_face"},
       AnimatorState{"dice_face", 0, false, "", ""}},
      {}});
  return def;
}

// "Turn" loops and names no following state, so the "Idle" trigger is what brings the banner to
// rest.
std::shared_ptr<const AnimatorControllerDef> BannerAnimation() {
  static const auto def = std::make_shared<const AnimatorControllerDef>(AnimatorControllerDef{
      "Idle",
      {AnimatorState{"Idle", 0, false, "", ""}, AnimatorState{"Turn", 0.8, true, "", ""}},
      {{"Turn", "Turn"}, {"Idle", "Idle"}}});
  return def;
}

// "Die" falls back to "Idle" by itself after 0.4 s.
std::shared_ptr<const AnimatorControllerDef> PieceAnimation() {
  static const auto def = std::make_shared<const AnimatorControllerDef>(AnimatorControllerDef{
      "Idle",
      {AnimatorState{"Idle", 0, false, "", ""}, AnimatorState{"Die", 0.4, false, "", "Idle"}},
      {{"Die", "Die"}, {"Idle", "Idle"}}});
  return def;
}

// The burst is the starting state, so it needs no trigger.
std::shared_ptr<const AnimatorControllerDef> PuffAnimation() {
  static const auto def = std::make_shared<const AnimatorControllerDef>(AnimatorControllerDef{
      "puff", {AnimatorState{"puff", 0.5, false, "PuffEffect.Finish", ""}}, {}});
  return def;
}

// "Closed" has no following state: the screen stays covered until "Transition_Open" is set.
std::shared_ptr<const AnimatorControllerDef> TransitionAnimation() {
  static const auto def = std::make_shared<const AnimatorControllerDef>(
      AnimatorControllerDef{"Open",
                            {AnimatorState{"Open", 0, false, "", ""},
                             AnimatorState{"Closing", kTransitionSeconds, false,
                                           "TransitionManager.TransitionComplete", "Closed"},
                             AnimatorState{"Closed", 0, false, "", ""},
                             AnimatorState{"Opening", kTransitionSeconds, false, "", "Open"}},
                            {{"Transition_Close", "Closing"}, {"Transition_Open", "Opening"}}});
  return def;
}

}  // namespace content

// The authored animation controllers: the dice, the turn banners, the pieces, the puff
// effect of a capture and the transition overlay.
#pragma once

#include <memory>

#include "platform/Animator.h"

namespace content {

// "dice_idle" (still), "dice" (the 0.6 s roll, ending with DiceController.SetDice) and
// "dice_face" (the rolled face, still).
std::shared_ptr<const platform::AnimatorControllerDef> DiceAnimation();
// "Idle" (still) and "Turn" (a looping pulse), entered by the triggers of the same names.
std::shared_ptr<const platform::AnimatorControllerDef> BannerAnimation();
// "Idle" and "Die", entered by the triggers of the same names.
std::shared_ptr<const platform::AnimatorControllerDef> PieceAnimation();
// "puff": a 0.5 s burst that removes its object at the end.
std::shared_ptr<const platform::AnimatorControllerDef> PuffAnimation();

// "Open" (uncovered, still), "Closing" (covering the screen, ending with
// TransitionManager.TransitionComplete), "Closed" (covered, still) and "Opening"
// (uncovering, back to "Open"), entered by the triggers "Transition_Close" and
// "Transition_Open".
std::shared_ptr<const platform::AnimatorControllerDef> TransitionAnimation();

inline constexpr double kDiceRollSeconds = 0.6;
inline constexpr double kTransitionSeconds = 0.3;

}  // namespace content

// The authored animation controllers: the dice, the turn banners, the pieces and the puff
// effect of a capture.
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

inline constexpr double kDiceRollSeconds = 0.6;

}  // namespace content

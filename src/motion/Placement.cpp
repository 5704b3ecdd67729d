// Direct placement of pieces, for test positions and resumed matches.
#include "motion/Placement.h"

#include "match/BoardIndex.h"
#include "match/GameVariables.h"
#include "motion/PlayerScaleController.h"

// Records the piece's new block before laying out the old and new ones, because the layout finds a
// block's pieces by asking each piece which block it holds.
bool PlacePiece(Player& p, int step) {
  platform::GameObject* entered = step == 0 ? nullptr : BoardIndex::BlockFor(p.GetTeamCode(), step);
  if (step != 0 && !entered) return false;
  platform::GameObject* piece = p.GetPlayerGameObject();
  platform::GameObject* left = p.GetPlayerBlock();
  p.SetPlayerBlock(entered);
  const auto base = GameVariables::GetOriginalPlayerScale();
  piece->SetLocalScale({base.x, base.y, 0});
  if (entered) {
    const auto at = entered->position();
    piece->SetPosition({at.x, at.y, 0});
  } else {
    const auto spot = p.GetPlayerInitialPosition();
    piece->SetLocalPosition({spot.x, spot.y, 0});
  }
  // Skipped when the piece stays on its block, since the next line lays that one out anyway.
  if (left && left != entered) PlayerScaleController::ManagePlayers(left);
  if (entered) PlayerScaleController::ManagePlayers(entered);
  return true;
}

// Stacking layout of pieces on a block, with the count badge of a crowded one.
#include "motion/PlayerScaleController.h"

#include <string>

#include "match/GameVariables.h"
#include "platform/Graphics.h"

using platform::GameObject;

// Lays out the pieces that share a block, using a block, width and piece list held class-wide.
// ManagePlayers refills all three and then calls ScaleCharacters, which sizes and spreads the
// pieces and passes the count to the last one's badge. ScaleCharacters alone works on whatever the
// last fill left.
void PlayerScaleController::InitAllVariables() {
  playersOnBlock() = {};
  boxWidth() = 0;
  block() = nullptr;
}

float PlayerScaleController::LayoutWidth(const GameObject* blockObject) {
  const auto* image = blockObject ? blockObject->GetComponent<platform::Image>() : nullptr;
  return image ? image->size().x : 0.0f;
}

// The list is rebuilt from the registry on each call, so a piece's block must be updated before
// its old or new block is laid out.
void PlayerScaleController::ManagePlayers(GameObject* blockTemp) {
  block() = blockTemp;
  boxWidth() = LayoutWidth(blockTemp);
  std::vector<Player*>& onBlock = playersOnBlock();
  onBlock.clear();
  for (Player* p : *GameVariables::allPlayerObjects())
    if (p->GetPlayerBlock() == blockTemp) onBlock.push_back(p);
  ScaleCharacters();
}

void PlayerScaleController::ScaleCharacters() {
  if (!block()) return;
  const std::vector<Player*>& onBlock = playersOnBlock();
  const size_t n = onBlock.size();
  const platform::Vec2 base = GameVariables::GetOriginalPlayerScale();
  const float left = block()->localPosition().x - 0.5f * boxWidth();
  // Three pieces on a width of 100 get a gap of 25 and stand at 25, 50 and 75 from the left edge.
  const float gap = boxWidth() / static_cast<float>(n + 1);
  // Each further piece adds a quarter to the divisor: one piece gives 1, three give 1.5. With no
  // pieces the loop does not run and the value goes unused.
  const float d = 1.0f + 0.25f * static_cast<float>(n - 1);
  for (size_t k = 1; k <= n; ++k) {
    GameObject* piece = onBlock[k - 1]->GetPlayerGameObject();
    piece->SetLocalScale({base.x / d, base.y / d, 0});
    piece->SetLocalPosition({left + static_cast<float>(k) * gap, piece->localPosition().y, 0});
    ShowCount(piece, k == n ? n : 0, d);
  }
}

void PlayerScaleController::ShowCount(GameObject* piece, size_t count, float shrink) {
  GameObject* badge = piece ? piece->child(0) : nullptr;
  auto* text = badge ? badge->GetComponent<platform::Text>() : nullptr;
  if (!text) return;
  badge->SetActive(count >= 2);
  if (count < 2) return;
  text->SetText(std::to_string(count));
  // The badge is the piece's child and shrinks with it; scaling it by the same divisor cancels
  // that.
  badge->SetLocalScale({shrink, shrink, 1});
}

void PlayerScaleController::EligibleCharactersScale(const List<Player*>& eligiblePlayersList) {
  const platform::Vec2 base = GameVariables::GetOriginalPlayerScale();
  for (Player* p : *eligiblePlayersList)
    p->GetPlayerGameObject()->SetLocalScale({base.x, base.y, 0});
}

void PlayerScaleController::DestroyIndicators() {
  if (!GameVariables::Instance()) return;
  for (GameObject* indicator : GameVariables::Instance()->indicatorArray)
    indicator->SetActive(false);
}

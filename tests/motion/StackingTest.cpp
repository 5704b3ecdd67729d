// Pieces sharing a block: their size and spread across the block, on a wide block of a tiny
// scene and on the match board, and the full-size pieces offered for a choice.
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "MotionFixture.h"
#include "motion/PlayerScaleController.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"

namespace motion_test {
namespace {

using platform::GameObject;
using platform::Vec2;

// A block 120 wide and 40 high at (10, 5), and pieces in a registry order chosen by the test.
class StackLayout : public ::testing::Test {
 protected:
  static constexpr float kBlockX = 10, kBlockY = 5, kWidth = 120;
  static constexpr Vec2 kBase{0.6f, 0.9f};

  void SetUp() override {
    GameVariables::InitAllVariables();
    GameVariables::originalPlayerScale() = kBase;
    block = &engine.scenes().Create("b5_", "Blocks");
    block->SetLocalPosition({kBlockX, kBlockY, 0});
    block->AddComponent<platform::Image>("block", Vec2{kWidth, 40});
    elsewhere = &engine.scenes().Create("b6_", "Blocks");
    elsewhere->AddComponent<platform::Image>("block", Vec2{kWidth, 40});
  }
  // The registry must not keep pointing at this test's pieces.
  void TearDown() override { GameVariables::InitAllVariables(); }

  // Adds a piece to the registry at (-3, y).
  Player* AddPiece(const std::string& name, float y) {
    GameObject& o = engine.scenes().Create(name, "Player");
    o.SetLocalPosition({-3, y, 0});
    owned.push_back(std::make_unique<Player>(&o));
    GameVariables::allPlayerObjects()->push_back(owned.back().get());
    return owned.back().get();
  }
  static Vec2 ScaleOf(const Player* p) { return p->GetPlayerGameObject()->localScale().xy(); }
  static Vec2 At(const Player* p) { return p->GetPlayerGameObject()->localPosition().xy(); }

  platform::Engine engine;
  platform::EngineScope scope{engine};
  GameObject* block = nullptr;
  GameObject* elsewhere = nullptr;
  std::vector<std::unique_ptr<Player>> owned;
};

TEST_F(StackLayout, PiecesShrinkTogetherAndSpreadEvenlyInRegistryOrder) {
  struct Row {
    int pieces;
    float divisor;
  };
  for (const Row& row : {Row{1, 1.0f}, Row{2, 1.25f}, Row{3, 1.5f}, Row{4, 1.75f}}) {
    SCOPED_TRACE(row.pieces);
    GameVariables::allPlayerObjects() = NewList<Player*>();
    std::vector<Player*> on;
    // A piece of the registry elsewhere, before and between those on the block.
    Player* other = AddPiece("RedPiece9", 50);
    other->SetPlayerBlock(elsewhere);
    for (int k = 0; k < row.pieces; ++k) {
      on.push_back(AddPiece("BluePiece" + std::to_string(k), 100.0f + k));
      on.back()->SetPlayerBlock(block);
    }

    PlayerScaleController::ManagePlayers(block);

    for (int k = 0; k < row.pieces; ++k) {
      SCOPED_TRACE(k);
      const Player* p = on[static_cast<size_t>(k)];
      EXPECT_VEC2_NEAR(ScaleOf(p), (Vec2{kBase.x / row.divisor, kBase.y / row.divisor}), 1e-5);
      const float x = kBlockX - kWidth / 2 +
                      kWidth * static_cast<float>(k + 1) / static_cast<float>(row.pieces + 1);
      EXPECT_VEC2_NEAR(At(p), (Vec2{x, 100.0f + k}), 1e-4);
    }
    EXPECT_EQ(ScaleOf(other), (Vec2{1, 1}));
    EXPECT_EQ(At(other), (Vec2{-3, 50}));
  }
}

TEST_F(StackLayout, ThreeOnAWideBlockStandAtAQuarterOfItsWidthApart) {
  Player* first = AddPiece("BluePiece1", 7);
  Player* second = AddPiece("BluePiece2", 8);
  Player* third = AddPiece("BluePiece3", 9);
  for (Player* p : {first, second, third}) p->SetPlayerBlock(block);
  PlayerScaleController::ManagePlayers(block);
  EXPECT_VEC2_NEAR(At(first), (Vec2{kBlockX - 30, 7}), 1e-4);
  EXPECT_VEC2_NEAR(At(second), (Vec2{kBlockX, 8}), 1e-4);
  EXPECT_VEC2_NEAR(At(third), (Vec2{kBlockX + 30, 9}), 1e-4);
}

TEST_F(StackLayout, ColoursAreNotGroupedOnlyTheRegistryOrderCounts) {
  Player* blue = AddPiece("BluePiece1", 0);
  Player* red = AddPiece("RedPiece1", 0);
  Player* blueAgain = AddPiece("BluePiece2", 0);
  for (Player* p : {blue, red, blueAgain}) p->SetPlayerBlock(block);
  PlayerScaleController::ManagePlayers(block);
  EXPECT_NEAR(At(blue).x, kBlockX - 30, 1e-4);
  EXPECT_NEAR(At(red).x, kBlockX, 1e-4);
  EXPECT_NEAR(At(blueAgain).x, kBlockX + 30, 1e-4);
}

TEST_F(StackLayout, EligibleScaleRestoresTheBaseSizeOfTheListedPiecesOnly) {
  Player* first = AddPiece("BluePiece1", 1);
  Player* second = AddPiece("BluePiece2", 2);
  Player* third = AddPiece("BluePiece3", 3);
  for (Player* p : {first, second, third}) p->SetPlayerBlock(block);
  PlayerScaleController::ManagePlayers(block);
  const Vec2 secondAt = At(second);

  PlayerScaleController::EligibleCharactersScale(NewList<Player*>({second}));

  EXPECT_EQ(ScaleOf(second), kBase);
  EXPECT_EQ(At(second), secondAt);
  for (const Player* p : {first, third})
    EXPECT_VEC2_NEAR(ScaleOf(p), (Vec2{kBase.x / 1.5f, kBase.y / 1.5f}), 1e-5);
}

// On the match board every block is one unit wide.
using StackOnBoard = MotionFixture;

TEST_F(StackOnBoard, TwoColoursOnASafeBlockAreLaidOutTogetherInRegistryOrder) {
  Open("2Player", false);
  Place("Blue", 0, 8);
  PlaceAtBlue("Yellow", 0, 9);
  PlaceAtBlue("Red", 0, 9);
  Force(1);
  ASSERT_TRUE(Roll());
  Settle();

  const GameObject* b9 = Block("Blue", 9);
  ASSERT_EQ(Piece("Blue", 0).GetPlayerBlock(), b9);
  const Vec2 base = GameVariables::GetOriginalPlayerScale();
  const float x = b9->localPosition().x;
  const float y = b9->localPosition().y;
  const char* order[] = {"Blue", "Yellow", "Red"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(order[i]);
    EXPECT_VEC2_NEAR(LocalAt(order[i], 0), (Vec2{x - 0.25f + 0.25f * static_cast<float>(i), y}),
                     1e-4);
    EXPECT_VEC2_NEAR(ScaleOf(order[i], 0), (Vec2{base.x / 1.5f, base.y / 1.5f}), 1e-5);
  }
}

// A piece leaving a crowded block walks at full size from its first step, and those left
// behind are laid out again at once: spread across the block and shrunk together.
struct LeavingCase {
  const char* what;
  int crowd;  // Blue's pieces 0 to crowd - 1 on step 10; the others on the finish
  int mover;
};

TEST_F(StackOnBoard, APieceLeavingACrowdedBlockWalksAtFullSizeAndTheRestAreLaidOutAgain) {
  const LeavingCase cases[] = {{"two, the first leaves", 2, 0},
                               {"three, the middle one leaves", 3, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Open("Quick4", false);
    for (int k = 0; k < 4; ++k) Place("Blue", k, k < c.crowd ? 10 : 57);
    Force(3);
    ASSERT_TRUE(Roll());
    Settle();
    ASSERT_TRUE(Tap("Blue", c.mover));

    // Half-way through the first step.
    Wait(0.1);
    ASSERT_EQ(Step("Blue", c.mover), 11);
    const Vec2 base = GameVariables::GetOriginalPlayerScale();
    EXPECT_VEC2_NEAR(ScaleOf("Blue", c.mover), base, 1e-6);
    const GameObject* b10 = Block("Blue", 10);
    const float left = b10->localPosition().x - 0.5f;  // every block is one unit wide
    const int n = c.crowd - 1;
    const float d = 1.0f + 0.25f * static_cast<float>(n - 1);
    int place = 0;
    for (int k = 0; k < c.crowd; ++k) {
      if (k == c.mover) continue;
      SCOPED_TRACE(k);
      ++place;
      const float x = left + static_cast<float>(place) / static_cast<float>(n + 1);
      EXPECT_VEC2_NEAR(LocalAt("Blue", k), (Vec2{x, b10->localPosition().y}), 1e-4);
      EXPECT_VEC2_NEAR(ScaleOf("Blue", k), (Vec2{base.x / d, base.y / d}), 1e-5);
    }
    Settle();
    EXPECT_EQ(Step("Blue", c.mover), 13);
    EXPECT_EQ(ScaleOf("Blue", c.mover), base);
    EXPECT_VEC2_NEAR(WorldAt("Blue", c.mover), Block("Blue", 13)->position().xy(), 1e-5);
  }
}

// The count badge: on the last piece of a crowded block, saying how many stand there; none
// on a lone piece, on the others of a stack, or on a piece walking away.
TEST_F(StackOnBoard, TheLastPieceOfACrowdedBlockSaysHowManyStandThere) {
  const auto badge = [this](int k) -> std::string {
    const GameObject* count = Piece("Blue", k).GetPlayerGameObject()->child(0);
    if (!count || !count->activeInHierarchy()) return "";
    return count->GetComponent<platform::Text>()->text();
  };
  Open("Quick4", false);
  const struct {
    int crowd;  // Blue's pieces 0 to crowd - 1 on step 10
    std::vector<std::string> badges;
  } cases[] = {{1, {"", "", "", ""}}, {2, {"", "2", "", ""}}, {4, {"", "", "", "4"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.crowd);
    for (int k = 0; k < 4; ++k) Place("Blue", k, k < c.crowd ? 10 : 0);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(badge(k), c.badges[static_cast<size_t>(k)]) << k;
  }
  // The last of three walks away: it carries no badge, and the two left say so.
  for (int k = 0; k < 4; ++k) Place("Blue", k, k < 3 ? 10 : 57);
  Force(3);
  ASSERT_TRUE(Roll());
  Settle();
  ASSERT_TRUE(Tap("Blue", 2));
  Wait(0.1);
  EXPECT_EQ(badge(2), "");
  EXPECT_EQ(badge(1), "2");
  Settle();
  EXPECT_EQ(badge(2), "");
}

}  // namespace
}  // namespace motion_test

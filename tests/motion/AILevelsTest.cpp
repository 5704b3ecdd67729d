// The computer's levels: the strong player's choice in positions where the right move is
// known, the random player's rules, the dice left alone by every level, the stored level's
// fallback, and a saved match that keeps its levels.
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "MotionFixture.h"
#include "dice/AIController.h"
#include "dice/DiceController.h"
#include "match/GameSelection.h"
#include "match/MatchEvents.h"
#include "match/SavedMatch.h"
#include "match/SeatMark.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "session/AutoPlayer.h"

namespace motion_test {
namespace {

struct At {
  const char* colour;
  int k;
  int blueStep;  // the block, counted as Blue counts it
};
struct HardCase {
  const char* name;
  int dice;
  std::vector<At> movable;  // Blue pieces, in the order handed to the computer player
  std::vector<At> others;   // every other piece placed
  int chosen;               // Blue piece
  int normalChoice;         // what the priority chain picks, to show the case tells them apart
};
void PrintTo(const HardCase& c, std::ostream* os) { *os << c.name; }

// Safe blocks on Blue's path: steps 1, 9, 14, 22, 27, 35, 40 and 48; its home column starts
// after step 51.
const HardCase kHardCases[] = {
    // Both capture; after piece 0's the two Red pieces just behind can take it back.
    {"SafeCaptureOverTheRiskyOne",
     3,
     {{"Blue", 0, 10}, {"Blue", 1, 30}},
     {{"Yellow", 0, 13}, {"Red", 0, 11}, {"Red", 1, 12}, {"Green", 0, 33}},
     1,
     0},
    // Piece 1 has two enemies three and four steps behind it; piece 0 has none.
    {"LeavesNoPieceTwoEnemiesCanReach",
     4,
     {{"Blue", 0, 30}, {"Blue", 1, 20}},
     {{"Yellow", 0, 17}, {"Red", 0, 16}},
     1,
     0},
    // Pieces 0 and 1 block step 20 with an enemy behind; piece 2 is alone and out of reach.
    {"KeepsTheBlock",
     3,
     {{"Blue", 0, 20}, {"Blue", 1, 20}, {"Blue", 2, 30}},
     {{"Yellow", 0, 17}},
     2,
     0},
    // Piece 0 can leave an enemy's reach for its home column.
    {"EntersTheHomeColumn", 4, {{"Blue", 1, 30}, {"Blue", 0, 49}}, {{"Yellow", 0, 46}}, 0, 1},
};

class HardChoice : public MotionFixture, public ::testing::WithParamInterface<HardCase> {};

TEST_P(HardChoice, TakesTheKnownBestMove) {
  const HardCase& c = GetParam();
  Open("2Player", false);
  auto movable = NewList<Player*>();
  for (const At& m : c.movable) {
    PlaceAtBlue(m.colour, m.k, m.blueStep);
    movable->push_back(&Piece(m.colour, m.k));
  }
  for (const At& o : c.others) PlaceAtBlue(o.colour, o.k, o.blueStep);
  DiceController::diceNo() = c.dice;

  const auto name = [](Player* p) { return p ? p->GetPlayerGameObject()->name() : "none"; };
  EXPECT_EQ(name(AIController::Choose(AiLevel::Hard, movable)), name(&Piece("Blue", c.chosen)));
  EXPECT_EQ(name(AIController::Choose(AiLevel::Normal, movable)),
            name(&Piece("Blue", c.normalChoice)));
}

INSTANTIATE_TEST_SUITE_P(Positions, HardChoice, ::testing::ValuesIn(kHardCases),
                         [](const ::testing::TestParamInfo<HardCase>& info) {
                           return std::string(info.param.name);
                         });

class EasyChoice : public MotionFixture {
 protected:
  // The Blue pieces that Easy picks over many choices in the same position.
  std::set<int> Picks(const std::vector<int>& movable) {
    auto list = NewList<Player*>();
    for (int k : movable) list->push_back(&Piece("Blue", k));
    std::set<int> picked;
    for (int i = 0; i < 200; ++i) {
      Player* p = AIController::Choose(AiLevel::Easy, list);
      for (int k : movable)
        if (p == &Piece("Blue", k)) picked.insert(k);
    }
    return picked;
  }
};

TEST_F(EasyChoice, FinishesWhenItCanAndOtherwisePicksAnyMovablePiece) {
  Open("Quick4", false);
  GameController::currentTeam() = "Blue";
  Place("Blue", 0, 54);
  Place("Blue", 1, 20);
  Place("Blue", 2, 30);
  DiceController::diceNo() = 3;
  EXPECT_EQ(Picks({1, 0, 2}), std::set<int>{0});
  DiceController::diceNo() = 2;
  EXPECT_EQ(Picks({1, 0, 2}), (std::set<int>{0, 1, 2}));
}

TEST_F(EasyChoice, BringsAPieceOutOnASixWhenNoneIsOnItsWay) {
  Open("Quick4", false);
  GameController::currentTeam() = "Blue";
  Place("Blue", 0, 57);
  DiceController::diceNo() = 6;
  EXPECT_EQ(Picks({1, 2, 3}), std::set<int>{1});  // none on its way: the first comes out
  Place("Blue", 3, 20);
  EXPECT_EQ(Picks({1, 2, 3}), (std::set<int>{1, 2, 3}));  // one on its way: any of them
}

// At every choice of whole matches of every type, each level chooses one of the movable
// pieces and leaves the game's random source, and so every later roll, exactly as it was.
struct LevelsLeaveTheDice : MatchEvents {
  platform::Engine* engine = nullptr;
  int choices = 0;
  std::vector<std::string> faults;
  void Choosing(const std::vector<Player*>& movable) override {
    const List<Player*> list = NewListFrom(movable);
    for (AiLevel level : {AiLevel::Easy, AiLevel::Normal, AiLevel::Hard}) {
      const platform::Random::State before = engine->random().Save();
      const int dice = DiceController::diceNo();
      Player* chosen = AIController::Choose(level, list);
      const platform::Random::State after = engine->random().Save();
      if (before.state != after.state || before.inc != after.inc ||
          dice != DiceController::diceNo())
        faults.push_back(std::string(ai_level::Name(level)) + " touched the dice");
      if (std::find(movable.begin(), movable.end(), chosen) == movable.end())
        faults.push_back(std::string(ai_level::Name(level)) + " chose a piece that cannot move");
    }
    ++choices;
  }
};

TEST_F(MotionFixture, NoLevelDrawsFromOrChangesTheDice) {
  LevelsLeaveTheDice probe;
  probe.engine = &engine;
  MatchEvents::Listen<&MatchEvents::Choosing>(probe);
  for (const GameType& type : GameType::All()) {
    GameSelection::SelectGameType(type);
    for (const char* colour : {"Blue", "Yellow", "Green", "Red"})
      GameSelection::SetLevelOf(colour, AiLevel::Hard);
    engine.random().Seed(11);
    engine.scenes().LoadScene("GamePlay");
    GameVariables* gv = GameVariables::Instance();
    platform::JumpUntil(
        engine, [gv] { return gv->victoryScreen && gv->victoryScreen->activeInHierarchy(); },
        [this] { return app::AutoPlayer::Act(engine); });
  }
  MatchEvents::StopListening(probe);
  EXPECT_GT(probe.choices, 100);
  EXPECT_EQ(probe.faults, std::vector<std::string>{});
}

// The same seed gives the same rolls whatever the levels: the first match's rolls, in Hard's
// and in Easy's hands, agree until their first choices differ, and so do the draws after.
TEST_F(MotionFixture, SameSeedSameFirstRollsAtEveryLevel) {
  struct Rolls : MatchEvents {
    std::vector<int> values;
    void Rolled(int v) override { values.push_back(v); }
  };
  std::map<AiLevel, std::vector<int>> rolls;
  for (AiLevel level : {AiLevel::Easy, AiLevel::Hard}) {
    Rolls r;
    MatchEvents::Listen<&MatchEvents::Rolled>(r);
    GameSelection::SelectGameType(*GameType::Find("Quick4"));
    for (const char* colour : {"Blue", "Yellow", "Green", "Red"})
      GameSelection::SetLevelOf(colour, level);
    engine.random().Seed(5);
    engine.scenes().LoadScene("GamePlay");
    // Up to the first choice among two or more pieces, no level has acted yet.
    platform::JumpUntil(
        engine, [] { return app::AutoPlayer::ChoiceAwaited(); },
        [this] { return app::AutoPlayer::DiceAwaited(engine) && app::AutoPlayer::Act(engine); });
    MatchEvents::StopListening(r);
    rolls[level] = r.values;
  }
  EXPECT_FALSE(rolls[AiLevel::Easy].empty());
  EXPECT_EQ(rolls[AiLevel::Easy], rolls[AiLevel::Hard]);
}

struct PreferenceCase {
  const char* stored;  // nullptr: none stored
  AiLevel level;
};

TEST_F(MotionFixture, StoredLevelFallsBackToNormal) {
  const PreferenceCase cases[] = {{nullptr, AiLevel::Normal},  {"Easy", AiLevel::Easy},
                                  {"Normal", AiLevel::Normal}, {"Hard", AiLevel::Hard},
                                  {"hard", AiLevel::Normal},   {"", AiLevel::Normal},
                                  {"Hard ", AiLevel::Normal},  {"Expert", AiLevel::Normal}};
  for (const PreferenceCase& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(none)");
    if (c.stored)
      engine.prefs().Set(ai_level::kPreference, c.stored);
    else
      engine.prefs().Delete(ai_level::kPreference);
    GameSelection::InitAllVariables();
    GameSelection::ApplyGameType(*GameType::Quick(true, 4));
    EXPECT_EQ(GameSelection::PreferredLevel(), c.level);
    for (const char* colour : {"Yellow", "Green", "Red"})
      EXPECT_EQ(GameSelection::LevelOf(colour), c.level) << colour;
    EXPECT_EQ(GameSelection::LevelOf("Blue"), AiLevel::Normal);  // the person's colour
    EXPECT_EQ(
        SeatMark::SeatWord("Green"),
        c.level == AiLevel::Normal ? "CPU" : "CPU \u00b7 " + std::string(ai_level::Name(c.level)));
  }
}

TEST_F(MotionFixture, SavedMatchKeepsItsLevels) {
  Open("QuickAI", true, {"Yellow", "Green", "Red"});
  GameSelection::SetLevelOf("Green", AiLevel::Hard);
  GameSelection::SetLevelOf("Red", AiLevel::Easy);
  const std::string text = SavedMatch::Take().ToJson();
  std::string why;
  const std::optional<SavedMatch> back = SavedMatch::FromJson(text, why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(back->aiLevels, GameSelection::aiLevels());

  // A file of all "Normal" names no level, and one naming an unknown level is refused.
  GameSelection::aiLevels().fill(AiLevel::Normal);
  EXPECT_EQ(SavedMatch::Take().ToJson().find("aiLevels"), std::string::npos);
  std::string bad = text;
  bad.replace(bad.find("\"Hard\""), 6, "\"Wild\"");
  EXPECT_FALSE(SavedMatch::FromJson(bad, why));
  EXPECT_NE(why.find("aiLevels"), std::string::npos) << why;
}

}  // namespace
}  // namespace motion_test

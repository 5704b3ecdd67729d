// Pieces and the board's vocabulary: colour and team code from a piece's name, step numbers
// read from block labels, the block lookup by step on the real board, the safe tests and
// the table of who stands where.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RulesFixture.h"
#include "match/BoardIndex.h"
#include "match/Colours.h"
#include "platform/ContentFault.h"

namespace rules_test {
namespace {

using ::testing::ElementsAreArray;

// A bare engine: pieces and blocks are plain objects created for one case.
class PieceRecord : public ::testing::Test {
 protected:
  platform::GameObject& Object(const std::string& name) { return engine.scenes().Create(name); }
  platform::Engine engine;
  platform::EngineScope scope{engine};
};

struct NamedColour {
  const char* name;
  const char* colour;
  const char* code;
};

TEST_F(PieceRecord, ColourAndTeamCodeComeFromTheName) {
  const NamedColour cases[] = {
      {"BluePiece1", "Blue", "b"}, {"GreenPiece2", "Green", "g"},
      {"RedPiece3", "Red", "r"},   {"YellowPiece4", "Yellow", "y"},
      {"Piece", "Yellow", "y"},    {"bluepiece", "Yellow", "y"},
      {"GreenBlue", "Blue", "b"},  {"RedGreen", "Green", "g"},
      {"YellowRed", "Red", "r"},   {"", "Yellow", "y"},
  };
  for (const auto& c : cases) {
    platform::GameObject& o = Object(c.name);
    o.SetLocalPosition({1.5f, -2.5f, 3});
    const Player p(&o);
    EXPECT_EQ(p.GetTeamName(), c.colour) << c.name;
    EXPECT_EQ(p.GetTeamCode(), c.code) << c.name;
    EXPECT_EQ(p.GetPlayerBlock(), nullptr) << c.name;
    EXPECT_EQ(p.GetPlayerInitialPosition(), (platform::Vec2{1.5f, -2.5f})) << c.name;
  }
}

struct LabelCase {
  const char* label;
  const char* colour;
  int step;
};

TEST_F(PieceRecord, StepNumberIsReadFromTheColoursEntryOfTheLabel) {
  const LabelCase cases[] = {
      {"r14_b27_y40_g1_", "Green", 1},
      {"r14_b27_y40_g1_", "Blue", 27},
      {"r14_b27_y40_g1_", "Yellow", 40},
      {"r14_b27_y40_g1_", "Red", 14},
      {"b53_", "Blue", 53},
      {"b53_", "Yellow", 0},
      {"b53_", "Green", 0},
      {"b53_", "Red", 0},
  };
  for (const auto& c : cases) {
    Player p(&Object(std::string(c.colour) + "Piece"));
    platform::GameObject& block = Object(c.label);
    ASSERT_THAT(BoardIndex::Build({&block}, {}, 57), ::testing::IsEmpty()) << c.label;
    p.SetPlayerBlock(&block);
    EXPECT_EQ(p.GetPlayerBlockNumber(), c.step) << c.colour << " on " << c.label;
  }
}

struct TableCase {
  const char* what;
  std::vector<std::string> labels;  // one block each, in list order
  std::vector<size_t> listed;       // indices into labels, in allBlocks order
  std::string fault;                // empty: none; else a part of a fault expected
};

// The table is built from the labels and checks them: each fault names its block.
TEST_F(PieceRecord, TheBoardTableNamesEveryMalformedOrRepeatedLabel) {
  const TableCase cases[] = {
      {"well formed", {"r14_b27_y40_g1_", "b53_"}, {0, 1}, ""},
      {"no underscore at the end", {"b1_y14"}, {0}, "block 'b1_y14' is not a well-formed"},
      {"an unknown team code", {"b1_x2_"}, {0}, "block 'b1_x2_' is not a well-formed"},
      {"a leading zero", {"b01_"}, {0}, "block 'b01_' is not a well-formed"},
      {"two entries of one colour", {"b1_b2_"}, {0}, "block 'b1_b2_' is not a well-formed"},
      {"an empty name", {""}, {0}, "block '' is not a well-formed"},
      {"two blocks of one name", {"b5_", "b5_"}, {0, 1}, "block 'b5_': another block"},
      {"one step on two blocks", {"b5_y18_", "b5_"}, {0, 1}, "block 'b5_': block 'b5_y18_'"},
      {"a block listed twice", {"b5_"}, {0, 0}, "block 'b5_' is listed twice"},
  };
  for (const auto& c : cases) {
    std::vector<platform::GameObject*> objects, blocks;
    for (const std::string& label : c.labels) objects.push_back(&Object(label));
    for (size_t i : c.listed) blocks.push_back(objects[i]);
    const std::vector<std::string> faults = BoardIndex::Build(blocks, {"b5_"}, 57);
    if (c.fault.empty()) {
      EXPECT_THAT(faults, ::testing::IsEmpty()) << c.what;
    } else {
      EXPECT_THAT(faults, ::testing::Contains(::testing::HasSubstr(c.fault))) << c.what;
    }
  }
  // The first block of a step keeps it; a malformed label carries no entries.
  platform::GameObject& first = Object("b7_");
  platform::GameObject& second = Object("b7_g20_");
  platform::GameObject& bad = Object("b8_x");
  BoardIndex::Build({&first, &second, &bad}, {}, 57);
  EXPECT_EQ(BoardIndex::BlockFor("b", 7), &first);
  EXPECT_EQ(BoardIndex::StepOn(&second, "g"), 20);
  EXPECT_EQ(BoardIndex::StepOn(&bad, "b"), 0);
  EXPECT_EQ(BoardIndex::BlockFor("b", 8), nullptr);
}

using BoardLabels = RulesFixture;

// A fault met at the match start stops the run where faults stop (tests, debug builds) and
// is logged once everywhere else.
TEST_F(BoardLabels, ALabelFaultStopsOrIsLoggedOnce) {
  Open("2Player", false);
  GameVariables::allBlocks()->front()->SetName("r40_b1_y14_g27");
  EXPECT_THROW(GameVariables::IndexBoard(), platform::ContentError);
  platform::stopOnContentFaults = false;
  Log();
  GameVariables::IndexBoard();
  GameVariables::IndexBoard();
  platform::stopOnContentFaults = true;
  EXPECT_THAT(Log(), ElementsAreArray({"content fault: block 'r40_b1_y14_g27' is not a "
                                       "well-formed block label"}));
}

TEST_F(BoardLabels, EveryStepOfEveryColourHasExactlyOneBlockAndTheLookupFindsIt) {
  Open("2Player", false);
  const auto& blocks = *GameVariables::allBlocks();
  EXPECT_EQ(blocks.size(), 76u);
  for (std::string_view colour : colours::kDefaultOrder) {
    const std::string code(colours::TeamCode(colour));
    for (int step = 1; step <= 57; ++step) {
      const std::string entry = code + std::to_string(step) + "_";
      platform::GameObject* first = nullptr;
      int matches = 0;
      for (platform::GameObject* b : blocks)
        if (b->name().find(entry) != std::string::npos) {
          if (!first) first = b;
          ++matches;
        }
      EXPECT_EQ(matches, 1) << entry;
      EXPECT_EQ(BoardIndex::BlockFor(code, step), first) << entry;
      // The piece standing there reads the same step back.
      if (first) {
        EXPECT_EQ(BoardIndex::StepOn(first, code), step) << first->name();
      }
    }
    EXPECT_EQ(BoardIndex::BlockFor(code, 58), nullptr) << colour;
    EXPECT_EQ(BoardIndex::BlockFor(code, 0), nullptr) << colour;
  }
}

// Every opening of the match scene brings new block objects; the lookup must find those.
TEST_F(BoardLabels, LookupFindsTheBlocksOfTheSceneNowOpen) {
  for (int opening = 1; opening <= 4; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    Open(opening % 2 ? "2Player" : "Quick4", false);
    for (std::string_view colour : colours::kDefaultOrder) {
      const std::string code(colours::TeamCode(colour));
      for (int step = 1; step <= 57; ++step) {
        platform::GameObject* b = BoardIndex::BlockFor(code, step);
        ASSERT_NE(b, nullptr) << code << step;
        ASSERT_EQ(engine.scenes().Find(b->name()), b)
            << code << step << " is not a block of this scene";
      }
    }
    // A piece put on a block reads its step and the safe test from that block.
    Place("Blue", 0, 9);
    EXPECT_EQ(Step("Blue", 0), 9);
    EXPECT_TRUE(BoardIndex::IsSafe(Piece("Blue", 0).GetPlayerBlock()));
  }
}

TEST_F(BoardLabels, StepOneIsNotFoundInTheLabelsOfStepsFourteenAndFiftyOne) {
  Open("2Player", false);
  platform::GameObject* one = BoardIndex::BlockFor("b", 1);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->name(), "r40_b1_y14_g27_");
  for (int step : {14, 51}) {
    platform::GameObject* other = BoardIndex::BlockFor("b", step);
    ASSERT_NE(other, nullptr) << step;
    EXPECT_NE(other, one) << step;
    EXPECT_EQ(other->name().find("b1_"), std::string::npos) << other->name();
  }
}

TEST_F(BoardLabels, TheEightSafeLabelsExistExactlyOnceEach) {
  Open("2Player", false);
  EXPECT_THAT(*GameVariables::safeBlocks(),
              ElementsAreArray({"r14_b27_y40_g1_", "r9_b22_y35_g48_", "r1_b14_y27_g40_",
                                "r48_b9_y22_g35_", "r22_b35_y48_g9_", "r27_b40_y1_g14_",
                                "r35_b48_y9_g22_", "r40_b1_y14_g27_"}));
  const auto& blocks = *GameVariables::allBlocks();
  for (const std::string& label : *GameVariables::safeBlocks())
    EXPECT_EQ(std::count_if(blocks.begin(), blocks.end(),
                            [&](platform::GameObject* b) { return b->name() == label; }),
              1)
        << label;
  // Both forms of the safe test agree on every step, and the safe steps of every colour are
  // the start and ninth blocks of the four colours.
  for (std::string_view colour : colours::kDefaultOrder) {
    const std::string code(colours::TeamCode(colour));
    std::vector<int> safeSteps;
    for (int step = 1; step <= 57; ++step) {
      platform::GameObject* b = BoardIndex::BlockFor(code, step);
      ASSERT_NE(b, nullptr);
      const bool byName = BoardIndex::IsSafe(b);
      EXPECT_EQ(byName, GameController::CheckSafeBlock(code + std::to_string(step)))
          << code << step;
      if (byName) safeSteps.push_back(step);
    }
    EXPECT_THAT(safeSteps, ElementsAreArray({1, 9, 14, 22, 27, 35, 40, 48})) << colour;
  }
}

TEST_F(BoardLabels, DestinationSafeTest) {
  Open("2Player", false);
  const struct {
    const char* destination;
    bool safe;
  } cases[] = {
      {"g1", true},  {"g14", true}, {"b2", false},  {"b9", true},   {"b27", true},
      {"r48", true}, {"g4", false}, {"b10", false}, {"y52", false}, {"b57", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GameController::CheckSafeBlock(c.destination), c.safe) << c.destination;
}

}  // namespace
}  // namespace rules_test

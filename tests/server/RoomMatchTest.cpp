// A room's headless match: every game type played to its end by its people's intents, the
// same settings, seed and intents giving the same steps and positions, the refusals of
// intents out of turn or against the rules, and a person who leaves handing the seat over.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "server/RoomMatch.h"

namespace {

using server::Action;
using server::Intent;
using server::MatchStep;
using server::RoomMatch;
using server::RoomSettings;

// EXPECT_EQ rather than ASSERT_EQ, since googletest's fatal assertions need a function that
// returns void. A fault is therefore recorded as a failure and the caller still gets `s`.
RoomSettings Settings(const std::string& game, const std::vector<std::string>& seats) {
  RoomSettings s;
  const std::string fault = RoomSettings::Check(game, seats, s);
  EXPECT_EQ(fault, "") << game;
  return s;
}

// The intent a simple player sends next: roll, or move the first piece that may move.
Intent NextIntent(const RoomMatch& match, uint64_t seq) {
  // Dereferenced unchecked, so this may be called only while a seat is awaited: once a match has
  // ended, awaited() is empty.
  const auto a = match.awaited();
  Intent i{a->seat, seq, a->action};
  // A piece is set for a move only, and front() needs the list of movable pieces not to be empty.
  if (a->action == Action::Move) i.piece = a->pieces.front();
  return i;
}

// Plays a match to its end; returns each intent's position hash and steps as text.
std::vector<std::string> PlayOut(RoomMatch& match, std::vector<Intent>* intents = nullptr) {
  std::vector<std::string> trace;
  for (uint64_t seq = 1; !match.ended(); ++seq) {
    const Intent i = NextIntent(match, seq);
    EXPECT_EQ(match.Refusal(i), "");
    // Copied before Apply, which moves the match on: afterwards awaited() describes the next turn,
    // or nothing at all if this intent ended the match.
    const std::string colour = match.awaited()->colour;
    std::vector<MatchStep> steps;
    match.Apply(i, steps);
    // A roll's value and a move's piece come first among what the intent caused.
    EXPECT_FALSE(steps.empty());
    // EXPECT_FALSE lets the function run on, so the loop must be left here before front() is
    // called on an empty vector.
    if (steps.empty()) break;
    EXPECT_EQ(steps.front().kind,
              i.action == Action::Roll ? MatchStep::Kind::Roll : MatchStep::Kind::Move);
    EXPECT_EQ(steps.front().colour, colour);
    if (i.action == Action::Move) {
      EXPECT_EQ(steps.front().piece, i.piece);
    }
    // The hash has to come first in the line, because the replay test cuts it back out by its
    // position. After it, each step adds a space, the name of its kind, its colour and value run
    // together, then its piece and destination.
    std::ostringstream line;
    line << match.PositionHash();
    for (const MatchStep& s : steps)
      line << " " << server::StepKindName(s.kind) << s.colour << s.value << "/" << s.piece << "/"
           << s.to;
    trace.push_back(line.str());
    if (intents) intents->push_back(i);
    if (seq > 20000) ADD_FAILURE() << "no end";
    // ADD_FAILURE only records the failure, so a match that never ends needs this break to stop
    // the loop. Intent 20001 is the last one played.
    if (seq > 20000) break;
  }
  return trace;
}

struct TypeCase {
  std::string game;
  std::vector<std::string> seats;
};

// googletest finds this by argument-dependent lookup, so it must stay in the same namespace as
// TypeCase. A failure then names the game type instead of dumping the struct's bytes.
void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.game; }

class RoomMatchTypeTest : public ::testing::TestWithParam<TypeCase> {};

// Plays one match with the simple player while recording its intents, then feeds those same
// intents to a second match. The second run never asks what to play, so equal positions show that
// settings, seed and intents settle the whole match, computer seats included.
TEST_P(RoomMatchTypeTest, PlaysToTheEndTheSameWayTwice) {
  const TypeCase& c = GetParam();
  const RoomSettings settings = Settings(c.game, c.seats);
  RoomMatch first(settings, 77);
  std::vector<Intent> intents;
  const std::vector<std::string> trace = PlayOut(first, &intents);
  ASSERT_TRUE(first.ended());
  EXPECT_FALSE(first.awaited());
  EXPECT_FALSE(first.result().winner.empty());
  // Only people's seats were asked to act.
  for (const Intent& i : intents) EXPECT_EQ(settings.seats[i.seat], server::SeatKind::Person);

  RoomMatch again(settings, 77);
  std::vector<std::string> replayed;
  for (const Intent& i : intents) {
    // Fatal, because a refusal here means the two matches have already parted, and applying the
    // rest would say nothing more.
    ASSERT_EQ(again.Refusal(i), "");
    std::vector<MatchStep> steps;
    again.Apply(i, steps);
    replayed.push_back(again.PositionHash());
  }
  ASSERT_EQ(replayed.size(), trace.size());
  // The first 16 characters of a trace line are the position hash; the steps after it are cut off,
  // as `replayed` holds hashes alone.
  for (size_t k = 0; k < trace.size(); ++k) EXPECT_EQ(trace[k].substr(0, 16), replayed[k]) << k;
  EXPECT_EQ(again.result().winner, first.result().winner);
}

// The last argument names each case after its game type. googletest wants such names unique and
// made of letters, digits or underscores, so a type can be listed only once here.
INSTANTIATE_TEST_SUITE_P(
    Types, RoomMatchTypeTest,
    ::testing::Values(TypeCase{"2Player", {"person", "computer", "person", "computer"}},
                      TypeCase{"Quick2", {"person", "person"}},
                      TypeCase{"Quick3", {"computer", "person", "computer"}},
                      TypeCase{"Quick4", {"person", "person", "person", "person"}},
                      TypeCase{"QuickAI2p", {"person", "computer"}},
                      TypeCase{"QuickAI3p", {"person", "computer", "computer"}},
                      TypeCase{"QuickAI", {"person", "computer", "computer", "computer"}}),
    [](const auto& info) { return info.param.game; });

TEST(RoomMatchTest, OtherSeedsGiveOtherMatches) {
  const RoomSettings settings = Settings("Quick2", {"person", "person"});
  RoomMatch a(settings, 1), b(settings, 2);
  EXPECT_NE(PlayOut(a), PlayOut(b));
}

TEST(RoomMatchTest, RefusesIntentsOutOfTurnOrAgainstTheRules) {
  RoomMatch match(Settings("Quick4", {"person", "person", "person", "person"}), 5);
  // Play until a person has a choice of pieces, so that every refusal below can be met.
  uint64_t seq = 1;
  // Two movable pieces are needed so that front() and back() in the table are different pieces.
  // The ASSERT in the loop keeps the next look at awaited() from dereferencing an empty one.
  while (match.awaited()->action != Action::Move || match.awaited()->pieces.size() < 2) {
    std::vector<MatchStep> steps;
    match.Apply(NextIntent(match, seq++), steps);
    ASSERT_FALSE(match.ended());
  }
  const auto a = *match.awaited();
  // The next seat round the table: from seat 3, (3 + 1) % 4 gives 0.
  const int other = (a.seat + 1) % 4;
  int stuck = 0;
  while (std::find(a.pieces.begin(), a.pieces.end(), stuck) != a.pieces.end()) ++stuck;
  // The rows are only asked about, not applied, so they all meet the same position. The last two
  // are accepted: leaving is allowed out of turn, and the awaited seat may move a listed piece.
  // `stuck` is the lowest number not in the list, so {0, 1} gives 2.
  const struct {
    Intent intent;
    std::string refusal;
  } cases[] = {
      {{other, 1, Action::Roll}, "not your turn"},
      {{other, 1, Action::Move, a.pieces.front()}, "not your turn"},
      {{a.seat, 1, Action::Roll}, "a piece must be moved first"},
      {{a.seat, 1, Action::Move, stuck}, "piece " + std::to_string(stuck) + " cannot move"},
      {{a.seat, 1, Action::Move, 9}, "piece 9 cannot move"},
      {{7, 1, Action::Roll}, "no such seat"},
      {{other, 1, Action::Leave}, ""},
      {{a.seat, 1, Action::Move, a.pieces.back()}, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(match.Refusal(c.intent), c.refusal)
        << "seat " << c.intent.seat << " " << server::ActionName(c.intent.action);
  std::vector<MatchStep> steps;
  match.Apply({a.seat, seq++, Action::Move, a.pieces.back()}, steps);
  // A move may be followed by another move, so this refusal is checked only when a roll is what
  // comes next.
  if (match.awaited()->action == Action::Roll) {
    EXPECT_EQ(match.Refusal({match.awaited()->seat, 1, Action::Move, 0}),
              "the dice must be rolled first");
  }
}

TEST(RoomMatchTest, APersonWhoLeavesIsPlayedByTheComputerToTheEnd) {
  RoomMatch match(Settings("QuickAI2p", {"person", "computer"}), 9);
  const auto a = match.awaited();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->seat, 0);
  std::vector<MatchStep> steps;
  // The only person leaves, so this one Apply plays the computer's turns through to the end, and
  // `steps` receives all that happened on the way.
  match.Apply({0, 1, Action::Leave}, steps);
  EXPECT_TRUE(match.ended());
  EXPECT_TRUE(match.ComputerPlays(0));
  EXPECT_FALSE(steps.empty());
  EXPECT_EQ(match.Refusal({0, 2, Action::Roll}), "the match is over");
}

// Each accepted row is also written to text and read back. The faulty rows have one thing wrong
// each, so the text expected can only come from that check.
TEST(RoomSettingsTest, ChecksTheTypeAndEverySeat) {
  const struct {
    std::string game;
    std::vector<std::string> seats;
    std::string fault;
  } cases[] = {
      {"Quick2", {"person", "computer"}, ""},
      {"2Player", {"computer", "person", "computer", "computer"}, ""},
      {"QuickAI", {"person", "computer", "computer", "computer"}, ""},
      {"Quick5", {"person"}, "unknown game type"},
      {"Quick3", {"person", "person"}, "this game type has 3 seats"},
      {"Quick2", {"person", "robot"}, "a seat is \"person\" or \"computer\""},
      {"Quick2", {"computer", "computer"}, "a room needs a person's seat"},
      {"QuickAI2p", {"person", "person"}, "seat 1 of this game type is the computer's"},
  };
  for (const auto& c : cases) {
    RoomSettings s;
    EXPECT_EQ(RoomSettings::Check(c.game, c.seats, s), c.fault) << c.game;
    // A refused row has no settings worth writing out and reading back.
    if (!c.fault.empty()) continue;
    RoomSettings back;
    EXPECT_EQ(RoomSettings::FromText(s.ToText(), back), "");
    EXPECT_EQ(back.type, s.type);
    EXPECT_EQ(back.seats, s.seats);
  }
  RoomSettings s;
  // Valid JSON with a number as the game, then text that isn't JSON at all: both must come back as
  // a fault in words, not as an exception.
  EXPECT_NE(RoomSettings::FromText("{\"game\":3}", s), "");
  EXPECT_NE(RoomSettings::FromText("not json", s), "");
}

TEST(RoomSettingsTest, KeepsTheLevelAndTurnTimeAndReadsOlderSettingsWithout) {
  RoomSettings s = Settings("QuickAI2p", {"person", "computer"});
  s.level = AiLevel::Hard;
  s.turnSeconds = 12;
  RoomSettings back;
  ASSERT_EQ(RoomSettings::FromText(s.ToText(), back), "");
  EXPECT_EQ(back.level, AiLevel::Hard);
  EXPECT_EQ(back.turnSeconds, 12);
  // `back` still holds Hard and 12 from the first reading, so Normal and 30 show that fields
  // absent from the text are set to their defaults, not left as they were.
  ASSERT_EQ(RoomSettings::FromText("{\"game\":\"Quick2\",\"seats\":[\"person\",\"person\"]}", back),
            "");
  EXPECT_EQ(back.level, AiLevel::Normal);
  EXPECT_EQ(back.turnSeconds, 30);
  // An unknown level name, a level that isn't text, a time that isn't a number, and a time that is
  // too short: a field may be absent, but a bad value is refused and not replaced by the default.
  for (const char* bad : {R"({"game":"Quick2","seats":["person","person"],"level":"Wild"})",
                          R"({"game":"Quick2","seats":["person","person"],"level":3})",
                          R"({"game":"Quick2","seats":["person","person"],"turnSeconds":"30"})",
                          R"({"game":"Quick2","seats":["person","person"],"turnSeconds":4})"})
    EXPECT_NE(RoomSettings::FromText(bad, back), "") << bad;
}

TEST(RoomMatchTest, TheComputerPlaysAtTheRoomsLevelAndTheSavedFormKeepsNoDice) {
  for (AiLevel level : {AiLevel::Easy, AiLevel::Normal, AiLevel::Hard}) {
    RoomSettings s = Settings("QuickAI2p", {"person", "computer"});
    s.level = level;
    const RoomMatch match(s, 3);
    const nlohmann::json saved = nlohmann::json::parse(match.SavedForm());
    const std::string name(ai_level::Name(level));
    // With every computer at Normal the key may be absent, and an empty object then lets each
    // lookup below fall back to "Normal". At Hard all four colours must be named, though this game
    // type seats only two.
    const nlohmann::json levels = saved["options"].value("aiLevels", nlohmann::json::object());
    // The saved form names levels other than "Normal" only.
    for (const char* colour : {"Blue", "Yellow", "Green", "Red"})
      EXPECT_EQ(levels.value(colour, "Normal"), name) << colour;
    // The state of the dice would let a reader work out the rolls to come.
    EXPECT_FALSE(saved.contains("random"));
    EXPECT_EQ(saved["seated"], nlohmann::json(match.colours()));
  }
}

}  // namespace

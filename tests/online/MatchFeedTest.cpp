// A match copy that follows a room's match: fed with the server's events it makes the same
// rolls, moves, captures and pieces home, reaches the same position hash after every event and
// ends on the same standings; our own seat's taps only ask the server; a step the copy cannot
// make is reported, never played past.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "match/GameVariables.h"
#include "match/MatchEvents.h"
#include "match/MatchSnapshot.h"
#include "match/RemoteSeats.h"
#include "online/FollowedMatch.h"
#include "online/MatchFeed.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Input.h"
#include "server/RoomMatch.h"
#include "turn/GameController.h"

namespace {

using online::FedEvent;
using online::FedStep;
using server::Action;
using server::Intent;
using server::MatchStep;

FedEvent Fed(uint64_t version, const std::vector<MatchStep>& steps, std::string hash) {
  FedEvent e{version, {}, std::move(hash)};
  for (const MatchStep& s : steps)
    e.steps.push_back({static_cast<FedStep::Kind>(s.kind), s.colour, s.value, s.sixes, s.run,
                       s.piece, s.from, s.to});
  return e;
}

// Hears what our person asks the server for.
struct Asks : MatchEvents {
  int rolls = 0;
  int piece = -1;
  void RollAsked() override { ++rolls; }
  void PieceAsked(const Player& p) override {
    const auto list = GameVariables::PlayersOfColour(p.GetTeamName());
    for (size_t k = 0; k < list->size(); ++k)
      if ((*list)[k] == &p) piece = static_cast<int>(k);
  }
};

// The server's match and a copy that follows it, our person on seat 0.
struct Followed {
  server::RoomMatch server;
  platform::Engine engine;
  online::MatchFeed feed;
  Asks asks;
  uint64_t version = 1;

  Followed(const server::RoomSettings& settings, uint64_t seed) : server(settings, seed) {
    platform::EngineScope scope(engine);
    engine.log().SetCapture(false);
    engine.adverts().SetEnabled(false);
    content::RegisterContent(engine);
    online::MatchStart start{settings.type, server.colours(), server.colours().front(), {}};
    online::PrepareFollowedMatch(start, online::FreshPosition(start));
    engine.scenes().LoadScene("GamePlay");
    feed.Begin(0);
    MatchEvents::Listen<&MatchEvents::RollAsked, &MatchEvents::PieceAsked>(asks);
    feed.Add(Fed(1, server.TakeOpeningSteps(), server.PositionHash()));
  }
  ~Followed() {
    platform::EngineScope scope(engine);
    feed.End();
    MatchEvents::StopListening(asks);
    engine.scenes().DestroyAll();
  }

  // Plays the copy on until it has played every event it was given.
  bool CatchUp() {
    platform::EngineScope scope(engine);
    return platform::JumpUntil(
        engine, [this] { return feed.pending() == 0 || !feed.fault().empty(); },
        [this] {
          const uint64_t before = feed.version();
          feed.Pump();
          return feed.version() != before;
        });
  }

  // Our person acts through the copy's own dice and pieces, as a tap would.
  Intent Tap(const server::Awaited& a, uint64_t seq) {
    platform::EngineScope scope(engine);
    asks = {};
    platform::GameObject* target =
        a.action == Action::Roll
            ? engine.scenes().Find("Dice")
            : (*GameVariables::PlayersOfColour(a.colour))[static_cast<size_t>(a.pieces.back())]
                  ->GetPlayerGameObject();
    auto* tap = target->GetComponent<platform::TapArea>();
    EXPECT_TRUE(tap->enabled());
    tap->Activate(engine.handlers());
    const MatchSnapshot before = MatchSnapshot::Take();
    engine.Frame(0.5);
    // Only the question went out: nothing moved and nothing was rolled.
    EXPECT_EQ(MatchSnapshot::Take().PositionHash(), before.PositionHash());
    Intent i{a.seat, seq, a.action};
    if (a.action == Action::Move) {
      EXPECT_EQ(asks.piece, a.pieces.back());
      i.piece = asks.piece;
    } else {
      EXPECT_EQ(asks.rolls, 1);
    }
    return i;
  }

  // Plays the match to its end: seat 0 through the copy, the other people by intents.
  void PlayOut() {
    for (uint64_t seq = 1; !server.ended() && seq < 20000; ++seq) {
      ASSERT_TRUE(CatchUp());
      ASSERT_EQ(feed.fault(), "");
      const server::Awaited a = *server.awaited();
      Intent i{a.seat, seq, a.action, a.action == Action::Move ? a.pieces.front() : -1};
      if (a.seat == 0) i = Tap(a, seq);
      ASSERT_EQ(server.Refusal(i), "");
      std::vector<MatchStep> steps;
      server.Apply(i, steps);
      feed.Add(Fed(++version, steps, server.PositionHash()));
    }
    ASSERT_TRUE(CatchUp());
  }
};

server::RoomSettings Settings(const std::string& game, const std::vector<std::string>& seats) {
  server::RoomSettings s;
  EXPECT_EQ(server::RoomSettings::Check(game, seats, s), "") << game;
  return s;
}

TEST(MatchFeedTest, CopyEndsOnTheServersPositionInEveryKindOfRoom) {
  struct Case {
    std::string game;
    std::vector<std::string> seats;
    uint64_t seed;
  };
  const std::vector<Case> cases = {
      {"Quick4", {"person", "computer", "person", "computer"}, 11},
      {"Quick2", {"person", "person"}, 12},
      {"Quick3", {"person", "computer", "computer"}, 13},
      {"2Player", {"person", "person", "computer", "computer"}, 14},
      {"QuickAI", {"person", "computer", "computer", "computer"}, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    Followed f(Settings(c.game, c.seats), c.seed);
    f.PlayOut();
    EXPECT_EQ(f.feed.fault(), "");
    EXPECT_EQ(f.feed.version(), f.version);
    platform::EngineScope scope(f.engine);
    EXPECT_EQ(MatchSnapshot::Take().PositionHash(), f.server.PositionHash());
    EXPECT_EQ(GameController::winningTeam(), f.server.result().winner);
    EXPECT_TRUE(GameVariables::Instance()->victoryScreen->activeInHierarchy());
  }
}

TEST(MatchFeedTest, StepTheCopyCannotMakeIsReportedAndNothingIsPlayedPastIt) {
  Followed f(Settings("Quick2", {"person", "person"}), 21);
  ASSERT_TRUE(f.CatchUp());
  // The server claims the first roll moved a piece that is still in its yard.
  const server::Awaited a = *f.server.awaited();
  FedEvent wrong{2, {}, "0000000000000000"};
  wrong.steps.push_back({FedStep::Kind::Roll, a.colour, 3});
  wrong.steps.push_back({FedStep::Kind::Move, a.colour, 0, 0, 0, 2, 5, 8});
  f.feed.Add(wrong);
  f.CatchUp();
  EXPECT_NE(f.feed.fault(), "");
  EXPECT_EQ(f.feed.version(), 1u);
}

}  // namespace

// Whole matches on a real server: four people play a match to its end, every client hearing
// the same events in order and the seed shown at the end matching its commitment; and a
// server killed in the middle of several matches (one of them a rematch with a timeout) is
// started again, rebuilds every room from its log, and each room carries on to exactly what
// an uninterrupted replay of that log gives.
#include <gtest/gtest.h>
#include <signal.h>

#include <map>
#include <string>
#include <vector>

#include "ServerPlayers.h"
#include "server/Room.h"
#include "server/Secrets.h"
#include "server/SqliteStore.h"
#include "support/LudoProcess.h"

namespace server_test {
namespace {

// Two event lists as their lengths and the first place they differ, for a readable failure.
::testing::AssertionResult SameEvents(const std::vector<std::string>& a,
                                      const std::vector<std::string>& b) {
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i])
      return ::testing::AssertionFailure() << "event " << i + 1 << " differs:\n"
                                           << a[i] << "\n"
                                           << b[i];
  if (a.size() != b.size())
    return ::testing::AssertionFailure() << a.size() << " events against " << b.size();
  return ::testing::AssertionSuccess();
}

// The current match's events that an uninterrupted run of each stored room's log produces,
// by room code.
std::map<std::string, std::vector<std::string>> Replayed(const std::string& data) {
  server::SqliteStore store(data);
  std::map<std::string, std::vector<std::string>> events;
  for (const server::StoredRoom& stored : store.Rooms()) {
    // Every event of the match kept, not only the last ones a resume may be sent.
    const auto room = server::Room::Rebuild(store, stored, server::Room::Clock::now(),
                                            {.eventsKept = UINT64_MAX});
    for (uint64_t v = room->firstVersion(); v <= room->version(); ++v)
      events[stored.code].push_back(room->event(v));
  }
  return events;
}

// The events of `p`'s current match among those it heard.
std::vector<std::string> ThisMatch(const Player& p) {
  size_t first = p.heard.size();
  while (first > 0 && json::parse(p.heard[first - 1])["match"] == p.last["match"]) --first;
  return {p.heard.begin() + static_cast<std::ptrdiff_t>(first), p.heard.end()};
}

TEST(ServerMatchTest, FourPeoplePlayAWholeMatchAndAllHearTheSame) {
  test_support::TempFolder data;
  test_support::ServerProcess server(data.path(), kAnyRate);
  Player p0 = Open(server.port(), "Quick4", {"person", "person", "person", "person"});
  Player p1 = Join(server.port(), p0.room);
  Player p2 = Join(server.port(), p0.room);
  Player p3 = Join(server.port(), p0.room);
  Begin({&p0, &p1, &p2, &p3});
  ASSERT_TRUE(Play({&p0, &p1, &p2, &p3}));

  const json end = p0.last["end"];
  ASSERT_TRUE(end.is_object()) << p0.last;
  EXPECT_EQ(end["finishers"].size(), 3u);
  // A quick match names as its winning team the colour whose finish ended it.
  EXPECT_EQ(end["winner"], end["finishers"][2]);
  EXPECT_EQ(server::SeedCommitment(std::stoull(end["seed"].get<std::string>())), p0.commitment);
  for (const Player* p : {&p1, &p2, &p3}) EXPECT_TRUE(SameEvents(p->heard, p0.heard));
  // After the end nothing more is accepted, and nobody joins.
  p0.Act("roll");
  EXPECT_EQ(p0.client->Expect("refused")["reason"], "the match is over");
  test_support::TestRoomClient late(server.port());
  late.Send({{"type", "join"}, {"room", p0.room}});
  EXPECT_EQ(late.Expect("error")["reason"], "the match has begun");

  EXPECT_EQ(server.Stop(SIGINT), 0);
  EXPECT_TRUE(SameEvents(Replayed(data.path())[p0.room], p0.heard));
  EXPECT_EQ(json::parse(p0.heard.front())["cause"], json({{"action", "start"}}));
}

TEST(ServerMatchTest, AKilledServerRebuildsEveryRoomAndItCarriesOnAsIfUninterrupted) {
  test_support::TempFolder data;
  // Rooms of several kinds: people only, people with the computer, the classic game, and a
  // room whose first match is over and whose second has had a turn run out of time.
  const struct {
    const char* game;
    std::vector<std::string> seats;
    bool rematch;
  } kinds[] = {
      {"Quick2", {"person", "person"}, false},
      {"QuickAI3p", {"person", "computer", "computer"}, false},
      {"2Player", {"person", "computer", "person", "computer"}, false},
      {"Quick2", {"person", "person"}, true},
  };
  std::vector<std::vector<Player>> rooms;
  std::vector<std::string> codes;
  size_t sender = 0;
  json inFlight;
  {
    test_support::ServerProcess first(data.path(), kAnyRate);
    for (const auto& kind : kinds) {
      std::vector<Player> room;
      const json extra = kind.rematch ? json{{"turnSeconds", 5}} : json::object();
      room.push_back(Open(first.port(), kind.game, kind.seats, extra));
      const auto people = std::count(kind.seats.begin(), kind.seats.end(), "person");
      for (auto k = 1; k < people; ++k) room.push_back(Join(first.port(), room.front().room));
      std::vector<Player*> players;
      for (Player& p : room) players.push_back(&p);
      Begin(players);
      if (kind.rematch) {
        ASSERT_TRUE(Play(players));
        Rematch(players);
        // Nobody acts: the server plays the awaited action once its time has run out.
        for (Player* p : players) p->Hear();
        EXPECT_EQ(players.front()->last["cause"]["action"], "timeout");
      }
      ASSERT_FALSE(Play(players, 15));
      codes.push_back(room.front().room);
      rooms.push_back(std::move(room));
    }
    // One intent is on its way when the server is killed: it may or may not have been kept.
    const json next = rooms[0][0].last["next"];
    sender = next["seat"] == rooms[0][0].seat ? 0 : 1;
    inFlight = {{"type", "intent"}, {"seq", ++rooms[0][sender].seq}, {"action", next["action"]}};
    if (next["action"] == "move") inFlight["piece"] = next["pieces"][0];
    rooms[0][sender].client->Send(inFlight);
    EXPECT_EQ(first.Stop(SIGKILL), 128 + SIGKILL);
  }

  test_support::ServerProcess second(data.path(), kAnyRate);
  bool rebuilt = false;
  for (const std::string& line : second.lines())
    rebuilt = rebuilt || line.starts_with("ludo serve: rebuilt 4 rooms from ");
  EXPECT_TRUE(rebuilt);
  for (std::vector<Player>& room : rooms) {
    std::vector<Player*> players;
    for (Player& p : room) {
      Resume(p, second.port());
      players.push_back(&p);
    }
    // Every seat has heard the same events, one of them perhaps only after coming back.
    for (const Player* p : players) EXPECT_TRUE(SameEvents(p->heard, players.front()->heard));
    if (&room == &rooms[0]) {
      // The intent sent again counts once: a repeat if it was kept, else it is applied now.
      Player& s = room[sender];
      const bool kept = s.seq == inFlight["seq"];
      s.client->Send(inFlight);
      if (kept) {
        EXPECT_EQ(s.client->Expect("repeat")["seq"], inFlight["seq"]);
      } else {
        s.seq = inFlight["seq"];
        for (Player* p : players) p->Hear();
        EXPECT_EQ(s.last["cause"]["seq"], inFlight["seq"]);
      }
    }
    ASSERT_TRUE(Play(players));
    EXPECT_TRUE(players.front()->last["end"].is_object());
  }
  EXPECT_EQ(second.Stop(SIGTERM), 0);

  const auto replayed = Replayed(data.path());
  for (size_t r = 0; r < rooms.size(); ++r) {
    SCOPED_TRACE(kinds[r].game);
    EXPECT_TRUE(SameEvents(replayed.at(codes[r]), ThisMatch(rooms[r].front())));
  }
}

}  // namespace
}  // namespace server_test

// Rooms driven directly with a clock of the test's own: the lobby (seats, readiness, the
// host's start), rematch votes and each match's seed, the turn timer and the computer's
// stand-ins, catching up by events or by a snapshot, emoji, the room's expiry, and a room
// rebuilt from its log exactly as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "RoomFixture.h"
#include "match/GameType.h"
#include "server/Secrets.h"

namespace server_test {
namespace {

using server::Action;
using server::LogEntry;
using std::chrono::seconds;

// Seat 2 is taken but not ready and no longer connected, and seat 3 was never taken; neither may
// hold up the start. A connected guest who isn't ready does, as the next test shows.
TEST(RoomLobbyTest, AGuestGoneFromTheLobbyHoldsNobodyUp) {
  RoomFixture f;
  f.Open("Quick4", {"person", "person", "person", "person"});
  f.Join();
  f.Join();
  f.Join();
  f.room->Ready(f.people[1], true, f.now);
  // The third guest leaves the lobby without saying ready: the host may start all the same.
  f.room->Detach(f.people[2].get(), f.now);
  EXPECT_EQ(f.Seats()[2]["connected"], false);
  // Called on the room itself, because the fixture's Start would first mark every seated guest
  // ready, seat 2 among them.
  f.room->Start(f.people[0], f.now);
  EXPECT_EQ(f.room->phase(), server::RoomPhase::Playing) << f.Of(0).Last("error");
}

TEST(RoomLobbyTest, SeatsAreTakenAndReadiedAndOnlyTheHostStartsOnceAllAreReady) {
  RoomFixture f;
  f.Open("Quick4", {"person", "person", "person", "person"});
  // The first to join gets seat 0 and is the host. Match and version are 0 and the commitment is
  // empty until a start makes the first event.
  const json host = f.Join();
  EXPECT_EQ(host["seat"], 0);
  EXPECT_EQ(host["host"], 0);
  EXPECT_EQ(host["phase"], "lobby");
  EXPECT_EQ(host["match"], 0);
  EXPECT_EQ(host["version"], 0);
  EXPECT_EQ(host["commitment"], "");
  EXPECT_EQ(host["turnSeconds"], 30);
  EXPECT_EQ(host["level"], "Normal");
  EXPECT_EQ(host["seats"][0]["connected"], true);
  EXPECT_EQ(host["seats"][1]["taken"], false);
  f.Join();
  f.Join();
  // In the lobby each seat shows the colour the type gives it.
  const auto& lobbyColours = GameType::Find("Quick4")->seatings.front();
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(f.Seats()[i]["colour"], lobbyColours[i]) << i;

  auto stranger = std::make_shared<FakeClient>();
  // Each call runs later, in the loop, and must bring its sender exactly one answer. Take returns
  // only what came since its last call for that type, so seat 1's two errors are counted apart.
  // Intents are answered with "refused", the other requests with "error".
  const struct {
    std::shared_ptr<FakeClient> who;
    std::function<void()> send;
    std::string type, reason;
  } refusals[] = {
      {f.people[1], [&] { f.room->Start(f.people[1], f.now); }, "error",
       "only the host starts the match"},
      {f.people[0], [&] { f.room->Start(f.people[0], f.now); }, "error",
       "everyone seated must be ready"},
      {f.people[1], [&] { f.Submit(1, Action::Roll); }, "refused", "the match has not begun"},
      {f.people[1], [&] { f.room->Rematch(f.people[1], f.now); }, "error", "the match is not over"},
      {stranger, [&] { f.room->Ready(stranger, true, f.now); }, "error",
       "join or resume a seat first"},
  };
  for (const auto& r : refusals) {
    r.send();
    const std::vector<json> answers = r.who->Take(r.type);
    ASSERT_EQ(answers.size(), 1u) << r.reason;
    EXPECT_EQ(answers[0]["reason"], r.reason);
  }
  f.room->Ready(f.people[1], true, f.now);
  EXPECT_EQ(f.Seats()[1]["ready"], true);
  // Readiness can be taken back. The fixture's Start below sets it again for seats 1 and 2.
  f.room->Ready(f.people[1], false, f.now);
  EXPECT_EQ(f.Seats()[1]["ready"], false);

  f.Start();
  const json start = f.LastEvent();
  EXPECT_EQ(start["version"], 1);
  EXPECT_EQ(start["match"], 1);
  EXPECT_EQ(start["cause"], json({{"action", "start"}}));
  // The start event shows only the commitment to this match's seed; the seed itself is given in
  // the end event, so that people can then check one against the other.
  EXPECT_EQ(start["start"]["commitment"], server::SeedCommitment(server::MatchSeed(f.seed, 1)));
  // This is still the welcome from joining, as no later one has been sent to this client.
  EXPECT_EQ(f.Of(1).Last("welcome")["commitment"], "") << "no commitment shown in the lobby";
  const json seats = f.Seats();
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(seats[i]["colour"], start["start"]["colours"][i]);
  EXPECT_EQ(f.Of(0).Last("seats")["phase"], "playing");
  // The seat nobody took is the computer's for the whole match.
  EXPECT_EQ(seats[3]["taken"], false);
  EXPECT_EQ(seats[3]["computer"], true);
  EXPECT_EQ(seats[1]["computer"], false);
  // The lobby's readiness, then the start.
  const std::vector<LogEntry>& entries = f.store.Find("ABC234")->entries;
  // Fatal, since back() on an empty log is undefined.
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries.back().kind, LogEntry::Kind::Start);

  // Requests that come too late must add no event, so the version stays at 1 after each, and only
  // the sender hears an error.
  for (const auto& send :
       std::vector<std::function<void()>>{[&] { f.room->Ready(f.people[1], true, f.now); },
                                          [&] { f.room->Start(f.people[0], f.now); }}) {
    send();
    EXPECT_EQ(f.LastEvent()["version"], 1);
  }
  EXPECT_EQ(f.Of(1).Last("error")["reason"], "the match has begun");
  EXPECT_EQ(f.Of(0).Last("error")["reason"], "the match has begun");
  // Seat 3 is still untaken, yet nobody can join now: the start gave it to the computer.
  auto late = std::make_shared<FakeClient>();
  f.room->Join(late, f.now);
  EXPECT_EQ(late->Last("error")["reason"], "the match has begun");
}

TEST(RoomLobbyTest, AFullRoomTakesNobodyMore) {
  RoomFixture f;
  f.Open("Quick3", {"person", "computer", "person"});
  EXPECT_EQ(f.Join()["seat"], 0);
  EXPECT_EQ(f.Join()["seat"], 2) << "the computer's seat is passed over";
  // The fixture's Join returns only the welcome, and a refused client gets none, so this client is
  // made by hand to read its error.
  auto late = std::make_shared<FakeClient>();
  f.room->Join(late, f.now);
  EXPECT_EQ(late->Last("error")["reason"], "the room is full");
}

// Of three people one leaves, so the votes of the other two decide. Versions run on from one match
// to the next, while the match number picks the seed: match 1 is rolled from MatchSeed(seed, 1)
// and match 2 from MatchSeed(seed, 2).
TEST(RoomMatchesTest, ARematchNeedsEveryoneWhoStayedAndRollsWithTheNextSeed) {
  RoomFixture f;
  f.Open("Quick3", {"person", "person", "person"});
  for (int i = 0; i < 3; ++i) f.Join();
  f.Start();
  f.Submit(2, Action::Leave);
  EXPECT_EQ(f.Seats()[2]["computer"], true);
  f.PlayOut();
  const json end = f.LastEvent();
  ASSERT_TRUE(end["end"].is_object()) << end;
  EXPECT_EQ(end["end"]["seed"], std::to_string(server::MatchSeed(f.seed, 1)));
  EXPECT_EQ(f.Of(0).Last("seats")["phase"], "ended");

  f.room->Rematch(f.people[2], f.now);
  EXPECT_EQ(f.Of(2).Last("error")["reason"], "you left the match");
  f.room->Rematch(f.people[0], f.now);
  // The same seat votes twice on purpose: a repeat must not count as the second vote that is
  // needed.
  f.room->Rematch(f.people[0], f.now);
  EXPECT_EQ(f.Seats()[0]["rematch"], true);
  EXPECT_EQ(f.LastEvent(), end) << "one vote of two starts nothing";

  f.room->Rematch(f.people[1], f.now);
  const json again = f.LastEvent();
  EXPECT_EQ(again["version"], end["version"].get<uint64_t>() + 1);
  EXPECT_EQ(again["match"], 2);
  EXPECT_EQ(again["cause"], json({{"action", "rematch"}}));
  EXPECT_EQ(again["start"]["commitment"], server::SeedCommitment(server::MatchSeed(f.seed, 2)));
  EXPECT_EQ(f.Of(0).Last("seats")["phase"], "playing");
  // Votes are cleared by the start, or the match after this one would begin with votes already
  // cast.
  EXPECT_EQ(f.Seats()[0]["rematch"], false);
  EXPECT_EQ(f.Seats()[2]["computer"], true) << "who left stays with the computer";
  EXPECT_EQ(f.room->firstVersion(), again["version"]) << "only this match's events are kept";
  f.PlayOut();
  EXPECT_EQ(f.LastEvent()["end"]["seed"], std::to_string(server::MatchSeed(f.seed, 2)));
}

TEST(RoomTimerTest, TimeRunningOutPlaysOneActionAsTheComputerWouldAndTwiceInARowStandsIn) {
  RoomFixture f;
  f.Open("Quick2", {"person", "person"}, 5);
  f.Join();
  f.Join();
  f.Start();
  const json first = f.Next();
  EXPECT_EQ(first["deadline"], 5);
  // Four of the five seconds pass and nothing may happen; the limit itself, at exactly five,
  // already counts as run out.
  f.Pass(seconds(4));
  EXPECT_EQ(f.LastEvent()["version"], 1) << "not yet";
  f.Pass(seconds(1));
  const json timeout = f.LastEvent();
  EXPECT_EQ(timeout["cause"], json({{"action", "timeout"}, {"seat", first["seat"]}}));
  // The timed-out turn had yet to roll, so the one action played for it is a roll in its own
  // colour.
  EXPECT_EQ(timeout["steps"][0]["roll"], first["colour"]);

  // Nobody acts: the next seat to run out of time twice in a row is stood in for.
  int away = -1;
  // Marks the events so far as read. The first timeout is among them and is entered by hand below,
  // so the loop doesn't count it twice.
  f.Of(0).Take("event");
  std::vector<int> timeouts(2, 0);
  timeouts[first["seat"].get<size_t>()] = 1;
  // Each pass lets one turn run out. An away event comes after the seat's second timeout, and ten
  // passes bound the wait in case it never comes.
  for (int n = 0; n < 10 && away < 0; ++n) {
    f.Pass(seconds(5));
    const std::vector<json> events = f.Of(0).Take("event");
    for (const json& e : events) {
      if (e["cause"]["action"] == "timeout") ++timeouts[e["cause"]["seat"].get<size_t>()];
      if (e["cause"]["action"] == "away") away = e["cause"]["seat"];
    }
  }
  ASSERT_GE(away, 0);
  EXPECT_EQ(timeouts[static_cast<size_t>(away)], 2);
  EXPECT_EQ(f.Seats()[away]["away"], true);
  EXPECT_EQ(f.Seats()[away]["computer"], true);
  // The computer's turns follow at once and might end the match, in which case nobody is awaited.
  if (!f.Next().is_null()) {
    EXPECT_NE(f.Next()["seat"], away) << "the computer plays it";
  }

  // Submit uses up a number even when the intent is refused: this roll is 1 and the Back after it
  // is 2, the number its event must carry.
  f.Submit(away, Action::Roll);
  EXPECT_EQ(f.Of(away).Last("refused")["reason"], "the computer plays this seat");
  f.Submit(away, Action::Back);
  EXPECT_EQ(f.LastEvent()["cause"],
            json({{"seat", away}, {"seq", f.seqs[static_cast<size_t>(away)]}, {"action", "back"}}));
  EXPECT_EQ(f.Seats()[away]["away"], false);
  EXPECT_EQ(f.Seats()[away]["computer"], false);
  f.Submit(away, Action::Back);
  EXPECT_EQ(f.Of(away).Last("refused")["reason"], "the computer is not standing in for you");
}

// The seat awaited first times out, acts once itself, then times out again. Its own action breaks
// the row, so two timeouts in all must not hand it to the computer.
TEST(RoomTimerTest, ASeatsOwnActionBetweenTwoTimeoutsKeepsItsSeat) {
  RoomFixture f;
  f.Open("Quick2", {"person", "person"}, 5);
  f.Join();
  f.Join();
  f.Start();
  const int seat = f.Next()["seat"];
  int timeouts = 0;
  bool acted = false;
  for (int n = 0; n < 400 && timeouts < 2 && !f.Next().is_null(); ++n) {
    if (f.Next()["seat"] != seat || (timeouts == 1 && !acted)) {
      // Set before Act, which changes whose turn it is. It turns true only when the watched seat
      // itself acts after its first timeout; until then its next turn is played, not left to run
      // out.
      acted = acted || f.Next()["seat"] == seat;
      f.Act();
    } else {
      f.Pass(seconds(5));
      EXPECT_EQ(f.LastEvent()["cause"]["action"], "timeout");
      ++timeouts;
    }
  }
  ASSERT_EQ(timeouts, 2);
  EXPECT_EQ(f.Seats()[seat]["away"], false);
  for (const LogEntry& e : f.store.Find("ABC234")->entries) EXPECT_NE(e.kind, LogEntry::Kind::Away);
}

TEST(RoomTimerTest, ASeatWithNoConnectionForAMinuteIsStoodInForUntilItComesBack) {
  RoomFixture f;
  // A turn of 300 seconds keeps the turn timer out of the way, so the minute without a connection
  // is the only thing that can make the seat away.
  f.Open("Quick2", {"person", "person"}, 300);
  f.Join();
  const std::string token = f.Join()["token"];
  f.Start();
  f.room->Detach(f.people[1].get(), f.now);
  EXPECT_EQ(f.Seats()[1]["connected"], false);
  f.Pass(seconds(59));
  EXPECT_EQ(f.Seats()[1]["away"], false);
  f.Pass(seconds(1));
  EXPECT_EQ(f.LastEvent()["cause"], json({{"action", "away"}, {"seat", 1}}));
  EXPECT_EQ(f.Seats()[1]["away"], true);

  const uint64_t version = f.LastEvent()["version"];
  auto back = std::make_shared<FakeClient>();
  // The version passed is that of the away event, so the client has missed nothing up to there and
  // should be sent only the event its own return makes.
  ASSERT_TRUE(f.room->Resume(back, token, version, f.now));
  f.people[1] = back;
  EXPECT_EQ(back->Take("welcome").size(), 1u);
  const std::vector<json> events = back->Take("event");
  ASSERT_EQ(events.size(), 1u) << "only the event of the seat's coming back";
  // The room makes this event on the resume, without an intent from the client, hence the number
  // 0.
  EXPECT_EQ(events[0]["cause"], json({{"seat", 1}, {"seq", 0}, {"action", "back"}}));
  EXPECT_EQ(f.Seats()[1]["away"], false);
  EXPECT_EQ(f.Seats()[1]["connected"], true);
}

TEST(RoomTimerTest, TheWaitForASeatWithNoConnectionIsTheRooms) {
  for (const int wait : {1, 5, 90}) {
    RoomFixture f;
    f.Open("Quick2", {"person", "person"}, 300, seconds(3600), seconds(wait));
    f.Join();
    f.Join();
    f.Start();
    f.room->Detach(f.people[1].get(), f.now);
    // wake() is when the room next has something due. The wait, 90 seconds at most, comes before
    // the turn's 300 and the idle hour.
    EXPECT_EQ(f.room->wake(), f.now + seconds(wait)) << wait;
    // With a wait of 1 this passes no time at all, but still ticks the room.
    f.Pass(seconds(wait - 1));
    EXPECT_EQ(f.Seats()[1]["away"], false) << wait;
    f.Pass(seconds(1));
    EXPECT_EQ(f.LastEvent()["cause"], json({{"action", "away"}, {"seat", 1}})) << wait;
    EXPECT_EQ(f.Seats()[1]["away"], true) << wait;
  }
}

TEST(RoomCatchUpTest, AResumeFarBehindOrFromAnEarlierMatchGetsASnapshot) {
  RoomFixture f;
  f.Open("Quick2", {"person", "person"});
  f.Join();
  const std::string token = f.Join()["token"];
  f.Start();
  // The match must run long enough for the version to pass kCatchUpLimit + 1, or the unsigned
  // subtractions in the table would wrap round to huge versions.
  f.PlayOut(80);
  ASSERT_FALSE(f.Next().is_null()) << "the match should still be on";
  const uint64_t v = f.room->version();
  // A client up to kCatchUpLimit events behind, that number included, is sent the events it
  // missed; one further behind gets the position instead. A version ahead of the room's, such as v
  // + 5, cannot be caught up by events either and gets a snapshot too.
  const struct {
    uint64_t version;
    size_t events;  // when no snapshot
    bool snapshot;
  } cases[] = {
      {v, 0, false},
      {v - 3, 3, false},
      {v - Room::kCatchUpLimit, Room::kCatchUpLimit, false},
      {v - Room::kCatchUpLimit - 1, 0, true},
      {0, 0, true},
      {v + 5, 0, true},
  };
  for (const auto& c : cases) {
    auto client = std::make_shared<FakeClient>();
    ASSERT_TRUE(f.room->Resume(client, token, c.version, f.now));
    const std::vector<json> events = client->Take("event");
    const std::vector<json> snapshots = client->Take("snapshot");
    EXPECT_EQ(snapshots.size(), c.snapshot ? 1u : 0u) << c.version;
    EXPECT_EQ(events.size(), c.events) << c.version;
    if (!c.snapshot) {
      if (!events.empty()) {
        EXPECT_EQ(events.back(), f.LastEvent());
      }
      // No snapshot came for this row, so snapshots[0] below would not exist.
      continue;
    }
    const json& s = snapshots[0];
    EXPECT_EQ(s["version"], v);
    EXPECT_EQ(s["match"], 1);
    EXPECT_EQ(s["hash"], f.LastEvent()["hash"]);
    EXPECT_EQ(s["next"], f.Next());
    EXPECT_EQ(s["position"]["format"], "ludo saved match");
    EXPECT_EQ(s["position"]["pieces"].size(), 2u);
    EXPECT_FALSE(s["position"].contains("random")) << "the dice to come stay secret";
  }
  // Once the next match is on, a version of the one before gets a snapshot.
  f.PlayOut();
  const uint64_t end = f.room->version();
  f.room->Rematch(f.people[0], f.now);
  f.room->Rematch(f.people[1], f.now);
  f.Act();
  // The first match's last event is `end`, the rematch is end + 1 and the action after it end + 2.
  // From end + 1 one event is missing; from `end` the client still holds the old match's position
  // and needs a snapshot.
  for (const auto& [version, snapshot] : {std::pair{end, true}, {end + 1, false}}) {
    auto client = std::make_shared<FakeClient>();
    f.room->Resume(client, token, version, f.now);
    EXPECT_EQ(client->Take("snapshot").size(), snapshot ? 1u : 0u) << version;
    EXPECT_EQ(client->Take("event").size(), snapshot ? 0u : 1u) << version;
  }
}

TEST(RoomEmojiTest, EachSeatSendsAtMostOneASecond) {
  RoomFixture f;
  f.Open("Quick2", {"person", "person"});
  f.Join();
  f.Join();
  // Seat 0 is heard, then dropped within the same second, while seat 1 has an allowance of its
  // own. A full second later seat 0 is heard again, and the one straight after is dropped.
  const struct {
    int seat, emoji;
    seconds after;
    bool heard;
  } cases[] = {
      {0, 3, seconds(0), true}, {0, 4, seconds(0), false}, {1, 5, seconds(0), true},
      {0, 1, seconds(1), true}, {0, 2, seconds(0), false},
  };
  for (const auto& c : cases) {
    f.now += c.after;
    f.room->Emoji(f.people[static_cast<size_t>(c.seat)], c.emoji, f.now);
    // Skips whatever the sender heard of its own emoji, so that it isn't counted when this seat is
    // the listener in a later row.
    f.Of(c.seat).Take("emoji");
    const std::vector<json> heard = f.Of(1 - c.seat).Take("emoji");
    ASSERT_EQ(heard.size(), c.heard ? 1u : 0u) << c.seat << " " << c.emoji;
    if (c.heard) {
      EXPECT_EQ(
          heard[0],
          json({{"type", "emoji"}, {"room", "ABC234"}, {"seat", c.seat}, {"emoji", c.emoji}}));
    }
  }
}

TEST(RoomExpiryTest, ARoomIdleForItsTimeIsClosedAndForgotten) {
  RoomFixture f;
  f.Open("Quick2", {"person", "person"}, 30, seconds(60));
  f.Join();
  // In the lobby no turn is running, so the idle limit is the next thing due.
  EXPECT_EQ(f.room->wake(), f.now + seconds(60));
  f.Pass(seconds(59));
  f.room->Emoji(f.people[0], 1, f.now);
  f.Pass(seconds(59));
  EXPECT_FALSE(f.room->closed()) << "an emoji is activity";
  // The emoji came at second 59, so the room is still open at 118 and closes at 119, sixty seconds
  // after it.
  f.Pass(seconds(1));
  ASSERT_TRUE(f.room->closed());
  EXPECT_EQ(f.Of(0).Last("closed"),
            json({{"type", "closed"}, {"room", "ABC234"}, {"reason", "the room has ended"}}));
  // The stored room goes as well, or a rebuild from the store would bring it back.
  EXPECT_EQ(f.store.Find("ABC234"), nullptr);
  auto late = std::make_shared<FakeClient>();
  f.room->Join(late, f.now);
  EXPECT_EQ(late->Last("error")["reason"], "no such room");
}

TEST(RoomRebuildTest, TimeoutsStandInsAndRematchesReplayToTheSameEvents) {
  RoomFixture f;
  f.Open("Quick3", {"person", "person", "person"}, 5);
  std::vector<std::string> tokens;
  for (int i = 0; i < 3; ++i) tokens.push_back(f.Join()["token"]);
  f.Start();
  // Two timeouts for whoever is awaited, the seats taking turns, a seat leaving, another
  // stood in for while away and back, then a rematch and a timeout in the second match.
  f.Pass(seconds(5));
  // No action comes between these two passes, so each one lets a turn run out.
  f.Pass(seconds(5));
  f.PlayOut(10);
  f.Submit(2, Action::Leave);
  f.room->Detach(f.people[1].get(), f.now);
  f.Pass(seconds(60));
  f.people[1] = std::make_shared<FakeClient>();
  f.room->Resume(f.people[1], tokens[1], f.room->version(), f.now);
  f.PlayOut();
  f.room->Rematch(f.people[0], f.now);
  f.room->Rematch(f.people[1], f.now);
  f.PlayOut(20);
  f.Pass(seconds(5));

  // Makes sure the log really holds the kinds of entry this test is about; without them the
  // comparison below could pass and prove little.
  std::vector<LogEntry::Kind> kinds;
  for (const LogEntry& e : f.store.Find("ABC234")->entries) kinds.push_back(e.kind);
  for (LogEntry::Kind kind :
       {LogEntry::Kind::Timeout, LogEntry::Kind::Away, LogEntry::Kind::Rematch})
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end());

  // The clock given is 1000 seconds on, yet the events must be the same as before, so replay can't
  // depend on the time. Only the timers do: the next turn runs out at 1000 + 5 = 1005.
  const auto rebuilt = Room::Rebuild(f.store, *f.store.Find("ABC234"), f.now + seconds(1000));
  EXPECT_EQ(rebuilt->version(), f.room->version());
  EXPECT_EQ(rebuilt->matchNumber(), 2);
  EXPECT_EQ(rebuilt->firstVersion(), f.room->firstVersion());
  // Starts at firstVersion(), as the events of the match before the rematch are no longer kept.
  for (uint64_t v = f.room->firstVersion(); v <= f.room->version(); ++v)
    EXPECT_EQ(rebuilt->event(v), f.room->event(v)) << v;
  EXPECT_EQ(rebuilt->match()->PositionHash(), f.room->match()->PositionHash());
  // Its timers start again from the time it was rebuilt.
  EXPECT_EQ(rebuilt->wake(), f.now + seconds(1005));
}

TEST(RoomRebuildTest, ALobbyRebuiltKeepsWhoIsReady) {
  RoomFixture f;
  f.Open("Quick4", {"person", "person", "person", "person"});
  std::vector<std::string> tokens;
  for (int i = 0; i < 3; ++i) tokens.push_back(f.Join()["token"]);
  f.room->Ready(f.people[1], true, f.now);
  f.room->Ready(f.people[2], true, f.now);
  f.room->Ready(f.people[2], false, f.now);
  f.room->Ready(f.people[2], false, f.now);  // no change: nothing written

  const auto rebuilt = Room::Rebuild(f.store, *f.store.Find("ABC234"), f.now);
  // Three changes were made, ready for seat 1, then ready and not ready for seat 2, so three
  // entries; the repeated "not ready" adds none.
  EXPECT_EQ(f.store.Find("ABC234")->entries.size(), 3u);
  auto host = std::make_shared<FakeClient>();
  ASSERT_TRUE(rebuilt->Resume(host, tokens[0], 0, f.now));
  // Read from the client resumed on the rebuilt room, since the fixture's Seats() would show what
  // the first room sent.
  const json seats = host->Last("seats")["seats"];
  EXPECT_EQ(seats[1]["ready"], true);
  EXPECT_EQ(seats[2]["ready"], false);
  EXPECT_EQ(rebuilt->phase(), server::RoomPhase::Lobby);
}

}  // namespace
}  // namespace server_test

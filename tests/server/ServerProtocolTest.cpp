// The game server's protocol on a real server: rooms opened and joined, intents out of turn,
// against the rules or repeated, seats without their token, a full room, bad and oversized
// messages (the third bad one closing the connection) and nothing secret in the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServerPlayers.h"
#include "support/LudoProcess.h"

namespace server_test {
namespace {

class ServerProtocolTest : public ::testing::Test {
 protected:
  test_support::TempFolder data;
  test_support::ServerProcess server{data.path()};
  uint16_t port() const { return server.port(); }
};

TEST_F(ServerProtocolTest, RoomsAreOpenedAndJoinedUntilFull) {
  Player host = Open(port(), "Quick3", {"person", "computer", "person"});
  EXPECT_EQ(host.room.size(), 6u);
  EXPECT_EQ(host.seat, 0);
  EXPECT_EQ(host.token.size(), 32u);
  EXPECT_EQ(host.last["cause"]["action"], "open");
  EXPECT_EQ(host.last["next"]["seat"], 0);

  Player guest = Join(port(), host.room);
  EXPECT_EQ(guest.seat, 2) << "the computer's seat is passed over";
  EXPECT_NE(guest.token, host.token);
  EXPECT_EQ(guest.last, host.last);
  const json seats = host.client->Expect("seats")["seats"];
  EXPECT_EQ(seats[2]["taken"], true);
  EXPECT_EQ(seats[1]["kind"], "computer");

  test_support::TestRoomClient late(port());
  const struct {
    json message;
    std::string reason;
  } refusals[] = {
      {{{"type", "join"}, {"room", host.room}}, "the room is full"},
      {{{"type", "join"}, {"room", "ZZZZZZ"}}, "no such room"},
      {{{"type", "create"}, {"game", "Quick9"}, {"seats", {"person"}}}, "unknown game type"},
      {{{"type", "create"}, {"game", "QuickAI2p"}, {"seats", {"person", "person"}}},
       "seat 1 of this game type is the computer's"},
      {{{"type", "intent"}, {"seq", 1}, {"action", "roll"}}, "join or resume a seat first"},
  };
  for (const auto& r : refusals) {
    late.Send(r.message);
    EXPECT_EQ(late.Expect("error")["reason"], r.reason) << r.message;
  }
}

TEST_F(ServerProtocolTest, IntentsCountOnlyFromTheSeatToPlayWhenLegalAndOnce) {
  Player a = Open(port(), "Quick2", {"person", "person"});
  Player b = Join(port(), a.room);
  ASSERT_EQ(a.last["next"]["seat"], 0);
  ASSERT_EQ(a.last["next"]["action"], "roll");

  b.Act("roll");
  json refused = b.client->Expect("refused");
  EXPECT_EQ(refused["reason"], "not your turn");
  EXPECT_EQ(refused["seq"], b.seq);
  a.Act("move", 0);
  EXPECT_EQ(a.client->Expect("refused")["reason"], "the dice must be rolled first");

  // A roll accepted once: the same sequence number again is a repeat, not a second roll.
  const std::string colour = a.last["next"]["colour"];
  a.Act("roll");
  a.Hear();
  b.Hear();
  EXPECT_EQ(a.last["cause"]["seat"], 0);
  EXPECT_EQ(a.last["cause"]["seq"], a.seq);
  EXPECT_EQ(a.last["steps"][0]["roll"], colour) << a.last;
  a.client->Send({{"type", "intent"}, {"seq", a.seq}, {"action", "roll"}});
  EXPECT_EQ(a.client->Expect("repeat")["seq"], a.seq);
  a.client->Send({{"type", "intent"}, {"seq", a.seq - 1}, {"action", "roll"}});
  EXPECT_EQ(a.client->Expect("repeat")["seq"], a.seq - 1);

  // A piece that may not move is refused; the game goes on with the seats taking turns.
  Play({&a, &b}, 40);
  while (!a.last["next"].is_null() && a.last["next"]["action"] != "move") Play({&a, &b}, 1);
  if (!a.last["next"].is_null()) {
    std::vector<int> movable = a.last["next"]["pieces"];
    int stuck = 0;
    while (std::find(movable.begin(), movable.end(), stuck) != movable.end()) ++stuck;
    Player& mover = a.last["next"]["seat"] == a.seat ? a : b;
    if (stuck < 4) {
      mover.Act("move", stuck);
      EXPECT_EQ(mover.client->Expect("refused")["reason"],
                "piece " + std::to_string(stuck) + " cannot move");
    }
  }
}

TEST_F(ServerProtocolTest, ASeatBelongsToWhoeverHoldsItsToken) {
  Player a = Open(port(), "Quick2", {"person", "computer"});
  Player other = Open(port(), "Quick2", {"person", "person"});
  Play({&a}, 3);

  // A made-up token, another room's token, and a missing one take no seat.
  test_support::TestRoomClient thief(port());
  const json attempts[] = {
      {{"type", "resume"}, {"room", a.room}, {"token", std::string(32, 'a')}, {"version", 0}},
      {{"type", "resume"}, {"room", a.room}, {"token", other.token}, {"version", 0}},
  };
  for (const json& attempt : attempts) {
    thief.Send(attempt);
    EXPECT_EQ(thief.Expect("error")["reason"], "unknown seat token");
  }
  thief.Send({{"type", "intent"}, {"seq", 99}, {"action", "roll"}});
  EXPECT_EQ(thief.Expect("error")["reason"], "join or resume a seat first");

  test_support::TestRoomClient tokenless(port());
  tokenless.Send({{"type", "resume"}, {"room", a.room}, {"version", 0}});
  EXPECT_EQ(tokenless.Expect("error")["reason"], "resume needs its seat's token");

  // The holder of the token comes back on a new connection and hears exactly what it missed.
  const std::vector<std::string> heard = a.client->events();
  const uint64_t missedFrom = 2;
  a.version = missedFrom - 1;
  Resume(a, port());
  ASSERT_EQ(a.client->events().size(), heard.size() - (missedFrom - 1));
  for (size_t i = 0; i < a.client->events().size(); ++i)
    EXPECT_EQ(a.client->events()[i], heard[i + missedFrom - 1]);
  EXPECT_EQ(a.seq, 3u);
  Play({&a}, 1);
}

TEST_F(ServerProtocolTest, BadMessagesGetAnErrorAndTheThirdClosesTheConnection) {
  const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {"not json", "a message is JSON"},
      {"[1,2]", "a message is an object with a type"},
      {"{\"room\":\"ABCDEF\"}", "a message is an object with a type"},
      {"{\"type\":\"dance\"}", "unknown message type"},
      {"{\"type\":\"join\",\"room\":\"ABCDEF\",\"extra\":1}", "join takes room and version only"},
      {"{\"type\":\"join\",\"room\":\"abc\"}", "a room code is six letters and digits"},
      {"{\"type\":\"join\",\"room\":\"ABCDEF\",\"version\":-1}", "a version is a whole number"},
      {"{\"type\":\"intent\",\"seq\":0,\"action\":\"roll\"}",
       "an intent needs a sequence number from 1"},
      {"{\"type\":\"intent\",\"seq\":1.5,\"action\":\"roll\"}",
       "an intent needs a sequence number from 1"},
      {"{\"type\":\"intent\",\"seq\":1,\"action\":\"jump\"}", "an action is roll, move or leave"},
      {"{\"type\":\"intent\",\"seq\":1,\"action\":\"move\"}", "a move names its piece"},
      {"{\"type\":\"intent\",\"seq\":1,\"action\":\"move\",\"piece\":4}", "a piece is 0 to 3"},
      {"{\"type\":\"intent\",\"seq\":1,\"action\":\"roll\",\"piece\":0}",
       "only a move names a piece"},
      {"{\"type\":\"create\",\"game\":\"Quick2\",\"seats\":[1,2]}",
       "each seat is \"person\" or \"computer\""},
      {"{\"type\":\"resume\",\"room\":\"ABCDEF\",\"token\":\"abc\"}",
       "resume needs its seat's token"},
      {"{\"type\":\"join\",\"room\":\"ABCDEF\",\"pad\":\"" + std::string(5000, 'x') + "\"}",
       "a message is at most 4096 bytes"},
  };
  for (const auto& c : cases) {
    test_support::TestRoomClient client(port());
    client.SendText(c.text);
    EXPECT_EQ(client.Expect("error")["reason"], c.reason) << c.text.substr(0, 80);
  }
  {
    test_support::TestRoomClient client(port());
    client.SendBinary("{\"type\":\"join\",\"room\":\"ABCDEF\"}");
    EXPECT_EQ(client.Expect("error")["reason"], "messages are text");
  }

  test_support::TestRoomClient repeated(port());
  for (int i = 0; i < 3; ++i) {
    repeated.SendText("nonsense");
    EXPECT_EQ(repeated.Expect("error")["reason"], "a message is JSON");
  }
  EXPECT_FALSE(repeated.Receive()) << "still open after three bad messages";

  // Far beyond the limit, the WebSocket layer closes the connection at once.
  test_support::TestRoomClient huge(port());
  huge.SendText(std::string(100 * 1024, ' '));
  EXPECT_FALSE(huge.Receive());

  // The server is still there for everyone else.
  Player p = Open(port(), "Quick2", {"person", "computer"});
  EXPECT_EQ(p.seat, 0);
}

TEST_F(ServerProtocolTest, TheLogNamesRoomsButNoToken) {
  Player a = Open(port(), "Quick2", {"person", "person"});
  Player b = Join(port(), a.room);
  EXPECT_EQ(server.Stop(SIGTERM), 0);
  bool opened = false, stopped = false;
  for (const std::string& line : server.lines()) {
    EXPECT_EQ(line.find(a.token), std::string::npos) << line;
    EXPECT_EQ(line.find(b.token), std::string::npos) << line;
    opened = opened || line.find("room " + a.room + " opened") != std::string::npos;
    stopped = stopped || line == "ludo serve: stopped with 1 rooms kept";
  }
  EXPECT_TRUE(opened);
  EXPECT_TRUE(stopped);
}

}  // namespace
}  // namespace server_test

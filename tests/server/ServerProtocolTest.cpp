// The game server's protocol on a real server: rooms opened, joined in their lobby and
// started, intents out of turn, against the rules or repeated, seats without their token,
// full, started and unknown rooms, bad and oversized messages (the third bad one closing the
// connection), too many messages, connections or rooms, an idle room closed, and nothing
// secret in the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServerPlayers.h"
#include "support/LudoProcess.h"

namespace server_test {
namespace {

// Drives a running server over real connections and checks its answers word for word. The fixture
// gives each of its tests a server on a temporary folder with the message rate lifted, while the
// limit and expiry tests start servers with options of their own. Seats are opened, joined and
// started through the player helpers, which keep the sequence number and event version in step.
// Where a test needs something those helpers would not send, such as a repeated number, it sends
// through a client directly. Refusals that need a lobby come before the match begins, and the log
// is read after the server has stopped.
class ServerProtocolTest : public ::testing::Test {
 protected:
  // Declared before the server, which takes its path when built. Members are destroyed in reverse
  // order, so the server goes before the folder it writes to.
  test_support::TempFolder data;
  test_support::ServerProcess server{data.path(), kAnyRate};
  uint16_t port() const { return server.port(); }
};

TEST_F(ServerProtocolTest, RoomsAreOpenedAndJoinedUntilFullThenStartedByTheHost) {
  Player host = Open(port(), "Quick3", {"person", "computer", "person"},
                     {{"level", "Hard"}, {"turnSeconds", 45}});
  EXPECT_EQ(host.room.size(), 6u);
  EXPECT_EQ(host.seat, 0);
  EXPECT_EQ(host.token.size(), 32u);

  Player guest = Join(port(), host.room);
  EXPECT_EQ(guest.seat, 2) << "the computer's seat is passed over";
  EXPECT_NE(guest.token, host.token);
  // The predicate gets the seat array, indexed by seat number, but the whole notice is returned,
  // hence the extra "seats" step in the checks below.
  const json seats = host.AwaitSeats([](const json& s) { return s[2]["taken"] == true; });
  EXPECT_EQ(seats["phase"], "lobby");
  EXPECT_EQ(seats["host"], 0);
  EXPECT_EQ(seats["seats"][1]["kind"], "computer");
  EXPECT_EQ(seats["seats"][2]["connected"], true);

  test_support::TestRoomClient late(port());
  // The first six go out on one connection and each is answered, so refusals of this kind do not
  // count towards the three bad messages that close a connection. The last one depends on the
  // guest not having said it is ready, so the table must run before Begin.
  const struct {
    test_support::TestRoomClient* from;
    json message;
    std::string reason;
  } refusals[] = {
      {&late, {{"type", "join"}, {"room", host.room}}, "the room is full"},
      {&late, {{"type", "join"}, {"room", "ZZZZZZ"}}, "no such room"},
      {&late, {{"type", "create"}, {"game", "Quick9"}, {"seats", {"person"}}}, "unknown game type"},
      {&late,
       {{"type", "create"}, {"game", "QuickAI2p"}, {"seats", {"person", "person"}}},
       "seat 1 of this game type is the computer's"},
      {&late, {{"type", "intent"}, {"seq", 1}, {"action", "roll"}}, "join or resume a seat first"},
      {&late, {{"type", "ready"}, {"ready", true}}, "join or resume a seat first"},
      {guest.client.get(), {{"type", "start"}}, "only the host starts the match"},
      {host.client.get(), {{"type", "start"}}, "everyone seated must be ready"},
  };
  for (const auto& r : refusals) {
    r.from->Send(r.message);
    EXPECT_EQ(r.from->Expect("error")["reason"], r.reason) << r.message;
  }

  // Seat 1 is the computer's and has no Player, so only the guest has to say it is ready before
  // the host's start is accepted.
  Begin({&host, &guest});
  EXPECT_EQ(host.last["cause"], json({{"action", "start"}}));
  EXPECT_EQ(host.last["match"], 1);
  // The 45 is the turnSeconds given when the room was opened, carried through to the first turn.
  // The three colours below include one for the computer's seat.
  EXPECT_EQ(host.last["next"]["deadline"], 45);
  EXPECT_EQ(host.last["start"]["colours"].size(), 3u);
  EXPECT_EQ(guest.last, host.last);
  // By now the room is both full and started. The reason given is the start, where the same
  // request in the lobby was told the room is full.
  test_support::TestRoomClient later(port());
  later.Send({{"type", "join"}, {"room", host.room}});
  EXPECT_EQ(later.Expect("error")["reason"], "the match has begun");
  // The seats are told of the phase right after the start.
  EXPECT_EQ(guest.client->Expect("seats")["phase"], "playing");
}

TEST_F(ServerProtocolTest, IntentsCountOnlyFromTheSeatToPlayWhenLegalAndOnce) {
  Player a = Open(port(), "Quick2", {"person", "person"});
  Player b = Join(port(), a.room);
  Begin({&a, &b});
  // These two stop the test on failure because the refusals below rest on them: seat 1 is out of
  // turn, and a move is too early, only while seat 0 is due to roll.
  ASSERT_EQ(a.last["next"]["seat"], 0);
  ASSERT_EQ(a.last["next"]["action"], "roll");

  b.Act("roll");
  json refused = b.client->Expect("refused");
  EXPECT_EQ(refused["reason"], "not your turn");
  // Act raised b's number to 1 before sending, and the refusal carries that number back, so a
  // client can tell which intent was turned down.
  EXPECT_EQ(refused["seq"], b.seq);
  a.Act("move", 0);
  EXPECT_EQ(a.client->Expect("refused")["reason"], "the dice must be rolled first");

  // A roll accepted once: the same sequence number again is a repeat, not a second roll.
  const std::string colour = a.last["next"]["colour"];
  // The refused move made no event, so Hear still expects the version right after the start. The
  // colour was copied beforehand because Hear replaces `last`.
  a.Act("roll");
  a.Hear();
  b.Hear();
  EXPECT_EQ(a.last["cause"]["seat"], 0);
  EXPECT_EQ(a.last["cause"]["seq"], a.seq);
  EXPECT_EQ(a.last["steps"][0]["roll"], colour) << a.last;
  EXPECT_TRUE(a.last["steps"][0]["sixes"].is_number()) << a.last;
  EXPECT_TRUE(a.last["steps"][0]["run"].is_number()) << a.last;
  // Sent directly because Act would take a new number. Nothing but the number has to match for the
  // answer to be "repeat".
  a.client->Send({{"type", "intent"}, {"seq", a.seq}, {"action", "roll"}});
  EXPECT_EQ(a.client->Expect("repeat")["seq"], a.seq);
  // The refused move took number 1 and the accepted roll number 2, so this sends number 1 again,
  // now as a roll. It counts as a repeat although number 1 was never accepted, because a later
  // number has been.
  a.client->Send({{"type", "intent"}, {"seq", a.seq - 1}, {"action", "roll"}});
  EXPECT_EQ(a.client->Expect("repeat")["seq"], a.seq - 1);

  // A piece that may not move is refused; the game goes on with the seats taking turns.
  Play({&a, &b}, 40);
  while (!a.last["next"].is_null() && a.last["next"]["action"] != "move") Play({&a, &b}, 1);
  // The match may have ended during the loop above, which leaves `next` null and no piece to test.
  if (!a.last["next"].is_null()) {
    std::vector<int> movable = a.last["next"]["pieces"];
    // Finds the lowest piece that is not on the list: movable pieces 0, 1 and 3 give 2. When all
    // four may move it reaches 4, which is no piece, and the check is skipped.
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
  // This token is genuine but belongs to another room, so it shows that a token is matched against
  // the room it is used for and not merely known to the server.
  Player other = Open(port(), "Quick2", {"person", "person"});
  // With no other person in the room there is nobody to wait for, and the host starts alone.
  Begin({&a});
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
  // The two failed attempts must leave the connection without a seat, so even a well-formed intent
  // with a high number gets nowhere.
  thief.Send({{"type", "intent"}, {"seq", 99}, {"action", "roll"}});
  EXPECT_EQ(thief.Expect("error")["reason"], "join or resume a seat first");

  test_support::TestRoomClient tokenless(port());
  tokenless.Send({{"type", "resume"}, {"room", a.room}, {"version", 0}});
  EXPECT_EQ(tokenless.Expect("error")["reason"], "resume needs its seat's token");

  // The holder of the token comes back on a new connection and hears exactly what it missed.
  const std::vector<std::string> heard = a.client->events();
  // The start and three intents make versions 1 to 4. Setting the version back to 1 pretends that
  // 2 to 4 were missed, so the new connection must bring 4 - 1 = 3 events, the first equal to
  // heard[1]. The earlier texts were copied first because Resume replaces the client that held
  // them.
  const uint64_t missedFrom = 2;
  a.version = missedFrom - 1;
  Resume(a, port());
  ASSERT_EQ(a.client->events().size(), heard.size() - (missedFrom - 1));
  for (size_t i = 0; i < a.client->events().size(); ++i)
    EXPECT_EQ(a.client->events()[i], heard[i + missedFrom - 1]);
  // Resume overwrote the number with the server's lastSeq, so this checks that the server
  // remembers the three intents. The next one goes out as 4.
  EXPECT_EQ(a.seq, 3u);
  Play({&a}, 1);
}

TEST_F(ServerProtocolTest, BadMessagesGetAnErrorAndTheThirdClosesTheConnection) {
  // Raw text, since some cases are not JSON at all. Limits are tried just outside their range,
  // such as turnSeconds 4 and 301 for 5 to 300. The padded join also has a field that join does
  // not take, yet the answer is about its size, so size is checked first.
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
      {"{\"type\":\"intent\",\"seq\":1,\"action\":\"jump\"}",
       "an action is roll, move, leave or back"},
      {"{\"type\":\"intent\",\"seq\":1,\"action\":\"move\"}", "a move names its piece"},
      {"{\"type\":\"intent\",\"seq\":1,\"action\":\"move\",\"piece\":4}", "a piece is 0 to 3"},
      {"{\"type\":\"intent\",\"seq\":1,\"action\":\"roll\",\"piece\":0}",
       "only a move names a piece"},
      {"{\"type\":\"create\",\"game\":\"Quick2\",\"seats\":[1,2]}",
       "each seat is \"person\" or \"computer\""},
      {"{\"type\":\"resume\",\"room\":\"ABCDEF\",\"token\":\"abc\"}",
       "resume needs its seat's token"},
      {"{\"type\":\"create\",\"game\":\"Quick2\",\"seats\":[],\"level\":\"Insane\"}",
       "a level is Easy, Normal or Hard"},
      {"{\"type\":\"create\",\"game\":\"Quick2\",\"seats\":[],\"turnSeconds\":4}",
       "turnSeconds is a whole number from 5 to 300"},
      {"{\"type\":\"create\",\"game\":\"Quick2\",\"seats\":[],\"turnSeconds\":301}",
       "turnSeconds is a whole number from 5 to 300"},
      {"{\"type\":\"ready\"}", "ready is true or false"},
      {"{\"type\":\"ready\",\"ready\":1}", "ready is true or false"},
      {"{\"type\":\"start\",\"now\":true}", "start takes no fields"},
      {"{\"type\":\"rematch\",\"seat\":0}", "rematch takes no fields"},
      {"{\"type\":\"emoji\",\"emoji\":6}", "an emoji is 0 to 5"},
      {"{\"type\":\"emoji\"}", "an emoji is 0 to 5"},
      {"{\"type\":\"join\",\"room\":\"ABCDEF\",\"pad\":\"" + std::string(5000, 'x') + "\"}",
       "a message is at most 4096 bytes"},
  };
  // A new connection for each case, because the third bad message on a single one would close it
  // and the later cases would get no answer.
  for (const auto& c : cases) {
    test_support::TestRoomClient client(port());
    client.SendText(c.text);
    EXPECT_EQ(client.Expect("error")["reason"], c.reason) << c.text.substr(0, 80);
  }
  {
    test_support::TestRoomClient client(port());
    // The content would pass as a text message; it is refused for being sent as binary.
    client.SendBinary("{\"type\":\"join\",\"room\":\"ABCDEF\"}");
    EXPECT_EQ(client.Expect("error")["reason"], "messages are text");
  }

  test_support::TestRoomClient repeated(port());
  // The third bad message still gets its error before the connection closes, so three answers are
  // read and then nothing.
  for (int i = 0; i < 3; ++i) {
    repeated.SendText("nonsense");
    EXPECT_EQ(repeated.Expect("error")["reason"], "a message is JSON");
  }
  EXPECT_FALSE(repeated.Receive()) << "still open after three bad messages";

  // Far beyond the limit, the WebSocket layer closes the connection at once.
  test_support::TestRoomClient huge(port());
  // This is 102400 bytes, 25 times the message limit. Unlike the padded join above, it gets no
  // error message, just the close.
  huge.SendText(std::string(100 * 1024, ' '));
  EXPECT_FALSE(huge.Receive());

  // The server is still there for everyone else.
  Player p = Open(port(), "Quick2", {"person", "computer"});
  EXPECT_EQ(p.seat, 0);
}

TEST_F(ServerProtocolTest, TheLogNamesRoomsButNoToken) {
  Player a = Open(port(), "Quick2", {"person", "person"});
  Player b = Join(port(), a.room);
  Begin({&a, &b});
  a.Act("leave");
  b.Act("leave");
  // The two leaves travel on separate connections and may be handled in either order. Waiting for
  // version 1 + 2 = 3 covers both, and the later one ends the match.
  const uint64_t end = a.version + 2;
  for (Player* p : {&a, &b}) p->Hear(end);
  EXPECT_TRUE(a.last["end"].is_object());
  EXPECT_EQ(server.Stop(SIGTERM), 0);
  // Fragments rather than whole lines, leaving out the parts that vary. Each must turn up in some
  // line, in any order, while every line is searched for both tokens.
  const std::vector<std::string> notes = {"room " + a.room + " opened: ",
                                          "room " + a.room + " seat 1 (",
                                          ") taken",
                                          "room " + a.room + " started match 1",
                                          ") left: the computer plays it from now on",
                                          "room " + a.room + " ended match 1, won by ",
                                          "ludo serve: stopped with 1 rooms kept"};
  std::vector<bool> seen(notes.size(), false);
  for (const std::string& line : server.lines()) {
    EXPECT_EQ(line.find(a.token), std::string::npos) << line;
    EXPECT_EQ(line.find(b.token), std::string::npos) << line;
    for (size_t k = 0; k < notes.size(); ++k)
      seen[k] = seen[k] || line.find(notes[k]) != std::string::npos;
  }
  for (size_t k = 0; k < notes.size(); ++k) EXPECT_TRUE(seen[k]) << notes[k];
}

TEST(ServerLimitsTest, EmojiReachTheRoomAndTooManyMessagesCloseTheConnection) {
  test_support::TempFolder data;
  // Started without kAnyRate, so the default rate applies, which the rest of the test depends on.
  test_support::ServerProcess server(data.path());
  Player a = Open(server.port(), "Quick2", {"person", "person"});
  Player b = Join(server.port(), a.room);
  a.client->Send({{"type", "emoji"}, {"emoji", 4}});
  const json emoji = {{"type", "emoji"}, {"room", a.room}, {"seat", 0}, {"emoji", 4}};
  EXPECT_EQ(b.client->Expect("emoji"), emoji);
  EXPECT_EQ(a.client->Expect("emoji"), emoji);
  // Far more than 20 a second: those over the rate get an error, and the third closes.
  for (int i = 0; i < 200; ++i) b.client->Send({{"type", "ready"}, {"ready", i % 2 == 0}});
  int errors = 0;
  // Reads until the connection is closed, passing over the seat notices that the accepted messages
  // cause.
  while (const auto m = b.client->Receive())
    if ((*m)["type"] == "error") {
      EXPECT_EQ((*m)["reason"], "too many messages: at most 20 a second");
      ++errors;
    }
  // Exactly three: the third error closes the connection, so the rest of the 200 messages go
  // unanswered.
  EXPECT_EQ(errors, 3);
  // The room and its other seat are still there.
  a.client->Send({{"type", "ready"}, {"ready", true}});
  // Notices caused by b's toggling may still be queued for a, so this reads on until one shows a
  // itself ready.
  a.AwaitSeats([](const json& seats) { return seats[0]["ready"] == true; });
}

TEST(ServerLimitsTest, AnAddressHasItsShareOfConnectionsAndRooms) {
  test_support::TempFolder data;
  test_support::ServerProcess server(data.path(), {"--per-address", "4"});
  std::vector<std::unique_ptr<test_support::TestRoomClient>> clients;
  // Three idle connections plus the one Open makes fill the share of four. The vector keeps them
  // open, so the next is told so without sending anything, then closed.
  for (int i = 0; i < 3; ++i)
    clients.push_back(std::make_unique<test_support::TestRoomClient>(server.port()));
  Player p = Open(server.port(), "Quick2", {"person", "computer"});
  test_support::TestRoomClient fifth(server.port());
  EXPECT_EQ(fifth.Expect("error")["reason"], "too many connections from this address");
  EXPECT_FALSE(fifth.Receive());
  // A quarter of four: one room an hour.
  clients[0]->Send({{"type", "create"}, {"game", "Quick2"}, {"seats", {"person", "person"}}});
  // Open already used the one room allowed (4 / 4 = 1), so this valid request is the second and is
  // refused.
  EXPECT_EQ(clients[0]->Expect("error")["reason"],
            "too many rooms opened from this address; try again later");
}

TEST(ServerExpiryTest, AnIdleRoomIsClosedAndItsClientsAreTold) {
  test_support::TempFolder data;
  test_support::ServerProcess server(data.path(), {"--room-idle", "1"});
  Player p = Open(server.port(), "Quick2", {"person", "person"});
  // Compared as a whole, so a missing or additional field fails too. The player sends nothing
  // after opening the room, which lets it go idle.
  EXPECT_EQ(p.client->Expect("closed"),
            json({{"type", "closed"}, {"room", p.room}, {"reason", "the room has ended"}}));
  // The connection stays open; the room is gone.
  p.client->Send({{"type", "join"}, {"room", p.room}});
  EXPECT_EQ(p.client->Expect("error")["reason"], "no such room");
  EXPECT_EQ(server.Stop(SIGTERM), 0);
  bool closed = false;
  for (const std::string& line : server.lines())
    closed = closed || line.starts_with("ludo serve: room " + p.room + " closed");
  EXPECT_TRUE(closed);
  // The closed room is no longer counted, whereas a room whose match has merely ended is still
  // kept at the stop.
  EXPECT_EQ(server.lines().back(), "ludo serve: stopped with 0 rooms kept");
}

}  // namespace
}  // namespace server_test

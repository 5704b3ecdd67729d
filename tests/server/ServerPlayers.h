// Test players of the game server: seats held by test clients, taken in a room's lobby and
// started by its host, each intent numbered, and matches played by the simplest rule (roll,
// or move the first piece that may move) with every client checked to hear the same events
// in order.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/RoomClient.h"
#include "support/ServerProcess.h"

namespace server_test {

using nlohmann::json;

// The players below act as fast as the server answers, beyond a person's 20 messages a
// second: the servers they play on take any number.
inline const std::vector<std::string> kAnyRate = {"--message-rate", "0"};

// One person's seat at a room: the client holding it, its token and its last sequence number.
struct Player {
  std::unique_ptr<test_support::TestRoomClient> client;
  std::string room;
  int seat = -1;
  std::string token;
  uint64_t seq = 0;
  uint64_t version = 0;            // the last event it has heard
  json last;                       // that event
  std::vector<std::string> heard;  // every event it has heard, as the server wrote them
  std::string commitment;          // the current match's commitment to its dice seed

  // Sends an intent with the next sequence number.
  void Act(const std::string& action, int piece = -1) {
    json intent = {{"type", "intent"}, {"seq", ++seq}, {"action", action}};
    if (piece >= 0) intent["piece"] = piece;
    client->Send(intent);
  }
  // Reads events up to `until` (the next one when 0), checking that none is missed.
  void Hear(uint64_t until = 0) {
    do {
      const json e = client->Expect("event");
      EXPECT_EQ(e["version"].get<uint64_t>(), version + 1) << "seat " << seat;
      version = e["version"].get<uint64_t>();
      last = e;
      heard.push_back(client->events().back());
      if (e.contains("start")) commitment = e["start"]["commitment"];
    } while (version < until);
  }
  // Reads "seats" notices until one satisfies `done`; that one.
  json AwaitSeats(const std::function<bool(const json& seats)>& done) {
    for (;;)
      if (json m = client->Expect("seats"); done(m["seats"])) return m;
  }
};

// Opens a room of `game` with `seats` (and the create message's `extra` fields); the
// creator's seat in its lobby.
inline Player Open(uint16_t port, const std::string& game, const std::vector<std::string>& seats,
                   const json& extra = json::object()) {
  Player p;
  p.client = std::make_unique<test_support::TestRoomClient>(port);
  json create = {{"type", "create"}, {"game", game}, {"seats", seats}};
  create.update(extra);
  p.client->Send(create);
  const json welcome = p.client->Expect("welcome");
  p.room = welcome["room"];
  p.seat = welcome["seat"];
  p.token = welcome["token"];
  EXPECT_EQ(welcome["phase"], "lobby");
  return p;
}

// Takes the next free seat of `room`'s lobby.
inline Player Join(uint16_t port, const std::string& room) {
  Player p;
  p.client = std::make_unique<test_support::TestRoomClient>(port);
  p.client->Send({{"type", "join"}, {"room", room}});
  const json welcome = p.client->Expect("welcome");
  p.room = room;
  p.seat = welcome["seat"];
  p.token = welcome["token"];
  return p;
}

// Every player but the host (the first) says it is ready and waits to see so, then the host
// starts the match and every player hears its first event.
inline void Begin(const std::vector<Player*>& players) {
  for (size_t k = 1; k < players.size(); ++k) {
    Player& p = *players[k];
    p.client->Send({{"type", "ready"}, {"ready", true}});
    p.AwaitSeats([&p](const json& seats) { return seats[p.seat]["ready"] == true; });
  }
  players.front()->client->Send({{"type", "start"}});
  for (Player* p : players) p->Hear();
}

// Every player asks for another match and hears its first event.
inline void Rematch(const std::vector<Player*>& players) {
  for (Player* p : players) p->client->Send({{"type", "rematch"}});
  for (Player* p : players) p->Hear();
}

// Comes back to a seat on a new connection with the last version it has.
inline void Resume(Player& p, uint16_t port) {
  p.client = std::make_unique<test_support::TestRoomClient>(port);
  p.client->Send(
      {{"type", "resume"}, {"room", p.room}, {"token", p.token}, {"version", p.version}});
  const json welcome = p.client->Expect("welcome");
  EXPECT_EQ(welcome["seat"], p.seat);
  EXPECT_FALSE(welcome.contains("token"));
  p.seq = welcome["lastSeq"];
  if (welcome["version"].get<uint64_t>() > p.version) p.Hear(welcome["version"]);
}

// Plays `intents` intents of a room (all of them when 0, to the end), each by the seat that
// the last event names, every player hearing each event; returns whether the match ended.
inline bool Play(std::vector<Player*> players, size_t intents = 0) {
  for (size_t n = 0; intents == 0 || n < intents; ++n) {
    const json next = players.front()->last["next"];
    if (next.is_null()) return true;
    Player* actor = nullptr;
    for (Player* p : players)
      if (p->seat == next["seat"]) actor = p;
    if (!actor) {
      ADD_FAILURE() << "no player holds seat " << next;
      return false;
    }
    if (next["action"] == "roll")
      actor->Act("roll");
    else
      actor->Act("move", next["pieces"][0]);
    const uint64_t version = actor->version + 1;
    for (Player* p : players) p->Hear(version);
    for (Player* p : players) EXPECT_EQ(p->last, actor->last);
  }
  return players.front()->last["next"].is_null();
}

}  // namespace server_test

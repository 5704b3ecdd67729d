// Rooms driven directly, without a server: a store in memory, clients that keep what they
// are sent as JSON, and a clock the test moves by hand.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/Room.h"

namespace server_test {

using nlohmann::json;
using server::Room;

// The store's interface kept in memory, with its log numbers checked as SQLite's keys are.
class MemoryStore : public server::RoomStore {
 public:
  bool CreateRoom(const std::string& code, const std::string& settings, uint64_t seed,
                  const std::string& commitment) override {
    if (rooms_.count(code)) return false;
    rooms_[code] = {code, settings, seed, commitment, {}, {}, {}};
    return true;
  }
  // Every write of the batch, or none.
  void Keep(const std::vector<server::StoreWrite>& writes) override {
    auto rooms = rooms_;
    for (const server::StoreWrite& w : writes) Write(rooms, w);
    rooms_ = std::move(rooms);
  }
  std::vector<server::StoredRoom> Rooms() override {
    std::vector<server::StoredRoom> rooms;
    for (const auto& [code, room] : rooms_) rooms.push_back(room);
    return rooms;
  }
  const server::StoredRoom* Find(const std::string& code) const {
    const auto at = rooms_.find(code);
    return at == rooms_.end() ? nullptr : &at->second;
  }

 private:
  static void Write(std::map<std::string, server::StoredRoom>& rooms, const server::StoreWrite& w) {
    using Kind = server::StoreWrite::Kind;
    if (w.kind == Kind::Remove) {
      rooms.erase(w.code);
      return;
    }
    const auto at = rooms.find(w.code);
    if (at == rooms.end()) throw server::StoreFailure("no room " + w.code);
    if (w.kind == Kind::Seat) {
      at->second.seats.push_back({static_cast<int>(w.number), w.tokenHash});
      return;
    }
    auto& entries = at->second.entries;
    if (w.number != entries.size() + 1) throw server::StoreFailure("entry out of order");
    entries.push_back(w.entry);
  }

  std::map<std::string, server::StoredRoom> rooms_;
};

// A client that keeps every message it is sent.
class FakeClient : public server::RoomClient {
 public:
  void Send(std::shared_ptr<const std::string> message) override {
    texts.push_back(*message);
    messages.push_back(json::parse(*message));
  }
  // The messages of `type` since the last call for that type, oldest first.
  std::vector<json> Take(const std::string& type) {
    std::vector<json> out;
    for (size_t& at = read[type]; at < messages.size(); ++at)
      if (messages[at].value("type", "") == type) out.push_back(messages[at]);
    return out;
  }
  // The last message of `type` ever sent; null when none.
  json Last(const std::string& type) const {
    for (auto m = messages.rbegin(); m != messages.rend(); ++m)
      if (m->value("type", "") == type) return *m;
    return nullptr;
  }
  std::vector<std::string> texts;
  std::vector<json> messages;
  std::map<std::string, size_t> read;  // how far Take has read, by type
};

// One room, its people and its clock.
struct RoomFixture {
  MemoryStore store;
  Room::Time now = Room::Time{} + std::chrono::hours(100);
  std::unique_ptr<Room> room;
  std::vector<std::shared_ptr<FakeClient>> people;  // by seat; null for seats nobody holds
  uint64_t seed = 7;
  std::vector<uint64_t> seqs = std::vector<uint64_t>(4, 0);
  server::RoomJournal* journal = nullptr;  // none: the room keeps each write at once

  void Open(const std::string& game, const std::vector<std::string>& seats, int turnSeconds = 30,
            std::chrono::seconds idle = std::chrono::seconds(3600),
            std::chrono::seconds awayAfter = std::chrono::seconds(60)) {
    server::RoomSettings settings;
    ASSERT_EQ(server::RoomSettings::Check(game, seats, settings), "");
    settings.turnSeconds = turnSeconds;
    room = Room::Open(store, "ABC234", settings, seed, now, {idle, awayAfter, nullptr, journal});
    ASSERT_TRUE(room);
    people.assign(seats.size(), nullptr);
  }
  // A new client takes the next free seat; its welcome.
  json Join() {
    auto client = std::make_shared<FakeClient>();
    room->Join(client, now);
    const json welcome = client->Last("welcome");
    if (welcome.is_object()) people[welcome["seat"].get<size_t>()] = client;
    return welcome;
  }
  FakeClient& Of(int seat) { return *people[static_cast<size_t>(seat)]; }
  // Every seated person but the host ready, then the host starts.
  void Start() {
    for (size_t i = 1; i < people.size(); ++i)
      if (people[i]) room->Ready(people[i], true, now);
    const int host = HostSeat();
    room->Start(people[static_cast<size_t>(host)], now);
    ASSERT_EQ(room->phase(), server::RoomPhase::Playing) << Of(host).Last("error");
  }
  int HostSeat() const {
    for (size_t i = 0; i < people.size(); ++i)
      if (people[i]) return static_cast<int>(i);
    return -1;
  }
  // The last event any client heard.
  json LastEvent() const {
    for (const auto& p : people)
      if (p) return p->Last("event");
    return nullptr;
  }
  json Next() const { return LastEvent()["next"]; }
  // The seat to play acts by the simplest rule (roll, or move the first piece that may).
  void Act() {
    const json next = Next();
    const int seat = next["seat"];
    server::Intent intent{seat, ++seqs[static_cast<size_t>(seat)], server::Action::Roll};
    if (next["action"] == "move") {
      intent.action = server::Action::Move;
      intent.piece = next["pieces"][0];
    }
    room->Submit(people[static_cast<size_t>(seat)], intent, now);
  }
  void Submit(int seat, server::Action action) {
    room->Submit(people[static_cast<size_t>(seat)],
                 {seat, ++seqs[static_cast<size_t>(seat)], action}, now);
  }
  // Plays until the match ends or `limit` intents have been sent.
  void PlayOut(size_t limit = 100000) {
    for (size_t n = 0; n < limit && !Next().is_null(); ++n) Act();
  }
  void Pass(std::chrono::seconds seconds) {
    now += seconds;
    room->Tick(now);
  }
  json Seats() const {
    for (const auto& p : people)
      if (p) return p->Last("seats")["seats"];
    return nullptr;
  }
};

}  // namespace server_test

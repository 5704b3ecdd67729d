// A room's seats, intents and events.
#include "server/Room.h"

#include <algorithm>

#include "server/Secrets.h"

namespace server {

namespace {

std::shared_ptr<const std::string> Shared(std::string text) {
  return std::make_shared<const std::string>(std::move(text));
}

}  // namespace

Room::Room(RoomStore& store, std::string code, const RoomSettings& settings, uint64_t seed)
    : store_(store),
      code_(std::move(code)),
      settings_(settings),
      seed_(seed),
      commitment_(SeedCommitment(seed)),
      seats_(settings.seats.size()) {}

std::unique_ptr<Room> Room::Open(RoomStore& store, const std::string& code,
                                 const RoomSettings& settings, uint64_t seed) {
  std::unique_ptr<Room> room(new Room(store, code, settings, seed));
  if (!store.CreateRoom(code, settings.ToText(), seed, room->commitment_)) return nullptr;
  room->match_ = std::make_unique<RoomMatch>(settings, seed);
  room->AddEvent(nullptr, room->match_->TakeOpeningSteps());
  return room;
}

std::unique_ptr<Room> Room::Rebuild(RoomStore& store, const StoredRoom& stored) {
  if (!stored.fault.empty()) throw RoomMatch::Fault{stored.fault};
  RoomSettings settings;
  if (const std::string fault = RoomSettings::FromText(stored.settings, settings); !fault.empty())
    throw RoomMatch::Fault{fault};
  std::unique_ptr<Room> room(new Room(store, stored.code, settings, stored.seed));
  if (room->commitment_ != stored.commitment)
    throw RoomMatch::Fault{"the seed does not match its commitment"};
  for (const StoredSeat& s : stored.seats) {
    if (s.seat < 0 || static_cast<size_t>(s.seat) >= room->seats_.size())
      throw RoomMatch::Fault{"a stored seat is out of range"};
    room->seats_[static_cast<size_t>(s.seat)].tokenHash = s.tokenHash;
  }
  room->match_ = std::make_unique<RoomMatch>(settings, stored.seed);
  room->AddEvent(nullptr, room->match_->TakeOpeningSteps());
  for (size_t n = 0; n < stored.intents.size(); ++n) {
    const Intent& intent = stored.intents[n];
    if (const std::string refusal = room->match_->Refusal(intent); !refusal.empty())
      throw RoomMatch::Fault{"stored intent " + std::to_string(n + 1) + " is refused: " + refusal};
    room->Accept(intent);
  }
  return room;
}

void Room::AddEvent(const Intent* cause, const std::vector<MatchStep>& steps) {
  EventView e;
  e.room = code_;
  e.version = version() + 1;
  e.cause = cause;
  e.steps = &steps;
  e.next = match_->awaited();
  e.hash = match_->PositionHash();
  const MatchResult result = match_->result();
  if (match_->ended()) {
    e.result = &result;
    e.seed = seed_;
  }
  events_.push_back(Shared(EventMessage(e)));
}

void Room::Accept(const Intent& intent) {
  seats_[static_cast<size_t>(intent.seat)].lastSeq = intent.seq;
  std::vector<MatchStep> steps;
  match_->Apply(intent, steps);
  AddEvent(&intent, steps);
}

std::vector<SeatView> Room::SeatViews() const {
  std::vector<SeatView> views;
  for (size_t i = 0; i < seats_.size(); ++i)
    views.push_back({SeatKindName(settings_.seats[i]), match_->colours()[i],
                     !seats_[i].tokenHash.empty(), match_->ComputerPlays(static_cast<int>(i))});
  return views;
}

int Room::SeatOf(const RoomClient* client) const {
  // An entry whose client has gone is another client's, even at the same address.
  for (const Attached& a : clients_)
    if (a.id == client && !a.client.expired()) return a.seat;
  return -1;
}

void Room::Broadcast(const std::shared_ptr<const std::string>& message) {
  std::erase_if(clients_, [](const Attached& a) { return a.client.expired(); });
  for (const Attached& a : clients_)
    if (auto client = a.client.lock()) client->Send(message);
}

void Room::Attach(const std::shared_ptr<RoomClient>& client, int seat, const std::string& token,
                  uint64_t version) {
  Detach(client.get());
  clients_.push_back({client, client.get(), seat});
  WelcomeView w{code_,
                seat,
                token,
                settings_.type->game,
                SeatViews(),
                this->version(),
                seats_[static_cast<size_t>(seat)].lastSeq,
                commitment_};
  client->Send(Shared(WelcomeMessage(w)));
  // A client that claims more than the room has is given everything again.
  for (uint64_t v = version <= this->version() ? version + 1 : 1; v <= this->version(); ++v)
    client->Send(events_[v - 1]);
}

void Room::Join(const std::shared_ptr<RoomClient>& client, uint64_t version) {
  if (match_->ended()) {
    client->Send(Shared(ErrorMessage("the match is over")));
    return;
  }
  size_t seat = 0;
  while (seat < seats_.size() &&
         (settings_.seats[seat] != SeatKind::Person || !seats_[seat].tokenHash.empty()))
    ++seat;
  if (seat == seats_.size()) {
    client->Send(Shared(ErrorMessage("the room is full")));
    return;
  }
  const std::string token = NewSeatToken();
  const std::string hash = TokenHash(token);
  store_.ClaimSeat(code_, static_cast<int>(seat), hash);
  seats_[seat].tokenHash = hash;
  // The others hear of the seat taken; the newcomer sees it in its welcome.
  Broadcast(Shared(SeatsMessage(code_, SeatViews())));
  Attach(client, static_cast<int>(seat), token, version);
}

bool Room::Resume(const std::shared_ptr<RoomClient>& client, const std::string& token,
                  uint64_t version) {
  const std::string hash = TokenHash(token);
  for (size_t seat = 0; seat < seats_.size(); ++seat)
    if (seats_[seat].tokenHash == hash) {
      Attach(client, static_cast<int>(seat), {}, version);
      return true;
    }
  return false;
}

void Room::Submit(const std::shared_ptr<RoomClient>& client, Intent intent) {
  if (failed_) {
    client->Send(Shared(ErrorMessage("the room has failed")));
    return;
  }
  intent.seat = SeatOf(client.get());
  if (intent.seat < 0) {
    client->Send(Shared(ErrorMessage("join or resume a seat first")));
    return;
  }
  if (intent.seq <= seats_[static_cast<size_t>(intent.seat)].lastSeq) {
    client->Send(Shared(RepeatMessage(intent.seq)));
    return;
  }
  if (const std::string refusal = match_->Refusal(intent); !refusal.empty()) {
    client->Send(Shared(RefusedMessage(intent.seq, refusal)));
    return;
  }
  store_.AppendIntent(code_, version(), intent);
  try {
    Accept(intent);
  } catch (const RoomMatch::Fault&) {
    failed_ = true;
    throw;
  }
  Broadcast(events_.back());
}

void Room::Detach(const RoomClient* client) {
  std::erase_if(clients_, [client](const Attached& a) { return a.id == client; });
}

}  // namespace server

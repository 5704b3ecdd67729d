// Reading client messages field by field and writing the server's.
#include "server/Protocol.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <utility>

#include "server/Secrets.h"

namespace server {

namespace {

using nlohmann::json;

// The largest whole number a browser's JavaScript holds exactly.
constexpr uint64_t kMaxWhole = (uint64_t{1} << 53) - 1;
// The refusal texts below spell such limits out as digits ("a piece is 0 to 3"), so a change here
// needs the text changed with it.
constexpr size_t kMaxPieces = 4;
constexpr size_t kMaxSeats = 4;
// Counted in bytes, as Text compares std::string sizes.
constexpr size_t kMaxName = 32;

// `j` is the whole message, so each caller must list "type" as well. A misspelt field is refused
// this way instead of being silently ignored.
bool OnlyFields(const json& j, std::initializer_list<const char*> allowed) {
  for (const auto& [key, value] : j.items()) {
    bool known = false;
    for (const char* a : allowed) known = known || key == a;
    if (!known) return false;
  }
  return true;
}

// Takes only what the JSON library stores as unsigned: -1, 3.0 and an integer too big for 64 bits
// all fail. The contains test comes first because a const object must not be indexed by a missing
// key. `out` is written before the range check, so after false it may hold a value above `max`.
bool Whole(const json& j, const char* key, uint64_t max, uint64_t& out) {
  if (!j.contains(key) || !j[key].is_number_unsigned()) return false;
  out = j[key].get<uint64_t>();
  return out <= max;
}

// Checks only the type and the upper length; callers test the form of room codes and tokens
// themselves. As with Whole, `out` may be changed even when the answer is false.
bool Text(const json& j, const char* key, size_t maxLength, std::string& out) {
  if (!j.contains(key) || !j[key].is_string()) return false;
  out = j[key].get<std::string>();
  return out.size() <= maxLength;
}

std::string ParseCreate(const json& j, ClientMessage& m) {
  if (!OnlyFields(j, {"type", "game", "seats", "level", "turnSeconds"}))
    return "create takes game, seats, level and turnSeconds only";
  if (!Text(j, "game", kMaxName, m.game)) return "create needs a game";
  // The array test must come before the size: the JSON library gives a lone string or number the
  // size 1, which would pass.
  if (!j.contains("seats") || !j["seats"].is_array() || j["seats"].size() > kMaxSeats)
    return "create needs a list of seats";
  // Only type and length are tested here; the words go on to the caller in m.seats as they were
  // sent.
  for (const json& seat : j["seats"]) {
    if (!seat.is_string() || seat.get<std::string>().size() > kMaxName)
      return "each seat is \"person\" or \"computer\"";
    m.seats.push_back(seat.get<std::string>());
  }
  std::string level = "Normal";
  // An absent level keeps "Normal". What reaches the dereferenced Parse below is thus either that
  // default or a name that has just parsed.
  if (j.contains("level") && (!Text(j, "level", kMaxName, level) || !ai_level::Parse(level)))
    return "a level is Easy, Normal or Hard";
  m.level = *ai_level::Parse(level);
  uint64_t seconds = RoomSettings::kDefaultTurnSeconds;
  // Whole checks the upper bound only, so the lower one is compared after it has filled `seconds`.
  // An absent field keeps the default.
  if (j.contains("turnSeconds") &&
      (!Whole(j, "turnSeconds", RoomSettings::kMaxTurnSeconds, seconds) ||
       seconds < RoomSettings::kMinTurnSeconds))
    return "turnSeconds is a whole number from 5 to 300";
  m.turnSeconds = static_cast<int>(seconds);
  return {};
}

// Serves two messages, so m.kind must be set before the call: it decides whether a token is
// required or is itself an unknown field.
std::string ParseJoinOrResume(const json& j, ClientMessage& m) {
  const bool resume = m.kind == ClientMessage::Kind::Resume;
  if (resume ? !OnlyFields(j, {"type", "room", "token", "version"})
             : !OnlyFields(j, {"type", "room", "version"}))
    return resume ? "resume takes room, token and version only"
                  : "join takes room and version only";
  if (!Text(j, "room", kRoomCodeLength, m.room) || !IsRoomCode(m.room))
    return "a room code is six letters and digits";
  if (resume && (!Text(j, "token", kSeatTokenDigits, m.token) || !IsSeatToken(m.token)))
    return "resume needs its seat's token";
  // An absent version stays 0, that of a client with no events yet.
  if (j.contains("version") && !Whole(j, "version", kMaxWhole, m.version))
    return "a version is a whole number";
  return {};
}

std::string ParseIntent(const json& j, ClientMessage& m) {
  if (!OnlyFields(j, {"type", "seq", "action", "piece"}))
    return "an intent takes seq, action and piece only";
  // Zero marks an intent the room makes itself, such as the Back in Room::Resume, so a client may
  // not use it.
  if (!Whole(j, "seq", kMaxWhole, m.intent.seq) || m.intent.seq == 0)
    return "an intent needs a sequence number from 1";
  std::string action;
  if (!Text(j, "action", kMaxName, action)) return "an intent needs an action";
  bool known = false;
  for (Action a : {Action::Roll, Action::Move, Action::Leave, Action::Back})
    if (action == ActionName(a)) {
      m.intent.action = a;
      known = true;
    }
  if (!known) return "an action is roll, move, leave or back";
  const bool move = m.intent.action == Action::Move;
  // The two must agree: a move without a piece is refused, and so is a roll with "piece": 0, where
  // `move` is false but the field is there.
  if (move != j.contains("piece"))
    return move ? "a move names its piece" : "only a move names a piece";
  uint64_t piece = 0;
  if (move && !Whole(j, "piece", kMaxPieces - 1, piece)) return "a piece is 0 to 3";
  m.intent.piece = move ? static_cast<int>(piece) : -1;
  return {};
}

std::string ParseReady(const json& j, ClientMessage& m) {
  if (!OnlyFields(j, {"type", "ready"})) return "ready takes ready only";
  if (!j.contains("ready") || !j["ready"].is_boolean()) return "ready is true or false";
  m.ready = j["ready"].get<bool>();
  return {};
}

std::string ParseEmoji(const json& j, ClientMessage& m) {
  if (!OnlyFields(j, {"type", "emoji"})) return "emoji takes emoji only";
  uint64_t emoji = 0;
  if (!Whole(j, "emoji", kEmojiCount - 1, emoji)) return "an emoji is 0 to 5";
  m.emoji = static_cast<int>(emoji);
  return {};
}

// A message of `type` that has no fields of its own.
std::string ParseBare(const json& j, const std::string& type) {
  return OnlyFields(j, {"type"}) ? std::string() : type + " takes no fields";
}

// A seat's number is its place in the list and is not written, so the order must stay that of the
// room's seats.
json SeatsJson(const std::vector<SeatView>& seats) {
  json list = json::array();
  for (const SeatView& s : seats)
    list.push_back({{"kind", s.kind},
                    {"colour", s.colour},
                    {"taken", s.taken},
                    {"connected", s.connected},
                    {"ready", s.ready},
                    {"away", s.away},
                    {"computer", s.computer},
                    {"rematch", s.rematch}});
  return list;
}

// The kind is the key and the colour its value: a roll of 6 that starts a run reads
// {"roll":"red","run":1,"sixes":0,"value":6}.
json StepJson(const MatchStep& s) {
  json j = json::object();
  j[StepKindName(s.kind)] = s.colour;
  if (s.kind == MatchStep::Kind::Roll) {
    j["value"] = s.value;
    j["sixes"] = s.sixes;
    j["run"] = s.run;
  }
  // Minus one means the step concerns no piece, and the field is then left out.
  if (s.piece >= 0) j["piece"] = s.piece;
  if (s.kind == MatchStep::Kind::Move) {
    j["from"] = s.from;
    j["to"] = s.to;
  }
  return j;
}

// An intent keeps its seq, by which the sender can match the event to what it asked: seat 2
// rolling with seq 7 gives {"action":"roll","seat":2,"seq":7}. Timeout and away name the seat they
// act for; the rest give their name alone.
json CauseJson(const LogEntry& e) {
  const Intent& i = e.intent;
  switch (e.kind) {
    case LogEntry::Kind::Intent: {
      json cause = {{"seat", i.seat}, {"seq", i.seq}, {"action", ActionName(i.action)}};
      if (i.action == Action::Move) cause["piece"] = i.piece;
      return cause;
    }
    case LogEntry::Kind::Timeout:
    case LogEntry::Kind::Away:
      return {{"action", EntryName(e)}, {"seat", i.seat}};
    case LogEntry::Kind::Start:
    case LogEntry::Kind::Rematch:
    case LogEntry::Kind::Ready:  // makes no event
    case LogEntry::Kind::Unready:
      break;
  }
  return {{"action", EntryName(e)}};
}

// Gives JSON null when nobody is awaited, so "next" is present in events and snapshots either way.
json NextJson(const NextView& next) {
  if (!next.awaited) return nullptr;
  const Awaited& a = *next.awaited;
  json j = {{"seat", a.seat},
            {"colour", a.colour},
            {"action", ActionName(a.action)},
            {"pieces", a.pieces}};
  // Zero means no deadline is shown, so the field is dropped instead of telling clients that no
  // time is left.
  if (next.deadline > 0) j["deadline"] = next.deadline;
  return j;
}

}  // namespace

std::string ParseClientMessage(std::string_view text, ClientMessage& m) {
  // Tested before parsing, so an oversized text costs no parse; 4096 bytes still pass and 4097 do
  // not.
  if (text.size() > kMessageLimit) return "a message is at most 4096 bytes";
  // The false turns exceptions off: malformed text gives a discarded value, which must be tested
  // before any other use of `j`.
  const json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) return "a message is JSON";
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
    return "a message is an object with a type";
  const std::string type = j["type"].get<std::string>();
  using Kind = ClientMessage::Kind;
  // The kind is stored before the parser runs, which ParseJoinOrResume relies on. A new message
  // with fields needs a row here; one without goes in the list below.
  const struct {
    const char* type;
    Kind kind;
    std::string (*parse)(const json&, ClientMessage&);
  } kParsers[] = {
      {"create", Kind::Create, ParseCreate},       {"join", Kind::Join, ParseJoinOrResume},
      {"resume", Kind::Resume, ParseJoinOrResume}, {"ready", Kind::Ready, ParseReady},
      {"intent", Kind::Intent, ParseIntent},       {"emoji", Kind::Emoji, ParseEmoji},
  };
  for (const auto& p : kParsers)
    if (type == p.type) {
      m.kind = p.kind;
      return p.parse(j, m);
    }
  for (const auto& [name, kind] : {std::pair{"start", Kind::Start}, {"rematch", Kind::Rematch}})
    if (type == name) {
      m.kind = kind;
      return ParseBare(j, type);
    }
  return "unknown message type";
}

std::string WelcomeMessage(const WelcomeView& w) {
  json j = {{"type", "welcome"},
            {"room", w.room.room},
            {"seat", w.seat},
            {"game", w.game},
            {"host", w.room.host},
            {"phase", w.room.phase},
            {"match", w.match},
            {"turnSeconds", w.turnSeconds},
            {"level", w.level},
            {"seats", SeatsJson(w.room.seats)},
            {"version", w.version},
            {"lastSeq", w.lastSeq},
            {"commitment", w.commitment}};
  // Room::Join passes the token it has just made and Room::Resume an empty one, so a returning
  // client gets no such field and must keep the token it has.
  if (!w.token.empty()) j["token"] = w.token;
  return j.dump();
}

// Carries no version: seat notices stand outside the numbered events, and each gives the full
// list, not a change to it.
std::string SeatsMessage(const RoomView& room) {
  return json{{"type", "seats"},
              {"room", room.room},
              {"phase", room.phase},
              {"host", room.host},
              {"seats", SeatsJson(room.seats)}}
      .dump();
}

std::string EventMessage(const EventView& e) {
  json j = {{"type", "event"}, {"room", e.room}, {"version", e.version}, {"match", e.match}};
  if (e.colours) j["start"] = {{"colours", *e.colours}, {"commitment", e.commitment}};
  j["cause"] = CauseJson(*e.cause);
  json steps = json::array();
  if (e.steps)
    for (const MatchStep& s : *e.steps) steps.push_back(StepJson(s));
  // Written even when there are no steps, so a client finds a list here in every event.
  j["steps"] = steps;
  j["next"] = NextJson(e.next);
  j["hash"] = e.hash;
  // The seed is sent as a string because a 64-bit value may exceed 2^53 - 1, beyond which a
  // browser's numbers lose digits. Before the result, the message carries only the commitment to
  // it.
  if (e.result)
    j["end"] = {{"winner", e.result->winner},
                {"finishers", e.result->finishers},
                {"seed", std::to_string(e.seed)}};
  return j.dump();
}

// The position arrives as JSON text and is parsed so that it nests as a value and not as a quoted
// string. It must be valid JSON, since this parse throws on anything else.
std::string SnapshotMessage(const SnapshotView& s) {
  return json{{"type", "snapshot"},
              {"room", s.room},
              {"version", s.version},
              {"match", s.match},
              {"position", json::parse(s.position)},
              {"next", NextJson(s.next)},
              {"hash", s.hash}}
      .dump();
}

std::string EmojiMessage(const std::string& room, int seat, int emoji) {
  return json{{"type", "emoji"}, {"room", room}, {"seat", seat}, {"emoji", emoji}}.dump();
}

std::string ClosedMessage(const std::string& room) {
  return json{{"type", "closed"}, {"room", room}, {"reason", "the room has ended"}}.dump();
}

std::string RefusedMessage(uint64_t seq, const std::string& reason) {
  return json{{"type", "refused"}, {"seq", seq}, {"reason", reason}}.dump();
}

// Tells the sender that the seat has already got as far as this number, which differs from a
// refusal by the rules.
std::string RepeatMessage(uint64_t seq) { return json{{"type", "repeat"}, {"seq", seq}}.dump(); }

std::string ErrorMessage(const std::string& reason) {
  return json{{"type", "error"}, {"reason", reason}}.dump();
}

}  // namespace server

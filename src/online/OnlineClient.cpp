// The online client: the link's life (opening, the first message, dropping, coming back with
// jittered waits), the server's messages read into what the screens show, and the events fed
// to the match copy, which the client opens whenever a match of the room starts.
#include "online/OnlineClient.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "match/GameType.h"
#include "match/GameVariables.h"
#include "match/MatchSnapshot.h"
#include "match/Player.h"
#include "match/RemoteSeats.h"
#include "match/SavedMatch.h"
#include "match/SeedCommitment.h"
#include "online/FollowedMatch.h"
#include "online/OnlineDriver.h"
#include "online/ServerEvent.h"
#include "platform/Engine.h"

namespace online {

namespace {

using nlohmann::json;

// The waits between tries: from half a second, doubling, to ten seconds, each cut by up to
// half at random so that the people of a room do not all come back in the same instant.
constexpr double kFirstWait = 0.5;
// The wait before try n is 0.5 s doubled n - 1 times: 0.5, 1, 2, 4, 8, and from the sixth failure
// on this limit instead of 16.
constexpr double kLongestWait = 10.0;
// Tries that fail in a row before the screens say the server is gone.
constexpr int kTriesBeforeGone = 4;
// One more than this and Emoji drops the oldest.
constexpr size_t kEmojiKept = 8;

platform::Engine& Engine() { return platform::Engine::Current(); }
double Now() { return Engine().time().unscaledTime(); }
void Log(const std::string& line) { Engine().log().Write("online: " + line); }

// A missing key and a value of another type both read as empty, so callers test only for empty and
// a malformed field does not throw.
std::string Text(const json& m, const char* key) {
  const auto it = m.find(key);
  return it != m.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A number written with a fraction, such as 2.0, is not an integer to the library and gives the
// fallback too.
int Whole(const json& m, const char* key, int fallback) {
  const auto it = m.find(key);
  return it != m.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

bool Flag(const json& m, const char* key) {
  const auto it = m.find(key);
  return it != m.end() && it->is_boolean() && it->get<bool>();
}

// Anything but an array gives no seats. The values are listed in the order SeatView declares its
// fields, so a field added or moved there has to be matched here.
std::vector<SeatView> ReadSeats(const json& list) {
  std::vector<SeatView> seats;
  if (!list.is_array()) return seats;
  for (const json& s : list) {
    if (!s.is_object()) continue;
    seats.push_back({Text(s, "kind"), Text(s, "colour"), Flag(s, "taken"), Flag(s, "connected"),
                     Flag(s, "ready"), Flag(s, "away"), Flag(s, "computer"), Flag(s, "rematch")});
  }
  return seats;
}

// The server's position in the form the game saves a match in. The server keeps its random
// source to itself; a copy that follows it never draws, so a fixed source stands in.
std::string FollowedPosition(json position) {
  if (position.is_object() && !position.contains("random"))
    position["random"] = {{"state", "0000000000000000"}, {"inc", "0000000000000001"}};
  return position.dump();
}

// A saved form always opens on a roll. A snapshot taken while the server awaits a move is one
// roll further on: that roll, as the server made it, is played in first.
FedEvent RollOfAwaitedMove(const SavedMatch& saved, const json& next, const std::string& hash) {
  // An empty event means there is no roll to play first, which is the case whenever the server
  // awaits something other than a move.
  if (!next.is_object() || Text(next, "action") != "move") return {};
  FedStep roll;
  roll.colour = Text(next, "colour");
  roll.value = saved.diceNo;
  roll.run = saved.maximumSixCounter;
  // A colour that is not among the teams gives an index equal to the list's size; the bounds check
  // below keeps the count of sixes from being read with an index beyond its list.
  const auto at = std::find(saved.teams.begin(), saved.teams.end(), roll.colour);
  const auto index = static_cast<size_t>(at - saved.teams.begin());
  if (index < saved.sixCounter.size()) roll.sixes = saved.sixCounter[index];
  // The hash is the one sent with the snapshot, since playing this roll is what brings the copy to
  // the snapshot's position.
  return {0, {roll}, hash};
}

// One sentence per seat the computer stands in for, joined by a space. With own = 1 and only seat
// 0 (Red) away it gives "Red is away: the computer plays for them"; with nobody away it is empty,
// which clears the notice.
std::string AwayNotice(const std::vector<SeatView>& seats, int own) {
  std::string notice;
  for (size_t i = 0; i < seats.size(); ++i) {
    if (!seats[i].away) continue;
    const std::string who = static_cast<int>(i) == own ? "You are" : seats[i].colour + " is";
    if (!notice.empty()) notice += " ";
    notice +=
        who + " away: the computer plays for " + (static_cast<int>(i) == own ? "you" : "them");
  }
  return notice;
}

}  // namespace

OnlineClient& OnlineClient::Get() { return platform::ClassWide<OnlineClient>(); }

std::string OnlineClient::LinkLine() const {
  switch (state_.link) {
    case Link::Offline:
      return "Offline";
    case Link::Connecting:
      return "Connecting…";
    case Link::Connected:
      return "Connected";
    case Link::Reconnecting:
      return "Reconnecting…";
    case Link::Gone:
      break;
  }
  return "The server is gone";
}

std::string OnlineClient::RoomLink() const {
  const platform::Net& net = Engine().net();
  // On a page, the address is cut at its first ? or #, so an earlier query or fragment does not
  // pile up before this one. With neither present the whole address is kept.
  const std::string query = "?room=" + state_.room.code;
  if (!net.pageAddress().empty())
    return net.pageAddress().substr(0, net.pageAddress().find_first_of("?#")) + query;
  // The window: the page its server serves, at the same address.
  const std::optional<platform::NetAddress> server = platform::ParseNetAddress(net.server());
  if (!server) return query;
  // An IPv6 host contains colons itself, so it needs square brackets to keep it apart from the
  // port.
  const bool v6 = server->host.find(':') != std::string::npos;
  return (server->secure ? "https://" : "http://") +
         (v6 ? "[" + server->host + "]" : server->host) + ":" + server->port + "/" + query;
}

// --- commands ---

void OnlineClient::Create(const std::string& game, const std::vector<std::string>& seats,
                          AiLevel level) {
  // Forget has to come first: it clears the old token, and with a token and a room code still in
  // place Opened would resume the old seat instead of sending this message.
  Forget();
  Connect({Opening::Kind::Create, json{{"type", "create"},
                                       {"game", game},
                                       {"seats", seats},
                                       {"level", std::string(ai_level::Name(level))}}
                                      .dump()});
}

void OnlineClient::Join(const std::string& code) {
  const std::string stored = Engine().prefs().Get(kSeatPreference);
  // Joining the room whose seat is already stored resumes that seat. The space in the comparison
  // makes the whole code match, not just its beginning. If the stored entry cannot be used, the
  // ordinary join follows.
  if (stored.rfind(code + " ", 0) == 0 && ResumeStored()) return;
  Forget();
  Connect({Opening::Kind::Join, json{{"type", "join"}, {"room", code}}.dump()});
}

bool OnlineClient::ResumeStored() {
  const std::string stored = Engine().prefs().Get(kSeatPreference);
  const size_t space = stored.find(' ');
  // The entry is split at its first space and the code checked before any state changes, so a
  // false return leaves the client as it was.
  if (space == std::string::npos || !platform::IsRoomCode(stored.substr(0, space))) return false;
  state_.room = RoomView{};
  state_.room.code = stored.substr(0, space);
  token_ = stored.substr(space + 1);
  // Version 0 says that no event has been received, so the server is not told of a position this
  // client does not hold. The opening carries no text because Opened builds the resume message
  // from the code and the token.
  version_ = 0;
  Connect({Opening::Kind::Resume, {}});
  return true;
}

void OnlineClient::SetReady(bool ready) { Send({{"type", "ready"}, {"ready", ready}}); }
void OnlineClient::Start() { Send({{"type", "start"}}); }
void OnlineClient::Rematch() { Send({{"type", "rematch"}}); }
void OnlineClient::SendEmoji(int emoji) {
  // Only 0 to 5 are sent; other numbers are dropped without a word.
  if (emoji >= 0 && emoji < kEmojiCount) Send({{"type", "emoji"}, {"emoji", emoji}});
}
// A piece of -1 means that the action concerns no piece, and SendIntent leaves the field out.
void OnlineClient::Back() { SendIntent("back", -1); }
void OnlineClient::Roll() { SendIntent("roll", -1); }
void OnlineClient::Move(int piece) { SendIntent("move", piece); }

void OnlineClient::LeaveRoom() {
  // The intent must go before Close, as Send drops messages on a closed link, and the phase must
  // be read before Forget resets it.
  if (state_.room.phase == "playing") SendIntent("leave", -1);
  Engine().net().Close();
  Forget();
  // Without this, ResumeStored would bring the player back to the room just left the next time the
  // client starts.
  Engine().prefs().Delete(kSeatPreference);
  Engine().prefs().Save();
}

void OnlineClient::Asks::PieceAsked(const Player& piece) {
  // A negative index is not passed on: SendIntent would turn it into a move without a piece.
  if (const int k = GameVariables::PieceIndex(piece); k >= 0) client->Move(k);
}

// --- the link ---

void OnlineClient::Connect(Opening opening) {
  // The message is kept, not sent, because the link opens later; Opened sends it then.
  opening_ = std::move(opening);
  everConnected_ = false;
  failures_ = 0;
  retryAt_ = 0.0;
  state_.link = Link::Connecting;
  state_.error.clear();
  Changed();
  // The link is already marked Connecting, so Driving() holds when the routine first tests it;
  // while Offline with no match to feed, the routine would end at once.
  StartDriving();
  Engine().net().Open(Engine().net().server());
}

void OnlineClient::StartDriving() {
  if (OnlineDriver* driver = OnlineDriver::instance()) driver->Drive();
}

// Nothing is queued: a message asked for while the link is closed is lost. Intents are the
// exception, since SendIntent keeps the last one for Welcome.
void OnlineClient::Send(const json& message) {
  if (Engine().net().open()) Engine().net().Send(message.dump());
}

void OnlineClient::SendIntent(const char* action, int piece) {
  json m = {{"type", "intent"}, {"seq", ++seq_}, {"action", action}};
  if (piece >= 0) m["piece"] = piece;
  // The intent is remembered even if the link is closed now. Only the latest is held, so a newer
  // one takes its place.
  unanswered_ = m.dump();
  unansweredSeq_ = seq_;
  Send(m);
}

void OnlineClient::Opened() {
  everConnected_ = true;
  failures_ = 0;
  retryAt_ = 0.0;
  state_.link = Link::Connected;
  Changed();
  // A seat already held comes before the opening message. After a drop, the version tells the
  // server the last event received here; a new Create or Join has no token yet and goes to the
  // other branch.
  if (!token_.empty() && !state_.room.code.empty()) {
    Send(
        {{"type", "resume"}, {"room", state_.room.code}, {"token", token_}, {"version", version_}});
  } else if (opening_.kind != Opening::Kind::None) {
    Engine().net().Send(opening_.text);
  }
}

void OnlineClient::Dropped(const std::string& why) {
  Log("the link closed (" + why + ")");
  // With no room and nothing being opened, as after LeaveRoom or a failed opening, a closed link
  // is expected and no new try is planned.
  if (state_.room.code.empty() && opening_.kind == Opening::Kind::None) {
    state_.link = Link::Offline;
    Changed();
    return;
  }
  ++failures_;
  // A build with no link at all finds the server gone at once; before the first link
  // opens, the client is still connecting.
  if (!Engine().net().hasBackend() || failures_ >= kTriesBeforeGone)
    state_.link = Link::Gone;
  else
    state_.link = everConnected_ ? Link::Reconnecting : Link::Connecting;
  jitter_ = jitter_ * 1664525u + 1013904223u;
  // The shift stops at 5, so a long run of failures cannot overflow it. The third failure gives
  // 0.5 * 4 = 2 s.
  const double wait = std::min(kLongestWait, kFirstWait * double(1 << std::min(failures_ - 1, 5)));
  // The top 24 bits give a fraction from 0 up to but not including 1, so the factor runs from one
  // half to just under one: a wait of 2 s becomes 1 to 2 s. A try is planned even when the link
  // shows as Gone.
  retryAt_ = Now() + wait * (0.5 + 0.5 * double(jitter_ >> 8) / double(1u << 24));
  Changed();
}

void OnlineClient::Retry(double now) {
  if (retryAt_ == 0.0) return;
  // The player coming back (even just before the link was found lost) tries at once.
  platform::Net& net = Engine().net();
  if (now < retryAt_ && !net.TakeVisible()) return;
  // Cleared before opening so that the next frame does not open the link again; if this try fails,
  // Dropped plans another.
  retryAt_ = 0.0;
  net.Open(net.server());
}

void OnlineClient::Update() {
  platform::Net& net = Engine().net();
  // Events are handled in the order the link brought them, so an opening is answered before the
  // messages that follow it.
  for (const platform::NetEvent& e : net.Take()) {
    switch (e.kind) {
      case platform::NetEvent::Kind::Opened:
        Opened();
        break;
      case platform::NetEvent::Kind::Message:
        Arrived(e.text);
        break;
      case platform::NetEvent::Kind::Closed:
        Dropped(e.text);
        break;
    }
  }
  // A link ended on this side (a front end changing its link) is lost all the same. Without
  // a link at all (a script's set-up of the screens) nothing was open to end.
  if (state_.link == Link::Connected && net.hasBackend() && !net.open())
    Dropped("the link ended here");
  Retry(Now());
  // The feed runs after the messages, so events that arrived this frame are already in it, and its
  // fault is looked at straight after.
  feed_.Pump();
  CheckFeed();
  // The end is logged once per match; StartMatch clears the mark for the next one.
  if (feed_.finished() && !endTold_) {
    endTold_ = true;
    Log("match " + std::to_string(state_.room.match) + " ended at version " +
        std::to_string(feed_.version()) + " on the server's position " +
        MatchSnapshot::Take().PositionHash());
  }
}

// A match copy keeps the routine going even without a link, so events already received can still
// be played.
bool OnlineClient::Driving() const { return state_.link != Link::Offline || feed_.active(); }

// --- the server's messages ---

void OnlineClient::Arrived(const std::string& text) {
  // Parsing without exceptions yields a discarded value for bad text. That is not an object, so
  // its type is empty and it is logged as unknown.
  const json m = json::parse(text, nullptr, false);
  const std::string type = m.is_object() ? Text(m, "type") : "";
  // Required fields are read with at(), which throws when they are missing or mistyped. Catching
  // here costs one message and leaves the frame routine running.
  try {
    if (type == "welcome")
      Welcome(m);
    else if (type == "seats")
      Seats(m);
    else if (type == "event")
      Event(m);
    else if (type == "snapshot")
      Snapshot(m);
    else if (type == "emoji")
      Emoji(m);
    else if (type == "refused" || type == "error" || type == "closed")
      Failed(m);
    else if (type != "repeat")
      Log("a message of no known kind from the server");
    // Both kinds settle an intent. A missing seq reads as 0, below the first intent's 1, and so
    // settles none.
    if (type == "refused" || type == "repeat")
      Answered(state_.room.seat, m.value("seq", uint64_t{0}));
  } catch (const json::exception&) {
    Log("a " + type + " message from the server could not be read");
  }
}

void OnlineClient::Welcome(const json& m) {
  RoomView& room = state_.room;
  room.code = Text(m, "room");
  room.seat = Whole(m, "seat", -1);
  room.game = Text(m, "game");
  room.host = Whole(m, "host", -1);
  room.phase = Text(m, "phase");
  room.match = Whole(m, "match", 0);
  room.turnSeconds = Whole(m, "turnSeconds", 30);
  room.seats = ReadSeats(m.value("seats", json::array()));
  // A welcome without a token leaves the one in use, so the seat can still be resumed.
  if (const std::string token = Text(m, "token"); !token.empty()) token_ = token;
  const uint64_t lastSeq = m.value("lastSeq", uint64_t{0});
  // After a reload the count here is 0 while the server may have seen seven intents; taking the
  // larger makes the next one 8 instead of a number already used.
  seq_ = std::max(seq_, lastSeq);
  // An intent the server never had goes again (one it had is applied once, whatever comes).
  if (!unanswered_.empty() && unansweredSeq_ > lastSeq && Engine().net().open())
    Engine().net().Send(unanswered_);
  // With intent 5 unanswered, a lastSeq of 4 means it was sent again above, while 5 means the
  // server already has it.
  unanswered_.clear();
  // From here on a dropped link resumes by token, and an error from the server no longer counts as
  // a failed opening that closes the room.
  opening_ = {};
  state_.error.clear();
  state_.notice = AwayNotice(room.seats, room.seat);
  StoreSeat();
  Log("in room " + room.code + " on seat " + std::to_string(room.seat) + " (" + room.phase + ")");
  Changed();
}

void OnlineClient::Seats(const json& m) {
  RoomView& room = state_.room;
  room.seats = ReadSeats(m.value("seats", json::array()));
  // A message without a phase or a host leaves the known values standing.
  if (const std::string phase = Text(m, "phase"); !phase.empty()) room.phase = phase;
  room.host = Whole(m, "host", room.host);
  state_.notice = AwayNotice(room.seats, room.seat);
  // The seat is -1 until a welcome names it; it is tested before the cast, which would make it a
  // huge index.
  if (room.seat >= 0 && static_cast<size_t>(room.seat) < room.seats.size())
    RemoteSeats::SetAway(room.seats[static_cast<size_t>(room.seat)].away);
  Changed();
}

void OnlineClient::Event(const json& m) {
  const uint64_t version = m.at("version").get<uint64_t>();
  // Versions only rise, so an event delivered twice, for instance around a resume, is played once.
  if (version <= version_) return;
  version_ = version;
  state_.room.match = Whole(m, "match", state_.room.match);
  // An event caused by our own intent is also the answer to it.
  if (const auto cause = m.find("cause"); cause != m.end() && cause->is_object())
    Answered(Whole(*cause, "seat", -1), cause->value("seq", uint64_t{0}));
  // The feed starts one version earlier because this event is itself the first to play: a start at
  // version 12 begins the feed at 11, and 12 is added below.
  if (const auto start = m.find("start"); start != m.end() && start->is_object()) {
    state_.room.phase = "playing";
    commitment_ = Text(*start, "commitment");
    StartMatch(start->value("colours", std::vector<std::string>{}), version - 1, std::nullopt);
  }
  // Added after StartMatch, which begins the feed anew.
  feed_.Add(ReadEvent(m));
  if (const auto end = m.find("end"); end != m.end() && end->is_object()) {
    state_.room.phase = "ended";
    CheckSeed(Text(*end, "seed"));
  }
  // Without "next" the null value clears the awaited seat and the timer.
  Next(m.value("next", json()));
  Changed();
}

void OnlineClient::Snapshot(const json& m) {
  const uint64_t version = m.at("version").get<uint64_t>();
  const std::string position = FollowedPosition(m.at("position"));
  std::string why;
  // The position is read before anything is changed, so an unreadable snapshot leaves the room and
  // the running match alone.
  const std::optional<SavedMatch> saved = SavedMatch::FromJson(position, why);
  if (!saved) {
    Log("the server's snapshot could not be read (" + why + ")");
    return;
  }
  Log("took the server's snapshot at version " + std::to_string(version));
  // Set without comparing, unlike in Event: a snapshot replaces the position, and the events that
  // count are those after it.
  version_ = version;
  state_.room.match = Whole(m, "match", state_.room.match);
  state_.room.phase = "playing";
  const json next = m.value("next", json());
  StartMatch(saved->seated, version, position, RollOfAwaitedMove(*saved, next, Text(m, "hash")));
  Next(next);
  Changed();
}

void OnlineClient::Answered(int seat, uint64_t seq) {
  // Other seats number their intents separately, so the seat must match. With intent 6
  // outstanding, an answer to 5 leaves it in place.
  if (seat == state_.room.seat && seq >= unansweredSeq_) unanswered_.clear();
}

void OnlineClient::Next(const json& next) {
  state_.awaitedSeat = next.is_object() ? Whole(next, "seat", -1) : -1;
  const auto deadline = next.is_object() ? next.find("deadline") : next.end();
  // The server sends seconds remaining, not a clock time, so the two clocks need not agree: 12.5
  // arriving at 100.0 runs out at 112.5.
  state_.deadline = next.is_object() && deadline != next.end() && deadline->is_number()
                        ? Now() + deadline->get<double>()
                        : 0.0;
}

void OnlineClient::Emoji(const json& m) {
  state_.emoji.push_back({Whole(m, "seat", -1), Whole(m, "emoji", 0), Now()});
  // One emoji is added per message, so removing one is enough to keep the limit.
  if (state_.emoji.size() > kEmojiKept) state_.emoji.erase(state_.emoji.begin());
  Changed();
}

void OnlineClient::Failed(const json& m) {
  const std::string type = Text(m, "type");
  state_.error = Text(m, "reason");
  Log("the server said: " + state_.error);
  // A closed room stays on screen with its phase and reason, but its stored seat goes, as there is
  // nothing to come back to. A plain refusal changes only the error line.
  if (type == "closed") {
    state_.room.phase = "closed";
    Engine().prefs().Delete(kSeatPreference);
    Engine().prefs().Save();
  } else if (opening_.kind != Opening::Kind::None && type == "error") {
    // The room could not be opened, joined or resumed: there is no room here.
    if (opening_.kind == Opening::Kind::Resume) {
      Engine().prefs().Delete(kSeatPreference);
      Engine().prefs().Save();
    }
    // Forget resets the whole state, so the reason is copied out first and put back for the screen
    // to show.
    const std::string error = state_.error;
    Engine().net().Close();
    Forget();
    state_.error = error;
    state_.link = Link::Offline;
  }
  Changed();
}

// --- the match copy ---

void OnlineClient::StartMatch(const std::vector<std::string>& colours, uint64_t version,
                              std::optional<std::string> position, FedEvent opening) {
  const GameType* type = GameType::Find(state_.room.game);
  if (!type || colours.empty()) {
    Log("the room's match cannot be followed here");
    return;
  }
  colours_ = colours;
  MatchStart start{type, colours, "", {}};
  const int seat = state_.room.seat;
  // Without a valid seat the match has no own colour. Seats and colours share one order, so the
  // seat number indexes both.
  if (seat >= 0 && static_cast<size_t>(seat) < colours.size())
    start.own = colours[static_cast<size_t>(seat)];
  for (size_t i = 0; i < state_.room.seats.size() && i < colours.size(); ++i)
    if (state_.room.seats[i].computer) start.computer.push_back(colours[i]);
  std::string why;
  std::optional<SavedMatch> saved;
  if (position) saved = SavedMatch::FromJson(*position, why);
  // A snapshot's position is used when there is one; a match followed from its start gets a fresh
  // position.
  PrepareFollowedMatch(start, saved ? *saved : FreshPosition(start));
  if (seat >= 0 && static_cast<size_t>(seat) < state_.room.seats.size())
    RemoteSeats::SetAway(state_.room.seats[static_cast<size_t>(seat)].away);
  feed_.Begin(version, std::move(opening));
  endTold_ = false;
  asks_.client = this;
  // Removed before being added, so that a second match or a new snapshot does not leave the
  // listener registered twice and send each tap twice.
  MatchEvents::StopListening(asks_);
  MatchEvents::Listen<&MatchEvents::RollAsked, &MatchEvents::PieceAsked>(asks_);
  Engine().scenes().LoadScene("GamePlay");
}

void OnlineClient::CheckFeed() {
  if (feed_.fault().empty()) return;
  Log(feed_.fault() + "; taking the server's snapshot");
  feed_.End();
  // Version 0 requests the match afresh and lets later events through the check in Event. If the
  // link is closed now, Opened sends the same request once it is back.
  version_ = 0;
  if (Engine().net().open())
    Send({{"type", "resume"}, {"room", state_.room.code}, {"token", token_}, {"version", 0}});
}

void OnlineClient::CheckSeed(const std::string& seed) {
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(seed.data(), seed.data() + seed.size(), value);
  // The whole text has to be a number: "12x" stops at the x and fails, as does one too large for
  // 64 bits. The result is only logged; the match is not changed by it.
  const bool kept = error == std::errc() && end == seed.data() + seed.size() && !seed.empty() &&
                    seed_commitment::Of(value) == commitment_;
  Log(std::string("the dice seed of match ") + std::to_string(state_.room.match) +
      (kept ? " matches" : " does not match") + " the commitment given at its start");
}

void OnlineClient::StoreSeat() {
  if (state_.room.code.empty() || token_.empty()) return;
  platform::Preferences& prefs = Engine().prefs();
  // ResumeStored splits this at the first space, so the code must not contain one.
  prefs.Set(kSeatPreference, state_.room.code + " " + token_);
  prefs.Save();
}

void OnlineClient::Forget() {
  if (feed_.active()) {
    feed_.End();
    MatchEvents::StopListening(asks_);
  }
  RemoteSeats::Stop();
  const uint64_t revision = state_.revision;
  state_ = OnlineState{};
  // The revision continues through the reset, 41 becoming 42, so a screen that compares revisions
  // sees the change; starting again from 0 could repeat a number it has seen.
  state_.revision = revision + 1;
  opening_ = {};
  token_.clear();
  seq_ = 0;
  version_ = 0;
  colours_.clear();
  // Cancels a planned try, which would otherwise reopen the link for a room already given up.
  retryAt_ = 0.0;
  unanswered_.clear();
}

}  // namespace online

// The `online` command's set-ups of the client's state, and the state's "online" entry.
#include "session/OnlineScript.h"

#include <algorithm>

#include "content/OnlineScene.h"
#include "online/OnlineClient.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "screens/MenuChoices.h"
#include "session/Arguments.h"

namespace app {

namespace {

using Words = std::vector<std::string>;

// Pairs a link state with the word a script uses for it. SetLink compares exactly, so "connected"
// in lower case is refused.
struct LinkName {
  const char* name;
  online::Link link;
};
constexpr LinkName kLinks[] = {{"Offline", online::Link::Offline},
                               {"Connecting", online::Link::Connecting},
                               {"Connected", online::Link::Connected},
                               {"Reconnecting", online::Link::Reconnecting},
                               {"Gone", online::Link::Gone}};

// The words from `from` on, joined by spaces; "-" alone is nothing.
std::string Rest(const Words& w, size_t from) {
  // With `online error room full`, counting from word 2 gives "room full". When no words are left
  // the result is empty too, so a bare `online error` clears the text just as "-" does.
  std::string text;
  for (size_t i = from; i < w.size(); ++i) text += (i > from ? " " : "") + w[i];
  return text == "-" ? std::string() : text;
}

// A whole number from 0 to `max`, or -1 for "-1" where `none` allows it; nothing when it is
// neither.
std::optional<int> Number(const std::string& word, int max, bool none = false) {
  // Tested first because ParseWholeNumber accepts no sign and would refuse it.
  if (none && word == "-1") return -1;
  const std::optional<uint64_t> value = ParseWholeNumber(word);
  // Compared in 64 bits before narrowing, so a huge number is refused instead of wrapping into the
  // range.
  if (!value || *value > static_cast<uint64_t>(max)) return std::nullopt;
  return static_cast<int>(*value);
}

std::string SetLink(online::OnlineState& state, const Words& w) {
  // The count includes "online" and "link" themselves, so the first argument is word 2.
  if (w.size() != 3) return "usage: online link Offline|Connecting|Connected|Reconnecting|Gone";
  for (const LinkName& l : kLinks)
    if (w[2] == l.name) {
      state.link = l.link;
      return {};
    }
  return "unknown link '" + w[2] + "' (Offline, Connecting, Connected, Reconnecting or Gone)";
}

std::string SetRoom(online::OnlineState& state, const Words& w) {
  if (w.size() != 7 && w.size() != 8)
    return "usage: online room CODE GAME PHASE SEAT HOST [TURN_SECONDS]";
  const std::optional<int> seat = Number(w[5], 3, true), host = Number(w[6], 3, true);
  // A turn left out is 30 seconds. Number enforces the upper limit of 300 and the next check the
  // lower one of 5.
  const std::optional<int> turn = w.size() == 8 ? Number(w[7], 300) : 30;
  if (!seat || !host || !turn || *turn < 5)
    return "a seat and the host are 0 to 3 (or -1), the turn 5 to 300 seconds";
  // Reached only once every number has passed, so a refused command leaves the room as it was. The
  // fields are set one by one, which keeps the seats given by earlier `online seat` commands.
  online::RoomView& room = state.room;
  room.code = w[2];
  room.game = w[3];
  room.phase = w[4];
  room.seat = *seat;
  room.host = *host;
  room.turnSeconds = *turn;
  return {};
}

std::string SetSeat(online::OnlineState& state, const Words& w) {
  if (w.size() < 5) return "usage: online seat I KIND COLOUR [FLAG ...]";
  const std::optional<int> index = Number(w[2], 3);
  if (!index) return "seat '" + w[2] + "' is not 0 to 3";
  if (w[3] != "person" && w[3] != "computer") return "a seat is a person's or the computer's";
  // Built afresh rather than from the seat's present value: a repeated command replaces the seat
  // whole, and flags it does not name return to their defaults.
  online::SeatView seat;
  seat.kind = w[3];
  seat.colour = w[4];
  for (size_t i = 5; i < w.size(); ++i) {
    // Points at the member the word names, or at nothing for an unknown word. "computer" is a kind
    // as word 3 and a flag from word 5 on.
    bool* flag = w[i] == "taken"       ? &seat.taken
                 : w[i] == "connected" ? &seat.connected
                 : w[i] == "ready"     ? &seat.ready
                 : w[i] == "away"      ? &seat.away
                 : w[i] == "computer"  ? &seat.computer
                 : w[i] == "rematch"   ? &seat.rematch
                                       : nullptr;
    if (!flag) return "unknown seat flag '" + w[i] + "'";
    *flag = true;
  }
  auto& seats = state.room.seats;
  // Grows the list only as far as needed: seat 2 in an empty list makes three entries, with 0 and
  // 1 at their defaults. Seats beyond the index are kept.
  if (seats.size() <= static_cast<size_t>(*index)) seats.resize(static_cast<size_t>(*index) + 1);
  seats[static_cast<size_t>(*index)] = seat;
  return {};
}

std::string AddEmoji(online::OnlineState& state, const Words& w, double now) {
  // The word count is tested before any argument is read, so a short command gets the usage
  // message instead of an access past the end.
  const std::optional<int> seat = w.size() == 4 ? Number(w[2], 3) : std::nullopt;
  const std::optional<int> emoji =
      w.size() == 4 ? Number(w[3], online::kEmojiCount - 1) : std::nullopt;
  if (!seat || !emoji) return "usage: online emoji SEAT E (a seat 0 to 3, a face 0 to 5)";
  state.emoji.push_back({*seat, *emoji, now});
  return {};
}

std::string SetTimer(online::OnlineState& state, const Words& w, double now) {
  // A lone "-" ends the wait: no seat is awaited and the deadline returns to 0.
  if (w.size() == 3 && w[2] == "-") {
    state.awaitedSeat = -1;
    state.deadline = 0;
    return {};
  }
  const std::optional<int> seat = w.size() == 4 ? Number(w[2], 3) : std::nullopt;
  const std::optional<double> seconds = w.size() == 4 ? ParseDecimal(w[3]) : std::nullopt;
  // ParseDecimal takes no sign, so only the upper limit needs a check. At time 10, 2.5 seconds set
  // the deadline to 12.5.
  if (!seat || !seconds || *seconds > 300)
    return "usage: online timer SEAT SECONDS | online timer -";
  state.awaitedSeat = *seat;
  state.deadline = now + *seconds;
  return {};
}

}  // namespace

std::string RunOnlineCommand(platform::Engine& engine, const Words& w) {
  if (w.size() < 2) return "usage: online link|room|seat|error|notice|emoji|timer|reset ...";
  online::OnlineState& state = online::OnlineClient::Get().StateForTest();
  // One reading of the unscaled clock serves emoji stamps and timer deadlines, so both are on the
  // same time base.
  const double now = engine.time().unscaledTime();
  const std::string& what = w[1];
  std::string wrong;
  if (what == "link")
    wrong = SetLink(state, w);
  else if (what == "room")
    wrong = SetRoom(state, w);
  else if (what == "seat")
    wrong = SetSeat(state, w);
  else if (what == "error" || what == "notice")
    (what == "error" ? state.error : state.notice) = Rest(w, 2);
  else if (what == "emoji")
    wrong = AddEmoji(state, w, now);
  else if (what == "timer")
    wrong = SetTimer(state, w, now);
  else if (what == "reset")
    state = {};
  else
    wrong = "unknown online set-up '" + what + "'";
  // An empty message means success, which is how error, notice and reset end. A refused command
  // changes neither the state nor its revision, as the setters check all their words before
  // writing.
  if (wrong.empty()) ++state.revision;
  return wrong;
}

bool OnlineShown(platform::Engine& engine) {
  // Any trace of online play counts, not just the scene: a room code, a link other than Offline,
  // or an error or notice still held.
  const online::OnlineState& state = online::OnlineClient::Get().state();
  return engine.scenes().activeScene() == content::kOnlineScene || !state.room.code.empty() ||
         state.link != online::Link::Offline || !state.error.empty() || !state.notice.empty();
}

nlohmann::ordered_json OnlineState(platform::Engine& engine) {
  const online::OnlineClient& client = online::OnlineClient::Get();
  const online::RoomView& room = client.state().room;
  using Json = nlohmann::ordered_json;
  // Empty text becomes null, so a reader can tell having no room from having a code.
  auto nullable = [](const std::string& s) { return s.empty() ? Json(nullptr) : Json(s); };
  Json out;
  out["link"] = client.LinkLine();
  out["room"] = nullable(room.code);
  out["phase"] = nullable(room.phase);
  Json shown = Json::object();
  Json chosen = Json::array();
  Json off = Json::array();
  for (platform::GameObject* o : engine.scenes().FindAllWithTag(content::kOnlineTag)) {
    // An inactive object is left out of all three lists. The entries in "shown" are keyed by name,
    // so of two active objects with the same name the later one's value stays.
    if (!o->activeInHierarchy()) continue;
    if (const auto* text = o->GetComponent<platform::Text>()) {
      shown[o->name()] = text->text();
    } else if (const auto* image = o->GetComponent<platform::Image>()) {
      // A variant other than 0 follows the sprite's name after a space, as in "NAME 2"; variant 0
      // gives the name alone.
      shown[o->name()] = image->variant() ? image->sprite() + " " + std::to_string(image->variant())
                                          : image->sprite();
    }
    if (menu_choices::Lit(o)) chosen.push_back(o->name());
    if (const auto* button = o->GetComponent<platform::Button>(); button && !button->enabled())
      off.push_back(o->name());
  }
  out["shown"] = shown;
  out["chosen"] = chosen;
  out["off"] = off;
  return out;
}

}  // namespace app

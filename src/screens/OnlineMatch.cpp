// The online layer of a match, kept up with the client every frame, and its buttons.
#include "screens/OnlineMatch.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/art/Drawings.h"
#include "screens/MenuChoices.h"
#include "screens/OnlineCommands.h"
#include "screens/TransitionManager.h"
#include "sound/UISoundController.h"
#include "sound/VictorySoundController.h"

using platform::Engine;
using platform::GameObject;

namespace {

// About how wide a letter is, for its height.
constexpr float kLetterWidth = 0.58f;

// Update calls this every frame, so SetActive is called only on a change. The object's own switch
// is compared, not its parents', or a child under a hidden layer would be set again each frame.
void SetShown(GameObject* object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

// Null when the room gives us no seat or one outside its list. The pointer reaches into `room`, so
// it must not outlive that view.
const online::SeatView* OurSeat(const online::RoomView& room) {
  const size_t seat = static_cast<size_t>(room.seat);
  return room.seat >= 0 && seat < room.seats.size() ? &room.seats[seat] : nullptr;
}

}  // namespace

std::string OnlineMatch::Wrapped(const std::string& text, float height, float width) {
  // At height 1 and width 15 this is 15 / 0.58, cut down to 25 letters a line. The minimum of 1
  // keeps a very narrow width from giving 0.
  const size_t perLine = std::max<size_t>(1, static_cast<size_t>(width / (kLetterWidth * height)));
  std::istringstream words(text);
  std::string out, line;
  for (std::string word; words >> word;) {
    // The 1 counts the space before the word. A word longer than a line is not split: it gets a
    // line to itself and overruns.
    if (!line.empty() && line.size() + 1 + word.size() > perLine) {
      out += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  return out + line;
}

std::string OnlineMatch::RematchLine(const online::RoomView& room) {
  int waiting = 0;
  std::vector<std::string> asked;
  for (size_t seat = 0; seat < room.seats.size(); ++seat) {
    const online::SeatView& view = room.seats[seat];
    // Seats of the computer and seats nobody has taken are not waited for.
    if (view.kind != "person" || !view.taken) continue;
    if (!view.rematch)
      ++waiting;
    else if (static_cast<int>(seat) != room.seat)
      asked.push_back(view.colour);
  }
  // Once we have asked, the line counts who is missing; before that it names who has asked. Our
  // own seat is in `waiting` only until we ask.
  const online::SeatView* ours = OurSeat(room);
  if (ours && ours->rematch) {
    if (waiting == 0) return "Starting…";
    return "Waiting for " + std::to_string(waiting) + " more…";
  }
  if (asked.empty()) return {};
  std::string who = asked.front();
  // The last name is joined with "and", the others with commas: Red, Blue and Green give "Red,
  // Blue and Green want to play again".
  for (size_t i = 1; i < asked.size(); ++i)
    who += (i + 1 == asked.size() ? " and " : ", ") + asked[i];
  return who + (asked.size() == 1 ? " wants" : " want") + " to play again";
}

void OnlineMatch::Update() {
  const online::OnlineClient& client = online::OnlineClient::Get();
  const online::OnlineState& state = client.state();
  const bool online = state.room.phase == "playing" || state.room.phase == "ended";
  SetShown(layer, online);
  // Runs before the early return, so that outside an online match the local buttons are shown
  // again.
  ShowVictory(state.room, online);
  if (!online) return;
  const online::SeatView* ours = OurSeat(state.room);
  const bool away = ours && ours->away;
  SetShown(emojiBar, !away);
  SetShown(playMyself, away);
  ShowNotice(state.notice);
  if (linkLine) {
    linkLine->SetText(client.LinkLine());
    SetShown(&linkLine->gameObject(), state.link != online::Link::Connected);
  }
  // The unscaled clock goes on while the pause pop-up holds the time scale at 0, so bubbles expire
  // and the ring empties during a pause. Emoji times and the deadline are compared with it and
  // must be on the same clock.
  const double now = Engine::Current().time().unscaledTime();
  ShowBubbles(state, now);
  ShowRing(state, now);
}

void OnlineMatch::ShowNotice(const std::string& text) {
  // Each new notice goes to the log too, for whoever follows the match there.
  if (text != noticeShown_ && !text.empty()) Engine::Current().log().Write("Notice: " + text);
  // Remembered even when empty, so a notice that is cleared and then comes again is logged a
  // second time.
  noticeShown_ = text;
  if (!notice) return;
  notice->SetText(Wrapped(text, notice->height(), noticeWidth));
  SetShown(&notice->gameObject(), !text.empty());
}

void OnlineMatch::ShowBubbles(const online::OnlineState& state, double now) {
  const auto& seats = state.room.seats;
  for (const Bubble& b : bubbles) {
    // The latest face from the colour's seat that is still fresh.
    const auto sent = std::find_if(state.emoji.rbegin(), state.emoji.rend(), [&](const auto& e) {
      const size_t seat = static_cast<size_t>(e.seat);
      return e.seat >= 0 && seat < seats.size() && seats[seat].colour == b.colour && now >= e.at &&
             now < e.at + kBubbleSeconds;
    });
    const bool shown = sent != state.emoji.rend();
    SetShown(b.bubble, shown);
    if (!shown) continue;
    // The number comes from the client's state, so it is clamped to the faces there are.
    if (b.face) b.face->SetVariant(std::clamp(sent->emoji, 0, online::kEmojiCount - 1));
    if (b.anchor && b.bubble) b.bubble->SetPosition(b.anchor->position());
  }
}

void OnlineMatch::ShowRing(const online::OnlineState& state, double now) {
  const auto& seats = state.room.seats;
  const size_t seat = static_cast<size_t>(state.awaitedSeat);
  // Without an awaited seat in the room's list, or with a deadline of 0, there is nothing to count
  // down and the ring is hidden.
  const bool timed = state.awaitedSeat >= 0 && seat < seats.size() && state.deadline > 0;
  auto& scenes = Engine::Current().scenes();
  // The colour builds the scene names: "Red" looks for "RedPlayer" and "Dice_Red". If either is
  // missing the ring is hidden.
  GameObject* banner = timed ? scenes.Find(seats[seat].colour + "Player") : nullptr;
  GameObject* dice = timed ? scenes.Find("Dice_" + seats[seat].colour) : nullptr;
  SetShown(ring, banner && dice);
  if (!banner || !dice || !ring) return;
  // At the banner's end by the seat's dice.
  const platform::Vec3 at = banner->position();
  const float side = dice->position().x < at.x ? -1.0f : 1.0f;
  // A banner 6 wide at x 4, with its dice to the right, puts the ring at 4 + 3 = 7; with the dice
  // to the left, at 1.
  const float halfBanner = banner->GetComponent<platform::Image>()->size().x / 2;
  ring->SetPosition({at.x + side * halfBanner, at.y, 0});
  const double left = std::max(0.0, state.deadline - now);
  // At least 1, so a room without a turn time cannot cause a division by zero below.
  const double whole = std::max(1, state.room.turnSeconds);
  constexpr int steps = platform::art::kCountdownSteps;
  if (ringFace) {
    // With 15 of 30 seconds left the ring shows half its steps. The clamp holds it at full when
    // more time is left than a whole turn.
    ringFace->SetVariant(std::clamp(static_cast<int>(std::lround(left / whole * steps)), 0, steps));
    ringFace->SetColor(left <= kHurrySeconds ? platform::Color{1, 0.42f, 0.32f, 1}
                                             : platform::Color{});
  }
  // Rounded up, so 4.2 seconds read as 5 and 0 appears only when the time is out.
  if (ringSeconds) ringSeconds->SetText(std::to_string(static_cast<int>(std::ceil(left))));
}

void OnlineMatch::ShowVictory(const online::RoomView& room, bool online) {
  SetShown(replayButton, !online);
  SetShown(homeButton, !online);
  SetShown(rematchButton, online);
  SetShown(leaveButton, online);
  if (rematchLine) rematchLine->SetText(online ? RematchLine(room) : std::string());
  const online::SeatView* ours = OurSeat(room);
  // Greyed once our request shows in the room's state, and enabled again when that mark is gone.
  menu_choices::Enable(rematchButton, !(ours && ours->rematch));
}

void OnlineMatch::EmojiClicked(int emoji) {
  // Checked before the click sound, so a number without a face does nothing at all.
  if (emoji < 0 || emoji >= online::kEmojiCount) return;
  UISoundController::ButtonSound();
  online_commands::SendEmoji(emoji);
}

void OnlineMatch::PlayMyselfClicked() {
  UISoundController::ButtonSound();
  online_commands::PlayMyself();
}

void OnlineMatch::RematchClicked() {
  const online::SeatView* ours = OurSeat(online::OnlineClient::Get().state().room);
  // Asks the room's state itself, so a call that does not come through the greyed button sends no
  // second request either.
  if (ours && ours->rematch) return;
  UISoundController::ButtonSound();
  online_commands::Rematch();
}

void OnlineMatch::LeaveClicked() {
  UISoundController::ButtonSound();
  online_commands::Leave();
  VictorySoundController::StopAudio();
  // Without a transition manager the home screen is loaded directly, so leaving works either way.
  if (TransitionManager* transition = TransitionManager::instance())
    transition->LoadNextScene("HomeScreen");
  else
    Engine::Current().scenes().LoadScene("HomeScreen");
}

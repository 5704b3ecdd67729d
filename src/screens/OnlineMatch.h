// What a match shows on top of itself while it is played online: the six faces to send, each
// face sent shown in a bubble by its seat's banner for two seconds, a ring on the awaited
// seat's banner emptying as its time runs out, the stand-in notice (also in the log), "Play
// myself" while the computer stands in for us, the link's line while it is not connected, and
// on the victory panel "Play again" (a rematch, with who has asked) and "Leave".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "online/OnlineClient.h"
#include "platform/Component.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

class OnlineMatch : public platform::Component {
 public:
  // How long a face sent stays in its bubble, in seconds of game time.
  static constexpr double kBubbleSeconds = 2;
  // The time left at which the ring turns red.
  static constexpr double kHurrySeconds = 5;

  OnlineMatch() { EnableUpdate(); }
  std::string_view ClassName() const override { return "OnlineMatch"; }

  // A colour's bubble, shown where `anchor` (its seat mark) stands.
  struct Bubble {
    std::string colour;
    platform::GameObject* bubble = nullptr;
    platform::Image* face = nullptr;
    platform::GameObject* anchor = nullptr;
  };
  // Authored references. Everything under `layer` shows only while the room plays or has ended.
  platform::GameObject* layer = nullptr;
  platform::GameObject* emojiBar = nullptr;
  platform::GameObject* playMyself = nullptr;
  platform::Text* notice = nullptr;
  platform::Text* linkLine = nullptr;
  std::vector<Bubble> bubbles;
  platform::GameObject* ring = nullptr;
  platform::Image* ringFace = nullptr;
  platform::Text* ringSeconds = nullptr;
  // The victory panel's buttons: the local ones give way to the online ones.
  platform::GameObject* replayButton = nullptr;
  platform::GameObject* homeButton = nullptr;
  platform::GameObject* rematchButton = nullptr;
  platform::GameObject* leaveButton = nullptr;
  platform::Text* rematchLine = nullptr;
  // How wide the notice may be, in world units; the arrangement sets it.
  float noticeWidth = 15;

  void Start() override { Update(); }
  // Shows the client's state as it is at this frame's game time.
  void Update() override;

  // Sends face `emoji` (0 to 5); any other number sends nothing.
  void EmojiClicked(int emoji);
  void PlayMyselfClicked();
  // Asks to play again, once.
  void RematchClicked();
  // Leaves the room and goes home.
  void LeaveClicked();

  // Who has asked to play again, from our seat's side: "Waiting for 2 more…" once we have,
  // "Red wants to play again" before; empty while nobody has.
  static std::string RematchLine(const online::RoomView& room);
  // `text` broken into lines between words so that each, at `height`, is about `width` wide.
  static std::string Wrapped(const std::string& text, float height, float width);

 private:
  void ShowNotice(const std::string& text);
  void ShowBubbles(const online::OnlineState& state, double now);
  void ShowRing(const online::OnlineState& state, double now);
  void ShowVictory(const online::RoomView& room, bool online);

  std::string noticeShown_;  // the notice as the log last gave it
};

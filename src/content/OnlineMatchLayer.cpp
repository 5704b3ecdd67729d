// The online layer's objects and places, in the room the match screen leaves for it
// (MatchLayout). Upright the faces stand in a row under the lower seats with the notice and
// the link's line below them; sideways they stand in two columns of three right of the
// right-hand seats, the lines under them. "Play myself" takes the faces' place while the
// computer stands in for us.
#include "content/OnlineMatchLayer.h"

#include <string>

#include "content/MatchLayout.h"
#include "content/OnlineScene.h"
#include "content/Palette.h"
#include "content/SceneParts.h"
#include "match/Colours.h"
#include "online/OnlineClient.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "screens/OnlineMatch.h"

namespace content {

using platform::GameObject;
using platform::Image;
using platform::SceneManager;
using platform::Vec2;

namespace {

// Over the seats' banners (14 to 16) and the head-up buttons, under the panels (50).
constexpr int kFaceOrder = kScreenOrder;
constexpr int kRingOrder = 17;
constexpr int kBubbleOrder = 24;

// Where the parts stand from the middle of the online room, and how large the faces are: at
// least 44 CSS px on a 360-high phone held sideways.
struct Places {
  Vec2 faces;  // the middle of the faces
  float face;  // a face's side
  Vec2 playMyself;
  Vec2 playMyselfSize;
  const char* playMyselfWords;
  Vec2 notice, link;
  float lineHeight, lineWidth;
  float hudButton;  // the side of the back and gear buttons
};
constexpr Places kUpright{.faces = {0, 1.45f},
                          .face = 2.2f,
                          .playMyself = {0, 1.45f},
                          .playMyselfSize = {6.4f, 2.2f},
                          .playMyselfWords = "Play myself",
                          .notice = {0, -0.25f},
                          .link = {0, -0.95f},
                          .lineHeight = 0.5f,
                          .lineWidth = 15.0f,
                          .hudButton = 2.0f};
constexpr Places kSideways{.faces = {0, 1.6f},
                           .face = 2.25f,
                           .playMyself = {0, 1.6f},
                           .playMyselfSize = {4.6f, 4.4f},
                           .playMyselfWords = "Play\nmyself",
                           .notice = {0, -2.9f},
                           .link = {0, -4.9f},
                           .lineHeight = 0.42f,
                           .lineWidth = 4.6f,
                           .hudButton = 2.25f};

// Where face `i` stands from the faces' middle: in a row upright, in two columns sideways.
Vec2 FaceAt(size_t i, bool sideways) {
  const float k = static_cast<float>(i);
  if (!sideways) return {(k - 2.5f) * 2.45f, 0};
  return {i % 2 == 0 ? -1.2f : 1.2f, (1 - static_cast<float>(i / 2)) * 2.35f};
}

void Resize(GameObject& o, Vec2 size) {
  if (auto* image = o.GetComponent<Image>()) image->SetSize(size);
  if (auto* button = o.GetComponent<platform::Button>()) button->SetSize(size);
}

void PlaceAt(GameObject* o, Vec2 at) {
  if (o) o->SetLocalPosition({at.x, at.y, 0});
}

void AddFaces(SceneManager& s, GameObject& layer, OnlineMatch& match) {
  match.emojiBar = &Place(s, "EmojiBar", {}, &layer);
  for (int i = 0; i < online::kEmojiCount; ++i) {
    GameObject& face = Tagged(ButtonObject(s, "Emoji" + std::to_string(i + 1) + "Button", {},
                                           {2.2f, 2.2f}, "emoji", "OnlineMatch.EmojiClicked",
                                           match.emojiBar, {}, std::to_string(i), kFaceOrder));
    face.GetComponent<Image>()->SetVariant(i);
  }
  match.playMyself =
      &Tagged(ButtonObject(s, "PlayMyselfButton", {}, {6.4f, 2.2f}, "button",
                           "OnlineMatch.PlayMyselfClicked", &layer, "Play myself", {}, kFaceOrder));
}

void AddSigns(SceneManager& s, GameObject& layer, OnlineMatch& match) {
  match.notice =
      OnlineWords(s, "OnlineNotice", {}, "", 0.5f, &layer).GetComponent<platform::Text>();
  match.linkLine =
      OnlineWords(s, "OnlineLinkLine", {}, "", 0.5f, &layer).GetComponent<platform::Text>();
  for (std::string_view name : colours::kDefaultOrder) {
    const std::string colour(name);
    GameObject& bubble = Place(s, colour + "Bubble", {}, &layer);
    bubble.AddComponent<Image>("emoji_bubble", Vec2{1.7f, 1.9f}, platform::Color{}, kBubbleOrder);
    GameObject& face = Tagged(Place(s, colour + "BubbleFace", {0, 0.12f}, &bubble));
    match.bubbles.push_back(
        {colour, &bubble,
         &face.AddComponent<Image>("emoji", Vec2{1.3f, 1.3f}, platform::Color{}, kBubbleOrder + 1),
         s.Find(colour + "Seat")});
    bubble.SetActive(false);
  }
  match.ring = &Tagged(Place(s, "TimerRing", {}, &layer));
  match.ringFace = &match.ring->AddComponent<Image>("countdown", Vec2{1.25f, 1.25f},
                                                    platform::Color{}, kRingOrder);
  match.ringSeconds = &match.ring->AddComponent<platform::Text>(
      "", 0.5f, platform::Color{1, 1, 1, 1}, kRingOrder + 1);
  match.ring->SetActive(false);
}

// "Play again" asks for a rematch and "Leave" leaves the room, where the panel's own two
// buttons stand; the line under them says who has asked.
void AddVictoryButtons(SceneManager& s, GameObject& victory, OnlineMatch& match) {
  match.replayButton = s.Find("ReplayButton");
  match.homeButton = s.Find("HomeButton");
  match.rematchButton =
      &Tagged(ButtonObject(s, "RematchButton", {-3.1f, -6.0f}, {5.6f, 2.1f}, "button",
                           "OnlineMatch.RematchClicked", &victory, "Play again"));
  match.leaveButton =
      &Tagged(ButtonObject(s, "LeaveRoomButton", {3.1f, -6.0f}, {5.6f, 2.1f}, "button",
                           "OnlineMatch.LeaveClicked", &victory, "Leave"));
  match.rematchLine = Tagged(Label(s, "RematchLine", {0, -7.45f}, "", 0.5f, &victory))
                          .GetComponent<platform::Text>();
}

}  // namespace

bool AddOnlineLayer(SceneManager& s, GameObject& victory) {
  if (online::OnlineClient::Get().state().room.code.empty()) return false;
  GameObject& layer = Place(s, "OnlineLayer", {});
  // Apart from the layer, so that it goes on following the client while the layer is hidden.
  auto& match = Place(s, "OnlineMatch", {}).AddComponent<OnlineMatch>();
  match.layer = &layer;
  AddFaces(s, layer, match);
  AddSigns(s, layer, match);
  AddVictoryButtons(s, victory, match);
  layer.SetActive(false);
  return true;
}

void ArrangeOnlineLayer(SceneManager& s, bool sideways) {
  auto* match = s.FindComponent<OnlineMatch>();
  if (!match || !match->emojiBar) return;
  const Places& p = sideways ? kSideways : kUpright;
  const Vec2 room = OnlineRoomCentre(sideways);
  auto from = [room](Vec2 at) { return Vec2{room.x + at.x, room.y + at.y}; };
  PlaceAt(match->emojiBar, from(p.faces));
  const std::vector<GameObject*>& faces = match->emojiBar->children();
  for (size_t i = 0; i < faces.size(); ++i) {
    PlaceAt(faces[i], FaceAt(i, sideways));
    Resize(*faces[i], {p.face, p.face});
  }
  PlaceAt(match->playMyself, from(p.playMyself));
  Resize(*match->playMyself, p.playMyselfSize);
  // Its words as tall as on a button 2.2 high, on one line or two.
  if (auto* words = match->playMyself->GetComponent<platform::Text>()) {
    words->SetText(p.playMyselfWords);
    words->SetHeight(0.99f);
  }
  // The frame is wider sideways by the layer's room, which makes a unit fewer pixels: the
  // back and gear buttons grow to stay a finger's size.
  for (const char* corner : {"BackButton", "SettingsButton"})
    if (GameObject* button = s.Find(corner)) Resize(*button, {p.hudButton, p.hudButton});
  match->noticeWidth = p.lineWidth;
  for (platform::Text* line : {match->notice, match->linkLine}) line->SetHeight(p.lineHeight);
  PlaceAt(&match->notice->gameObject(), from(p.notice));
  PlaceAt(&match->linkLine->gameObject(), from(p.link));
}

void RegisterOnlineMatchHandlers(platform::HandlerRegistry& h) {
  auto on = [](platform::Component* self) { return dynamic_cast<OnlineMatch*>(self); };
  h.Register(
      "OnlineMatch.EmojiClicked",
      [on](platform::Component* self, const std::string& arg) {
        auto* match = on(self);
        const bool digit = arg.size() == 1 && arg[0] >= '0' && arg[0] <= '9';
        if (match && digit) match->EmojiClicked(arg[0] - '0');
      },
      false, platform::HandlerArg::Int);
  h.Register("OnlineMatch.PlayMyselfClicked", [on](platform::Component* self, const std::string&) {
    if (auto* match = on(self)) match->PlayMyselfClicked();
  });
  h.Register("OnlineMatch.RematchClicked", [on](platform::Component* self, const std::string&) {
    if (auto* match = on(self)) match->RematchClicked();
  });
  h.Register("OnlineMatch.LeaveClicked", [on](platform::Component* self, const std::string&) {
    if (auto* match = on(self)) match->LeaveClicked();
  });
}

}  // namespace content

// The match screen's arrangements: the seats' spots, banners and panels, the head-up buttons
// in the screen's top corners, the banner advert's room and the victory panel's scale.
#include "content/MatchLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "content/BoardLayout.h"
#include "dice/RollNotes.h"
#include "match/Colours.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "screens/CameraSizeHandler.h"

namespace content {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// The board's half side with its rim.
constexpr float kBoardHalf = 7.7f;
// Upright: the frame's height, leaving a row above and below the board and the banner advert's
// strip under the lower row. Sideways: a column of this width each side of the board.
constexpr float kUprightHeight = 25.4f;
constexpr float kColumn = 5.9f;
// A seat's row: its dice spot, and its banner beside it towards the middle (upright) or
// outwards (sideways).
constexpr float kUprightRow = 9.0f;
constexpr float kSidewaysRow = 3.4f;
constexpr float kSidewaysDice = kBoardHalf + 1.3f;
constexpr float kBannerGap = 2.75f;
// The head-up buttons' centres lie this far in from the screen's edges.
constexpr float kHudInset = 1.25f;
// Upright, the top of what stands above the board (the top row's notes), and the room the
// head-up buttons take over it: a screen taller than that needs shows the spare room below
// the lower row, not above the board.
constexpr float kUprightRowsTop = 11.4f;
constexpr float kHudRoom = 2.6f;
// The top of the room the banner advert may take: under the lower row upright; under the
// right-hand column's lower seat sideways.
constexpr float kUprightBannerTop = -11.3f;
constexpr float kSidewaysBannerTop = -5.6f;
// The victory panel's height, which a sideways screen may be too low for.
constexpr float kVictoryHeight = 16.0f;

float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }

void MoveTo(GameObject* o, Vec2 at) {
  if (o) o->SetPosition({at.x, at.y, 0});
}

// The classic game's second dice rests between the lower rows, or between the left-hand seats.
Vec2 IdleHome(bool sideways) { return sideways ? Vec2{-kSidewaysDice, 0} : Vec2{0, -kUprightRow}; }

bool Near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f; }

// Where something standing at `at` goes in this arrangement: a dice at a seat's spot or the
// second dice's rest, in either arrangement, moves to its place in this one.
std::optional<Vec2> Remapped(Vec2 at, bool sideways) {
  for (bool from : {false, true}) {
    if (Near(at, IdleHome(from))) return IdleHome(sideways);
    for (std::string_view colour : colours::kDefaultOrder)
      if (Near(at, MatchDiceSpot(colour, from))) return MatchDiceSpot(colour, sideways);
  }
  return std::nullopt;
}

// The dice and the classic game's second dice follow their spots.
void PlaceDice(platform::SceneManager& scenes, bool sideways) {
  GameObject* dice = scenes.Find("Dice");
  if (dice) {
    const Vec2 was = dice->position().xy();
    if (const std::optional<Vec2> now = Remapped(was, sideways)) {
      MoveTo(dice, *now);
    }
  }
  if (GameObject* idle = scenes.Find("Dice_idle"))
    if (const std::optional<Vec2> now = Remapped(idle->position().xy(), sideways))
      MoveTo(idle, *now);
}

// A colour's spot, panel, banner and the seat mark on the banner's outer side.
void PlaceSeat(platform::SceneManager& scenes, const std::string& colour, bool sideways) {
  const Vec2 dice = MatchDiceSpot(colour, sideways);
  MoveTo(scenes.Find("Dice_" + colour), dice);
  const float outwards = sideways ? Sign(dice.x) : -Sign(dice.x);
  const Vec2 banner{dice.x + outwards * kBannerGap, dice.y};
  MoveTo(scenes.Find(colour + "TurnPanel"), banner);
  MoveTo(scenes.Find(colour + "Player"), banner);
  // The mark stands clear of the dice, over the middle of the seat upright (wider than the
  // banner, for "CPU · Hard"), over the banner sideways.
  if (GameObject* seat = scenes.Find(colour + "Seat"))
    seat->SetLocalPosition({sideways ? 0 : (dice.x - banner.x) / 2, Sign(dice.y) * 1.3f, 0});
}

// The back and gear buttons in the screen's top corners, for a camera looking at `centre`.
void PlaceHud(platform::SceneManager& scenes, Vec2 centre, Vec2 halfView) {
  const float y = centre.y + halfView.y - kHudInset;
  MoveTo(scenes.Find("BackButton"), {centre.x - halfView.x + kHudInset, y});
  MoveTo(scenes.Find("SettingsButton"), {centre.x + halfView.x - kHudInset, y});
  MoveTo(scenes.Find("rewardBtn"), {centre.x, y});
}

// "See results" stands in the head-up row upright; sideways, where the board's top takes the
// row's middle, it stands under the left-hand column's lower seat.
void PlaceSeeResults(platform::SceneManager& scenes, bool sideways, float hudY) {
  MoveTo(scenes.Find("SeeResultsButton"),
         sideways ? Vec2{-(kBoardHalf + kColumn / 2), -kBoardHalf + 1.3f} : Vec2{0, hudY});
}

void PlaceBannerRoom(platform::SceneManager& scenes, bool sideways, bool online) {
  GameObject* room = scenes.Find("BannerRoom");
  auto* area = room ? room->GetComponent<platform::BannerRoom>() : nullptr;
  if (!area) return;
  // Reaching far past any screen's edge and bottom.
  constexpr float kFar = 200;
  const float top = sideways ? kSidewaysBannerTop
                    : online ? -kUprightHeight / 2 - kOnlineStripBelow
                             : kUprightBannerTop;
  const float left = sideways ? kBoardHalf + 0.2f : -kFar;
  area->SetSize({kFar - left, kFar + top});
  MoveTo(room, {(left + kFar) / 2, (top - kFar) / 2});
}

}  // namespace

bool MatchSideways(int width, int height) { return width > height; }

Vec2 OnlineRoomCentre(bool sideways) {
  if (sideways) return {kBoardHalf + kColumn + kOnlineStripRight / 2, 0};
  return {0, -kUprightHeight / 2 - kOnlineStripBelow / 2};
}

Vec2 MatchFrame(bool sideways, bool online) {
  if (sideways)
    return {2 * (kBoardHalf + kColumn) + (online ? kOnlineStripRight : 0), 2 * kBoardHalf};
  return {2 * kBoardHalf, kUprightHeight + (online ? kOnlineStripBelow : 0)};
}

Vec2 MatchDiceSpot(std::string_view colour, bool sideways) {
  const Vec2 yard = YardCentre(colour);
  if (sideways) return {Sign(yard.x) * kSidewaysDice, Sign(yard.y) * kSidewaysRow};
  return {yard.x, Sign(yard.y) * kUprightRow};
}

void ArrangeMatch(platform::SceneManager& scenes, GameObject& frame, int width, int height,
                  bool online) {
  const bool sideways = MatchSideways(width, height);
  const Vec2 view = MatchFrame(sideways, online);
  if (auto* picture = frame.GetComponent<platform::Image>()) picture->SetSize(view);
  PlaceDice(scenes, sideways);
  for (std::string_view colour : colours::kDefaultOrder)
    PlaceSeat(scenes, std::string(colour), sideways);
  // The dice's notes follow their seats once the banners they stand by have moved.
  RollNotes::FollowSpots([sideways](Vec2 spot) { return Remapped(spot, sideways).value_or(spot); });

  const float half = CameraSizeHandler::OrthographicSizeFor(width, height, view);
  const float aspect =
      static_cast<float>(std::max(width, 1)) / static_cast<float>(std::max(height, 1));
  // A tall screen looks lower, so that the head-up buttons stand just over the top row. The
  // online layer's room moves the frame's middle by half its size, down or to the right.
  const float below = online ? kOnlineStripBelow / 2 : 0;
  const Vec2 centre = sideways ? Vec2{online ? kOnlineStripRight / 2 : 0, 0}
                               : Vec2{0, std::min(-below, kUprightRowsTop + kHudRoom - half)};
  frame.SetPosition({centre.x, centre.y, 0});
  PlaceHud(scenes, centre, {half * aspect, half});
  PlaceSeeResults(scenes, sideways, centre.y + half - kHudInset);
  PlaceBannerRoom(scenes, sideways, online);
  if (GameObject* victory = scenes.Find("VictoryPanel")) {
    const float scale = std::min(1.0f, (2 * half - 0.6f) / kVictoryHeight);
    victory->SetLocalScale({scale, scale, 1});
  }
}

}  // namespace content

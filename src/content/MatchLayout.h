// The match screen's two arrangements, chosen from the screen's shape whenever the camera is
// fitted. Upright, the board fills the width with the seats' dice and banners in rows above
// and below it and the back and gear buttons in the top corners. Sideways, the board is as
// tall as the screen and the seats stand in columns beside it, the banner advert under the
// right-hand one, so that a piece is as large as it is upright on the same phone.
#pragma once

#include "platform/Math.h"
#include "platform/SceneManager.h"

namespace content {

// The room the online layer takes beside the match: upright a strip under the lower row, for
// the faces to send and the lines; sideways a column right of the right-hand seats.
inline constexpr float kOnlineStripBelow = 2.8f;
inline constexpr float kOnlineStripRight = 4.8f;

// The middle of the online layer's room in either arrangement.
platform::Vec2 OnlineRoomCentre(bool sideways);

// Whether a screen of `width` x `height` shows the match sideways.
bool MatchSideways(int width, int height);
// The frame of world units the camera keeps in view: the board with its rows above and below
// upright, with its columns beside it sideways; and the online layer's room when `online`.
platform::Vec2 MatchFrame(bool sideways, bool online = false);
// Where a colour's dice stands in either arrangement.
platform::Vec2 MatchDiceSpot(std::string_view colour, bool sideways);

// Moves the match scene's seats, buttons, banner room and panels to the arrangement for a
// screen of `width` x `height` pixels, and sizes `frame`'s picture to the frame the camera
// fits; a dice standing at a seat's spot goes along with it. When `online`, the frame takes
// in the online layer's room too (upright the banner advert's room lies under it).
void ArrangeMatch(platform::SceneManager& scenes, platform::GameObject& frame, int width,
                  int height, bool online = false);

}  // namespace content

// The drawings of the art library that content names its sprites by, each to be put in an
// ArtStyle's table under the sprite's name (see Picture for what each reads).
#pragma once

#include "platform/Painter.h"
#include "platform/art/Art.h"

namespace platform::art {

// The board: plain cells of the colour round the finish area of the style's colours.
void DrawBoard(Painter& p, const Picture& picture);
// The game's own icon: the finish area on a white tile over a dark background.
void DrawAppIcon(Painter& p, const Picture& picture);
// A cell of the track, with the variant's shape; a safe cell, with a star.
void DrawCell(Painter& p, const Picture& picture);
void DrawSafeCell(Painter& p, const Picture& picture);
// A colour's yard, with its shape in the corners.
void DrawYard(Painter& p, const Picture& picture);
// A piece, with the variant's shape.
void DrawPiece(Painter& p, const Picture& picture);
// The ring round an offered piece.
void DrawRing(Painter& p, const Picture& picture);
// A die showing the variant's face, and the spot it stands on.
void DrawDice(Painter& p, const Picture& picture);
void DrawDiceSpot(Painter& p, const Picture& picture);
// A colour's turn panel, and its banner with the variant's shape at both ends.
void DrawTurnPanel(Painter& p, const Picture& picture);
void DrawBanner(Painter& p, const Picture& picture);
// A pop-up's panel.
void DrawPanel(Painter& p, const Picture& picture);
// A gold pill of a button, and the green one of a reward button.
void DrawButton(Painter& p, const Picture& picture);
void DrawRewardButton(Painter& p, const Picture& picture);
// Round buttons with a gear and a back arrow.
void DrawSettingsButton(Painter& p, const Picture& picture);
void DrawBackButton(Painter& p, const Picture& picture);
// The sound effects' and the music's switches, on and off.
void DrawSoundOn(Painter& p, const Picture& picture);
void DrawSoundOff(Painter& p, const Picture& picture);
void DrawMusicOn(Painter& p, const Picture& picture);
void DrawMusicOff(Painter& p, const Picture& picture);
// The medals of the first three places.
void DrawGoldMedal(Painter& p, const Picture& picture);
void DrawSilverMedal(Painter& p, const Picture& picture);
void DrawBronzeMedal(Painter& p, const Picture& picture);
// The store's rating card, drawn like the test advert's card.
void DrawReviewCard(Painter& p, const Picture& picture);
// A gold star, a point up, as the store's rating card shows five.
void DrawRatingStar(Painter& p, const Picture& picture);
// The puff of a capture.
void DrawPuff(Painter& p, const Picture& picture);
// A face to send to the other players: the variant 0 to 5 is a smile, a laugh, surprise,
// sadness, anger or a thumb up.
void DrawEmoji(Painter& p, const Picture& picture);
// The white bubble a face arrives in, its tail pointing down.
void DrawEmojiBubble(Painter& p, const Picture& picture);
// A ring that empties clockwise from the top as time runs out: the variant is the time left
// in steps of this many to the whole.
inline constexpr int kCountdownSteps = 120;
void DrawCountdown(Painter& p, const Picture& picture);
// A white tick on a green disc, and a plain round dot of the picture's colour.
void DrawTick(Painter& p, const Picture& picture);
void DrawDot(Painter& p, const Picture& picture);

}  // namespace platform::art

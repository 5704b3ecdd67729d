// The sprites the scenes name: the art library's drawing of each picture, and how the
// renderer treats the sprites that do more than show their picture.
#pragma once

#include "platform/SpriteKinds.h"
#include "platform/art/Art.h"

namespace content {

// The scenes' panels, board, transition overlay, dice, move markers, walking pieces and
// capture puffs.
void RegisterSpriteKinds(platform::SpriteKinds& kinds);
// Adds the drawing of every picture the scenes name to `style`'s table.
void AddPictures(platform::art::ArtStyle& style);

}  // namespace content

// The icons on the round and square buttons (a gear, a back arrow, a speaker, a musical
// note, and the slash across a switched-off sound), each drawn into a square.
#pragma once

#include "platform/Painter.h"
#include "platform/art/Rgb.h"

namespace platform::art {

// Each draws into the square at (x, y) with sides `size`, in `ink`.
void Gear(Painter& p, Rgb ink, double x, double y, double size);
void BackArrow(Painter& p, Rgb ink, double x, double y, double size);
void Speaker(Painter& p, Rgb ink, double x, double y, double size);
void Note(Painter& p, Rgb ink, double x, double y, double size);
// A red stroke edged in white, from the bottom left to the top right.
void Slash(Painter& p, double x, double y, double size);

}  // namespace platform::art

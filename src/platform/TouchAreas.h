// Where a finger reaches the offered choices. Each answers taps in a square round it as far as
// its reach, cut back halfway towards every other offered choice and to the edge of every
// button, so that no two touch areas overlap; a group area (a yard, say) gives every tap in it
// to the first offered choice inside it, and a choice standing close by a larger or earlier
// one (a stack) is reached through that one.
#pragma once

#include <vector>

#include "platform/Math.h"

namespace platform {

class SceneManager;
class Tappable;

// A rectangle of the world, its edges in world units.
struct WorldRect {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool Contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
  bool Overlaps(const WorldRect& o) const {
    return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
  }
  Vec2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
  Vec2 size() const { return {right - left, top - bottom}; }
  friend bool operator==(const WorldRect&, const WorldRect&) = default;
};

// The hit rectangle of a tappable: its size, scaled as its object is, round its position.
WorldRect HitRect(const Tappable& t);

struct ChoiceArea {
  Tappable* choice;
  WorldRect area;
};

// The offered choices (shown, enabled tap areas of the choice kind, each reached in its own
// place) in scene order, with the areas their taps come from.
std::vector<ChoiceArea> ChoiceAreas(SceneManager& scenes);

}  // namespace platform

// The touch areas of the offered choices: groups claimed first, then one choice per place
// (centred on the middle of a stack), each square sharing the edge of a group, cut back
// against the fixed areas and then halfway towards its neighbours.
#include "platform/TouchAreas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"

namespace platform {

namespace {

struct Candidate {
  Tappable* choice;
  Vec2 at;
  float scale;
};

Vec2 CentreOf(const Tappable& t) { return t.gameObject().position().xy(); }

WorldRect Square(Vec2 c, float half) { return {c.x - half, c.y - half, c.x + half, c.y + half}; }

// How far `p` lies outside `r` along each axis (0 inside along it).
Vec2 Outside(Vec2 p, const WorldRect& r) {
  return {std::max({r.left - p.x, p.x - r.right, 0.0f}),
          std::max({r.bottom - p.y, p.y - r.top, 0.0f})};
}

// Cuts `area` of a choice at `at` back to the edge of `fixed`, along the axis on which `at`
// lies farthest from it.
void CutAgainst(WorldRect& area, Vec2 at, const WorldRect& fixed) {
  if (!area.Overlaps(fixed)) return;
  const Vec2 out = Outside(at, fixed);
  if (out.x >= out.y) {
    if (at.x < fixed.left) area.right = std::min(area.right, fixed.left);
    if (at.x > fixed.right) area.left = std::max(area.left, fixed.right);
  } else {
    if (at.y < fixed.bottom) area.top = std::min(area.top, fixed.bottom);
    if (at.y > fixed.top) area.bottom = std::max(area.bottom, fixed.top);
  }
}

// Cuts the areas of two choices halfway between them, along the axis they lie farthest apart on.
void CutBetween(WorldRect& a, Vec2 at, WorldRect& b, Vec2 bt) {
  if (!a.Overlaps(b)) return;
  if (std::fabs(at.x - bt.x) >= std::fabs(at.y - bt.y)) {
    const float mid = (at.x + bt.x) / 2;
    if (at.x <= bt.x) {
      a.right = std::min(a.right, mid);
      b.left = std::max(b.left, mid);
    } else {
      a.left = std::max(a.left, mid);
      b.right = std::min(b.right, mid);
    }
  } else {
    const float mid = (at.y + bt.y) / 2;
    if (at.y <= bt.y) {
      a.top = std::min(a.top, mid);
      b.bottom = std::max(b.bottom, mid);
    } else {
      a.bottom = std::max(a.bottom, mid);
      b.top = std::min(b.top, mid);
    }
  }
}

bool Live(const Tappable& t) { return t.enabled() && t.gameObject().activeInHierarchy(); }

// What the scenes offer: the choices, the group areas, and the fixed areas (buttons and tap
// areas that call something, which choices give way to).
struct Offer {
  std::vector<Candidate> choices;
  std::vector<WorldRect> groups;
  std::vector<WorldRect> fixed;
};

Offer Gather(SceneManager& scenes) {
  Offer offer;
  for (GameObject* o : scenes.AllObjects()) {
    if (!o->activeInHierarchy()) continue;
    for (Tappable* t : o->GetComponents<Tappable>()) {
      if (!Live(*t)) continue;
      if (t->kind() == TapKind::Choice)
        offer.choices.push_back({t, CentreOf(*t), std::fabs(o->lossyScale().x)});
      else if (t->kind() == TapKind::Group)
        offer.groups.push_back(HitRect(*t));
      else if (!t->handler().empty())
        offer.fixed.push_back(HitRect(*t));
    }
  }
  return offer;
}

// The group holding `at`, if any.
std::optional<size_t> GroupOf(const std::vector<WorldRect>& groups, Vec2 at) {
  for (size_t g = 0; g < groups.size(); ++g)
    if (groups[g].Contains(at)) return g;
  return std::nullopt;
}

// One place a tap reaches: the choice that stands for it and the choices standing with it
// (a stack), whose middle its touch area is centred on.
struct Place {
  Place(const Candidate& c, float r) : choice(c.choice), first(c.at), sum(c.at), reach(r) {}
  void Add(Vec2 at) {
    sum.x += at.x;
    sum.y += at.y;
    ++count;
  }
  Vec2 Middle() const {
    return {sum.x / static_cast<float>(count), sum.y / static_cast<float>(count)};
  }
  Tappable* choice;
  Vec2 first;
  Vec2 sum;
  float reach;
  int count = 1;
};

// Cuts a choice's area and a group's apart where they meet, leaving the choice at least
// `least` from its middle `at` towards the group: the group gives up the strip it needs.
void ShareWithGroup(WorldRect& area, Vec2 at, WorldRect& group, float least) {
  if (!area.Overlaps(group)) return;
  const Vec2 out = Outside(at, group);
  if (out.x >= out.y) {
    if (at.x < group.left) {
      group.left = std::max(group.left, std::min(group.right, at.x + least));
      area.right = std::min(area.right, group.left);
    } else if (at.x > group.right) {
      group.right = std::min(group.right, std::max(group.left, at.x - least));
      area.left = std::max(area.left, group.right);
    }
  } else {
    if (at.y < group.bottom) {
      group.bottom = std::max(group.bottom, std::min(group.top, at.y + least));
      area.top = std::min(area.top, group.bottom);
    } else if (at.y > group.top) {
      group.top = std::min(group.top, std::max(group.bottom, at.y - least));
      area.bottom = std::max(area.bottom, group.top);
    }
  }
}

}  // namespace

WorldRect HitRect(const Tappable& t) {
  const Vec3 s = t.gameObject().lossyScale();
  const Vec2 c = CentreOf(t);
  const float hw = std::fabs(t.size().x * s.x) / 2;
  const float hh = std::fabs(t.size().y * s.y) / 2;
  return {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
}

std::vector<ChoiceArea> ChoiceAreas(SceneManager& scenes) {
  Offer offer = Gather(scenes);
  // Larger first, then in scene order: the choice drawn at full size on a stack is the one
  // the stack's taps reach.
  std::vector<Candidate> order = offer.choices;
  std::stable_sort(order.begin(), order.end(),
                   [](const Candidate& a, const Candidate& b) { return a.scale > b.scale; });
  std::vector<bool> claimed(offer.groups.size(), false);
  std::vector<ChoiceArea> grouped;
  std::vector<Place> places;
  for (const Candidate& c : order) {
    if (const std::optional<size_t> g = GroupOf(offer.groups, c.at)) {
      if (!claimed[*g]) grouped.push_back({c.choice, offer.groups[*g]});
      claimed[*g] = true;
      continue;
    }
    const float reach = std::max(c.choice->reach(), HitRect(*c.choice).size().x / 2);
    const auto near = std::find_if(places.begin(), places.end(), [&](const Place& p) {
      return std::hypot(p.first.x - c.at.x, p.first.y - c.at.y) < reach / 2;
    });
    if (near != places.end())
      near->Add(c.at);
    else
      places.push_back(Place{c, reach});
  }
  std::vector<ChoiceArea> free;
  std::vector<Vec2> freeAt;
  for (const Place& p : places) {
    freeAt.push_back(p.Middle());
    free.push_back({p.choice, Square(freeAt.back(), p.reach)});
  }
  for (size_t i = 0; i < free.size(); ++i) {
    for (ChoiceArea& g : grouped)
      ShareWithGroup(free[i].area, freeAt[i], g.area, places[i].reach / 2);
    for (const WorldRect& f : offer.fixed) CutAgainst(free[i].area, freeAt[i], f);
  }
  for (size_t i = 0; i < free.size(); ++i)
    for (size_t j = i + 1; j < free.size(); ++j)
      CutBetween(free[i].area, freeAt[i], free[j].area, freeAt[j]);
  std::vector<ChoiceArea> all = grouped;
  all.insert(all.end(), free.begin(), free.end());
  std::sort(all.begin(), all.end(), [](const ChoiceArea& a, const ChoiceArea& b) {
    return a.choice->gameObject().serial() < b.choice->gameObject().serial();
  });
  return all;
}

}  // namespace platform

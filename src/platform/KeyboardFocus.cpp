// Which tappables the keyboard reaches and in what order, and the keys' dispatch through
// Tappable::Activate, the same call a tap makes.
#include "platform/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "platform/TouchAreas.h"

namespace platform {

namespace {

// The keys of keyboard play by their KeyboardEvent.code; Tab with Shift is Previous.
struct KeyCode {
  std::string_view code;
  Key key;
};
constexpr KeyCode kKeyCodes[] = {
    {"Space", Key::Roll},      {"Enter", Key::Enter},     {"NumpadEnter", Key::Enter},
    {"Tab", Key::Next},        {"Digit1", Key::Choice1},  {"Digit2", Key::Choice2},
    {"Digit3", Key::Choice3},  {"Digit4", Key::Choice4},  {"Numpad1", Key::Choice1},
    {"Numpad2", Key::Choice2}, {"Numpad3", Key::Choice3}, {"Numpad4", Key::Choice4},
};

// Positions compared on a grid of a hundredth of a unit, so that things in one row or column
// sort as one whatever rounding their placement went through.
std::pair<long, long> Grid(const Tappable& t) {
  const Vec3 p = t.gameObject().position();
  // With x at 0.999 and 1.001 both round to 100, so the two count as one column and y decides. The
  // pair compares x before y, which OfferedChoices uses as it is and Buttons turns round.
  return {std::lround(p.x * 100), std::lround(p.y * 100)};
}

Vec2 Centre(const Tappable& t) { return t.gameObject().position().xy(); }

}  // namespace

std::optional<Key> KeyOfCode(std::string_view code, bool shift) {
  // Shift changes only the Tab row; with any other listed code it is ignored, so Shift+Enter is
  // still Enter.
  for (const KeyCode& k : kKeyCodes)
    if (k.code == code) return k.key == Key::Next && shift ? Key::Previous : k.key;
  return std::nullopt;
}

Tappable* KeyboardFocus::RollArea(SceneManager& scenes) {
  for (GameObject* o : scenes.AllObjects()) {
    if (!o->activeInHierarchy()) continue;
    for (Tappable* t : o->GetComponents<TapArea>())
      if (t->enabled() && t->kind() == TapKind::Roll && Input::TopAt(scenes, Centre(*t)) == t)
        return t;
  }
  return nullptr;
}

std::vector<Tappable*> KeyboardFocus::OfferedChoices(SceneManager& scenes) {
  std::vector<Tappable*> choices;
  // A choice in a stack or a group behind another is reached through that one; anything on
  // top (a pop-up) hides the choice.
  for (const ChoiceArea& c : ChoiceAreas(scenes))
    if (Input::TopAt(scenes, Centre(*c.choice)) == c.choice) choices.push_back(c.choice);
  // Centres at (1,2), (1,0) and (0,5) come out as (0,5), (1,0), (1,2). Choices on the same grid
  // point keep the order ChoiceAreas gave them, so the number keys stay steady.
  std::stable_sort(choices.begin(), choices.end(),
                   [](const Tappable* a, const Tappable* b) { return Grid(*a) < Grid(*b); });
  return choices;
}

std::vector<Tappable*> KeyboardFocus::Buttons(SceneManager& scenes) {
  std::vector<Tappable*> buttons;
  for (GameObject* o : scenes.AllObjects()) {
    if (!o->activeInHierarchy()) continue;
    for (Tappable* t : o->GetComponents<Button>())
      if (t->enabled() && !t->handler().empty() && Input::TopAt(scenes, Centre(*t)) == t)
        buttons.push_back(t);
  }
  // A larger y is higher on the screen, hence the reversed comparison: (0,1), (2,3) and (1,3) come
  // out as (1,3), (2,3), (0,1).
  std::stable_sort(buttons.begin(), buttons.end(), [](const Tappable* a, const Tappable* b) {
    const auto [ax, ay] = Grid(*a);
    const auto [bx, by] = Grid(*b);
    return ay != by ? ay > by : ax < bx;
  });
  return buttons;
}

std::vector<Tappable*> KeyboardFocus::Focusable(SceneManager& scenes) {
  std::vector<Tappable*> choices = OfferedChoices(scenes);
  // A single offered choice is enough to take all buttons out of Tab's reach until no choice is
  // left.
  return choices.empty() ? Buttons(scenes) : choices;
}

Tappable* KeyboardFocus::Focused(SceneManager& scenes) const {
  // The focus is a serial looked up afresh in the current list, so no pointer to a removed object
  // is ever followed. The serial is not cleared when its object drops out of the list, so the
  // focus returns if that object becomes reachable again.
  if (!focused_) return nullptr;
  for (Tappable* t : Focusable(scenes))
    if (t->gameObject().serial() == *focused_) return t;
  return nullptr;
}

void KeyboardFocus::FocusOn(const Tappable& t) { focused_ = t.gameObject().serial(); }

Tappable* KeyboardFocus::Target(Key key, SceneManager& scenes) const {
  switch (key) {
    case Key::Roll:
      return RollArea(scenes);
    case Key::Enter:
      if (Tappable* focused = Focused(scenes)) return focused;
      return RollArea(scenes);
    case Key::Next:
    case Key::Previous:
      return nullptr;
    case Key::Choice1:
    case Key::Choice2:
    case Key::Choice3:
    case Key::Choice4: {
      const std::vector<Tappable*> choices = OfferedChoices(scenes);
      // This relies on Choice1 to Choice4 standing next to each other in the enum: Choice3 gives
      // index 2, which yields nullptr when only two choices are offered.
      const auto k = static_cast<size_t>(static_cast<int>(key) - static_cast<int>(Key::Choice1));
      return k < choices.size() ? choices[k] : nullptr;
    }
  }
  return nullptr;
}

bool KeyboardFocus::Press(Key key, SceneManager& scenes, HandlerRegistry& handlers) {
  // Set before anything is looked up, so the ring shows even after a key that finds nothing to
  // press.
  shown_ = true;
  if (Tappable* target = Target(key, scenes)) return target->Activate(handlers);
  // Enter gets here only when Target found neither a focused item nor a roll. It then just places
  // the focus, and a second Enter presses the item.
  if (key == Key::Enter) {
    const std::vector<Tappable*> all = Focusable(scenes);
    if (all.empty()) return false;
    FocusOn(*all.front());
    return true;
  }
  // Roll and the choice keys have nothing further to try once Target has returned nullptr.
  if (key != Key::Next && key != Key::Previous) return false;
  const std::vector<Tappable*> all = Focusable(scenes);
  if (all.empty()) return false;
  const auto n = static_cast<long>(all.size());
  const Tappable* focused = Focused(scenes);
  // Without a focus the search ends at n, a position the branch below does not use: Next then
  // starts at the first item and Previous at the last.
  const auto at = std::find(all.begin(), all.end(), focused) - all.begin();
  const long step = key == Key::Next ? 1 : -1;
  // Adding n before the second remainder keeps the index from going negative, as % takes the sign
  // of its left side. With three items, Previous from 0 gives -1, then 2; Next from 2 gives 0.
  long next = 0;
  if (!focused)
    next = key == Key::Next ? 0 : n - 1;
  else
    next = ((at + step) % n + n) % n;
  FocusOn(*all[static_cast<size_t>(next)]);
  return true;
}

}  // namespace platform

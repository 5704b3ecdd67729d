// Keyboard play: the buttons and offered choices a key can reach, in a fixed on-screen order,
// a focus that Tab moves over them, and keys that call the same handlers a tap at them would.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

class HandlerRegistry;
class SceneManager;
class Tappable;

// A key of keyboard play, as the window reads it (Escape is the back key, handled apart).
enum class Key {
  Roll,      // Space: presses the roll
  Enter,     // presses the focused button or choice, else the roll
  Next,      // Tab
  Previous,  // Shift+Tab
  Choice1,   // 1 to 4: the offered choices in their on-screen order
  Choice2,
  Choice3,
  Choice4,
};

// The key a browser's KeyboardEvent.code names: Space, Enter (NumpadEnter too), Tab (with
// Shift: Previous), Digit1 to Digit4 and Numpad1 to Numpad4; none for any other code.
std::optional<Key> KeyOfCode(std::string_view code, bool shift);

// Tap areas take part by their TapKind: the roll's, and the choices'.
class KeyboardFocus {
 public:
  // The enabled tap area of the roll when a tap at its centre would reach it, else nullptr.
  static Tappable* RollArea(SceneManager& scenes);
  // The offered choices (enabled tap areas of the choice kind with nothing else over them,
  // one for each place a tap reaches: a stack's or a group's first stands for it; see
  // TouchAreas.h),
  // left to right on the screen, then bottom to top.
  static std::vector<Tappable*> OfferedChoices(SceneManager& scenes);
  // The buttons that a tap at their centre would reach (a panel's catch-all, with no handler,
  // is none), top to bottom on the screen, then left to right.
  static std::vector<Tappable*> Buttons(SceneManager& scenes);
  // What Tab moves over: the offered choices while there are any, else the buttons.
  static std::vector<Tappable*> Focusable(SceneManager& scenes);

  // The button, choice or roll that a key presses now, or nullptr (Tab, Shift+Tab, a key
  // with nothing to press).
  Tappable* Target(Key key, SceneManager& scenes) const;
  // Handles a key; true when it moved the focus or called a handler. Enter with nothing
  // focused and no roll to press focuses the first in line.
  bool Press(Key key, SceneManager& scenes, HandlerRegistry& handlers);
  // The focused button or choice while it can still take the focus, else nullptr.
  Tappable* Focused(SceneManager& scenes) const;
  // Whether the focus ring shows: from a key until the next tap.
  bool shown() const { return shown_; }
  void Hide() { shown_ = false; }

 private:
  void FocusOn(const Tappable& t);

  std::optional<uint64_t> focused_;  // serial of the focused object
  bool shown_ = false;
};

}  // namespace platform

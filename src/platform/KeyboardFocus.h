// Keyboard play: the buttons and offered pieces a key can reach, in a fixed on-screen order, a
// focus that Tab moves over them, and keys that call the same handlers a tap at them would.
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
  Roll,      // Space: rolls the dice
  Enter,     // presses the focused button or piece, else rolls the dice
  Next,      // Tab
  Previous,  // Shift+Tab
  Choice1,   // 1 to 4: the offered pieces in their on-screen order
  Choice2,
  Choice3,
  Choice4,
};

class KeyboardFocus {
 public:
  static constexpr std::string_view kDiceHandler = "DiceController.DiceClicked";
  static constexpr std::string_view kPieceHandler = "PlayerScript.onPlayerClicked";

  // The dice's tap area when a tap at its centre would reach it, else nullptr.
  static Tappable* Dice(SceneManager& scenes);
  // The offered pieces (their tap areas enabled, nothing over them), left to right on the
  // screen, then bottom to top.
  static std::vector<Tappable*> OfferedPieces(SceneManager& scenes);
  // The buttons that a tap at their centre would reach (a panel's catch-all, with no handler,
  // is none), top to bottom on the screen, then left to right.
  static std::vector<Tappable*> Buttons(SceneManager& scenes);
  // What Tab moves over: the offered pieces while there are any, else the buttons.
  static std::vector<Tappable*> Focusable(SceneManager& scenes);

  // The button, piece or dice that a key presses now, or nullptr (Tab, Shift+Tab, a key with
  // nothing to press).
  Tappable* Target(Key key, SceneManager& scenes) const;
  // Handles a key; true when it moved the focus or called a handler. Enter with nothing
  // focused and no dice to roll focuses the first in line.
  bool Press(Key key, SceneManager& scenes, HandlerRegistry& handlers);
  // The focused button or piece while it can still take the focus, else nullptr.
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

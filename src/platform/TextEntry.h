// One line of text a person is typing: begun by the game for one purpose at a time, fed by the
// front ends (the window's keys, the page's own text box, a script) and ended by them or by the
// game. It knows nothing of what the text is for: its owner hears of every change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class TextEntry {
 public:
  // Told the text after every change; `finished` once, when the entry ends.
  using Changed = std::function<void(const std::string& text, bool finished)>;

  // Starts an entry holding `text`, at most `maxChars` characters; an entry still open is
  // finished first.
  void Begin(std::string_view text, size_t maxChars, Changed changed);
  bool active() const { return active_; }
  const std::string& text() const { return text_; }
  size_t maxChars() const { return maxChars_; }
  // Counts the entries begun, so that a front end can tell a new one from the one it shows.
  uint64_t serial() const { return serial_; }

  // Adds typed text at the end (control characters are left out, and what passes the
  // length); nothing when no entry is open.
  void Type(std::string_view utf8);
  // Takes the last character away.
  void Erase();
  // Replaces the whole text, as a text box of the front end holds it.
  void Set(std::string_view utf8);
  // Ends the entry with its text, telling the owner.
  void Finish();
  // Ends the entry without a word to its owner (the owner is going away).
  void Drop();

  // The characters of `utf8` an entry keeps: no control characters, at most `maxChars`.
  static std::string Clean(std::string_view utf8, size_t maxChars);
  // The number of characters (code points) of `utf8`.
  static size_t Length(std::string_view utf8);

 private:
  void Changes();

  bool active_ = false;
  std::string text_;
  size_t maxChars_ = 0;
  uint64_t serial_ = 0;
  Changed changed_;
};

}  // namespace platform

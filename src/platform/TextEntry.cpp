// The typed line and its edits, counted in characters rather than bytes.
#include "platform/TextEntry.h"

#include <utility>

namespace platform {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

size_t TextEntry::Length(std::string_view utf8) {
  size_t count = 0;
  for (unsigned char byte : utf8)
    if (!IsContinuation(byte)) ++count;
  return count;
}

std::string TextEntry::Clean(std::string_view utf8, size_t maxChars) {
  std::string out;
  size_t chars = 0;
  for (size_t i = 0; i < utf8.size();) {
    size_t end = i + 1;
    while (end < utf8.size() && IsContinuation(static_cast<unsigned char>(utf8[end]))) ++end;
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // A stray continuation byte starts no character of its own.
    const bool control = lead < 0x20 || lead == 0x7f || IsContinuation(lead);
    if (!control) {
      if (chars == maxChars) break;
      out.append(utf8.substr(i, end - i));
      ++chars;
    }
    i = end;
  }
  return out;
}

void TextEntry::Begin(std::string_view text, size_t maxChars, Changed changed) {
  if (active_) Finish();
  active_ = true;
  maxChars_ = maxChars;
  text_ = Clean(text, maxChars);
  changed_ = std::move(changed);
  ++serial_;
}

void TextEntry::Type(std::string_view utf8) {
  if (!active_) return;
  text_ += Clean(utf8, maxChars_ - Length(text_));
  Changes();
}

void TextEntry::Erase() {
  if (!active_ || text_.empty()) return;
  size_t end = text_.size() - 1;
  while (end > 0 && IsContinuation(static_cast<unsigned char>(text_[end]))) --end;
  text_.erase(end);
  Changes();
}

void TextEntry::Set(std::string_view utf8) {
  if (!active_) return;
  text_ = Clean(utf8, maxChars_);
  Changes();
}

void TextEntry::Finish() {
  if (!active_) return;
  active_ = false;
  // The owner may begin another entry from its call: it is taken off first.
  Changed changed = std::exchange(changed_, {});
  if (changed) changed(text_, true);
}

void TextEntry::Drop() {
  active_ = false;
  changed_ = {};
}

void TextEntry::Changes() {
  if (changed_) changed_(text_, false);
}

}  // namespace platform

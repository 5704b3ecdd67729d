// The line being typed: what it keeps of typed text, counted in characters, how it is edited,
// and who hears of it ending.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TextEntry.h"

namespace {

using platform::TextEntry;

TEST(TextEntryTest, KeepsPrintableCharactersUpToItsLength) {
  struct Case {
    const char* typed;
    size_t maxChars;
    const char* kept;
  };
  const Case cases[] = {
      {"Ann", 12, "Ann"},
      {"A\tn\nn\x7f", 12, "Ann"},  // control characters are left out
      {"Zoë Løvås", 5, "Zoë L"},   // characters, not bytes
      {"\xa9oops", 12, "oops"},    // a stray continuation byte is no character
      {"日本語の名前です", 3, "日本語"},
      {"", 4, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextEntry::Clean(c.typed, c.maxChars), c.kept) << c.typed;
    EXPECT_LE(TextEntry::Length(TextEntry::Clean(c.typed, c.maxChars)), c.maxChars);
  }
}

TEST(TextEntryTest, EditsReachItsOwnerAndAnEndReachesItOnce) {
  TextEntry entry;
  std::vector<std::string> heard;
  auto owner = [&heard](const std::string& text, bool finished) {
    heard.push_back((finished ? "done:" : "") + text);
  };
  entry.Type("ignored");  // no entry open
  EXPECT_FALSE(entry.active());

  entry.Begin("Bo", 4, owner);
  EXPECT_TRUE(entry.active());
  entry.Type("bë");
  entry.Type("xyz");  // past the length
  entry.Erase();      // the two bytes of ë go together
  entry.Set("Al\nex");
  entry.Finish();
  entry.Finish();  // once only
  EXPECT_EQ(heard, (std::vector<std::string>{"Bobë", "Bobë", "Bob", "Alex", "done:Alex"}));
  EXPECT_FALSE(entry.active());

  // A new entry ends the one still open; a dropped one tells nobody.
  heard.clear();
  entry.Begin("", 4, owner);
  const uint64_t first = entry.serial();
  entry.Begin("Cy", 4, owner);
  EXPECT_GT(entry.serial(), first);
  entry.Drop();
  entry.Finish();
  EXPECT_EQ(heard, std::vector<std::string>{"done:"});
}

}  // namespace

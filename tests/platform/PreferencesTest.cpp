// The preference store on disk: values coming back after a save, surviving a leftover temp
// file, corrupt files and folders that cannot be written; Find answering from the store as
// it is now.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/Preferences.h"

namespace platform_test {
namespace {

using platform::Preferences;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/ludo-prefs-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  Preferences Open(const std::string& folder) {
    return Preferences::Open(folder, [this](const std::string& line) { log.push_back(line); });
  }
  Preferences Open() { return Open(dir); }
  void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
  }

  std::string dir;
  std::vector<std::string> log;
};

TEST_F(PreferencesTest, SavedValuesComeBackIncludingAwkwardCharacters) {
  const std::map<std::string, std::string, std::less<>> values = {
      {"plain", "1"},
      {"tab", "a\tb"},
      {"newlines", "one\ntwo\r\nthree\n"},
      {"backslashes", "C:\\games\\ludo\\"},
      {"looks escaped", "\\t\\n\\\\"},
      {"empty value", ""},
      {"key\twith\ttabs\nand a newline", "v"},
      {"", "empty key"},
      {"utf-8", "Jugador \xc3\xb1 \xe2\x9c\x93"},
  };
  {
    Preferences prefs = Open();
    for (const auto& [k, v] : values) prefs.Set(k, v);
    prefs.Set("gone", "soon");
    prefs.Delete("gone");
    ASSERT_TRUE(prefs.Save());
  }
  Preferences again = Open();
  EXPECT_EQ(again.entries(), values);
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(PreferencesTest, LaterSaveReplacesEarlierValues) {
  Preferences prefs = Open();
  prefs.Set("volume", "3");
  prefs.Set("name", "Ana");
  ASSERT_TRUE(prefs.Save());
  prefs.Set("volume", "7");
  prefs.Delete("name");
  ASSERT_TRUE(prefs.Save());
  Preferences again = Open();
  EXPECT_EQ(again.Get("volume"), "7");
  EXPECT_FALSE(again.Has("name"));
  EXPECT_EQ(again.Get("name", "fallback"), "fallback");
}

TEST_F(PreferencesTest, LeftoverTempFileFromAnInterruptedSaveIsHarmless) {
  {
    Preferences prefs = Open();
    prefs.Set("volume", "3");
    ASSERT_TRUE(prefs.Save());
  }
  // A save that died before its rename leaves a half-written temp file behind.
  WriteFile("prefs.txt.tmp", "ludo-preferences 1\nvolume\t9\nhal");
  Preferences prefs = Open();
  EXPECT_EQ(prefs.Get("volume"), "3");
  prefs.Set("volume", "4");
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(Open().Get("volume"), "4");
  EXPECT_FALSE(std::filesystem::exists(dir + "/prefs.txt.tmp"));
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(PreferencesTest, CorruptFileGivesAnEmptyStoreAndOneLogLine) {
  const std::string header = "ludo-preferences 1\n";
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"wrong header", "ludo-preferences 2\nvolume\t3\n"},
      {"no header", "volume\t3\n"},
      {"truncated last line", header + "volume\t3\nname\tAn"},
      {"line without a tab", header + "volume 3\n"},
      {"line with two tabs", header + "volume\t3\t4\n"},
      {"unknown escape", header + "volume\t\\q\n"},
      {"dangling backslash", header + "volume\t3\\\n"},
      {"empty file", ""},
      {"binary junk", std::string("\x00\xff\xfe\n\x01", 5)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directory(dir);
    WriteFile("prefs.txt", c.bytes);

    Preferences prefs = Open();
    EXPECT_THAT(prefs.entries(), IsEmpty());
    EXPECT_THAT(log, SizeIs(1));

    // The store is usable again: a new save is read back without complaint.
    prefs.Set("volume", "5");
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Open().Get("volume"), "5");
    EXPECT_THAT(log, SizeIs(1));
  }
}

TEST_F(PreferencesTest, MissingFoldersAreCreatedOnSave) {
  const std::string nested = dir + "/a/b/ludo";
  Preferences prefs = Open(nested);
  prefs.Set("volume", "2");
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(Open(nested).Get("volume"), "2");
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(PreferencesTest, UnusableFolderKeepsValuesInMemoryAndComplainsOnce) {
  WriteFile("file", "not a folder");
  for (const std::string& folder : {dir + "/file/sub", std::string()}) {
    SCOPED_TRACE("folder '" + folder + "'");
    log.clear();
    Preferences prefs = Open(folder);
    prefs.Set("volume", "3");
    EXPECT_FALSE(prefs.Save());
    prefs.Set("volume", "4");
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(prefs.Get("volume"), "4");
    EXPECT_THAT(log, SizeIs(1));
  }
}

TEST(PreferencesFind, AnswersFromTheStoreAsItIsNow) {
  Preferences prefs;
  EXPECT_EQ(prefs.Find("SfxPref"), nullptr);
  prefs.Set("SfxPref", "On");
  ASSERT_NE(prefs.Find("SfxPref"), nullptr);
  EXPECT_EQ(*prefs.Find("SfxPref"), "On");
  prefs.Set("SfxPref", "Off");
  EXPECT_EQ(*prefs.Find("SfxPref"), "Off");
  // A copy answers from its own entries, not from those of the store it came from.
  Preferences copy = prefs;
  prefs.Set("SfxPref", "On");
  ASSERT_NE(copy.Find("SfxPref"), nullptr);
  EXPECT_EQ(*copy.Find("SfxPref"), "Off");
  EXPECT_EQ(*prefs.Find("SfxPref"), "On");
  copy = prefs;
  prefs.Set("SfxPref", "Low");
  EXPECT_EQ(*copy.Find("SfxPref"), "On");
  prefs.Delete("SfxPref");
  EXPECT_EQ(prefs.Find("SfxPref"), nullptr);
}

}  // namespace
}  // namespace platform_test

// The preference store on disk: values coming back after a save, surviving leftover temp
// files, saves killed midway, corrupt files, files that cannot be used and folders that
// cannot be written; Find answering from the store as it is now.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/DataFile.h"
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
  std::string ReadFile(const std::string& name) const { return Contents(dir + "/" + name); }
  static std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Starts the next case of a table with an empty folder and an empty log.
  void Reset() {
    log.clear();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directory(dir);
  }
  // Everything under the folder: each entry's kind and permissions, and a link's target or a
  // regular file's bytes. Nothing else is opened, so a FIFO or a device is never read.
  std::map<std::string, std::string> Listing() const {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      const fs::file_status st = entry.symlink_status();
      std::string& what = out[entry.path().string()];
      what = std::to_string(static_cast<int>(st.type())) + " " +
             std::to_string(static_cast<int>(st.permissions())) + " ";
      if (fs::is_symlink(st))
        what += fs::read_symlink(entry.path()).string();
      else if (fs::is_regular_file(st))
        what += Contents(entry.path());
    }
    return out;
  }
  // Opens a store over a prefs.txt that is there but cannot be used, and checks that the
  // store says so once, keeps its values in memory and leaves the folder as it was.
  void ExpectFileLeftAlone() {
    const auto before = Listing();
    Preferences prefs = Open();
    EXPECT_THAT(prefs.entries(), IsEmpty());
    EXPECT_THAT(log, SizeIs(1));
    prefs.Set("volume", "3");
    EXPECT_FALSE(prefs.Save());
    prefs.Set("volume", "4");
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(prefs.Get("volume"), "4");
    EXPECT_THAT(log, SizeIs(1));
    EXPECT_EQ(Listing(), before);
  }

  std::string dir;
  std::vector<std::string> log;
};

// The 256 byte values, in order.
std::string EveryByte() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes;
}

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
      // Bytes that are not UTF-8: a cut sequence, a lone continuation byte, an overlong
      // slash, a surrogate, bytes never used.
      {"not utf-8", "\xc3 \x80 \xc0\xaf \xed\xa0\x80 \xfe\xff"},
      {"every byte", EveryByte()},
      {EveryByte(), "every byte in the key"},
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

// Whatever lies at prefs.txt.tmp, the temporary name of older builds' saves, is neither read
// nor written through, and a save leaves nothing of its own behind.
TEST_F(PreferencesTest, TempFileNameOfEarlierSavesIsLeftAsItIs) {
  const std::string tmp = dir + "/prefs.txt.tmp";
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"half a file from an interrupted save",
       [&] { WriteFile("prefs.txt.tmp", "ludo-preferences 1\nvolume\t9\nhal"); }},
      {"a link to another file",
       [&] {
         WriteFile("other", "not preferences");
         std::filesystem::create_symlink("other", tmp);
       }},
      {"a link to a file not there", [&] { std::filesystem::create_symlink("missing", tmp); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    {
      Preferences prefs = Open();
      prefs.Set("volume", "3");
      ASSERT_TRUE(prefs.Save());
    }
    c.make();
    auto before = Listing();
    Preferences prefs = Open();
    EXPECT_EQ(prefs.Get("volume"), "3");
    prefs.Set("volume", "4");
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Open().Get("volume"), "4");
    auto after = Listing();
    before.erase(dir + "/prefs.txt");
    after.erase(dir + "/prefs.txt");
    EXPECT_EQ(after, before);
    EXPECT_THAT(log, IsEmpty());
  }
}

// Two processes save different stores to one folder over and over until both are killed at
// a random moment: prefs.txt must then hold one whole store of either. The soak run sets
// LUDO_PREFS_KILL_ROUNDS to many more rounds than the default.
TEST_F(PreferencesTest, SavesKilledAtAnyMomentLeaveOneWholeFile) {
  const char* roundsSet = std::getenv("LUDO_PREFS_KILL_ROUNDS");
  const int rounds = roundsSet ? std::atoi(roundsSet) : 20;
  using Entries = std::map<std::string, std::string, std::less<>>;
  // A payload long enough that each save takes a while to write.
  const Entries stores[] = {{{"writer", "A"}, {"payload", std::string(64 << 10, 'a')}},
                            {{"writer", "B"}, {"payload", std::string(64 << 10, 'b')}}};
  auto saveForever = [this](const Entries& store) {
    Preferences prefs = Preferences::Open(dir, {});
    for (const auto& [k, v] : store) prefs.Set(k, v);
    for (;;) prefs.Save();
  };
  {
    Preferences first = Open();
    for (const auto& [k, v] : stores[0]) first.Set(k, v);
    ASSERT_TRUE(first.Save());
  }
  std::minstd_rand random(9);
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
      writers[w] = ::fork();
      if (writers[w] == 0) saveForever(stores[w]);
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 5000)(random));
    for (pid_t pid : writers) {
      if (pid <= 0) continue;
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
    ASSERT_GT(std::min(writers[0], writers[1]), 0) << "fork failed";
    const Preferences prefs = Open();
    ASSERT_THAT(log, IsEmpty());
    ASSERT_THAT(prefs.entries(), ::testing::AnyOf(stores[0], stores[1]));
  }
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
      {"larger than a megabyte", header + "big\t" + std::string(1 << 20, 'x') + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    WriteFile("prefs.txt", c.bytes);

    Preferences prefs = Open();
    EXPECT_THAT(prefs.entries(), IsEmpty());
    EXPECT_THAT(log, SizeIs(1));
    EXPECT_EQ(ReadFile("prefs.txt.corrupt"), c.bytes);

    // The store is usable again: a new save is read back without complaint.
    prefs.Set("volume", "5");
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Open().Get("volume"), "5");
    EXPECT_THAT(log, SizeIs(1));
  }
}

TEST_F(PreferencesTest, EachCorruptFileIsKeptUntilFiveNewerOnesAre) {
  for (int i = 0; i < 7; ++i) {
    WriteFile("prefs.txt", "junk " + std::to_string(i));
    Open();
  }
  EXPECT_EQ(ReadFile("prefs.txt.corrupt"), "junk 6");
  for (int age = 1; age < 5; ++age)
    EXPECT_EQ(ReadFile("prefs.txt.corrupt." + std::to_string(age)),
              "junk " + std::to_string(6 - age));
  EXPECT_FALSE(std::filesystem::exists(dir + "/prefs.txt.corrupt.5"));
  EXPECT_FALSE(std::filesystem::exists(dir + "/prefs.txt"));
  EXPECT_THAT(log, SizeIs(7));
}

// Two games starting together on one folder both find the file corrupt and set it aside at
// the same moment: the earlier copy survives, one name up, whichever of them comes first.
TEST_F(PreferencesTest, TwoGamesKeepingOneCorruptFileTogetherLoseNoEarlierCopy) {
  const std::string path = dir + "/prefs.txt";
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Reset();
    WriteFile("prefs.txt", "junk");
    WriteFile("prefs.txt.corrupt", "older junk");
    std::atomic<int> ready{0};
    bool kept[2] = {false, false};
    auto keep = [&](int who) {
      ++ready;
      while (ready.load() < 2) {
      }
      std::string why;
      kept[who] = platform::DataFile::KeepCorruptCopy(path, why);
    };
    std::thread first(keep, 0), second(keep, 1);
    first.join();
    second.join();
    EXPECT_TRUE(kept[0] && kept[1]);
    ASSERT_EQ(ReadFile("prefs.txt.corrupt"), "junk");
    ASSERT_EQ(ReadFile("prefs.txt.corrupt.1"), "older junk");
    ASSERT_FALSE(std::filesystem::exists(path));
  }
}

// Two games (or tabs) open the store together; each saves only what it changed, over what the
// other saved by then, so neither writes back a setting of its own that the other has changed.
TEST_F(PreferencesTest, TwoGamesOnOneFolderKeepEachOthersChanges) {
  WriteFile("prefs.txt", "ludo-preferences 1\nMusicPref\tOn\nSfxPref\tOn\nplayer\tone\n");
  Preferences first = Open(), second = Open();
  first.Set("MusicPref", "Off");
  ASSERT_TRUE(first.Save());
  // The second still holds "On": writing it again changes nothing of its own.
  second.Set("MusicPref", "On");
  second.Set("SfxPref", "Off");
  second.Delete("player");
  ASSERT_TRUE(second.Save());
  EXPECT_EQ(second.Get("MusicPref"), "Off") << "a save takes up what is stored";
  first.Reload();
  EXPECT_EQ(first.Get("SfxPref"), "Off");
  EXPECT_FALSE(first.Has("player"));
  const Preferences again = Open();
  EXPECT_EQ(again.entries(), (std::map<std::string, std::string, std::less<>>{{"MusicPref", "Off"},
                                                                              {"SfxPref", "Off"}}));
  EXPECT_THAT(log, IsEmpty());
}

// The store never writes a file larger than it reads back: the value that would pass the
// limit is refused with one line, and everything else is kept and read back.
TEST_F(PreferencesTest, AValueThatWouldPassTheSizeLimitIsRefused) {
  const std::string big(4000, 'v');
  for (Preferences prefs :
       {Open(), Preferences([this](const std::string& l) { log.push_back(l); })}) {
    log.clear();
    int kept = 0;
    for (int i = 0; i < 300; ++i) kept += prefs.Set("key" + std::to_string(i), big) ? 1 : 0;
    EXPECT_GT(kept, 200);
    ASSERT_LT(kept, 300);
    EXPECT_THAT(log, SizeIs(300 - kept));
    EXPECT_THAT(log[0], ::testing::HasSubstr("key" + std::to_string(kept) + " not kept"));
    EXPECT_FALSE(prefs.Has("key" + std::to_string(kept)));
    // A smaller value still fits where a larger one would not.
    EXPECT_TRUE(prefs.Set("small", "1"));
    EXPECT_TRUE(prefs.Save());
  }
  log.clear();
  const Preferences again = Open();
  EXPECT_TRUE(again.Has("small"));
  EXPECT_TRUE(again.Has("key0"));
  EXPECT_THAT(log, IsEmpty()) << "the file written is read back whole";
}

TEST_F(PreferencesTest, FileThatIsThereButCannotBeUsedIsLeftAlone) {
  const std::string path = dir + "/prefs.txt";
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"a folder",
       [&] {
         std::filesystem::create_directory(path);
         WriteFile("prefs.txt/inside", "kept");
       }},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", path); }},
      {"a link to /dev/urandom", [&] { std::filesystem::create_symlink("/dev/urandom", path); }},
      {"a link to itself", [&] { std::filesystem::create_symlink("prefs.txt", path); }},
      {"corrupt, with a folder in the way of its copies",
       [&] {
         WriteFile("prefs.txt", "junk");
         WriteFile("prefs.txt.corrupt", "older junk");
         std::filesystem::create_directory(path + ".corrupt.1");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    c.make();
    ExpectFileLeftAlone();
  }
}

// A file the user may not read, or a link to one. Root reads any file: there the link to
// itself above stands in, as its open fails the same way.
TEST_F(PreferencesTest, FileTheUserMayNotReadIsLeftAlone) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may read any file";
  for (const std::string name : {"prefs.txt", "elsewhere"}) {
    SCOPED_TRACE(name);
    Reset();
    WriteFile(name, "ludo-preferences 1\nvolume\t3\n");
    std::filesystem::permissions(dir + "/" + name, std::filesystem::perms::none);
    if (name != "prefs.txt") std::filesystem::create_symlink(name, dir + "/prefs.txt");
    ExpectFileLeftAlone();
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

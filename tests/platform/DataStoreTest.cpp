// The data folder kept in an installed store instead of files (the browser's storage): the
// preferences and the kept match go in and out as whole values by path, a corrupt value is
// set aside under the same rotation of names, and nothing touches the file system.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/DataFile.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "platform/SaveSlot.h"

namespace {

using platform::DataFile;

// A map in memory stands in for the data folder, and the tests drive Preferences and SaveSlot
// against it and then inspect its keys and values directly. Keys are full paths, the folder
// followed by a name such as prefs.txt. The store is installed through a static call, so it has to
// be taken out after each test; otherwise DataFile would keep a pointer to a destroyed fixture
// member.
class MapStore : public platform::DataStore {
 public:
  std::map<std::string, std::string> values;
  bool full = false;
  std::optional<std::string> Get(const std::string& path) override {
    auto it = values.find(path);
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  bool Put(const std::string& path, std::string_view text, std::string& why) override {
    // A refused Put gives its reason and leaves the map unchanged, so the earlier value survives.
    if (full) {
      why = "the store is full";
      return false;
    }
    values[path] = std::string(text);
    return true;
  }
  void Remove(const std::string& path) override { values.erase(path); }
};

class DataStoreTest : public ::testing::Test {
 protected:
  // A folder that is never created: everything must go to the store.
  const std::string dir = "/nonexistent-ludo-store-test/ludo";
  MapStore store;
  std::vector<std::string> log;
  // The store is installed for this engine's files.
  platform::Engine engine;
  platform::EngineScope scope{engine};
  void SetUp() override { DataFile::UseStore(&store); }
  platform::Preferences Open() {
    return platform::Preferences::Open(dir,
                                       [this](const std::string& line) { log.push_back(line); });
  }
};

TEST_F(DataStoreTest, PreferencesAreSavedAndReadBackAsOneValue) {
  platform::Preferences prefs = Open();
  prefs.Set("SfxPref", "Off");
  // An equals sign and a line break inside a value would split a plain line of name and value, so
  // this checks that they survive the round trip.
  prefs.Set("Name", "a=b\nc");
  ASSERT_TRUE(prefs.Save());
  ASSERT_EQ(store.values.size(), 1u);
  EXPECT_EQ(store.values.begin()->first, dir + "/prefs.txt");
  const platform::Preferences again = Open();
  EXPECT_EQ(again.Get("SfxPref"), "Off");
  EXPECT_EQ(again.Get("Name"), "a=b\nc");
  EXPECT_TRUE(log.empty());
}

TEST_F(DataStoreTest, RefusedSaveKeepsTheOldValue) {
  platform::Preferences prefs = Open();
  prefs.Set("MusicPref", "On");
  ASSERT_TRUE(prefs.Save());
  const std::string before = store.values.at(dir + "/prefs.txt");
  store.full = true;
  prefs.Set("MusicPref", "Off");
  EXPECT_FALSE(prefs.Save());
  EXPECT_EQ(store.values.at(dir + "/prefs.txt"), before);
}

TEST_F(DataStoreTest, EachCorruptValueIsKeptUntilFiveNewerOnesAre) {
  for (int i = 0; i < 7; ++i) {
    // Written straight into the map, past Preferences, so that the next Open meets text it cannot
    // parse.
    store.values[dir + "/prefs.txt"] = "junk " + std::to_string(i);
    Open();
  }
  const std::string path = dir + "/prefs.txt";
  // Every round moves the newest junk to ".corrupt" and the older ones up by one. After rounds 0
  // to 6 the plain name holds 6 and the endings 1 to 4 hold 5, 4, 3 and 2; junk 0 and 1 have
  // dropped out.
  EXPECT_EQ(store.values.at(path + ".corrupt"), "junk 6");
  for (int age = 1; age < 5; ++age)
    EXPECT_EQ(store.values.at(path + ".corrupt." + std::to_string(age)),
              "junk " + std::to_string(6 - age));
  EXPECT_EQ(store.values.count(path + ".corrupt.5"), 0u);
  // The corrupt value is moved, not copied, so the next start finds no preferences instead of the
  // same junk.
  EXPECT_EQ(store.values.count(path), 0u);
  EXPECT_EQ(log.size(), 7u);
}

TEST_F(DataStoreTest, KeptMatchIsWrittenReadRemovedAndSetAside) {
  platform::SaveSlot slot = platform::SaveSlot::InFolder(dir, "match.json");
  std::string why;
  ASSERT_TRUE(slot.Write("{\"turn\":1}", why)) << why;
  std::string text;
  EXPECT_EQ(slot.Read(text, why), platform::ReadStatus::kRead);
  EXPECT_EQ(text, "{\"turn\":1}");
  std::string keptAs;
  ASSERT_TRUE(slot.KeepAside(keptAs, why)) << why;
  EXPECT_EQ(keptAs, dir + "/match.json.corrupt");
  EXPECT_EQ(store.values.at(keptAs), "{\"turn\":1}");
  ASSERT_TRUE(slot.Write("{}", why));
  slot.Remove();
  EXPECT_EQ(store.values.count(dir + "/match.json"), 0u);
  EXPECT_EQ(slot.Read(text, why), platform::ReadStatus::kMissing);
}

}  // namespace

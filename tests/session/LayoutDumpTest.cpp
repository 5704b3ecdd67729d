// The layout that `ludo play --dump-layout` writes: world rectangles in window coordinates on
// plain and high-density outputs, what a press can reach in a match (dice, offered pieces in
// key order, buttons, a shown interstitial's close alone), the JSON, and the file written
// only on a change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/KeyboardFocus.h"
#include "platform/render/AdvertRenderer.h"
#include "session/LayoutDump.h"
#include "support/LayoutChecks.h"
#include "support/LudoProcess.h"
#include "support/MatchFixture.h"

namespace {

using app::Layout;
using app::LayoutItem;
using platform::render::PixelRect;
using platform::render::WindowSize;

// Follows the layout from geometry to disk: world rectangles become window rectangles, a scene is
// read into a list of items, the list becomes JSON, and the JSON is written to a file. The match
// tests use a 450 by 800 window behind a 900 by 1600 output, so window coordinates are half the
// output pixels. The file tests build layouts by hand and need no engine. This helper returns a
// file's bytes unchanged, and an empty string for a file that cannot be opened, so tests check
// existence separately where it matters.
std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LayoutDumpTest, WorldRectanglesLandOnWindowPoints) {
  // A 25-unit-tall view: 32 output pixels a unit on an 800-pixel-tall output.
  const struct {
    // World y points up and window y down. For centre (5, 10) on the 400 by 800 window, the middle
    // lands at 200 + 5 * 32 = 360 across and 400 - 10 * 32 = 80 down. Half the size is 22.4, so
    // the side edges 337.6 and 382.4 round to 338 and 382: a width of 44, although 44.8 alone
    // would round to 45.
    platform::Vec2 centre, size;
    WindowSize window, output;
    PixelRect expected;
  } cases[] = {
      {{0, 0}, {2, 2}, {400, 800}, {400, 800}, {168, 368, 64, 64}},
      {{5, 10}, {1.4f, 1.4f}, {400, 800}, {400, 800}, {338, 58, 44, 44}},
      // Twice the pixels behind the same window: the same points.
      {{5, 10}, {1.4f, 1.4f}, {400, 800}, {800, 1600}, {338, 58, 44, 44}},
      // A wide window: the view still spans the height, centred across.
      {{-3, -6}, {5, 1.7f}, {1000, 800}, {1000, 800}, {324, 565, 160, 54}},
  };
  for (const auto& c : cases) {
    // The 12.5 is half the height of the view, which is how the orthographic size is given.
    const PixelRect r = app::WorldToWindow(c.centre, c.size, 12.5f, c.window, c.output);
    EXPECT_EQ(r, c.expected) << c.centre.x << "," << c.centre.y << " on " << c.output.width;
  }
  EXPECT_EQ(app::OutputToWindow({100, 50, 60, 40}, {400, 800}, {800, 1600}),
            (PixelRect{50, 25, 30, 20}));
}

class LayoutInMatch : public MatchFixture {
 protected:
  // Reads the current scene with a press count of 7, a value the test can recognise in the result.
  // The camera's size and centre come from the engine, so the rectangles follow the view the match
  // has set.
  Layout Read() {
    return app::ReadLayout(engine.scenes(), engine.adverts(), engine.system().orthographicSize(),
                           {450, 800}, {900, 1600}, 7, engine.system().cameraCentre());
  }
  // Keeps the order of the layout, so comparing the result with a list checks order as well as
  // content.
  std::vector<std::string> Names(const Layout& layout, const std::string& kind) {
    std::vector<std::string> names;
    for (const LayoutItem& item : layout.items)
      if (item.kind == kind) names.push_back(item.name);
    return names;
  }
};

TEST_F(LayoutInMatch, ListsTheDiceThenOfferedPiecesInKeyOrderThenButtons) {
  // The engine's screen has to match the 900 by 1600 output that Read() passes, and it is set
  // before the match opens.
  engine.system().SetScreenSize(900, 1600);
  Open("QuickAI", true, {"Yellow", "Green", "Red"});
  Wait(0.1);
  Layout layout = Read();
  EXPECT_EQ(layout.window, (WindowSize{450, 800}));
  EXPECT_EQ(layout.presses, 7u);
  ASSERT_FALSE(layout.items.empty());
  EXPECT_EQ(layout.items.front().name, "Dice");
  EXPECT_EQ(layout.items.front().kind, "dice");
  EXPECT_TRUE(Names(layout, "piece").empty());
  EXPECT_EQ(Names(layout, "button"), (std::vector<std::string>{"BackButton", "SettingsButton"}));
  // The dice's rectangle is its tap area's, about the dice's position.
  const platform::GameObject& dice = *engine.scenes().Find("Dice");
  // The expected rectangle goes through the same conversion with the tap area's size, 2.2 units a
  // side, so this checks which area is listed and not the arithmetic.
  EXPECT_EQ(
      layout.items.front().rect,
      app::WorldToWindow(dice.position().xy(), {2.2f, 2.2f}, engine.system().orthographicSize(),
                         {450, 800}, {900, 1600}, engine.system().cameraCentre()));

  // Pieces 1 to 3 go to steps 2, 4 and 6 while piece 0 stays in the yard. The forced six can bring
  // that one out too, so all four are offered.
  for (int k = 1; k < 4; ++k) Place("Blue", k, 2 * k);
  Force(6);
  ASSERT_TRUE(Roll());
  // The roll has to settle before the choice is open; from then on the pieces are listed and the
  // dice is not.
  Settle();
  layout = Read();
  std::vector<std::string> keyOrder;
  // The expected order comes from the keyboard's own list of choices, so the layout and the keys
  // cannot drift apart unnoticed.
  for (const platform::Tappable* t : platform::KeyboardFocus::OfferedChoices(engine.scenes()))
    keyOrder.push_back(t->gameObject().name());
  ASSERT_EQ(keyOrder.size(), 4u);
  EXPECT_EQ(Names(layout, "piece"), keyOrder);
  EXPECT_TRUE(Names(layout, "dice").empty());
  // A piece's rectangle is its touch area: round its centre, the yard's whole square for the
  // yard's piece, and none over another's.
  for (const app::LayoutItem& item : layout.items) {
    SCOPED_TRACE(item.name);
    EXPECT_GE(item.cx, item.rect.x);
    EXPECT_LE(item.cx, item.rect.x + item.rect.w);
    EXPECT_GE(item.cy, item.rect.y);
    EXPECT_LE(item.cy, item.rect.y + item.rect.h);
  }
  test_support::ExpectFingerSizedAndApart(layout);

  // The exit pop-up keeps everything under it out of reach.
  ASSERT_TRUE(engine.handlers().CallInScene(engine.scenes(), "GameVariables.onBackClick"));
  // The match's own back and settings buttons must vanish from the list along with the pieces,
  // leaving the pop-up's four.
  layout = Read();
  EXPECT_TRUE(Names(layout, "piece").empty());
  EXPECT_EQ(
      Names(layout, "button"),
      (std::vector<std::string>{"NoButton", "YesButton", "ChangeGameButton", "HowToPlayButton"}));
}

TEST(LayoutDumpTest, AShownInterstitialListsOnlyItsCloseButton) {
  platform::Engine engine;
  platform::EngineScope scope(engine);
  // An ordinary button stands in the scene so that the test can show it listed before the advert
  // appears and hidden while the advert is up.
  engine.scenes().Create("Button").AddComponent<platform::Button>("Some.Handler",
                                                                  platform::Vec2{4, 4});
  platform::Adverts& network = engine.adverts();
  // The network must finish initialising before the advert is loaded, and each of the two takes a
  // deadline of its own.
  network.Initialize(nullptr);
  ASSERT_TRUE(engine.JumpToNextDeadline());
  platform::InterstitialAd ad(network, "unit");
  ad.LoadAd();
  ASSERT_TRUE(engine.JumpToNextDeadline());
  ASSERT_TRUE(ad.IsLoaded());
  // Reads afresh at each call, so the same lambda serves before and after the advert is shown.
  const auto read = [&engine] {
    return app::ReadLayout(engine.scenes(), engine.adverts(), 12.5f, {450, 800}, {900, 1600}, 0);
  };
  ASSERT_EQ(read().items.size(), 1u);
  EXPECT_EQ(read().items[0].name, "Button");

  ad.Show();
  const Layout layout = read();
  ASSERT_EQ(layout.items.size(), 1u);
  EXPECT_EQ(layout.items[0].name, "AdvertClose");
  EXPECT_EQ(layout.items[0].kind, "advert");
  // The close button is placed in output pixels, so its rectangle has to be converted to window
  // points before the comparison.
  EXPECT_EQ(layout.items[0].rect,
            app::OutputToWindow(platform::render::AdvertRenderer::CloseButton(900, 1600),
                                {450, 800}, {900, 1600}));
  network.CloseShown();
}

TEST(LayoutDumpTest, JsonHasTheWindowThePressesAndOneItemALine) {
  // The last value is the unit, written between the window and the presses. An empty list stays on
  // one line as a pair of brackets.
  Layout layout{{459, 816}, 3, {}, 24.5f};
  EXPECT_EQ(app::LayoutJson(layout),
            "{\n  \"window\": {\"w\":459,\"h\":816},\n  \"unit\": 24.5,\n  \"presses\": 3,\n"
            "  \"items\": []\n}\n");
  // The centre is stored beside the rectangle and written as given. For the dice it is the middle,
  // 77 + 46 / 2 = 100 across and 649 + 46 / 2 = 672 down.
  layout.items = {{"Dice", "dice", {77, 649, 46, 46}, 100, 672},
                  {"NoButton", "button", {1, 2, 3, 4}, 2, 4}};
  EXPECT_EQ(app::LayoutJson(layout),
            "{\n  \"window\": {\"w\":459,\"h\":816},\n  \"unit\": 24.5,\n  \"presses\": 3,\n"
            "  \"items\": [\n"
            "    {\"name\":\"Dice\",\"kind\":\"dice\",\"x\":77,\"y\":649,\"w\":46,\"h\":46,"
            "\"cx\":100,\"cy\":672},\n"
            "    {\"name\":\"NoButton\",\"kind\":\"button\",\"x\":1,\"y\":2,\"w\":3,\"h\":4,"
            "\"cx\":2,\"cy\":4}\n"
            "  ]\n}\n");
}

TEST(LayoutDumpTest, WritesTheFileOnlyWhenTheLayoutChanges) {
  const test_support::TempFolder folder;
  const std::filesystem::path path = std::filesystem::path(folder.path()) / "layout.json";
  app::LayoutDump dump(path.string());
  Layout layout{{459, 816}, 0, {{"PlayButton", "button", {86, 207, 287, 81}, 229, 247}}, 0};
  std::string error;
  ASSERT_TRUE(dump.Update(layout, &error)) << error;
  EXPECT_EQ(Read(path), app::LayoutJson(layout));

  // The same layout again leaves the file alone: a removed file stays removed.
  std::filesystem::remove(path);
  ASSERT_TRUE(dump.Update(layout, &error)) << error;
  EXPECT_FALSE(std::filesystem::exists(path));

  // A new press count is a change by itself, even with the same items, so a reader of the file can
  // tell that a press was counted.
  layout.presses = 1;
  ASSERT_TRUE(dump.Update(layout, &error)) << error;
  EXPECT_EQ(Read(path), app::LayoutJson(layout));
  // No temporary file may be left beside the finished one.
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
}

TEST(LayoutDumpTest, ALinkBesideTheFileIsNeitherFollowedNorReplaced) {
  const test_support::TempFolder folder;
  const std::filesystem::path path = std::filesystem::path(folder.path()) / "layout.json";
  const std::string target = folder.Write("precious.txt", "keep me\n");
  // The link occupies the name formed by adding .tmp to the layout's path. Writing through it
  // would overwrite the target's text, so the update has to succeed by another route and leave
  // both link and target as they were.
  std::filesystem::create_symlink(target, path.string() + ".tmp");
  app::LayoutDump dump(path.string());
  const Layout layout{{459, 816}, 0, {}, 0};
  std::string error;
  ASSERT_TRUE(dump.Update(layout, &error)) << error;
  EXPECT_EQ(Read(path), app::LayoutJson(layout));
  EXPECT_EQ(Read(target), "keep me\n");
  EXPECT_TRUE(std::filesystem::is_symlink(path.string() + ".tmp"));
}

TEST(LayoutDumpTest, AFileThatCannotBeWrittenIsAMessage) {
  const test_support::TempFolder folder;
  // The parent folder does not exist and Update does not create it, so the call returns false and
  // the message names the full path.
  const std::string path = folder.path() + "/no-such-folder/layout.json";
  app::LayoutDump dump(path);
  std::string error;
  EXPECT_FALSE(dump.Update(Layout{}, &error));
  EXPECT_NE(error.find("cannot write the layout to '" + path + "'"), std::string::npos) << error;
}

}  // namespace

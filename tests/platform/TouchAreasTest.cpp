// Where a tap reaches an offered choice: anywhere within its reach unless a nearer choice or a
// button takes it, anywhere on a group through the group's first choice, a stack through its
// largest piece, and never two touch areas over one another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/TouchAreas.h"

namespace {

using platform::TapKind;
using platform::Vec2;
using platform_test::EngineTest;

class TouchAreasTest : public EngineTest {
 protected:
  // A choice 0.8 units wide at `at` that reaches 1.5 units round it, drawn at `scale`.
  static void Choice(platform::SceneManager& s, const std::string& name, Vec2 at, float scale = 1) {
    platform::GameObject& o = s.Create(name);
    o.SetLocalPosition({at.x, at.y, 0});
    o.SetLocalScale({scale, scale, 1});
    auto& tap = o.AddComponent<platform::TapArea>("Table.Pick", Vec2{0.8f, 0.8f});
    tap.SetKind(TapKind::Choice);
    tap.SetReach(1.5f);
  }
  // The board of these cases: a group 6 units wide round (-6, -6), a button at (6, 6), and
  // choices at (0, 0), (1, 0) and (0, 3), two in the group, a small one on (0, 3)'s place, one
  // beside the button and one just outside the group.
  void LoadTable() {
    LoadNew("Table", [](platform::SceneManager& s) {
      platform::GameObject& yard = s.Create("Yard");
      yard.SetLocalPosition({-6, -6, 0});
      yard.AddComponent<platform::TapArea>("", Vec2{6, 6}).SetKind(TapKind::Group);
      platform::GameObject& button = s.Create("Button");
      button.SetLocalPosition({6, 6, 0});
      button.AddComponent<platform::Button>("Table.Press", Vec2{2, 2});
      Choice(s, "Centre", {0, 0});
      Choice(s, "Right", {1, 0});
      Choice(s, "Above", {0, 3});
      Choice(s, "Stacked", {0.3f, 3}, 0.8f);
      Choice(s, "YardFirst", {-7, -5});
      Choice(s, "YardSecond", {-5, -7});
      Choice(s, "ByTheButton", {4.5f, 6});
      Choice(s, "ByTheGroup", {-2.7f, -8});
    });
  }
  std::string At(Vec2 p) {
    const platform::Tappable* t = platform::Input::TopAt(scenes(), p);
    return t ? t->gameObject().name() : "nothing";
  }
};

TEST_F(TouchAreasTest, ATapReachesTheNearestOfferedChoiceWithinItsReach) {
  LoadTable();
  const struct {
    Vec2 at;
    const char* reaches;
  } cases[] = {
      {{0, 0}, "Centre"},
      {{-0.4f, 0}, "Centre"},      // the piece's edge
      {{-1, 0}, "Centre"},         // a square away
      {{0, -1.4f}, "Centre"},      // below, within reach
      {{0, -1.6f}, "nothing"},     // past the reach
      {{0.45f, 0.5f}, "Centre"},   // short of halfway to Right
      {{0.55f, 0.5f}, "Right"},    // past it
      {{2.4f, 0}, "Right"},        //
      {{0, 1.6f}, "Above"},        // halfway to Above and past it
      {{0.3f, 3}, "Above"},        // the stacked piece is reached through the larger one
      {{-6, -6}, "YardFirst"},     // anywhere on the group
      {{-5, -7}, "YardFirst"},     // the second piece's own place
      {{-2.9f, -6}, "nothing"},    // just off the group
      {{5.1f, 6}, "Button"},       // the button keeps its own rectangle
      {{4.9f, 6}, "ByTheButton"},  //
      {{4.5f, 4.6f}, "ByTheButton"},
  };
  for (const auto& c : cases) EXPECT_EQ(At(c.at), c.reaches) << c.at.x << ", " << c.at.y;
}

TEST_F(TouchAreasTest, TouchAreasNeverOverlapAndListEachPlaceOnce) {
  LoadTable();
  const std::vector<platform::ChoiceArea> areas = platform::ChoiceAreas(scenes());
  std::vector<std::string> names;
  for (const platform::ChoiceArea& a : areas) names.push_back(a.choice->gameObject().name());
  EXPECT_EQ(names, (std::vector<std::string>{"Centre", "Right", "Above", "YardFirst", "ByTheButton",
                                             "ByTheGroup"}));
  for (size_t i = 0; i < areas.size(); ++i)
    for (size_t j = i + 1; j < areas.size(); ++j)
      EXPECT_FALSE(areas[i].area.Overlaps(areas[j].area)) << names[i] << " and " << names[j];
  EXPECT_EQ(areas[3].area, (platform::WorldRect{-9, -9, -3.45f, -3})) << "the group, less a strip";
  EXPECT_FLOAT_EQ(areas[2].area.centre().x, 0.15f) << "a stack's area is centred on its middle";
}

TEST_F(TouchAreasTest, AChoiceNotOfferedOrUnderAButtonIsNotReached) {
  LoadTable();
  scenes().Find("Centre")->GetComponent<platform::TapArea>()->SetEnabled(false);
  EXPECT_EQ(At({-1, 0}), "nothing");
  EXPECT_EQ(At({0.2f, 0}), "Right") << "the rest of the way is Right's now";
  // A button over a choice (a pop-up's catch-all) takes its taps.
  platform::GameObject& cover = scenes().Create("Cover");
  cover.AddComponent<platform::Button>("", Vec2{40, 40});
  EXPECT_EQ(At({1, 0}), "Cover");
  EXPECT_EQ(At({-6, -6}), "Cover");
}

}  // namespace

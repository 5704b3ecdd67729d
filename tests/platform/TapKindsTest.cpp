// Keyboard play reaches tap areas by the kind the content marks them with, whatever handler
// they call: the roll's, the choices' (in their on-screen order), and none for the rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/KeyboardFocus.h"

namespace {

using platform::KeyboardFocus;
using platform::TapKind;
using platform_test::EngineTest;

class TapKindsTest : public EngineTest {
 protected:
  // A tap area one unit wide at `at`, calling `handler`, of `kind`.
  platform::TapArea& Area(platform::SceneManager& s, const std::string& name, platform::Vec2 at,
                          const std::string& handler, TapKind kind) {
    platform::GameObject& o = s.Create(name);
    o.SetLocalPosition({at.x, at.y, 0});
    platform::TapArea& tap = o.AddComponent<platform::TapArea>(handler, platform::Vec2{1, 1});
    tap.SetKind(kind);
    return tap;
  }
  static std::vector<std::string> Names(const std::vector<platform::Tappable*>& taps) {
    std::vector<std::string> names;
    for (const platform::Tappable* t : taps) names.push_back(t->gameObject().name());
    return names;
  }
};

TEST_F(TapKindsTest, KeysReachTapAreasByTheirKindNotTheirHandler) {
  LoadNew("Table", [this](platform::SceneManager& s) {
    Area(s, "Unmarked", {0, 0}, "DiceController.DiceClicked", TapKind::None);
    Area(s, "Roller", {4, 0}, "Table.Roll", TapKind::Roll);
    Area(s, "Right", {2, 2}, "Table.Pick", TapKind::Choice);
    Area(s, "Left", {-2, 2}, "Table.Pick", TapKind::Choice);
    Area(s, "Hidden", {-2, -3}, "Table.Pick", TapKind::Choice);
    // Something else over a choice hides it from the keys, as it does from a tap.
    s.Create("Cover").AddComponent<platform::Button>("Table.Cover", platform::Vec2{1, 1});
    s.Find("Cover")->SetLocalPosition({-2, -3, 0});
    Area(s, "Off", {3, 3}, "Table.Pick", TapKind::Choice).SetEnabled(false);
    Area(s, "Unmarked piece", {5, 5}, "PlayerScript.onPlayerClicked", TapKind::None);
  });
  const platform::Tappable* roll = KeyboardFocus::RollArea(scenes());
  ASSERT_NE(roll, nullptr);
  EXPECT_EQ(roll->gameObject().name(), "Roller");
  EXPECT_EQ(Names(KeyboardFocus::OfferedChoices(scenes())),
            (std::vector<std::string>{"Left", "Right"}));

  scenes().Find("Roller")->SetActive(false);
  EXPECT_EQ(KeyboardFocus::RollArea(scenes()), nullptr) << "an unmarked tap area is no roll";
}

}  // namespace

// Scene objects: when Awake and Start run, lookups by name and tag, destruction and weak
// references, world positions through the parents, and what survives a scene load.
#include <gmock/gmock.h>

#include "EngineFixture.h"

namespace platform_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

using SceneLifecycleTest = EngineTest;

TEST_F(SceneLifecycleTest, ObjectCreatedHiddenWakesWhenShownAndStartsOnceOnTheNextFrame) {
  GameObject& o = scenes().Create("late");
  o.SetActive(false);
  o.AddComponent<Probe>(calls, /*wantsUpdate=*/true);
  Frames(2);
  EXPECT_THAT(TakeCalls(), IsEmpty());

  o.SetActive(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("awake:late"));
  Frame();
  EXPECT_THAT(TakeCalls(), ElementsAre("start:late", "update:late"));

  // Hiding and showing again neither wakes nor starts it a second time.
  o.SetActive(false);
  Frame();
  o.SetActive(true);
  Frame();
  EXPECT_THAT(TakeCalls(), ElementsAre("update:late"));
}

TEST_F(SceneLifecycleTest, ObjectHiddenBeforeItsFirstFrameStartsWhenShownAgain) {
  GameObject& o = scenes().Create("blink");
  o.AddComponent<Probe>(calls);
  o.SetActive(false);
  Frame();
  EXPECT_THAT(TakeCalls(), ElementsAre("awake:blink"));
  o.SetActive(true);
  Frames(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("start:blink"));
}

TEST_F(SceneLifecycleTest, HiddenSceneObjectsWakeWithTheirChildrenWhenFirstShown) {
  LoadNew("A", [this](SceneManager& s) {
    s.Create("shown").AddComponent<Probe>(calls);
    GameObject& hidden = s.Create("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Probe>(calls);
    s.Create("child", {}, &hidden).AddComponent<Probe>(calls);
  });
  EXPECT_THAT(TakeCalls(), ElementsAre("awake:shown", "start:shown"));
  Frames(2);
  EXPECT_THAT(TakeCalls(), IsEmpty());

  scenes().Find("hidden")->SetActive(true);
  EXPECT_THAT(TakeCalls(), ElementsAre("awake:hidden", "awake:child"));
  Frame();
  EXPECT_THAT(TakeCalls(), ElementsAre("start:hidden", "start:child"));
}

// Awake may look up objects created after its own in the same scene.
class FindsSibling : public Component {
 public:
  explicit FindsSibling(GameObject*& found) : found_(found) {}
  void Awake() override { found_ = gameObject().scenes().Find("later"); }

 private:
  GameObject*& found_;
};

TEST_F(SceneLifecycleTest, AwakeSeesTheWholeSceneBeingLoaded) {
  GameObject* found = nullptr;
  LoadNew("A", [&found](SceneManager& s) {
    s.Create("early").AddComponent<FindsSibling>(found);
    s.Create("later");
  });
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->name(), "later");
}

using SceneLookupTest = EngineTest;

TEST_F(SceneLookupTest, TagLookupFollowsCreationOrderAndSeesHiddenObjects) {
  GameObject& a = scenes().Create("a", "piece");
  GameObject& holder = scenes().Create("holder", "box");
  GameObject& b = scenes().Create("b", "piece", &holder);
  GameObject& c = scenes().Create("c", "piece");
  holder.SetActive(false);
  c.SetActive(false);
  EXPECT_THAT(scenes().FindAllWithTag("piece"), ElementsAre(&a, &b, &c));
  EXPECT_EQ(scenes().Find("b"), &b);
  EXPECT_EQ(scenes().Find("c"), &c);

  // A new object that reuses a freed slot still comes last.
  scenes().Destroy(a);
  Frame();
  GameObject& d = scenes().Create("d", "piece");
  EXPECT_THAT(scenes().FindAllWithTag("piece"), ElementsAre(&b, &c, &d));
}

TEST_F(SceneLookupTest, DestroyedObjectsAndTheirChildrenAreGoneForGood) {
  GameObject& parent = scenes().Create("parent", "t");
  GameObject& child = scenes().Create("child", "t", &parent);
  GameObject& other = scenes().Create("other", "t");
  const ObjectRef parentRef = parent.ref();
  const ObjectRef childRef = child.ref();

  scenes().Destroy(parent);
  EXPECT_EQ(scenes().Find("parent"), nullptr);
  EXPECT_EQ(scenes().Find("child"), nullptr);
  EXPECT_THAT(scenes().FindAllWithTag("t"), ElementsAre(&other));
  EXPECT_EQ(scenes().Resolve(parentRef), nullptr);
  EXPECT_EQ(scenes().Resolve(childRef), nullptr);

  // Objects created after the memory is freed take the old slots; old references stay dead.
  Frame();
  GameObject& again = scenes().Create("parent", "t");
  GameObject& againChild = scenes().Create("child", "t", &again);
  EXPECT_EQ(scenes().Resolve(parentRef), nullptr);
  EXPECT_EQ(scenes().Resolve(childRef), nullptr);
  EXPECT_EQ(scenes().Resolve(again.ref()), &again);
  EXPECT_EQ(scenes().Find("parent"), &again);

  // Destroying a child alone leaves the parent and unlinks the child from it.
  scenes().Destroy(againChild);
  EXPECT_THAT(again.children(), IsEmpty());
  EXPECT_EQ(scenes().Find("parent"), &again);
}

using SceneTransformTest = EngineTest;

TEST_F(SceneTransformTest, WorldPositionAndScaleFollowEveryAncestorChange) {
  GameObject& root = scenes().Create("root");
  GameObject& mid = scenes().Create("mid", {}, &root);
  GameObject& leaf = scenes().Create("leaf", {}, &mid);
  GameObject& other = scenes().Create("other");
  leaf.SetLocalPosition({1, 1, 0});
  EXPECT_EQ(leaf.position(), (Vec3{1, 1, 0}));
  root.SetLocalPosition({10, 0, 0});
  EXPECT_EQ(leaf.position(), (Vec3{11, 1, 0}));
  mid.SetLocalScale({2, 3, 1});
  EXPECT_EQ(leaf.position(), (Vec3{12, 3, 0}));
  EXPECT_EQ(leaf.lossyScale(), (Vec3{2, 3, 1}));
  root.SetLocalScale({2, 2, 1});
  EXPECT_EQ(leaf.position(), (Vec3{14, 6, 0}));
  EXPECT_EQ(leaf.lossyScale(), (Vec3{4, 6, 1}));
  // Placing the leaf in world space works back through its parent's position and scale.
  leaf.SetPosition({18, 18, 0});
  EXPECT_EQ(leaf.localPosition(), (Vec3{2, 3, 0}));
  EXPECT_EQ(leaf.position(), (Vec3{18, 18, 0}));
  other.SetLocalPosition({0, -5, 0});
  mid.SetParent(&other);
  EXPECT_EQ(leaf.position(), (Vec3{4, 4, 0}));
  EXPECT_EQ(leaf.lossyScale(), (Vec3{2, 3, 1}));
  mid.SetPosition({1, 1, 0});
  EXPECT_EQ(leaf.position(), (Vec3{5, 10, 0}));
  // A destroyed child leaves its parent: its local position is its world position.
  scenes().Destroy(mid);
  EXPECT_EQ(mid.position(), (Vec3{1, 6, 0}));
}

// A player that lives for the whole process: the first one is kept across loads, and any
// later copy removes itself while waking.
class MusicPlayer : public Component {
 public:
  explicit MusicPlayer(std::vector<std::string>& changes) : changes_(changes) {}
  static MusicPlayer* instance;

  void Awake() override {
    SceneManager& s = gameObject().scenes();
    if (instance) {
      s.Destroy(gameObject());
      return;
    }
    instance = this;
    s.KeepAcrossLoads(gameObject());
    s.OnActiveSceneChanged(gameObject(), [this](const std::string& prev, const std::string& next) {
      changes_.push_back("music:" + prev + ">" + next);
    });
  }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

 private:
  std::vector<std::string>& changes_;
};
MusicPlayer* MusicPlayer::instance = nullptr;

using SceneLoadTest = EngineTest;

TEST_F(SceneLoadTest, SingletonSurvivesReloadsAndListenersSeeEachChange) {
  std::vector<std::string> changes;
  scenes().RegisterScene("Menu", [&changes](SceneManager& s) {
    s.Create("music", "music").AddComponent<MusicPlayer>(changes);
    GameObject& panel = s.Create("panel", "panel");
    // Owned by a scene object: dropped when the panel goes with its scene.
    s.OnActiveSceneChanged(panel, [&changes](const std::string& prev, const std::string& next) {
      changes.push_back("panel:" + prev + ">" + next);
    });
  });
  scenes().RegisterScene("Game", [](SceneManager& s) { s.Create("board"); });

  ASSERT_TRUE(scenes().LoadScene("Menu"));
  GameObject* music = scenes().Find("music");
  ASSERT_NE(music, nullptr);
  ASSERT_TRUE(scenes().LoadScene("Menu"));
  EXPECT_THAT(scenes().FindAllWithTag("music"), ElementsAre(music));
  EXPECT_EQ(scenes().FindAllWithTag("panel").size(), 1u);

  ASSERT_TRUE(scenes().LoadScene("Game"));
  EXPECT_THAT(scenes().FindAllWithTag("music"), ElementsAre(music));
  EXPECT_THAT(scenes().FindAllWithTag("panel"), IsEmpty());
  EXPECT_NE(scenes().Find("board"), nullptr);
  EXPECT_EQ(scenes().activeScene(), "Game");

  EXPECT_FALSE(scenes().LoadScene("Nowhere"));
  EXPECT_EQ(scenes().activeScene(), "Game");
  EXPECT_NE(scenes().Find("board"), nullptr);

  EXPECT_THAT(changes, UnorderedElementsAre("music:>Menu", "panel:>Menu", "music:Menu>Menu",
                                            "panel:Menu>Menu", "music:Menu>Game"));
}

TEST_F(SceneLoadTest, KeepingAChildKeepsItsWholeTree) {
  LoadNew("Game", [](SceneManager& s) {
    GameObject& hud = s.Create("hud");
    s.KeepAcrossLoads(s.Create("score", {}, &hud));
    s.Create("board");
  });
  LoadNew("Menu", [](SceneManager&) {});
  EXPECT_NE(scenes().Find("hud"), nullptr);
  EXPECT_NE(scenes().Find("score"), nullptr);
  EXPECT_EQ(scenes().Find("board"), nullptr);
}

}  // namespace
}  // namespace platform_test

// Smaller engine facilities: the main-thread queue, tap routing and the back key, the link
// opener and the log's echo.
#include <gmock/gmock.h>

#include <thread>

#include "EngineFixture.h"
#include "platform/Log.h"

namespace platform_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

using MainThreadTest = EngineTest;

TEST_F(MainThreadTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadAtTheNextFrame) {
  const std::thread::id mainId = std::this_thread::get_id();
  std::vector<std::thread::id> ranOn;
  // The three jobs hold ranOn by reference and record the id of the thread that runs them, not of
  // the one that posts them.
  std::thread worker([this, &ranOn] {
    for (int i = 0; i < 3; ++i)
      engine.mainThread().Post([&ranOn] { ranOn.push_back(std::this_thread::get_id()); });
  });
  // Joining first means all three jobs are queued before the checks below, so an empty ranOn shows
  // that posting alone runs nothing. Queued work also keeps the engine from being idle until a
  // frame has drained it.
  worker.join();
  EXPECT_THAT(ranOn, IsEmpty());
  EXPECT_FALSE(engine.Idle());

  Frame();
  EXPECT_THAT(ranOn, ElementsAre(mainId, mainId, mainId));
  EXPECT_TRUE(engine.Idle());
}

TEST_F(MainThreadTest, WorkPostedWhileDrainingWaitsForTheNextFrame) {
  std::vector<int> order;
  // The first job posts the second while the queue is being drained. A drain that went on until
  // the queue was empty would give 1, 2 after the first frame, and a job that kept posting itself
  // would never let the frame end.
  engine.mainThread().Post([this, &order] {
    order.push_back(1);
    engine.mainThread().Post([&order] { order.push_back(2); });
  });
  Frame();
  EXPECT_THAT(order, ElementsAre(1));
  Frame();
  EXPECT_THAT(order, ElementsAre(1, 2));
}

class InputTest : public EngineTest {
 protected:
  void SetUp() override {
    // The handler ignores the component and records only the argument, so the string each target
    // is given after its size tells which one took the tap.
    engine.handlers().Register(
        "Tap.Hit", [this](Component*, const std::string& arg) { tapped.push_back(arg); },
        /*classWide=*/true);
  }
  GameObject& Place(const std::string& name, Vec3 at, GameObject* parent = nullptr) {
    GameObject& o = scenes().Create(name, {}, parent);
    o.SetLocalPosition(at);
    return o;
  }
  std::vector<std::string> tapped;
};

TEST_F(InputTest, TapGoesToTheTopmostShownEnabledTarget) {
  // Created first, but on the UI layer above the board.
  Place("ui", {0, 3, 0}).AddComponent<Button>("Tap.Hit", Vec2{2, 2}, "ui");
  // Covers -6..6 both ways, so it lies under all the visible targets and catches the taps that
  // just miss them.
  Place("board", {0, 0, 0}).AddComponent<TapArea>("Tap.Hit", Vec2{12, 12}, "board");
  // Same layer as the board, created later: on top of it.
  Place("piece", {2, 2, 0}).AddComponent<TapArea>("Tap.Hit", Vec2{1, 1}, "piece");
  // Twice the size under a scaled parent: covers -5..-3 around (-4, -4).
  GameObject& scaled = Place("scaled", {-2, -2, 0});
  scaled.SetLocalScale({2, 2, 1});
  // The parent scales the offset as well as the size: -2 + 2 * -1 = -4 for the centre, and a side
  // of 1 becomes 2.
  Place("token", {-1, -1, 0}, &scaled).AddComponent<TapArea>("Tap.Hit", Vec2{1, 1}, "token");
  // Above everything, but hidden, under a hidden parent, or disabled.
  Place("hidden", {}).AddComponent<Button>("Tap.Hit", Vec2{50, 50}, "hidden", 500);
  // The hidden and disabled buttons reach 25 units from the centre, past every point tapped below,
  // so any of them still taking taps would show up even at (20, 20).
  scenes().Find("hidden")->SetActive(false);
  GameObject& hiddenParent = Place("hiddenParent", {});
  hiddenParent.SetActive(false);
  Place("inner", {}, &hiddenParent).AddComponent<Button>("Tap.Hit", Vec2{50, 50}, "inner", 400);
  Place("disabled", {})
      .AddComponent<Button>("Tap.Hit", Vec2{50, 50}, "disabled", 300)
      .SetEnabled(false);

  // The near pairs test the edges: the piece spans 1.5..2.5, so 2.4 hits it and 2.6 falls to the
  // board, and x = -5.2 is just left of the token's edge at -5.
  const struct {
    Vec2 point;
    const char* expected;  // nullptr: nothing is hit
  } cases[] = {
      {{0, 3}, "ui"},          {{0, 0}, "board"},         {{2, 2}, "piece"},
      {{2.4f, 2.4f}, "piece"}, {{2.6f, 2.6f}, "board"},   {{-3.2f, -3.2f}, "token"},
      {{-4.8f, -4}, "token"},  {{-5.2f, -4.8f}, "board"}, {{20, 20}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "tap at " << c.point.x << "," << c.point.y);
    tapped.clear();
    const bool hit = engine.input().Tap(scenes(), engine.handlers(), c.point);
    EXPECT_EQ(hit, c.expected != nullptr);
    if (c.expected) {
      // Exactly one entry also shows that a tap stops at its target and does not go on to the
      // board beneath.
      EXPECT_THAT(tapped, ElementsAre(c.expected));
    } else {
      EXPECT_THAT(tapped, IsEmpty());
    }
  }

  tapped.clear();
  // The same point hit the button in the table; once disabled, it lets the tap through to the
  // board.
  scenes().Find("ui")->GetComponent<Button>()->SetEnabled(false);
  EXPECT_TRUE(engine.input().Tap(scenes(), engine.handlers(), {0, 3}));
  EXPECT_THAT(tapped, ElementsAre("board"));
}

// Counts the frames on which its Update saw the back key.
class BackWatcher : public Component {
 public:
  explicit BackWatcher(int& seen) : seen_(seen) { EnableUpdate(); }
  void Update() override {
    // Asks the current engine, so the count rises only if that is the engine the test presses the
    // key on.
    if (Engine::Current().input().BackPressed()) ++seen_;
  }

 private:
  int& seen_;
};

TEST_F(InputTest, BackKeyIsSeenForExactlyOneFrame) {
  int seen = 0;
  scenes().Create("watcher").AddComponent<BackWatcher>(seen);
  // A frame before the press must add nothing to the count.
  Frame();
  engine.input().PressBack();
  EXPECT_FALSE(engine.input().BackPressed());
  // A press shows from the next frame on, not at once; a key that stayed down for all three frames
  // would count 3.
  Frames(3);
  EXPECT_EQ(seen, 1);
  EXPECT_FALSE(engine.input().BackPressed());
}

class RecordingSystemBackend : public SystemBackend {
 public:
  bool OpenUrl(const std::string& url) override {
    opened.push_back(url);
    return opens;
  }
  void Quit() override {}
  std::vector<std::string> opened;
  bool opens = true;  // whether the device manages to open what it is handed
};

TEST_F(EngineTest, OpenUrlOnlyOpensPlainHttpsAddresses) {
  const struct {
    const char* url;
    bool opens;
  } cases[] = {
      {"https://example.com/x", true},
      {"https://example.com/path?q=1&r=2#top", true},
      {"http://example.com/x", false},
      {"https://a b", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"", false},
      {"https://example.com/\"; rm -rf ~", false},
      {"https://example.com/\nsecond", false},
      {" https://example.com", false},
  };
  RecordingSystemBackend backend;
  engine.system().SetBackend(&backend);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    backend.opened.clear();
    EXPECT_EQ(engine.system().OpenUrl(c.url), c.opens);
    if (c.opens) {
      EXPECT_THAT(backend.opened, ElementsAre(c.url));
      EXPECT_THAT(engine.log().Take(), IsEmpty());
    } else {
      EXPECT_THAT(backend.opened, IsEmpty());
      EXPECT_THAT(engine.log().Take(), SizeIs(1));
    }
  }
  // A plain address the device cannot open (no browser, a blocked tab) is said to have failed.
  backend.opens = false;
  EXPECT_FALSE(engine.system().OpenUrl("https://example.com/x"));
  EXPECT_THAT(backend.opened, ElementsAre("https://example.com/x"));
  engine.system().SetBackend(nullptr);
}

// A log line echoed to the terminal shows control bytes escaped and keeps them in what it holds.
TEST(LogTest, EchoedLinesShowControlBytesEscaped) {
  platform::Log log;
  log.SetEcho(true);
  const std::string line = "Saved match: key \033]0;T\007\033[2J\x7f end\tof\nline";
  ::testing::internal::CaptureStderr();
  log.Write(line);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Saved match: key \\x1b]0;T\\x07\\x1b[2J\\x7f end\\x09of\\x0aline\n");
  EXPECT_THAT(log.lines(), ElementsAre(line));
  EXPECT_EQ(platform::Printable("caf\xC3\xA9 ok"), "caf\xC3\xA9 ok");
}

}  // namespace
}  // namespace platform_test

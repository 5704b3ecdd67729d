// The engine's network link: events handed over in order on the engine's frame, nothing of a
// link the engine ended, a server gone when there is no back end, deliveries from another
// thread waking a resting loop, and the reading of server addresses and room codes.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/TestNetBackend.h"

namespace {

using platform::NetEvent;
using platform::TestNetBackend;
using Kind = platform::NetEvent::Kind;

// "Opened", "Message:TEXT" or "Closed" for each event, to compare whole sequences at once.
std::vector<std::string> Names(const std::vector<NetEvent>& events) {
  std::vector<std::string> names;
  // A kind that is neither Opened nor Message falls through to "Closed", so a new kind would be
  // printed as a close here until it gets its own branch.
  for (const NetEvent& e : events)
    names.push_back(e.kind == Kind::Opened    ? "Opened"
                    : e.kind == Kind::Message ? "Message:" + e.text
                                              : "Closed");
  return names;
}

class NetLinkTest : public platform_test::EngineTest {
 protected:
  platform::Net& net() { return engine.net(); }
  // Installs a test back end and returns it.
  TestNetBackend& Install(TestNetBackend::OnOpen onOpen = TestNetBackend::OnOpen::Accept) {
    auto backend = std::make_unique<TestNetBackend>(net(), onOpen);
    // The reference is taken before the pointer is moved away. The object itself stays where it is
    // on the heap, so the reference holds until another SetBackend replaces the back end.
    TestNetBackend& kept = *backend;
    net().SetBackend(std::move(backend));
    return kept;
  }
  std::vector<std::string> FrameAndTake() {
    // Take returns just what a frame has handed over, so the frame has to run first. Taking also
    // empties the list, which is why each call shows the events since the last one.
    Frame();
    return Names(net().Take());
  }
};

TEST_F(NetLinkTest, WithoutABackEndTheServerIsGoneAtOnce) {
  net().Open(net().server());
  EXPECT_TRUE(net().Take().empty()) << "handed over on the engine's frame, not inside Open";
  EXPECT_EQ(FrameAndTake(), (std::vector<std::string>{"Closed"}));
  EXPECT_FALSE(net().open());
  net().Send("{}");  // nowhere to go, and no harm done
  EXPECT_TRUE(FrameAndTake().empty());
}

TEST_F(NetLinkTest, ALinkOpensCarriesMessagesBothWaysInOrderAndCloses) {
  TestNetBackend& server = Install();
  // Sent before any link exists, this text is dropped rather than held for later: the first
  // TakeSent below lists "one" and "two" alone.
  net().Send("too early");
  net().Open("ws://127.0.0.1:8091/ws");
  // Open reaches the back end inside the call, while the answer waits for a frame.
  EXPECT_EQ(server.opened(), (std::vector<std::string>{"ws://127.0.0.1:8091/ws"}));
  EXPECT_FALSE(net().open()) << "open only once Opened has been handed over";
  EXPECT_EQ(FrameAndTake(), (std::vector<std::string>{"Opened"}));
  EXPECT_TRUE(net().open());

  net().Send("one");
  net().Send("two");
  EXPECT_EQ(server.TakeSent(), (std::vector<std::string>{"one", "two"}));
  // Two messages and the drop all queue up before a single frame, so the check below also shows
  // that Closed comes after the messages that preceded it.
  server.Receive("a");
  server.Receive("b");
  server.Drop();
  EXPECT_TRUE(net().open()) << "the drop is not seen before the frame hands it over";
  EXPECT_EQ(FrameAndTake(), (std::vector<std::string>{"Message:a", "Message:b", "Closed"}));
  EXPECT_FALSE(net().open());
  net().Send("after the drop");
  EXPECT_TRUE(server.TakeSent().empty());
}

TEST_F(NetLinkTest, ARefusedLinkClosesAndAWaitingOneOpensWhenTheServerAnswers) {
  TestNetBackend& server = Install(TestNetBackend::OnOpen::Refuse);
  net().Open("ws://127.0.0.1:1/ws");
  EXPECT_EQ(FrameAndTake(), (std::vector<std::string>{"Closed"}));

  // The same back end stays installed and only its answer to later opens changes. A link that was
  // refused does not stop the next Open.
  server.SetOnOpen(TestNetBackend::OnOpen::Wait);
  net().Open("ws://127.0.0.1:2/ws");
  EXPECT_TRUE(FrameAndTake().empty());
  // The back end counts as connected while it waits for the answer, although the engine has had no
  // Opened yet.
  EXPECT_TRUE(server.connected());
  server.Accept();
  EXPECT_EQ(FrameAndTake(), (std::vector<std::string>{"Opened"}));
  net().Close();
  // Two links were opened but one Close arrived: the refused link had already ended by itself, so
  // opening the second did not close it again.
  EXPECT_EQ(server.closes(), 1) << "only the link that was still open was closed";
}

TEST_F(NetLinkTest, NothingOfALinkTheEngineEndedArrives) {
  // Whatever the old link delivered, handed over or still on its way, is dropped when the
  // engine closes it or opens another; the new link's events come through.
  struct Case {
    const char* name;
    bool handedOver;  // a frame ran between the old link's events and the end
    bool reopen;      // ended by opening another link rather than by Close
  };
  for (const Case c :
       {Case{"queued, closed", false, false}, Case{"queued, reopened", false, true},
        Case{"taken over, closed", true, false}, Case{"taken over, reopened", true, true}}) {
    SCOPED_TRACE(c.name);
    // A fresh back end for each case also ends the link the case before left open. The exact match
    // on "Opened" below would fail if one of its events came through.
    TestNetBackend& server = Install();
    net().Open("ws://127.0.0.1:8091/ws");
    ASSERT_EQ(FrameAndTake(), (std::vector<std::string>{"Opened"}));
    server.Receive("old");
    server.Drop();
    // The frame moves "old" and the close into the list Take reads, but nobody takes them. Without
    // the frame they are still waiting to be handed over, so the two settings test two different
    // places the events must be cleared from.
    if (c.handedOver) Frame();
    if (c.reopen) {
      net().Open("ws://127.0.0.1:8091/ws");
      server.Receive("new");
      EXPECT_EQ(FrameAndTake(), (std::vector<std::string>{"Opened", "Message:new"}));
      EXPECT_TRUE(net().open());
    } else {
      net().Close();
      EXPECT_TRUE(FrameAndTake().empty());
      EXPECT_FALSE(net().open());
    }
  }
}

TEST_F(NetLinkTest, DeliveriesFromAnotherThreadWakeTheLoopAndKeepTheirOrder) {
  // With Wait, Opened is held back until the worker calls Accept, so the whole sequence of events
  // comes from the other thread.
  TestNetBackend& server = Install(TestNetBackend::OnOpen::Wait);
  std::atomic<int> wakes{0};
  engine.mainThread().SetWake([&wakes] { ++wakes; });
  net().Open("ws://127.0.0.1:8091/ws");
  constexpr int kMessages = 200;
  std::thread network([&server] {
    server.Accept();
    for (int i = 0; i < kMessages; ++i) server.Receive(std::to_string(i));
  });
  network.join();
  // The callback refers to a local counter while the engine belongs to the fixture and outlives
  // this body, so it is removed before the counter goes.
  engine.mainThread().SetWake(nullptr);
  // One wake for each delivery, not one for the batch: 200 messages and the Accept make 201.
  EXPECT_EQ(wakes.load(), kMessages + 1);
  EXPECT_TRUE(engine.WantsFrames());
  std::vector<std::string> expected{"Opened"};
  for (int i = 0; i < kMessages; ++i) expected.push_back("Message:" + std::to_string(i));
  EXPECT_EQ(FrameAndTake(), expected);
}

TEST_F(NetLinkTest, ABackEndReplacedEndsTheLinkOfTheOldOne) {
  // The old back end goes with its replacement, so what it was told is kept outside it.
  struct Counted : TestNetBackend {
    Counted(platform::Net& net, int& closes) : TestNetBackend(net), closes(closes) {}
    void Close() override {
      // The state is read before the base class closes, so that a Close on a link already over is
      // not counted.
      if (connected()) ++closes;
      TestNetBackend::Close();
    }
    int& closes;
  };
  int closes = 0;
  auto first = std::make_unique<Counted>(net(), closes);
  Counted& old = *first;
  net().SetBackend(std::move(first));
  net().Open("ws://127.0.0.1:8091/ws");
  old.Receive("from the first");
  // Replacing the back end destroys the object behind "old", which must not be used from here on.
  // Its Opened and its message were still waiting for a frame, and neither arrives.
  Install();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(FrameAndTake().empty());
}

TEST_F(NetLinkTest, VisibilityIsNotedOnceUntilTaken) {
  EXPECT_FALSE(net().TakeVisible());
  net().NoteVisible();
  // A second note before the take adds nothing: this is a flag, not a count, so one take clears
  // both.
  net().NoteVisible();
  EXPECT_TRUE(net().TakeVisible());
  EXPECT_FALSE(net().TakeVisible());
}

TEST_F(NetLinkTest, TheServerAndThePageAddressAreKept) {
  EXPECT_EQ(net().server(), "ws://127.0.0.1:8091/ws");
  EXPECT_EQ(net().pageAddress(), "");
  net().SetServer("wss://example.org/ws");
  net().SetPageAddress("https://example.org/");
  EXPECT_EQ(net().server(), "wss://example.org/ws");
  EXPECT_EQ(net().pageAddress(), "https://example.org/");
}

TEST(NetAddressTest, ReadsPlainWebSocketAddresses) {
  const struct {
    const char* url;
    bool secure;
    const char* host;
    const char* port;
    const char* target;
  } cases[] = {
      {"ws://127.0.0.1:8091/ws", false, "127.0.0.1", "8091", "/ws"},
      {"wss://games.example.org/ws", true, "games.example.org", "443", "/ws"},
      {"ws://localhost", false, "localhost", "80", "/"},
      {"ws://host:1?x=1", false, "host", "1", "/?x=1"},
      {"ws://[::1]:8091/ws", false, "::1", "8091", "/ws"},
      {"ws://[::1]/ws", false, "::1", "80", "/ws"},
  };
  // A missing port becomes 80 for ws and 443 for wss, and a missing path becomes "/", also in
  // front of a bare query: "?x=1" gives "/?x=1". The brackets around an IPv6 host are not part of
  // the host.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    const std::optional<platform::NetAddress> address = platform::ParseNetAddress(c.url);
    ASSERT_TRUE(address.has_value());
    EXPECT_EQ(address->secure, c.secure);
    EXPECT_EQ(address->host, c.host);
    EXPECT_EQ(address->port, c.port);
    EXPECT_EQ(address->target, c.target);
  }
}

TEST(NetAddressTest, RefusesAnythingElse) {
  // Ports run from 1 to 65535, so 0 and 65536 both fail. The scheme must be in lower case, and
  // brackets must be closed and hold an IPv6 address, not a name.
  for (const char* url :
       {"http://127.0.0.1:8091/ws", "WS://127.0.0.1/ws", "ws://", "ws:///ws", "ws://host:/ws",
        "ws://host:0/ws", "ws://host:65536/ws", "ws://host:80x/ws", "ws://user@host/ws",
        "ws://host/ws#part", "ws://host/w s", "ws://host/ws\n", "ws://ho_st/ws", "ws://[::1/ws",
        "ws://[::1]x/ws", "ws://[host]/ws", "ws://h\xc3\xa9st/ws", ""}) {
    EXPECT_FALSE(platform::ParseNetAddress(url).has_value()) << url;
  }
}

TEST(NetAddressTest, APagePlaysOnItsOwnOrigin) {
  const struct {
    const char* page;
    const char* server;
  } cases[] = {
      {"http://127.0.0.1:8091/", "ws://127.0.0.1:8091/ws"},
      {"https://games.example.org/race/index.html", "wss://games.example.org/ws"},
      {"http://[::1]:8080?room=ABC234", "ws://[::1]:8080/ws"},
      {"https://example.org", "wss://example.org/ws"},
      {"file:///home/me/build-web/index.html", ""},
      {"http:///", ""},
      {"", ""},
  };
  // http turns into ws and https into wss, host and port stay, and the page's path and query give
  // way to "/ws". Here the IPv6 brackets are kept, since the result is an address again. A page
  // without a web host gives an empty string.
  for (const auto& c : cases) EXPECT_EQ(platform::ServerOfPage(c.page), c.server) << c.page;
}

TEST_F(NetLinkTest, AWatchSeesWhatIsHandedOverButNothingOfAClosedLink) {
  TestNetBackend& server = Install();
  std::vector<NetEvent> seen;
  net().SetWatch([&seen](const NetEvent& e) { seen.push_back(e); });
  net().Open("ws://127.0.0.1:8091/ws");
  server.Receive("kept");
  // The watch is called at the hand-over, not at the take. That is why "kept" is in its list even
  // though the Close below drops it before Take, while "dropped" never gets as far as a frame.
  Frame();
  server.Receive("dropped");
  net().Close();
  Frame();
  EXPECT_EQ(Names(seen), (std::vector<std::string>{"Opened", "Message:kept"}));
  EXPECT_EQ(Names(net().Take()), std::vector<std::string>{})
      << "the close dropped what was not taken";
  // The watch refers to the local list, so it is removed before that list goes out of scope.
  net().SetWatch(nullptr);
}

TEST_F(NetLinkTest, OnlyARoomCodeIsKeptAsTheInvitedRoom) {
  const struct {
    const char* code;
    bool kept;
  } cases[] = {
      {"ABC234", true},   {"ZZZZZZ", true},   {"abc234", false}, {"ABC23", false},
      {"ABC2345", false}, {"ABC10O", false},  {"ABCIL2", false}, {"", false},
      {"ABC 23", false},  {"ABC23\n", false},
  };
  // "ABC 23" and "ABC23\n" are both six characters long, so they fail on a character and not on
  // the length.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(platform::IsRoomCode(c.code), c.kept);
    net().ClearInvitedRoom();
    // A valid code is stored first, so a refused one can be seen to leave it in place rather than
    // clear it.
    net().SetInvitedRoom("HJK789");
    net().SetInvitedRoom(c.code);
    EXPECT_EQ(net().invitedRoom(), c.kept ? c.code : "HJK789") << "a bad code changes nothing";
  }
}

}  // namespace

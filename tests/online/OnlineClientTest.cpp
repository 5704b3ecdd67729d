// The online client against a server the test plays through the test link: the first message
// once the link opens, the seat kept in the preferences, a match copy opened at the match
// start and played to the server's end with our taps sent as intents, one opened from the
// server's snapshot and followed to its end, a dropped link coming back with the seat's token
// and version, a room that cannot be joined, and messages it cannot read.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/Content.h"
#include "match/GameVariables.h"
#include "match/MatchSnapshot.h"
#include "online/OnlineClient.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/TestNetBackend.h"
#include "server/Protocol.h"
#include "server/RoomMatch.h"
#include "turn/GameController.h"

namespace {

using nlohmann::json;
using online::Link;
using online::OnlineClient;

// Plays the server's side of the connection by hand while the real client runs in an engine.
// Client calls and taps put messages on the test link, where Sent takes them; Receive puts answers
// on it and runs the frames the client needs to read them. Where a match is needed, a RoomMatch
// supplies the steps, the awaited action and the position hash, and the server's own message
// writers turn them into events and snapshots. What was sent stays on the link until it is taken,
// so a test must clear earlier messages before it counts new ones.
constexpr const char* kToken = "0123456789abcdef0123456789abcdef";

class OnlineClientTest : public ::testing::Test {
 protected:
  OnlineClientTest() {
    // OnlineClient::Get() and the GameVariables statics take no engine, so this one has to be made
    // current before anything uses them.
    scope_ = std::make_unique<platform::EngineScope>(engine);
    engine.log().SetCapture(true);
    engine.adverts().SetEnabled(false);
    content::RegisterContent(engine);
    auto backend = std::make_unique<platform::TestNetBackend>(engine.net());
    // The plain pointer is taken before the move, which leaves `backend` empty. The engine's net
    // owns the object from then on, and `link` may be used only as long as it is set there.
    link = backend.get();
    engine.net().SetBackend(std::move(backend));
    engine.scenes().LoadScene("HomeScreen");
    Frames(2);
  }
  // The body runs before any member is destroyed, so the engine is still current while the backend
  // and the scenes are taken down. `link` must not be used after the first line.
  ~OnlineClientTest() override {
    engine.net().SetBackend(nullptr);
    engine.scenes().DestroyAll();
  }

  OnlineClient& client() { return OnlineClient::Get(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(platform::kFrameSeconds);
  }
  // Takes the messages off the link, so each one is seen by a single call; a bare Sent() throws
  // away what has piled up. Text that is not JSON makes the parse throw.
  std::vector<json> Sent() {
    std::vector<json> out;
    for (const std::string& text : link->TakeSent()) out.push_back(json::parse(text));
    return out;
  }
  // Describes a Quick2 room with one seat per colour, seen from seat 0, which is also the host,
  // before any match: match, version and lastSeq are 0. Tests overwrite the fields in which their
  // case differs.
  json Welcome(const std::string& phase, const std::vector<std::string>& colours) {
    json seats = json::array();
    for (const std::string& c : colours)
      seats.push_back({{"kind", "person"},
                       {"colour", c},
                       {"taken", true},
                       {"connected", true},
                       {"ready", false},
                       {"away", false},
                       {"computer", false},
                       {"rematch", false}});
    return {{"type", "welcome"}, {"room", "ABC234"}, {"seat", 0},      {"token", kToken},
            {"game", "Quick2"},  {"host", 0},        {"phase", phase}, {"match", 0},
            {"turnSeconds", 30}, {"seats", seats},   {"version", 0},   {"lastSeq", 0},
            {"commitment", ""}};
  }
  // What arrives is handed over at the end of a frame and read in the next.
  void Receive(const json& m) {
    link->Receive(m.dump());
    Frames(2);
  }
  // The server's event for `steps`, as the server writes it, with the start of the match on
  // the first.
  json Event(server::RoomMatch& match, uint64_t version,
             const std::vector<server::MatchStep>& steps, const server::Intent* intent) {
    // Without an intent the cause is the start of the match, which is what the first event needs.
    server::LogEntry cause{intent ? server::LogEntry::Kind::Intent : server::LogEntry::Kind::Start,
                           intent ? *intent : server::Intent{}};
    server::EventView view;
    view.room = "ABC234";
    view.version = version;
    view.match = 1;
    view.cause = &cause;
    view.steps = &steps;
    // The awaited action, the hash and the result are read from the match as it stands now, so the
    // steps must have been applied before this is called.
    view.next.awaited = match.awaited();
    view.hash = match.PositionHash();
    if (version == 1) view.colours = &match.colours();
    // Kept outside the condition below because the view holds only its address, which must stay
    // good until EventMessage has run.
    const server::MatchResult result = match.result();
    if (match.ended()) view.result = &result;
    return json::parse(server::EventMessage(view));
  }
  // False for a missing object, one without a tap area or one whose area is disabled, so a caller
  // can keep trying until the tap is taken.
  bool Tap(platform::GameObject* target) {
    auto* tap = target ? target->GetComponent<platform::TapArea>() : nullptr;
    return tap && tap->enabled() && tap->Activate(engine.handlers());
  }

  platform::Engine engine;
  platform::TestNetBackend* link = nullptr;

 private:
  std::unique_ptr<platform::EngineScope> scope_;
};

TEST_F(OnlineClientTest, CreateSaysItOnceTheLinkOpensAndKeepsTheSeat) {
  client().Create("Quick2", {"person", "person"}, AiLevel::Hard);
  EXPECT_EQ(client().state().link, Link::Connecting);
  Frames(2);
  const std::vector<json> sent = Sent();
  // The call was made while the link was still connecting, so the request had to wait, and it must
  // go out once, not once per frame.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["type"], "create");
  EXPECT_EQ(sent[0]["game"], "Quick2");
  EXPECT_EQ(sent[0]["level"], "Hard");
  EXPECT_EQ(client().state().link, Link::Connected);

  Receive(Welcome("lobby", {"Blue", "Green"}));
  EXPECT_EQ(client().state().room.code, "ABC234");
  EXPECT_EQ(client().state().room.phase, "lobby");
  EXPECT_TRUE(client().state().room.IsHost());
  EXPECT_EQ(client().RoomLink(), "http://127.0.0.1:8091/?room=ABC234");
  // A known page address replaces the local one used above. Its path is kept, the room in the
  // query is exchanged, ZZZ222 for ABC234, and the part after # is dropped.
  engine.net().SetPageAddress("https://example.test/play/?room=ZZZ222#top");
  EXPECT_EQ(client().RoomLink(), "https://example.test/play/?room=ABC234");
  EXPECT_EQ(engine.prefs().Get(OnlineClient::kSeatPreference), std::string("ABC234 ") + kToken);
  // The token is the seat's secret: never in the log.
  for (const std::string& line : engine.log().lines())
    EXPECT_EQ(line.find(kToken), std::string::npos) << line;

  client().SetReady(true);
  client().Start();
  // No frame runs between the two calls and this line: on an open link both messages go out at
  // once, in the order of the calls.
  const std::vector<json> lobby = Sent();
  ASSERT_EQ(lobby.size(), 2u);
  EXPECT_EQ(lobby[0], json({{"type", "ready"}, {"ready", true}}));
  EXPECT_EQ(lobby[1], json({{"type", "start"}}));
}

TEST_F(OnlineClientTest, MatchCopyFollowsTheServerToItsEndWithOurTapsSentAsIntents) {
  server::RoomSettings settings;
  ASSERT_EQ(server::RoomSettings::Check("Quick2", {"person", "person"}, settings), "");
  // The test's match stands in the server's place; the client sees it only through the messages
  // built from it.
  server::RoomMatch match(settings, 7);
  client().Create("Quick2", {"person", "person"}, AiLevel::Normal);
  Frames(2);
  // Clears the create message, or the first tap below would find two messages where one is
  // expected.
  Sent();
  Receive(Welcome("lobby", match.colours()));
  uint64_t version = 1;
  // Version 1 carries the colours, and with them the client leaves the home screen and opens the
  // match.
  Receive(Event(match, version, match.TakeOpeningSteps(), nullptr));
  EXPECT_EQ(engine.scenes().activeScene(), "GamePlay");
  EXPECT_EQ(client().state().room.phase, "playing");
  Frames(1);
  // The pause pop-up says what leaving an online match does.
  EXPECT_EQ(engine.scenes().Find("LeaveNote")->GetComponent<platform::Text>()->text(),
            "Leave gives your seat to the computer.");

  // `seq` rises with every action of either seat, `ours` only with the client's own. If seats 0,
  // 0, 1, 0 act, `seq` runs 1, 2, 3, 4 while the client numbers its intents 1, 2, 3, and seat 1
  // sends 3. Gaps do no harm, as a seat's numbers still rise.
  uint64_t seq = 0, ours = 0;  // sequence numbers rise per seat
  for (int guard = 0; !match.ended() && guard < 20000; ++guard) {
    const server::Awaited a = *match.awaited();
    server::Intent intent{a.seat, ++seq, a.action,
                          a.action == server::Action::Move ? a.pieces[0] : -1};
    if (a.seat == 0) {
      // Our seat: the copy's own dice or piece, once it has played everything in.
      platform::GameObject* target =
          a.action == server::Action::Roll
              ? engine.scenes().Find("Dice")
              : (*GameVariables::PlayersOfColour(a.colour))[static_cast<size_t>(a.pieces[0])]
                    ->GetPlayerGameObject();
      // The dice or piece takes no tap until the copy has played the events before it. The loop
      // allows 2000 frames of 0.05, 100 seconds of game time, and runs no further frame once a tap
      // is taken.
      int frames = 0;
      while (!Tap(target) && frames++ < 2000) engine.Frame(0.05);
      Frames(2);
      const std::vector<json> sent = Sent();
      ASSERT_EQ(sent.size(), 1u) << "no intent for " << a.colour;
      EXPECT_EQ(sent[0]["seq"], ++ours);
      // The match must get the number the client really sent, not the one counted over both seats.
      intent.seq = ours;
      EXPECT_EQ(sent[0]["action"], server::ActionName(a.action));
    }
    ASSERT_EQ(match.Refusal(intent), "");
    std::vector<server::MatchStep> steps;
    match.Apply(intent, steps);
    // Sent for our own actions as well: the tap produced only an intent, and the copy moves on
    // with the event.
    Receive(Event(match, ++version, steps, &intent));
  }
  // The copy plays events in game time, so some can still be queued when the server's match is
  // over. 4000 frames of 0.05 give it 200 seconds.
  for (int frames = 0; client().feed().pending() > 0 && frames < 4000; ++frames) engine.Frame(0.05);
  EXPECT_EQ(client().feed().fault(), "");
  // Makes sure that our seat really played, as the checks on the final position alone would not
  // show it.
  EXPECT_GT(ours, 10u);
  EXPECT_EQ(client().feed().version(), version);
  EXPECT_EQ(MatchSnapshot::Take().PositionHash(), match.PositionHash());
  EXPECT_EQ(client().state().room.phase, "ended");
  const std::string told = "online: match 1 ended at version " + std::to_string(version) +
                           " on the server's position " + match.PositionHash();
  const auto& lines = engine.log().lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), told), lines.end()) << told;
}

TEST_F(OnlineClientTest, SnapshotOpensTheMatchWhereTheServerIsWhetherItAwaitsARollOrAMove) {
  server::RoomSettings settings;
  ASSERT_EQ(server::RoomSettings::Check("Quick2", {"person", "person"}, settings), "");
  // Both passes share one engine and client, so in the second Create is called without the first
  // room having been left.
  for (const server::Action awaited : {server::Action::Roll, server::Action::Move}) {
    SCOPED_TRACE(server::ActionName(awaited));
    server::RoomMatch match(settings, 7);
    match.TakeOpeningSteps();
    uint64_t version = 1;
    // The last sequence number used by each seat, indexed by seat.
    std::vector<uint64_t> seqs(2, 0);
    // The server plays each seat by the simplest rule; the event of each action.
    auto act = [&] {
      const server::Awaited a = *match.awaited();
      const server::Intent intent{a.seat, ++seqs[static_cast<size_t>(a.seat)], a.action,
                                  a.action == server::Action::Move ? a.pieces[0] : -1};
      std::vector<server::MatchStep> steps;
      match.Apply(intent, steps);
      return Event(match, ++version, steps, &intent);
    };
    // Plays at least 60 actions, then goes on until the wanted kind is awaited. The events are
    // dropped, so the client can know this position only from the snapshot.
    for (int i = 0; i < 60 || match.awaited()->action != awaited; ++i) act();
    ASSERT_FALSE(match.ended());

    // Our seat is the second; the client comes back to it far behind.
    client().Create("Quick2", {"person", "person"}, AiLevel::Normal);
    Frames(2);
    json welcome = Welcome("playing", match.colours());
    // Welcome describes seat 0 with no match running, so the seat, the match and the version are
    // set to the case at hand. The welcome brings no position; that comes with the snapshot.
    welcome["seat"] = 1;
    welcome["match"] = 1;
    welcome["version"] = version;
    Receive(welcome);
    server::SnapshotView snapshot;
    snapshot.room = "ABC234";
    snapshot.version = version;
    snapshot.match = 1;
    snapshot.position = match.SavedForm();
    snapshot.next.awaited = match.awaited();
    snapshot.hash = match.PositionHash();
    // The server keeps its random source to itself.
    ASSERT_EQ(json::parse(snapshot.position).count("random"), 0u);
    Receive(json::parse(server::SnapshotMessage(snapshot)));
    const std::string took =
        "online: took the server's snapshot at version " + std::to_string(version);
    const auto& lines = engine.log().lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), took), lines.end()) << took;
    EXPECT_EQ(engine.scenes().activeScene(), "GamePlay");

    // It follows on from there to the server's end.
    while (!match.ended()) Receive(act());
    // Waits for the feed to report the match finished, not just for an empty queue, which could
    // also be a pause between events.
    for (int frames = 0; !client().feed().finished() && frames < 4000; ++frames) engine.Frame(0.05);
    EXPECT_EQ(client().feed().fault(), "");
    EXPECT_TRUE(client().feed().finished()) << client().feed().version() << " of " << version;
    EXPECT_EQ(MatchSnapshot::Take().PositionHash(), match.PositionHash());
  }
}

TEST_F(OnlineClientTest, DroppedLinkComesBackWithTheSeatsTokenAndVersion) {
  client().Create("Quick2", {"person", "person"}, AiLevel::Normal);
  Frames(2);
  Sent();
  Receive(Welcome("lobby", {"Blue", "Green"}));
  link->Drop();
  Frames(2);
  EXPECT_EQ(client().state().link, Link::Reconnecting);
  // Counted after the drop has been noticed, so the comparison below covers only what NoteVisible
  // sets off.
  const size_t opens = link->opened().size();
  // The page coming back into view tries at once.
  engine.net().NoteVisible();
  Frames(2);
  EXPECT_EQ(link->opened().size(), opens + 1);
  const std::vector<json> sent = Sent();
  // The resume names version 0 because the welcome gave 0 and no event has come since.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0],
            json({{"type", "resume"}, {"room", "ABC234"}, {"token", kToken}, {"version", 0}}));

  // With the server gone, the waits grow and the screens say so.
  link->SetOnOpen(platform::TestNetBackend::OnOpen::Refuse);
  // Refusing is switched on before the drop, so no attempt to come back can succeed.
  link->Drop();
  // 2400 frames, enough for the refused attempts to turn Reconnecting into Gone.
  for (int i = 0; i < 60 * 40; ++i) engine.Frame(platform::kFrameSeconds);
  EXPECT_EQ(client().state().link, Link::Gone);
  EXPECT_EQ(client().LinkLine(), "The server is gone");
}

TEST_F(OnlineClientTest, IntentLostWithTheLinkGoesAgainOnlyIfTheServerNeverHadIt) {
  // The client's roll has number 1. A lastSeq of 0 means that it never arrived and must go again;
  // 1 means that it was received, and a repeat would ask for it twice.
  for (const uint64_t lastSeq : {uint64_t{0}, uint64_t{1}}) {
    SCOPED_TRACE(lastSeq);
    client().Create("Quick2", {"person", "person"}, AiLevel::Normal);
    Frames(2);
    Receive(Welcome("playing", {"Blue", "Green"}));
    Sent();
    // The roll goes out as the link drops: whether the server had it, only it can say.
    client().Roll();
    link->Drop();
    // Throws away the roll that went out before the drop, so a later intent can only be a repeat.
    Sent();
    engine.net().NoteVisible();
    Frames(4);
    json welcome = Welcome("playing", {"Blue", "Green"});
    welcome["lastSeq"] = lastSeq;
    // This welcome answers a resume and brings no token, so the client has to manage with the one
    // it holds.
    welcome.erase("token");
    Receive(welcome);
    std::vector<json> sent = Sent();
    ASSERT_GE(sent.size(), 1u);
    EXPECT_EQ(sent.front()["type"], "resume");
    // The repeat must keep number 1. Under a new number it would pass for a second roll.
    const bool again = sent.size() == 2 && sent[1]["type"] == "intent" && sent[1]["seq"] == 1;
    EXPECT_EQ(again, lastSeq == 0);
    client().LeaveRoom();
  }
}

TEST_F(OnlineClientTest, RoomThatCannotBeJoinedLeavesNoRoomAndSaysWhy) {
  client().Join("ABC234");
  Frames(2);
  EXPECT_EQ(Sent()[0], json({{"type", "join"}, {"room", "ABC234"}}));
  Receive({{"type", "error"}, {"reason", "the room is full"}});
  EXPECT_EQ(client().state().error, "the room is full");
  EXPECT_EQ(client().state().room.code, "");
  // Offline, not Reconnecting: unlike a dropped link, a refusal is final and no further attempt
  // follows.
  EXPECT_EQ(client().state().link, Link::Offline);
}

TEST_F(OnlineClientTest, MessagesItCannotReadAreLoggedAndPassedOver) {
  client().Create("Quick2", {"person", "person"}, AiLevel::Normal);
  Frames(2);
  Receive(Welcome("lobby", {"Blue", "Green"}));
  // Text that is no JSON, JSON that is no object, known types with a field of the wrong kind, and
  // an unknown type.
  for (const char* text : {"not json", "[1,2]", R"({"type":"event","version":"x"})",
                           R"({"type":"seats","seats":7})", R"({"type":"whatever"})"}) {
    link->Receive(text);
    Frames(2);
  }
  // None of them may cost the client its room.
  EXPECT_EQ(client().state().room.code, "ABC234");
  int logged = 0;
  for (const std::string& line : engine.log().lines())
    logged += line.rfind("online: a", 0) == 0 ? 1 : 0;
  // At least three of the five must leave a log line with this beginning.
  EXPECT_GE(logged, 3);
}

}  // namespace

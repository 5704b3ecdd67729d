// The screens of online play driven as a person drives them, with the online client's state
// set up as a server would have left it: the home screen's way in, the online screen's choices
// and code by keys and typing, the lobby for the host and for a guest, the layer over a match
// (faces, bubbles, the timer ring, the lines, "Play myself") and the victory panel's rematch;
// what the layout lists, and every control a finger's size on four phones, upright and
// sideways.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "online/OnlineClient.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "screens/LobbyPanel.h"
#include "screens/OnlineMatch.h"
#include "screens/OnlineScreen.h"
#include "session/GameSetup.h"
#include "session/LayoutDump.h"
#include "support/BlankScreen.h"
#include "support/LayoutChecks.h"
#include "support/MatchFixture.h"

namespace {

using platform::InputEvent;
using platform::Key;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using ::testing::Not;

online::OnlineState& ClientState() { return online::OnlineClient::Get().StateForTest(); }

online::SeatView Seat(const char* colour, bool taken, bool ready = false,
                      const char* kind = "person") {
  online::SeatView seat;
  seat.kind = kind;
  seat.colour = colour;
  seat.taken = taken;
  seat.connected = taken;
  seat.ready = ready;
  return seat;
}

// A room of the client: our seat, the host's, the phase and the seats.
void SetRoom(const std::string& phase, int seat, int host, std::vector<online::SeatView> seats) {
  online::OnlineState& state = ClientState();
  state.link = online::Link::Connected;
  state.room.code = "K7M2QX";
  state.room.game = "Quick3";
  state.room.phase = phase;
  state.room.seat = seat;
  state.room.host = host;
  state.room.seats = std::move(seats);
  ++state.revision;
}

std::vector<std::string> Names(const app::Layout& layout) {
  std::vector<std::string> names;
  for (const app::LayoutItem& item : layout.items) names.push_back(item.name);
  return names;
}

// A running session on a blank screen, fed events a turn at a time.
class OnlineScreens : public ::testing::Test {
 protected:
  OnlineScreens() {
    screen.shown = false;  // the turns need a screen, not frames
    session.Attach({nullptr, nullptr, &screen, {}});
  }
  ~OnlineScreens() override { session.Detach(); }

  void Open(const char* scene) {
    session.Start([scene](platform::Engine& e) { app::OpenScene(e, scene, "", 1); }, 0);
    Turn();
  }
  void Turn(std::vector<InputEvent> events = {}) { ASSERT_TRUE(session.Turn(now += 0.02, events)); }
  void Press(Key key) { Turn({{InputEvent::Kind::Key, {}, key}}); }
  void Type(InputEvent::Edit edit, std::string text = {}) {
    Turn({{InputEvent::Kind::Text, {}, {}, edit, std::move(text)}});
  }
  void Back() {
    Turn({{InputEvent::Kind::Back}});
    Turn();
  }
  // The name of the object the keyboard's focus is on, or "" for none.
  std::string Focused() {
    const auto serial = engine.input().highlighted();
    for (platform::GameObject* o : engine.scenes().AllObjects())
      if (serial && o->serial() == *serial) return o->name();
    return {};
  }
  // Tab until the focus is on `name`; false when it never comes.
  bool TabTo(const std::string& name) {
    for (int i = 0; i < 40 && Focused() != name; ++i) Press(Key::Next);
    return Focused() == name;
  }
  bool Call(const std::string& handler, const std::string& arg = {}) {
    return engine.handlers().CallInScene(engine.scenes(), handler, arg);
  }
  bool Shown(const std::string& name) {
    platform::GameObject* o = engine.scenes().Find(name);
    return o && o->activeInHierarchy();
  }
  std::string Words(const std::string& name) {
    platform::GameObject* o = engine.scenes().Find(name);
    auto* text = o ? o->GetComponent<platform::Text>() : nullptr;
    return text ? text->text() : "(none)";
  }
  // The client's requests since the last look, as the screens logged them.
  std::vector<std::string> Requests() {
    std::vector<std::string> out;
    for (const std::string& line : engine.log().Take())
      if (line.rfind("Online: ", 0) == 0) out.push_back(line.substr(8));
    return out;
  }
  std::vector<std::string> Listed() { return Names(session.ReadLayout(engine)); }

  BlankScreen screen;
  app::Session session;
  platform::Engine& engine = session.engine();
  double now = 0;
};

TEST_F(OnlineScreens, HomeOpensTheOnlineScreenByKeysWhoseBackKeyGoesHomeAgain) {
  Open("HomeScreen");
  ASSERT_THAT(Listed(), Contains("PlayOnlineButton"));
  ASSERT_TRUE(TabTo("PlayOnlineButton"));
  Press(Key::Enter);
  EXPECT_EQ(engine.scenes().activeScene(), "Online");
  EXPECT_EQ(Words("Title"), "Play online");
  EXPECT_EQ(Words("OnlineLinkLine"), "Offline");
  Back();
  EXPECT_EQ(engine.scenes().activeScene(), "HomeScreen");
}

TEST_F(OnlineScreens, KeysChooseTheGameTheColoursAndTheLevelThenCreateARoom) {
  Open("Online");
  // What a press can reach, top to bottom: Join waits for a whole code.
  EXPECT_THAT(Listed(),
              ElementsAre("BackButton", "ClassicButton", "QuickButton", "Seats2Button",
                          "Seats3Button", "Seats4Button", "LevelEasyButton", "LevelNormalButton",
                          "LevelHardButton", "CreateButton", "CodeButton"));
  ASSERT_TRUE(TabTo("Seats3Button"));
  Press(Key::Enter);
  ASSERT_TRUE(TabTo("LevelHardButton"));
  Press(Key::Enter);
  EXPECT_EQ(engine.prefs().Get(ai_level::kPreference), "Hard");
  ASSERT_TRUE(TabTo("CreateButton"));
  Press(Key::Enter);
  EXPECT_THAT(Requests(), ElementsAre("create Quick3, 3 seats, Hard"));
  // This session has no network link: within a few frames the line says the server is gone.
  for (int frames = 0; frames < 10 && Words("OnlineLinkLine") != "The server is gone"; ++frames)
    Turn();
  EXPECT_EQ(Words("OnlineLinkLine"), "The server is gone");

  // The classic game seats all four colours; the count buttons give way to a note.
  ASSERT_TRUE(TabTo("ClassicButton"));
  Press(Key::Enter);
  EXPECT_FALSE(Shown("Seats3Button"));
  EXPECT_TRUE(Shown("ClassicSeats"));
  ASSERT_TRUE(TabTo("CreateButton"));
  Press(Key::Enter);
  EXPECT_THAT(Requests(), ElementsAre("create 2Player, 4 seats, Hard"));
}

TEST_F(OnlineScreens, EveryGameOfTheMenuIsATypeOfTheTableWithAPersonForEachColour) {
  Open("Online");
  auto* screen = engine.scenes().FindComponent<OnlineScreen>();
  struct Case {
    const char* game;
    int colours;
    const char* type;
    size_t seats;
  };
  const Case cases[] = {{"Quick", 2, "Quick2", 2},
                        {"Quick", 3, "Quick3", 3},
                        {"Quick", 4, "Quick4", 4},
                        {"Classic", 2, "2Player", 4},
                        // Counts no quick game has change nothing.
                        {"Quick", 5, "Quick2", 2},
                        {"Quick", 1, "Quick2", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game) + " " + std::to_string(c.colours));
    ASSERT_TRUE(Call("OnlineScreen.GameClicked", "Quick"));
    ASSERT_TRUE(Call("OnlineScreen.SeatsClicked", "2"));
    ASSERT_TRUE(Call("OnlineScreen.GameClicked", c.game));
    ASSERT_TRUE(Call("OnlineScreen.SeatsClicked", std::to_string(c.colours)));
    EXPECT_EQ(screen->ChosenType().game, c.type);
    EXPECT_EQ(screen->ChosenType().seatings.front().size(), c.seats);
  }
}

TEST_F(OnlineScreens, TheCodeKeepsOnlyWhatARoomCodeHoldsAndJoinWaitsForAllOfIt) {
  Open("Online");
  ASSERT_TRUE(TabTo("CodeButton"));
  Press(Key::Enter);
  ASSERT_TRUE(engine.textEntry().active());
  // The window's keys: the digits 0 and 1 and the letters I, L and O are no code's; the
  // digits come as typed text while a line is typed, never as keys of keyboard play.
  Type(InputEvent::Edit::Type, "k7m");
  Press(Key::Choice1);
  Type(InputEvent::Edit::Type, "-2ilo");
  EXPECT_EQ(Words("CodeButton"), "K7M2|");
  EXPECT_THAT(Listed(), Not(Contains("JoinButton")));
  Type(InputEvent::Edit::Type, "qx9");
  EXPECT_EQ(Words("CodeButton"), "K7M2QX|");
  Press(Key::Enter);
  EXPECT_FALSE(engine.textEntry().active());
  EXPECT_EQ(Words("CodeButton"), "K7M2QX");
  ASSERT_TRUE(TabTo("JoinButton"));
  Press(Key::Enter);
  EXPECT_THAT(Requests(), ElementsAre("join K7M2QX"));

  // The page's text box hands the whole line over.
  ASSERT_TRUE(Call("OnlineScreen.CodeClicked"));
  Type(InputEvent::Edit::Set, " ab cd ");
  Type(InputEvent::Edit::Finish);
  EXPECT_EQ(Words("CodeButton"), "ABCD");
  EXPECT_THAT(Listed(), Not(Contains("JoinButton")));
  ASSERT_TRUE(Call("OnlineScreen.JoinClicked"));
  EXPECT_THAT(Requests(), ElementsAre());
}

TEST_F(OnlineScreens, TheCodesCharactersAreUpperCasedAndCutToSix) {
  struct Case {
    const char* typed;
    const char* code;
  };
  const Case cases[] = {{"k7m2qx", "K7M2QX"},
                        {"K7M2QXZZ", "K7M2QX"},
                        {"0O1IL", ""},
                        {"a b-c_d", "ABCD"},
                        {"ä9", "9"},
                        {"", ""},
                        {"23456789ABCDE", "234567"}};
  for (const Case& c : cases) EXPECT_EQ(OnlineScreen::CleanCode(c.typed), c.code) << c.typed;
}

TEST_F(OnlineScreens, TheHostStartsOnceEverySeatedPersonIsReady) {
  Open("Online");
  SetRoom("lobby", 0, 0,
          {Seat("Blue", true), Seat("Red", true), Seat("Green", false),
           Seat("Yellow", false, false, "computer")});
  Turn();
  EXPECT_FALSE(Shown("CreatePanel"));
  EXPECT_TRUE(Shown("Lobby"));
  EXPECT_EQ(Words("LobbyCode"), "K7M2QX");
  // The window's link is the page its server serves.
  EXPECT_EQ(Words("LobbyLink"), "http://127.0.0.1:8091/?room=K7M2QX");
  EXPECT_EQ(Words("Seat1Who"), "You (host)");
  EXPECT_EQ(Words("Seat2Who"), "Friend");
  EXPECT_EQ(Words("Seat3Who"), "Free");
  EXPECT_EQ(Words("Seat4Who"), "Computer");
  EXPECT_EQ(Words("Seat2Chip"), "Red");
  // Dots for the people seated, ticks for those ready (the host counts as ready).
  EXPECT_TRUE(Shown("Seat1Online"));
  EXPECT_FALSE(Shown("Seat3Online"));
  EXPECT_TRUE(Shown("Seat1Ready"));
  EXPECT_FALSE(Shown("Seat2Ready"));
  EXPECT_EQ(Words("LobbyHint"), "Waiting for everyone to be ready");
  EXPECT_FALSE(Shown("ReadyButton"));
  EXPECT_THAT(Listed(), ElementsAre("BackButton", "LeaveButton"));
  ASSERT_TRUE(Call("LobbyPanel.StartClicked"));
  EXPECT_THAT(Requests(), ElementsAre());

  ClientState().room.seats[1].ready = true;
  ++ClientState().revision;
  Turn();
  EXPECT_TRUE(Shown("Seat2Ready"));
  EXPECT_EQ(Words("LobbyHint"), "Free seats go to the computer");
  EXPECT_THAT(Listed(), ElementsAre("BackButton", "StartButton", "LeaveButton"));
  ASSERT_TRUE(TabTo("StartButton"));
  Press(Key::Enter);
  EXPECT_THAT(Requests(), ElementsAre("start"));
  // The match itself opens when the server's start reaches the client (its own tests).
}

TEST_F(OnlineScreens, AGuestSaysReadyAndTheBackKeyLeavesTheRoomForTheMenu) {
  Open("Online");
  SetRoom("lobby", 1, 0, {Seat("Blue", true), Seat("Red", true), Seat("Green", false)});
  Turn();
  EXPECT_EQ(Words("Seat2Who"), "You");
  EXPECT_EQ(Words("LobbyHint"), "The host starts the match");
  EXPECT_THAT(Listed(), ElementsAre("BackButton", "ReadyButton", "LeaveButton"));
  EXPECT_EQ(Words("ReadyButton"), "Ready");
  ASSERT_TRUE(TabTo("ReadyButton"));
  Press(Key::Enter);
  EXPECT_THAT(Requests(), ElementsAre("ready"));
  // The server's answer, as the client takes it.
  ClientState().room.seats[1].ready = true;
  ++ClientState().revision;
  Turn();
  EXPECT_EQ(Words("ReadyButton"), "Not ready");
  Press(Key::Enter);
  EXPECT_THAT(Requests(), ElementsAre("not ready"));

  ClientState().error = "the room is full";
  ++ClientState().revision;
  Turn();
  EXPECT_EQ(Words("OnlineErrorLine"), "the room is full");
  Back();
  EXPECT_THAT(Requests(), ElementsAre("leave"));
  Turn();
  EXPECT_EQ(engine.scenes().activeScene(), "Online");
  EXPECT_TRUE(Shown("CreatePanel"));
  EXPECT_FALSE(Shown("Lobby"));
}

TEST(LobbyWords, WhoEachSeatIsAndWhatTheRoomWaitsFor) {
  online::RoomView room;
  room.seat = 1;
  room.host = 0;
  room.seats = {Seat("Blue", true), Seat("Red", true, true), Seat("Green", false),
                Seat("Yellow", false, false, "computer")};
  EXPECT_EQ(LobbyPanel::Who(room, 0), "Friend (host)");
  EXPECT_EQ(LobbyPanel::Who(room, 1), "You");
  EXPECT_EQ(LobbyPanel::Who(room, 2), "Free");
  EXPECT_EQ(LobbyPanel::Who(room, 3), "Computer");
  // The host counts as ready without saying so; nobody free or the computer holds anyone up.
  EXPECT_TRUE(LobbyPanel::AllReady(room));
  room.seats[1].ready = false;
  EXPECT_FALSE(LobbyPanel::AllReady(room));
  EXPECT_EQ(LobbyPanel::Hint(room), "The host starts the match");
}

TEST(RematchWords, SayWhoHasAskedAndHowManyMoreAreAwaited) {
  struct Case {
    std::vector<bool> asked;  // Blue (ours), Red, Green
    const char* line;
  };
  const Case cases[] = {{{false, false, false}, ""},
                        {{false, true, false}, "Red wants to play again"},
                        {{false, true, true}, "Red and Green want to play again"},
                        {{true, false, false}, "Waiting for 2 more…"},
                        {{true, true, false}, "Waiting for 1 more…"},
                        {{true, true, true}, "Starting…"}};
  for (const Case& c : cases) {
    online::RoomView room;
    room.seat = 0;
    room.seats = {Seat("Blue", true), Seat("Red", true), Seat("Green", true),
                  Seat("Yellow", false, false, "computer")};
    for (size_t i = 0; i < c.asked.size(); ++i) room.seats[i].rematch = c.asked[i];
    EXPECT_EQ(OnlineMatch::RematchLine(room), c.line);
  }
}

TEST(NoticeWords, BreakBetweenWordsToFitTheirWidth) {
  EXPECT_EQ(OnlineMatch::Wrapped("Red is away", 0.5f, 15), "Red is away");
  EXPECT_EQ(OnlineMatch::Wrapped("Yellow is away: the computer plays for them", 0.42f, 4.6f),
            "Yellow is away:\nthe computer plays\nfor them");
  EXPECT_EQ(OnlineMatch::Wrapped("", 0.5f, 5), "");
}

// The layer over a match played online.
class OnlineMatchLayer : public MatchFixture {
 protected:
  void OpenOnline(const std::string& phase = "playing") {
    SetRoom(phase, 0, 0,
            {Seat("Blue", true), Seat("Red", true), Seat("Green", true), Seat("Yellow", true)});
    Open("Quick4", false);
    Wait(0.1);
  }
  platform::GameObject& Object(const std::string& name) {
    platform::GameObject* o = engine.scenes().Find(name);
    if (!o) ADD_FAILURE() << "no object " << name;
    return *o;
  }
  bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }
  std::vector<std::string> Requests() {
    std::vector<std::string> out;
    for (const std::string& line : Log())
      if (line.rfind("Online: ", 0) == 0) out.push_back(line.substr(8));
    return out;
  }
  app::Layout Read(int width, int height) {
    app::FitScreen(engine, width, height);
    return app::ReadLayout(engine.scenes(), engine.adverts(), engine.system().orthographicSize(),
                           {width, height}, {width, height}, 0, engine.system().cameraCentre());
  }
};

TEST_F(OnlineMatchLayer, IsBuiltOnlyWhileARoomIsOpenAndShownOnlyWhileItPlaysOrHasEnded) {
  Open("Quick4", false);
  Wait(0.1);
  EXPECT_EQ(engine.scenes().Find("OnlineLayer"), nullptr);
  EXPECT_EQ(engine.scenes().Find("RematchButton"), nullptr);
  EXPECT_TRUE(Object("ReplayButton").activeSelf());

  OpenOnline("lobby");
  EXPECT_FALSE(Shown("OnlineLayer"));
  for (const char* phase : {"playing", "ended", "closed"}) {
    ClientState().room.phase = phase;
    Wait(platform::kFrameSeconds);
    EXPECT_EQ(Shown("EmojiBar"), std::string(phase) != "closed") << phase;
  }
}

TEST_F(OnlineMatchLayer, FacesAreSentAndShownInTheirSeatsBubblesForTwoSeconds) {
  OpenOnline();
  ASSERT_TRUE(engine.handlers().CallInScene(engine.scenes(), "OnlineMatch.EmojiClicked", "4"));
  ASSERT_TRUE(engine.handlers().CallInScene(engine.scenes(), "OnlineMatch.EmojiClicked", "6"));
  EXPECT_THAT(Requests(), ElementsAre("emoji 4"));

  const double at = engine.time().time();
  ClientState().emoji.push_back({1, 2, at});
  ClientState().emoji.push_back({3, 5, at});
  Wait(0.5);
  EXPECT_TRUE(Shown("RedBubble"));
  EXPECT_TRUE(Shown("YellowBubble"));
  EXPECT_FALSE(Shown("BlueBubble"));
  EXPECT_EQ(Object("RedBubbleFace").GetComponent<platform::Image>()->variant(), 2);
  // By the seat's mark, next to its banner.
  EXPECT_EQ(Object("RedBubble").position(), Object("RedSeat").position());
  // A later face takes the bubble's place.
  ClientState().emoji.push_back({1, 0, engine.time().time()});
  Wait(platform::kFrameSeconds);
  EXPECT_EQ(Object("RedBubbleFace").GetComponent<platform::Image>()->variant(), 0);
  Wait(1.6);
  EXPECT_FALSE(Shown("YellowBubble"));
  EXPECT_TRUE(Shown("RedBubble"));
  Wait(0.5);
  EXPECT_FALSE(Shown("RedBubble"));
}

TEST_F(OnlineMatchLayer, TheRingEmptiesOnTheAwaitedSeatsBannerAsItsTimeRunsOut) {
  OpenOnline();
  ClientState().room.turnSeconds = 30;
  ClientState().awaitedSeat = 2;
  ClientState().deadline = engine.time().time() + 15;
  Wait(platform::kFrameSeconds);
  ASSERT_TRUE(Shown("TimerRing"));
  auto* face = Object("TimerRing").GetComponent<platform::Image>();
  EXPECT_NEAR(face->variant(), 60, 1);
  EXPECT_EQ(Object("TimerRing").GetComponent<platform::Text>()->text(), "15");
  // On Green's banner, at its end by Green's dice.
  const platform::Vec3 ring = Object("TimerRing").position();
  const platform::Vec3 banner = Object("GreenPlayer").position();
  EXPECT_FLOAT_EQ(ring.y, banner.y);
  EXPECT_NEAR(std::fabs(ring.x - banner.x), 1.65f, 1e-3f);
  EXPECT_LT(std::fabs(ring.x - Object("Dice_Green").position().x),
            std::fabs(banner.x - Object("Dice_Green").position().x));
  Wait(11);
  EXPECT_EQ(Object("TimerRing").GetComponent<platform::Text>()->text(), "4");
  EXPECT_NEAR(face->variant(), 16, 1);
  EXPECT_EQ(face->color(), (platform::Color{1, 0.42f, 0.32f, 1}));
  Wait(5);
  EXPECT_EQ(face->variant(), 0);
  ClientState().deadline = 0;
  Wait(platform::kFrameSeconds);
  EXPECT_FALSE(Shown("TimerRing"));
}

TEST_F(OnlineMatchLayer, AwayWeGetPlayMyselfAndTheLinesSayWhatIsAmiss) {
  OpenOnline();
  EXPECT_FALSE(Shown("OnlineNotice"));
  EXPECT_FALSE(Shown("OnlineLinkLine"));
  EXPECT_FALSE(Shown("PlayMyselfButton"));
  ClientState().room.seats[0].away = true;
  ClientState().notice = "Blue is away: the computer plays for them";
  ClientState().link = online::Link::Reconnecting;
  Wait(platform::kFrameSeconds);
  EXPECT_TRUE(Shown("PlayMyselfButton"));
  EXPECT_FALSE(Shown("EmojiBar"));
  EXPECT_EQ(Object("OnlineNotice").GetComponent<platform::Text>()->text(),
            "Blue is away: the computer plays for them");
  EXPECT_EQ(Object("OnlineLinkLine").GetComponent<platform::Text>()->text(), "Reconnecting…");
  // The log says each new notice once, however many frames show it.
  Wait(1);
  EXPECT_EQ(std::count(engine.log().lines().begin(), engine.log().lines().end(),
                       "Notice: Blue is away: the computer plays for them"),
            1);
  ASSERT_TRUE(engine.handlers().CallInScene(engine.scenes(), "OnlineMatch.PlayMyselfClicked"));
  EXPECT_THAT(Requests(), ElementsAre("back to our seat"));
}

TEST_F(OnlineMatchLayer, TheVictoryPanelAsksForARematchOnceAndLeavesTheRoom) {
  OpenOnline("ended");
  Object("VictoryPanel").SetActive(true);
  Wait(platform::kFrameSeconds);
  EXPECT_FALSE(Shown("ReplayButton"));
  EXPECT_FALSE(Shown("HomeButton"));
  EXPECT_TRUE(Shown("RematchButton"));
  EXPECT_TRUE(Shown("LeaveRoomButton"));
  ClientState().room.seats[2].rematch = true;
  Wait(platform::kFrameSeconds);
  EXPECT_EQ(Object("RematchLine").GetComponent<platform::Text>()->text(),
            "Green wants to play again");
  ASSERT_TRUE(engine.handlers().CallInScene(engine.scenes(), "OnlineMatch.RematchClicked"));
  ClientState().room.seats[0].rematch = true;
  Wait(platform::kFrameSeconds);
  EXPECT_EQ(Object("RematchLine").GetComponent<platform::Text>()->text(), "Waiting for 2 more…");
  // Asked once: the button can no longer be pressed.
  EXPECT_FALSE(Object("RematchButton").GetComponent<platform::Button>()->enabled());
  ASSERT_TRUE(engine.handlers().CallInScene(engine.scenes(), "OnlineMatch.RematchClicked"));
  ASSERT_TRUE(engine.handlers().CallInScene(engine.scenes(), "OnlineMatch.LeaveClicked"));
  EXPECT_THAT(Requests(), ElementsAre("rematch", "leave"));
  EXPECT_TRUE(ClientState().room.code.empty());
  Settle();
  Wait(2);
  EXPECT_EQ(engine.scenes().activeScene(), "HomeScreen");
}

// Every control a finger can reach is 44 x 44 CSS px or more and none lies over another, on
// the phones the browser tests hold upright and sideways.
struct Phone {
  int width, height;
};
constexpr Phone kPhones[] = {{390, 844}, {844, 390}, {360, 640}, {640, 360}};

void CheckTouchSizes(const app::Layout& layout, const std::vector<std::string>& expected) {
  EXPECT_THAT(Names(layout), IsSupersetOf(expected));
  test_support::ExpectFingerSizedAndApart(layout);
}

TEST_F(OnlineMatchLayer, EveryControlIsAFingersSizeOnFourPhones) {
  OpenOnline();
  for (const Phone& phone : kPhones) {
    SCOPED_TRACE(std::to_string(phone.width) + "x" + std::to_string(phone.height));
    CheckTouchSizes(Read(phone.width, phone.height),
                    {"Emoji1Button", "Emoji6Button", "BackButton", "SettingsButton"});
  }
  ClientState().room.seats[0].away = true;
  Wait(platform::kFrameSeconds);
  for (const Phone& phone : kPhones)
    CheckTouchSizes(Read(phone.width, phone.height), {"PlayMyselfButton"});
}

TEST_F(OnlineMatchLayer, TheMenuTheLobbyAndTheHomeScreenAreAFingersSizeOnFourPhones) {
  GameSelection::InitAllVariables();
  ASSERT_TRUE(engine.scenes().LoadScene("HomeScreen"));
  Wait(0.1);
  for (const Phone& phone : kPhones)
    CheckTouchSizes(Read(phone.width, phone.height), {"PlayButton", "PlayOnlineButton"});
  ASSERT_TRUE(engine.scenes().LoadScene("Online"));
  Wait(0.1);
  for (const Phone& phone : kPhones)
    CheckTouchSizes(Read(phone.width, phone.height), {"CreateButton", "CodeButton"});
  SetRoom("lobby", 0, 0, {Seat("Blue", true), Seat("Red", true, true)});
  Wait(0.1);
  for (const Phone& phone : kPhones)
    CheckTouchSizes(Read(phone.width, phone.height), {"StartButton", "LeaveButton"});
}

}  // namespace

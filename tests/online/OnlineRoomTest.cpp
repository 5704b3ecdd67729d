// Four games, each with the window's network link, play one room of a real `ludo serve` on the
// loopback from its lobby to the end of a match and into the rematch: every copy ends on the
// position the server reached, and a game that drops out comes back to its seat by itself.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "match/GameVariables.h"
#include "match/MatchSnapshot.h"
#include "online/OnlineClient.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "server/BeastNetBackend.h"
#include "session/AutoPlayer.h"
#include "support/LudoProcess.h"
#include "support/ServerProcess.h"
#include "turn/GameController.h"

namespace {

using online::OnlineClient;

// One game: an engine with its scenes, its link to the server and its own online client.
struct Game {
  platform::Engine engine;

  explicit Game(uint16_t port) {
    platform::EngineScope scope(engine);
    engine.log().SetCapture(true);
    engine.adverts().SetEnabled(false);
    engine.audio().recorder().SetRecording(false);
    content::RegisterContent(engine);
    engine.net().SetServer("ws://127.0.0.1:" + std::to_string(port) + "/ws");
    engine.net().SetBackend(std::make_unique<server::BeastNetBackend>(engine.net()));
    engine.scenes().LoadScene("HomeScreen");
  }
  ~Game() {
    platform::EngineScope scope(engine);
    engine.net().SetBackend(nullptr);
    engine.scenes().DestroyAll();
  }

  template <class Fn>
  auto With(Fn&& fn) {
    platform::EngineScope scope(engine);
    return fn(OnlineClient::Get());
  }
  // One frame; then, when it is our turn, the tap a person would make.
  void Play() {
    platform::EngineScope scope(engine);
    engine.Frame(platform::kFrameSeconds);
    if (engine.scenes().activeScene() != "GamePlay") return;
    auto tap = [&](platform::GameObject* o) {
      auto* area = o ? o->GetComponent<platform::TapArea>() : nullptr;
      if (area && area->enabled() && o->activeInHierarchy()) area->Activate(engine.handlers());
    };
    if (app::AutoPlayer::DiceAwaited(engine)) tap(engine.scenes().Find("Dice"));
    if (app::AutoPlayer::ChoiceAwaited())
      tap(GameController::eligiblePlayersList()->front()->GetPlayerGameObject());
  }
  bool Logged(const std::string& start) {
    for (const std::string& line : engine.log().lines())
      if (line.rfind(start, 0) == 0) return true;
    return false;
  }
};

class OnlineRoomTest : public ::testing::Test {
 protected:
  OnlineRoomTest() : server(data.path(), {"--per-address", "0", "--message-rate", "0"}) {
    for (int i = 0; i < 4; ++i) games.push_back(std::make_unique<Game>(server.port()));
  }

  // Plays every game frame by frame until `done` holds; false after two minutes.
  bool PlayUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      for (auto& g : games) g->Play();
    }
    return true;
  }
  bool All(const std::function<bool(Game&)>& test) {
    for (auto& g : games)
      if (!test(*g)) return false;
    return true;
  }
  static online::OnlineState State(Game& g) {
    return g.With([](OnlineClient& c) { return c.state(); });
  }

  test_support::TempFolder data;
  test_support::ServerProcess server;
  std::vector<std::unique_ptr<Game>> games;
};

TEST_F(OnlineRoomTest, FourGamesPlayARoomFromItsLobbyToTheRematch) {
  Game& host = *games[0];
  host.With([](OnlineClient& c) {
    c.Create("Quick4", {"person", "person", "person", "person"}, AiLevel::Normal);
    return 0;
  });
  ASSERT_TRUE(PlayUntil([&] { return !State(host).room.code.empty(); }));
  const std::string code = State(host).room.code;
  for (size_t i = 1; i < games.size(); ++i)
    games[i]->With([&](OnlineClient& c) {
      c.Join(code);
      return 0;
    });
  ASSERT_TRUE(PlayUntil([&] { return All([](Game& g) { return State(g).room.seat >= 0; }); }));
  for (size_t i = 1; i < games.size(); ++i)
    games[i]->With([](OnlineClient& c) {
      c.SetReady(true);
      return 0;
    });
  ASSERT_TRUE(PlayUntil([&] {
    const auto& seats = State(host).room.seats;
    return seats.size() == 4 && seats[1].ready && seats[2].ready && seats[3].ready;
  }));
  host.With([](OnlineClient& c) {
    c.Start();
    return 0;
  });

  // The whole match, each game tapping for its own seat.
  ASSERT_TRUE(
      PlayUntil([&] { return All([](Game& g) { return g.Logged("online: match 1 ended"); }); }));
  std::string position;
  for (auto& g : games) {
    platform::EngineScope scope(g->engine);
    EXPECT_EQ(OnlineClient::Get().feed().fault(), "");
    const std::string hash = MatchSnapshot::Take().PositionHash();
    if (position.empty()) position = hash;
    EXPECT_EQ(hash, position);
    EXPECT_TRUE(GameVariables::Instance()->victoryScreen->activeInHierarchy());
    // The seed shown at the end is the one the start committed to.
    EXPECT_TRUE(g->Logged("online: the dice seed of match 1 matches the commitment"));
  }

  // Everyone asks to play again: the second match opens in every game.
  for (auto& g : games)
    g->With([](OnlineClient& c) {
      c.Rematch();
      return 0;
    });
  ASSERT_TRUE(PlayUntil([&] {
    return All(
        [](Game& g) { return State(g).room.match == 2 && State(g).room.phase == "playing"; });
  }));

  // A game that loses its link comes back to its seat and follows on.
  Game& guest = *games[2];
  guest.With([](OnlineClient&) {
    platform::Engine::Current().net().SetBackend(nullptr);
    platform::Engine::Current().net().SetBackend(
        std::make_unique<server::BeastNetBackend>(platform::Engine::Current().net()));
    return 0;
  });
  ASSERT_TRUE(
      PlayUntil([&] { return All([](Game& g) { return g.Logged("online: match 2 ended"); }); }));
  EXPECT_TRUE(guest.Logged("online: the link closed"));
  for (auto& g : games) {
    platform::EngineScope scope(g->engine);
    EXPECT_EQ(OnlineClient::Get().feed().fault(), "");
    EXPECT_TRUE(g->Logged("online: match 2 ended"));
  }
}

}  // namespace

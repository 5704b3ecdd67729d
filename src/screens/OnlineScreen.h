// The online screen: create a room (the game, its colours, the computer's level) or join one
// by its code, typed like a seat's name; the link's line and the server's last error under it.
// While the room waits in its lobby the lobby takes the screen's place (LobbyPanel), and once
// its match begins the match opens.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "match/GameType.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "screens/MenuChoices.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

class OnlineScreen : public platform::Component {
 public:
  // A room code's length and the characters it is made of.
  static constexpr size_t kCodeLength = 6;
  static constexpr std::string_view kCodeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

  OnlineScreen() {
    EnableUpdate();
    EnableBackKey();
  }
  std::string_view ClassName() const override { return "OnlineScreen"; }

  // Authored references: the two views, the choices, the code and the lines.
  platform::GameObject* menu = nullptr;   // create and join
  platform::GameObject* lobby = nullptr;  // the room's lobby
  platform::GameObject* classicButton = nullptr;
  platform::GameObject* quickButton = nullptr;
  std::array<platform::GameObject*, 3> seatButtons{};  // 2, 3 and 4 colours
  platform::GameObject* classicSeats = nullptr;        // "All four colours", for the classic game
  menu_choices::LevelButtons levelButtons{};
  platform::GameObject* joinButton = nullptr;
  platform::Text* code = nullptr;  // the words on the code's button
  platform::Text* linkLine = nullptr;
  platform::Text* errorLine = nullptr;

  // Keeps the screen awake.
  void Awake() override;
  // Marks the choices, and fills in the code of a room the game's address named.
  void Start() override;
  // Follows the client: the view its room's phase calls for, the lines.
  void Update() override;
  // The back key ends the code being typed, leaves the lobby's room, or goes home.
  void OnBackKey() override;
  // A code still being typed is let go with its owner.
  void OnDestroy() override;

  // Click, then as the back key.
  void BackClicked();
  // The game of the room to create: "Classic" or "Quick".
  void GameClicked(const std::string& game);
  // The quick game's colours: 2, 3 or 4; any other count changes nothing.
  void SeatsClicked(int colours);
  // The computer's level, kept as the vs Computer panel keeps it.
  void LevelClicked(const std::string& level);
  // Asks the client for a room of the chosen game, every seat for a person.
  void CreateClicked();
  // Starts typing the room's code.
  void CodeClicked();
  // Asks the client to join the room of the code, once it is whole.
  void JoinClicked();

  // The game type a room created now would be, from the game's table.
  const GameType& ChosenType() const;
  // The code as typed so far, in the codes' characters only.
  const std::string& typedCode() const { return code_; }
  // The characters of `typed` a room code can hold, upper-cased, at most a code's length.
  static std::string CleanCode(std::string_view typed);

  // The room code the game's address named ("?room=CODE"), given once a run: the home screen
  // opens this screen when there is one, and this screen fills it in.
  static bool InvitationWaiting();

 private:
  // The code the engine's network link read from the address; empty when none.
  static std::string InvitedRoom();
  void ShowChoices();
  void ShowCode();
  void Edited(const std::string& text, bool finished);
  // Leaves the screen for the home screen.
  void GoHome();

  bool classic_ = false;
  int colours_ = 2;
  std::string code_;
  bool editing_ = false;
  uint64_t shown_ = UINT64_MAX;  // the client's revision last shown

  struct State {
    bool invitationTaken = false;
  };
};

// The online screen's choices, the code's typing, the view the client's room calls for, and
// the way back.
#include "screens/OnlineScreen.h"

#include <cctype>
#include <utility>

#include "match/GameSelection.h"
#include "online/OnlineClient.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "screens/LobbyPanel.h"
#include "screens/OnlineCommands.h"
#include "screens/TransitionManager.h"
#include "sound/UISoundController.h"

using platform::Engine;

namespace {

// What a text box may hand over at once; the code keeps only its first whole code's worth.
constexpr size_t kTypedLimit = 16;

void SetShown(platform::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

std::string OnlineScreen::CleanCode(std::string_view typed) {
  std::string code;
  for (char c : typed) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (code.size() < kCodeLength && kCodeAlphabet.find(upper) != std::string_view::npos)
      code += upper;
  }
  return code;
}

std::string OnlineScreen::InvitedRoom() { return Engine::Current().net().invitedRoom(); }

bool OnlineScreen::InvitationWaiting() {
  return !platform::ClassWide<State>().invitationTaken && !CleanCode(InvitedRoom()).empty();
}

void OnlineScreen::Awake() { Engine::Current().system().SetKeepAwake(true); }

void OnlineScreen::Start() {
  if (InvitationWaiting()) {
    platform::ClassWide<State>().invitationTaken = true;
    code_ = CleanCode(InvitedRoom());
  }
  ShowChoices();
  ShowCode();
  Update();
}

void OnlineScreen::Update() {
  const online::OnlineClient& client = online::OnlineClient::Get();
  const online::OnlineState& state = client.state();
  if (state.revision == shown_) return;
  shown_ = state.revision;
  const std::string& phase = state.room.phase;
  const bool inLobby = phase == "lobby";
  // A code still being typed is kept as it is once the room's lobby takes the screen.
  if (inLobby && editing_) Engine::Current().textEntry().Finish();
  SetShown(menu, !inLobby);
  SetShown(lobby, inLobby);
  // Filled before it is first drawn.
  if (auto* panel = inLobby && lobby ? lobby->GetComponent<LobbyPanel>() : nullptr) panel->Update();
  if (linkLine) linkLine->SetText(client.LinkLine());
  if (errorLine) errorLine->SetText(state.error);
}

void OnlineScreen::OnBackKey() {
  if (editing_) {
    Engine::Current().textEntry().Finish();
    return;
  }
  if (lobby && lobby->activeSelf()) {
    online_commands::Leave();
    return;
  }
  GoHome();
}

void OnlineScreen::OnDestroy() {
  if (editing_) Engine::Current().textEntry().Drop();
}

void OnlineScreen::BackClicked() {
  UISoundController::ButtonSound();
  OnBackKey();
}

void OnlineScreen::GoHome() {
  if (editing_) Engine::Current().textEntry().Drop();
  editing_ = false;
  Engine::Current().scenes().LoadScene("HomeScreen");
}

void OnlineScreen::GameClicked(const std::string& game) {
  if (game != "Classic" && game != "Quick") return;
  UISoundController::ButtonSound();
  classic_ = game == "Classic";
  ShowChoices();
}

void OnlineScreen::SeatsClicked(int colours) {
  if (!GameType::Quick(false, colours)) return;
  UISoundController::ButtonSound();
  colours_ = colours;
  ShowChoices();
}

void OnlineScreen::LevelClicked(const std::string& level) {
  if (!menu_choices::StoreLevel(level)) return;
  UISoundController::ButtonSound();
  ShowChoices();
}

const GameType& OnlineScreen::ChosenType() const {
  const GameType* quick = GameType::Quick(false, colours_);
  return classic_ || !quick ? GameType::Classic() : *quick;
}

void OnlineScreen::CreateClicked() {
  UISoundController::ButtonSound();
  online_commands::Create(ChosenType(), GameSelection::PreferredLevel());
}

void OnlineScreen::CodeClicked() {
  platform::TextEntry& entry = Engine::Current().textEntry();
  // Another line being typed is kept first: its owner is told as it ends.
  entry.Finish();
  editing_ = true;
  entry.Begin(code_, kTypedLimit,
              [this](const std::string& text, bool finished) { Edited(text, finished); });
  ShowCode();
}

void OnlineScreen::JoinClicked() {
  Engine::Current().textEntry().Finish();
  if (code_.size() != kCodeLength) return;
  UISoundController::ButtonSound();
  online_commands::Join(code_);
}

void OnlineScreen::Edited(const std::string& text, bool finished) {
  const std::string clean = CleanCode(text);
  // The line holds only what a code can: what else was typed goes at once (this call comes
  // again, with the clean line).
  if (!finished && clean != text) {
    Engine::Current().textEntry().Set(clean);
    return;
  }
  code_ = clean;
  if (finished) editing_ = false;
  ShowCode();
}

void OnlineScreen::ShowChoices() {
  menu_choices::Light(classicButton, classic_);
  menu_choices::Light(quickButton, !classic_);
  for (size_t i = 0; i < seatButtons.size(); ++i) {
    SetShown(seatButtons[i], !classic_);
    menu_choices::Light(seatButtons[i], static_cast<int>(i) + 2 == colours_);
  }
  SetShown(classicSeats, classic_);
  menu_choices::MarkLevel(levelButtons);
}

void OnlineScreen::ShowCode() {
  if (code) code->SetText(editing_ ? code_ + "|" : code_.empty() ? "Type the code" : code_);
  menu_choices::Enable(joinButton, code_.size() == kCodeLength);
}

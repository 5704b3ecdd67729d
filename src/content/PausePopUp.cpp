// The pause pop-up's layout: one column of wide buttons, Resume first, then the line under
// them and the How to play button.
#include "content/PausePopUp.h"

#include "content/SceneParts.h"
#include "screens/BackController.h"

namespace content {

using platform::GameObject;
using platform::Vec2;

GameObject& AddPausePopUp(platform::SceneManager& s) {
  // Like every panel here it is modal: while it is shown nothing under it (the dice, a piece,
  // the head-up buttons) can be tapped, so a paused match cannot be played on.
  GameObject& popUp = Panel(s, "ExitPopUp", {0, 0}, {14.4f, 14.6f});
  Label(s, "ExitQuestion", {0, 5.7f}, "Paused", 1.1f, &popUp);
  const Vec2 wide{12.4f, 2.1f};
  ButtonObject(s, "NoButton", {0, 3.5f}, wide, "button", "GameVariables.onNoClick", &popUp,
               "Resume");
  ButtonObject(s, "YesButton", {0, 1.2f}, wide, "button", "GameVariables.onYesClick", &popUp,
               "Leave");
  // Abandons the match for another game type.
  ButtonObject(s, "ChangeGameButton", {0, -1.1f}, wide, "button", "BackController.BackFromGamePlay",
               &popUp, "Choose another game")
      .AddComponent<BackController>();
  Label(s, "LeaveNote", {0, -2.9f}, "Leave keeps this match for later.", 0.62f, &popUp);
  ButtonObject(s, "HowToPlayButton", {0, -5.2f}, {7.0f, 2.1f}, "button",
               "MatchMenu.HowToPlayClicked", &popUp, "How to play");
  return popUp;
}

}  // namespace content

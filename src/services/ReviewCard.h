// The test store's rating dialog as the player sees it: a labelled card over the screen,
// shown when a review flow is launched, closed by its X or the back key.
#pragma once

class ReviewCard {
 public:
  // The name of the card's object, which every scene that can ask for a review carries.
  static constexpr const char* kObjectName = "ReviewCard";
  // Shows the card of the active scene.
  static void Show();
  // Hides the card if it is shown; whether it was.
  static bool Close();
  // The card's X: a click, then the card closes.
  static void CloseClicked();
};

// The rating card's layout: drawn like the test advert's card, over everything else, with the
// screen under it dimmed.
#include "content/ReviewCardScene.h"

#include "content/Palette.h"
#include "content/SceneParts.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "services/ReviewCard.h"

namespace content {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Vec2;

namespace {

// Over every panel, the pause pop-up and the victory panel included.
constexpr int kCardOrder = 70;

}  // namespace

void AddReviewCard(platform::SceneManager& s) {
  GameObject& card = Place(s, ReviewCard::kObjectName, {0, 0});
  card.AddComponent<Image>("review_card", Vec2{14.4f, 11.0f}, Color{0.78f, 0.84f, 0.95f, 1},
                           kCardOrder);
  // Takes every tap in the frame that misses the X, like a modal panel.
  card.AddComponent<platform::Button>("", kSceneFrame);
  Label(s, "ReviewCardLabel", {0, 3.1f}, "Test review", 1.0f, &card, kCardOrder + 1);
  Label(s, "ReviewCardQuestion", {0, 1.5f}, "Enjoying Race Home?", 0.7f, &card, kCardOrder + 1);
  for (int k = 0; k < 5; ++k)
    Place(s, "ReviewStar" + std::to_string(k + 1), {-4.4f + 2.2f * static_cast<float>(k), -0.6f},
          &card)
        .AddComponent<Image>("rating_star", Vec2{1.8f, 1.8f}, Color{}, kCardOrder + 1);
  Label(s, "ReviewCardNote", {0, -2.6f}, "Store test card: nothing is sent.", 0.62f, &card,
        kCardOrder + 1);
  ButtonObject(s, "ReviewCardClose", {5.6f, 4.0f}, {2.2f, 2.2f}, "advert_close",
               "InAppReview.CloseReviewCard", &card, {}, {}, kCardOrder + 2)
      .GetComponent<Image>()
      ->SetColor({0.16f, 0.18f, 0.26f, 1});
  card.SetActive(false);
}

void ConnectReviewCard(platform::Engine& engine) {
  engine.storeReview().testStore().SetShowDialog([] { ReviewCard::Show(); });
}

void RegisterReviewCardHandlers(platform::HandlerRegistry& handlers) {
  handlers.Register(
      "InAppReview.CloseReviewCard",
      [](platform::Component*, const std::string&) { ReviewCard::CloseClicked(); }, true);
}

}  // namespace content

// The rating card of the test store, as each scene that asks for a review carries it.
#pragma once

#include "platform/Engine.h"
#include "platform/SceneManager.h"

namespace content {

// The hidden card "ReviewCard": labelled "Test review", five stars, and its X.
void AddReviewCard(platform::SceneManager& s);
// The test store shows the card of the active scene when a review flow is launched.
void ConnectReviewCard(platform::Engine& engine);
// Its X's entry point.
void RegisterReviewCardHandlers(platform::HandlerRegistry& handlers);

}  // namespace content

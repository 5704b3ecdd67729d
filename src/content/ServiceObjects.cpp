// Builds the review, analytics and notification objects; later copies remove themselves.
#include "content/ServiceObjects.h"

#include "platform/GameObject.h"
#include "services/FirebaseAnalyticsHandler.h"
#include "services/FirebaseNotificationHandler.h"
#include "services/InAppReview.h"

namespace content {

void AddServiceObjects(platform::SceneManager& s) {
  s.Create("InAppReview").AddComponent<InAppReview>();
  s.Create("AnalyticsHandler").AddComponent<FirebaseAnalyticsHandler>();
  s.Create("NotificationHandler").AddComponent<FirebaseNotificationHandler>();
}

}  // namespace content

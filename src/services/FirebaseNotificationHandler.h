// The push-notification handler. This game receives no notifications, so its start is empty.
#pragma once

#include <string_view>

#include "platform/Component.h"

class FirebaseNotificationHandler : public platform::Component {
 public:
  std::string_view ClassName() const override { return "FirebaseNotificationHandler"; }
  void Start() override {}
};

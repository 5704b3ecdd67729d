// The process-wide object that drives the online client: while a room is open (or the link is
// being opened), a routine of its own lets the client take what the link brought once a frame.
#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace online {

class OnlineDriver : public platform::Component {
 public:
  std::string_view ClassName() const override { return "OnlineDriver"; }
  static OnlineDriver*& instance();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Starts the routine unless it runs already; it ends once the client has nothing to do.
  void Drive();

 private:
  platform::Routine Loop();
  bool driving_ = false;
};

}  // namespace online

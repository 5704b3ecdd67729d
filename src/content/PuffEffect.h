// The puff left by a capture in the animation-driven sequence; it removes itself when its
// animation ends.
#pragma once

#include <string_view>

#include "platform/Component.h"

namespace content {

class PuffEffect : public platform::Component {
 public:
  std::string_view ClassName() const override { return "PuffEffect"; }
  void Finish();
};

}  // namespace content

// Names of actions and steps as the protocol writes them.
#include "server/MatchIntent.h"

namespace server {

const char* ActionName(Action action) {
  switch (action) {
    case Action::Roll:
      return "roll";
    case Action::Move:
      return "move";
    case Action::Leave:
      return "leave";
  }
  return "";
}

const char* StepKindName(MatchStep::Kind kind) {
  switch (kind) {
    case MatchStep::Kind::Roll:
      return "roll";
    case MatchStep::Kind::NothingToMove:
      return "nothing";
    case MatchStep::Kind::Move:
      return "move";
    case MatchStep::Kind::Capture:
      return "capture";
    case MatchStep::Kind::Home:
      return "home";
  }
  return "";
}

}  // namespace server

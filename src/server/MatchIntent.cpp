// Names of actions, steps and log entries as the protocol and the log write them.
#include "server/MatchIntent.h"

#include <utility>

namespace server {

namespace {

// Intent has no row: an intent goes by its action's name, so EntryName falls through to ActionName
// for it, and EntryFromName tries the actions after this table. No name here may equal an
// action's, or that action would be read back as another kind.
constexpr std::pair<LogEntry::Kind, const char*> kEntryKinds[] = {
    {LogEntry::Kind::Start, "start"}, {LogEntry::Kind::Timeout, "timeout"},
    {LogEntry::Kind::Away, "away"},   {LogEntry::Kind::Rematch, "rematch"},
    {LogEntry::Kind::Ready, "ready"}, {LogEntry::Kind::Unready, "unready"},
};

}  // namespace

const char* ActionName(Action action) {
  switch (action) {
    case Action::Roll:
      return "roll";
    case Action::Move:
      return "move";
    case Action::Leave:
      return "leave";
    case Action::Back:
      return "back";
  }
  // Reached only with a value outside the enum; without a default above, a compiler can warn of an
  // action left out.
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

const char* EntryName(const LogEntry& entry) {
  for (const auto& [kind, name] : kEntryKinds)
    if (entry.kind == kind) return name;
  return ActionName(entry.intent.action);
}

// Seat, seq and piece stay as the caller set them, and an unknown name leaves the entry untouched.
bool EntryFromName(const std::string& name, LogEntry& entry) {
  for (const auto& [kind, text] : kEntryKinds)
    if (name == text) {
      entry.kind = kind;
      return true;
    }
  for (Action a : {Action::Roll, Action::Move, Action::Leave, Action::Back})
    if (name == ActionName(a)) {
      entry.kind = LogEntry::Kind::Intent;
      entry.intent.action = a;
      return true;
    }
  return false;
}

}  // namespace server

// The steps of a server's event.
#include "online/ServerEvent.h"

#include <nlohmann/json.hpp>

namespace online {

namespace {

using nlohmann::json;

constexpr FedStep::Kind kKinds[] = {FedStep::Kind::Roll, FedStep::Kind::NothingToMove,
                                    FedStep::Kind::Move, FedStep::Kind::Capture,
                                    FedStep::Kind::Home};

// The kind is found by which key is present, and that key's value is the colour. Numbers left out
// become 0 and the piece -1, while a value of the wrong type throws.
FedStep ReadStep(const json& j) {
  FedStep s;
  bool named = false;
  for (FedStep::Kind kind : kKinds)
    if (const auto it = j.find(FedStepName(kind)); it != j.end()) {
      s.kind = kind;
      s.colour = it->get<std::string>();
      named = true;
    }
  // Thrown as one of the library's own exceptions, so OnlineClient::Arrived catches it along with
  // the other reading errors.
  if (!named) throw json::other_error::create(501, "a step names no kind", &j);
  s.value = j.value("value", 0);
  s.sixes = j.value("sixes", 0);
  s.run = j.value("run", 0);
  s.piece = j.value("piece", -1);
  s.from = j.value("from", 0);
  s.to = j.value("to", 0);
  return s;
}

}  // namespace

FedEvent ReadEvent(const json& m) {
  FedEvent e;
  e.version = m.at("version").get<uint64_t>();
  e.hash = m.at("hash").get<std::string>();
  // A single bad step throws, so no partly read event is returned.
  for (const json& step : m.at("steps")) e.steps.push_back(ReadStep(step));
  return e;
}

}  // namespace online

// Reading a server's event message ({"type":"event", "version", "steps", "hash", ...}) into the
// record the match feed plays: each step is an object naming its kind with the colour
// ({"roll":"Red","value":6,...}, {"move":"Red","piece":1,"from":0,"to":1}, ...).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "online/MatchFeed.h"

namespace online {

// Throws nlohmann::json::exception when a field has the wrong type.
FedEvent ReadEvent(const nlohmann::json& message);

}  // namespace online

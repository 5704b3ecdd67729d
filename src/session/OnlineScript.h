// What a script says of online play: the `online` command, which sets up what the online
// client holds as a server would have left it (so that its screens can be shown and driven
// with no server), and the state's "online" entry, which tells what those screens show.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace platform {
class Engine;
}

namespace app {

// The words after `online`:
//   link Offline|Connecting|Connected|Reconnecting|Gone
//   room CODE GAME PHASE SEAT HOST [TURN_SECONDS]   (the seats are kept)
//   seat I KIND COLOUR [taken] [connected] [ready] [away] [computer] [rematch]
//   error TEXT... | error -        notice TEXT... | notice -
//   emoji SEAT E                    (arrives now)
//   timer SEAT SECONDS | timer -    (the seat's time runs out SECONDS from now)
//   reset                           (no room, offline)
// Returns what is wrong with them, or nothing when they were carried out.
std::string RunOnlineCommand(platform::Engine& engine, const std::vector<std::string>& words);

// Whether the state has an "online" entry: on the online screen, or while the client has a
// room, a link, an error or a notice.
bool OnlineShown(platform::Engine& engine);
// The link's line, the room's code and phase, and every shown object tagged as online play's
// by name, in creation order: its words, or its picture's name (with its variant when set);
// then the names of those buttons lit as chosen and of those that cannot be pressed.
nlohmann::ordered_json OnlineState(platform::Engine& engine);

}  // namespace app

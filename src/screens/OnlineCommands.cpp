// The online screens' requests, logged and handed to the client.
#include "screens/OnlineCommands.h"

#include <vector>

#include "online/OnlineClient.h"
#include "platform/Engine.h"

namespace online_commands {

namespace {

// The line is written before the client is returned, so it stands in the log ahead of anything the
// request itself writes.
online::OnlineClient& Client(const std::string& request) {
  platform::Engine::Current().log().Write("Online: " + request);
  return online::OnlineClient::Get();
}

}  // namespace

void Create(const GameType& type, AiLevel level) {
  // The first seating sets the room's size, so the type needs at least one. A first seating of
  // four colours logs "4 seats" and sends four "person" entries.
  const size_t colours = type.seatings.front().size();
  Client("create " + type.game + ", " + std::to_string(colours) + " seats, " +
         std::string(ai_level::Name(level)))
      .Create(type.game, std::vector<std::string>(colours, "person"), level);
}

void Join(const std::string& code) { Client("join " + code).Join(code); }
void SetReady(bool ready) { Client(ready ? "ready" : "not ready").SetReady(ready); }
void Start() { Client("start").Start(); }
void Rematch() { Client("rematch").Rematch(); }
void SendEmoji(int emoji) { Client("emoji " + std::to_string(emoji)).SendEmoji(emoji); }
void PlayMyself() { Client("back to our seat").Back(); }
void Leave() { Client("leave").LeaveRoom(); }

}  // namespace online_commands

// The "Online" scene (create a room, join one, and the room's lobby) as authored content, the
// online layer of the match scene, and the entry points their buttons call.
#pragma once

#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/SceneManager.h"

namespace content {

inline constexpr const char* kOnlineScene = "Online";
// The tag of the objects of online play whose words, pictures and state a script's state
// lists.
inline constexpr platform::Tag kOnlineTag{"Online"};

inline platform::GameObject& Tagged(platform::GameObject& o) {
  o.SetTag(kOnlineTag);
  return o;
}
// A line of light words straight on the screen's dark background, tagged as online play's.
platform::GameObject& OnlineWords(platform::SceneManager& s, std::string name, platform::Vec2 at,
                                  std::string text, float height,
                                  platform::GameObject* parent = nullptr);

// A section of a screen on a panel's face; unlike a panel it dims nothing, so that several can
// stand side by side.
platform::GameObject& Card(platform::SceneManager& s, std::string name, platform::Vec2 at,
                           platform::Vec2 size, platform::GameObject* parent);

// Registers the scene's builder with the engine.
void RegisterOnlineScene(platform::Engine& engine);
// Registers every online entry point.
void RegisterOnlineHandlers(platform::HandlerRegistry& handlers);

// The lobby's code, link, seat rows and buttons with the component that fills them; returns
// the object holding them all.
platform::GameObject& AddLobby(platform::SceneManager& s);

}  // namespace content

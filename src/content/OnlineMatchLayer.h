// The online layer of the match scene: built only while a room is open, over the match, with
// its place in either arrangement of the match screen.
#pragma once

#include "platform/HandlerRegistry.h"
#include "platform/SceneManager.h"

namespace content {

// Adds the layer (the faces to send, the bubbles, the timer ring, the lines, "Play myself"
// and the victory panel's online buttons) and the object that runs it, when the online client
// has a room open; false, adding nothing, when it has none.
bool AddOnlineLayer(platform::SceneManager& s, platform::GameObject& victory);
// Moves the layer to its places upright or sideways.
void ArrangeOnlineLayer(platform::SceneManager& s, bool sideways);
// "OnlineMatch.EmojiClicked" (with the face's number), "OnlineMatch.PlayMyselfClicked",
// "OnlineMatch.RematchClicked" and "OnlineMatch.LeaveClicked".
void RegisterOnlineMatchHandlers(platform::HandlerRegistry& handlers);

}  // namespace content

// The small building blocks every authored scene is made of: placed objects, modal panels,
// buttons with words, lines of text, and the process-wide objects each scene carries.
#pragma once

#include <string>

#include "platform/Math.h"
#include "platform/SceneManager.h"

namespace content {

// Drawing orders of the menus: panels over the board, their contents over the panels.
inline constexpr int kPanelOrder = 50;
inline constexpr int kButtonOrder = 52;
inline constexpr int kLabelOrder = 53;
// A menu screen's own buttons and words, drawn under its panels.
inline constexpr int kScreenOrder = 20;

platform::GameObject& Place(platform::SceneManager& s, std::string name, platform::Vec2 at,
                            platform::GameObject* parent = nullptr, platform::Tag tag = {});
// Every scene is laid out in this frame of world units, centred on the origin, which the
// camera keeps in full view.
inline constexpr platform::Vec2 kSceneFrame{16, 25};

// An opaque panel of `size` world units; what lies under it is dimmed while it is shown.
// A modal one also takes every tap in the frame that misses its own buttons and calls
// nothing, so nothing under it can be pressed.
platform::GameObject& Panel(platform::SceneManager& s, std::string name, platform::Vec2 at,
                            platform::Vec2 size, platform::GameObject* parent = nullptr,
                            bool modal = true);
// A button drawn with `sprite` at drawing order `order`, calling `handler` (with `arg`) when
// tapped, and with the words `label` on it, just above it, when given.
platform::GameObject& ButtonObject(platform::SceneManager& s, std::string name, platform::Vec2 at,
                                   platform::Vec2 size, std::string sprite, std::string handler,
                                   platform::GameObject* parent, std::string label = {},
                                   std::string arg = {}, int order = kButtonOrder);
// A line of text `height` world units tall.
platform::GameObject& Label(platform::SceneManager& s, std::string name, platform::Vec2 at,
                            std::string text, float height, platform::GameObject* parent,
                            int order = kLabelOrder);

// The objects that live for the whole process, made by whichever scene opens first (later
// copies remove themselves): the advert manager, the review prompt, the analytics logger,
// the notification handler and the click player.
void AddProcessWideObjects(platform::SceneManager& s);

}  // namespace content

// What the menus' choice buttons share: the chosen one of a row lit gold, a button that cannot
// be pressed yet drawn grey, and the computer's level kept in the preference "AiLevel".
#pragma once

#include <array>
#include <string>

namespace platform {
class GameObject;
}

namespace menu_choices {

// Draws `button` lit gold when chosen, plain otherwise.
void Light(platform::GameObject* button, bool chosen);
// Whether `button` is lit as the chosen one.
bool Lit(const platform::GameObject* button);
// Lets `button` be pressed, or draws it grey and out of the reach of taps and keys.
void Enable(platform::GameObject* button, bool enabled);

// The level buttons of a menu, "Easy", "Normal" and "Hard" in this order.
using LevelButtons = std::array<platform::GameObject*, 3>;
// Keeps `level` ("Easy", "Normal" or "Hard") in the preference "AiLevel" for the matches
// chosen from now on; false, changing nothing, for any other text.
bool StoreLevel(const std::string& level);
// Lights the button of the stored level.
void MarkLevel(const LevelButtons& buttons);

}  // namespace menu_choices

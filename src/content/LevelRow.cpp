// The level buttons' sizes and words.
#include "content/LevelRow.h"

#include <string>

#include "content/SceneParts.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"

namespace content {

std::array<platform::GameObject*, 3> AddLevelButtons(platform::SceneManager& s,
                                                     platform::GameObject& parent, float left,
                                                     float y, const char* handler) {
  constexpr float kHeight = 2.1f;
  constexpr float kGap = 0.2f;
  const char* levels[] = {"Easy", "Normal", "Hard"};
  const float widths[] = {2.6f, 3.5f, 2.6f};
  std::array<platform::GameObject*, 3> buttons{};
  for (size_t i = 0; i < buttons.size(); ++i) {
    buttons[i] =
        &ButtonObject(s, std::string("Level") + levels[i] + "Button", {left + widths[i] / 2, y},
                      {widths[i], kHeight}, "button", handler, &parent, levels[i], levels[i]);
    // Words a little smaller than a button's own, so that "Normal" stays inside its button.
    buttons[i]->GetComponent<platform::Text>()->SetHeight(0.8f);
    left += widths[i] + kGap;
  }
  return buttons;
}

}  // namespace content

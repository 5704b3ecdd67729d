// Lighting, greying and the stored level of the menus' choice buttons.
#include "screens/MenuChoices.h"

#include "match/GameSelection.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Input.h"

namespace menu_choices {

namespace {

// Lit recognises a chosen button by comparing its tint with this very value, so Light and Lit must
// go on sharing the constant.
constexpr platform::Color kLit{1, 0.82f, 0.3f, 1};
constexpr platform::Color kGrey{0.62f, 0.62f, 0.66f, 1};

}  // namespace

// The plain state is the default colour, which also wipes the grey that Enable may have left.
void Light(platform::GameObject* button, bool chosen) {
  if (auto* image = button ? button->GetComponent<platform::Image>() : nullptr)
    image->SetColor(chosen ? kLit : platform::Color{});
}

bool Lit(const platform::GameObject* button) {
  const auto* image = button ? button->GetComponent<platform::Image>() : nullptr;
  return image && image->color() == kLit;
}

// Writes the same tint as Light, so the later call wins: enabling a lit button takes its gold
// away, and Lit then answers false.
void Enable(platform::GameObject* button, bool enabled) {
  if (!button) return;
  if (auto* tap = button->GetComponent<platform::Button>()) tap->SetEnabled(enabled);
  if (auto* image = button->GetComponent<platform::Image>())
    image->SetColor(enabled ? platform::Color{} : kGrey);
}

bool StoreLevel(const std::string& level) {
  // Refused before the preferences are touched, so the stored level stays one that Parse accepts.
  if (!ai_level::Parse(level)) return false;
  platform::Preferences& prefs = platform::Engine::Current().prefs();
  prefs.Set(ai_level::kPreference, level);
  prefs.Save();
  return true;
}

void MarkLevel(const LevelButtons& buttons) {
  const AiLevel chosen = GameSelection::PreferredLevel();
  // Must keep the order of LevelButtons, since button and level are matched by index alone.
  const AiLevel levels[] = {AiLevel::Easy, AiLevel::Normal, AiLevel::Hard};
  for (size_t i = 0; i < buttons.size(); ++i) Light(buttons[i], levels[i] == chosen);
}

}  // namespace menu_choices

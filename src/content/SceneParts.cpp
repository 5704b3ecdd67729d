// Placed objects, panels, buttons and labels of the authored scenes.
#include "content/SceneParts.h"

#include "content/Palette.h"
#include "content/ServiceObjects.h"
#include "online/OnlineDriver.h"
#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "services/AdmobAdManager.h"
#include "sound/UISoundController.h"

namespace content {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::SceneManager;
using platform::Vec2;

GameObject& Place(SceneManager& s, std::string name, Vec2 at, GameObject* parent,
                  platform::Tag tag) {
  GameObject& o = s.Create(std::move(name), tag, parent);
  o.SetLocalPosition({at.x, at.y, 0});
  return o;
}

GameObject& Panel(SceneManager& s, std::string name, Vec2 at, Vec2 size, GameObject* parent,
                  bool modal) {
  GameObject& o = Place(s, std::move(name), at, parent);
  o.AddComponent<Image>("panel", size, Color{1, 1, 1, 1}, kPanelOrder);
  // Wider and taller than any screen shows, however the scene is arranged.
  if (modal) o.AddComponent<platform::Button>("", Vec2{400, 400});
  return o;
}

GameObject& ButtonObject(SceneManager& s, std::string name, Vec2 at, Vec2 size, std::string sprite,
                         std::string handler, GameObject* parent, std::string label,
                         std::string arg, int order) {
  GameObject& o = Place(s, std::move(name), at, parent);
  o.AddComponent<Image>(std::move(sprite), size, Color{}, order);
  o.AddComponent<platform::Button>(std::move(handler), size, std::move(arg));
  if (!label.empty())
    o.AddComponent<platform::Text>(std::move(label), size.y * 0.45f, kInk, order + 1);
  return o;
}

GameObject& Label(SceneManager& s, std::string name, Vec2 at, std::string text, float height,
                  GameObject* parent, int order) {
  GameObject& o = Place(s, std::move(name), at, parent);
  o.AddComponent<platform::Text>(std::move(text), height, kInk, order);
  return o;
}

void AddProcessWideObjects(SceneManager& s) {
  Place(s, "AdManager", {}).AddComponent<AdmobAdManager>();
  AddServiceObjects(s);
  s.Create("Online").AddComponent<online::OnlineDriver>();
  // The clicks play on the second of its two players. The controller comes first, so a copy
  // brought by a later load removes itself before its players wake.
  GameObject& ui = s.Create("UISoundController");
  ui.AddComponent<UISoundController>();
  ui.AddComponent<platform::AudioSource>();
  ui.AddComponent<platform::AudioSource>();
}

}  // namespace content

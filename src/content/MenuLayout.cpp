// The menu screens' arrangements: the frame the camera fits, the objects' two places and the
// tall panels' scale.
#include "content/MenuLayout.h"

#include <algorithm>
#include <memory>

#include "content/SceneParts.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "screens/CameraSizeHandler.h"

namespace content {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// Sideways, the frame is this wide and tall; it looks a unit low, so that the banner advert's
// strip at the screen's bottom lies under y = -7 and the menu stands clear of it, in the room
// of this height round the origin.
constexpr Vec2 kSidewaysFrame{28, 16};
constexpr float kSidewaysFrameY = -1.0f;
constexpr float kSidewaysRoom = 13.6f;

struct Placed {
  GameObject* object;
  Vec3 upright;
  Vec2 sideways;
};

// A panel too tall for the sideways room shrinks to it; its buttons keep their size.
void FitPanel(GameObject& panel, bool sideways) {
  const auto* face = panel.GetComponent<platform::Image>();
  const float height = face ? face->size().y : 0;
  const float scale = sideways && height > kSidewaysRoom ? kSidewaysRoom / height : 1.0f;
  panel.SetLocalScale({scale, scale, 1});
  for (GameObject* part : panel.children())
    if (part->GetComponent<platform::Button>()) part->SetLocalScale({1 / scale, 1 / scale, 1});
}

}  // namespace

void ArrangeMenu(platform::SceneManager& scenes, GameObject& frame,
                 const std::vector<MenuSpot>& spots, const std::vector<const char*>& panels) {
  auto placed = std::make_shared<std::vector<Placed>>();
  for (const MenuSpot& spot : spots)
    if (GameObject* o = scenes.Find(spot.name))
      placed->push_back({o, o->localPosition(), spot.sideways});
  std::vector<GameObject*> tall;
  for (const char* name : panels)
    if (GameObject* o = scenes.Find(name)) tall.push_back(o);
  GameObject* card = scenes.Find("ReviewCard");
  frame.GetComponent<CameraSizeHandler>()->Arrange = [placed, tall, card, &frame](int width,
                                                                                  int height) {
    const bool sideways = width > height;
    frame.GetComponent<platform::Image>()->SetSize(sideways ? kSidewaysFrame : kSceneFrame);
    frame.SetPosition({0, sideways ? kSidewaysFrameY : 0, 0});
    for (const Placed& p : *placed)
      p.object->SetLocalPosition(sideways ? Vec3{p.sideways.x, p.sideways.y, 0} : p.upright);
    for (GameObject* panel : tall) FitPanel(*panel, sideways);
    // The review card takes every tap of the frame that misses its X.
    if (auto* catcher = card ? card->GetComponent<platform::Button>() : nullptr)
      catcher->SetSize(sideways ? kSidewaysFrame : kSceneFrame);
  };
}

}  // namespace content

// The camera fit of a scene.
#include "screens/CameraSizeHandler.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"

// Fit runs Arrange first, because it may resize the container, and only then measures the sprite
// and sets the camera. A 10 x 10 sprite on a 400 x 800 screen has aspects 1 and 0.5, so the half
// height is 1 / 0.5 * 5 = 10, which makes the visible width exactly 10.
float CameraSizeHandler::OrthographicSizeFor(int width, int height, platform::Vec2 bounds) {
  const float screenAspect = static_cast<float>(width) / static_cast<float>(height);
  const float spriteAspect = bounds.x / bounds.y;
  const float halfHeight = bounds.y * 0.5f;
  if (screenAspect > spriteAspect) return halfHeight;
  return spriteAspect / screenAspect * halfHeight;
}

void CameraSizeHandler::Fit() {
  platform::System& system = platform::Engine::Current().system();
  if (Arrange) Arrange(system.screenWidth(), system.screenHeight());
  const auto* sprite = Container ? Container->GetComponent<platform::Image>() : nullptr;
  // Without a container, or an Image on it, Arrange has still run but the camera stays as it was.
  if (!sprite) return;
  system.SetOrthographicSize(
      OrthographicSizeFor(system.screenWidth(), system.screenHeight(), sprite->WorldSize()));
  // The camera looks at the middle of the container.
  system.SetCameraCentre(Container->position().xy());
}

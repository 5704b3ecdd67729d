// The camera fit of a scene.
#include "screens/CameraSizeHandler.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"

float CameraSizeHandler::OrthographicSizeFor(int width, int height, platform::Vec2 bounds) {
  const float screenAspect = static_cast<float>(width) / static_cast<float>(height);
  const float spriteAspect = bounds.x / bounds.y;
  const float halfHeight = bounds.y * 0.5f;
  if (screenAspect > spriteAspect) return halfHeight;
  return spriteAspect / screenAspect * halfHeight;
}

void CameraSizeHandler::Start() { Fit(); }

void CameraSizeHandler::Update() {
  const platform::System& system = platform::Engine::Current().system();
  if (system.screenWidth() != fittedWidth_ || system.screenHeight() != fittedHeight_) Fit();
}

void CameraSizeHandler::Fit() {
  platform::System& system = platform::Engine::Current().system();
  fittedWidth_ = system.screenWidth();
  fittedHeight_ = system.screenHeight();
  const auto* sprite = Container ? Container->GetComponent<platform::Image>() : nullptr;
  if (!sprite) return;
  system.SetOrthographicSize(OrthographicSizeFor(fittedWidth_, fittedHeight_, sprite->WorldSize()));
}

// A screen for tests that drive a session: 270 x 480, drawing nothing, counting the frames
// shown on it and shown or hidden as the test says.
#pragma once

#include <optional>
#include <string_view>

#include "platform/render/Canvas.h"
#include "session/Session.h"

class BlankCanvas : public platform::render::Canvas {
 public:
  int width() const override { return 270; }
  int height() const override { return 480; }
  void DrawPicture(std::string_view, platform::render::PixelRect, platform::Color,
                   platform::render::PictureLook) override {}
  void DrawText(std::string_view, platform::Vec2, float, platform::Color, float) override {}
  void FillRect(platform::render::PixelRect, platform::Color) override {}
  void Clip(std::optional<platform::render::PixelRect>) override {}
};

class BlankScreen : public app::Screen {
 public:
  platform::render::Canvas& BeginFrame() override { return canvas_; }
  void EndFrame() override { ++frames; }
  bool visible() const override { return shown; }
  platform::render::WindowSize window() const override { return {270, 480}; }
  platform::render::WindowSize output() const override { return {270, 480}; }
  int frames = 0;
  bool shown = true;

 private:
  BlankCanvas canvas_;
};

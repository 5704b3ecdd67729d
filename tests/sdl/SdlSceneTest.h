// A fixture for drawing scenes through the SDL back end: video started on SDL's dummy driver
// (the test is skipped where SDL video is not available) and an engine installed as current.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/Engine.h"
#include "platform/sdl/SdlVideo.h"

class SdlSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    video_.emplace(true);
    if (!video_->ok()) GTEST_SKIP() << "SDL video is not available: " << video_->error();
  }

  // Declared first, so that video outlives the engine and whatever it drew.
  std::optional<platform::sdl::VideoSession> video_;
  platform::Engine engine;
  platform::EngineScope scope{engine};
};

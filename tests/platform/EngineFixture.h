// Shared helpers for the engine-layer tests: a fresh engine installed as the current one,
// tiny scene registration, and a component that records its lifecycle calls.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"

namespace platform_test {

using namespace platform;

// Records "awake:<object>", "start:<object>", "update:<object>" and "destroy:<object>".
// Handlers registered as "Probe.Something" reach it through HandlerRegistry::CallOn.
class Probe : public Component {
 public:
  explicit Probe(std::vector<std::string>& calls, bool wantsUpdate = false) : calls_(calls) {
    if (wantsUpdate) EnableUpdate();
  }
  std::string_view ClassName() const override { return "Probe"; }
  void Awake() override { Record("awake"); }
  void Start() override { Record("start"); }
  void Update() override { Record("update"); }
  void OnDestroy() override { Record("destroy"); }

 private:
  void Record(const char* what) { calls_.push_back(std::string(what) + ":" + gameObject().name()); }
  std::vector<std::string>& calls_;
};

class EngineTest : public ::testing::Test {
 protected:
  SceneManager& scenes() { return engine.scenes(); }
  void Frame() { engine.Frame(kFrameSeconds); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Registers a scene and loads it at once.
  void LoadNew(const std::string& name, SceneManager::Builder builder) {
    scenes().RegisterScene(name, std::move(builder));
    ASSERT_TRUE(scenes().LoadScene(name));
  }
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

  // Declared first so that it outlives the engine, whose teardown still records OnDestroy.
  std::vector<std::string> calls;
  Engine engine;
  EngineScope scope{engine};
};

}  // namespace platform_test

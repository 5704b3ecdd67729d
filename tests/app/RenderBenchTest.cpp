// `ludo bench --render` as a person runs it: one JSON object with the start-up, memory and
// per-renderer frame figures, each renderer either timed at both sizes or said to be
// unavailable. Only the shape is checked: the figures depend on the machine.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/LudoProcess.h"

namespace app_test {
namespace {

TEST(RenderBenchTest, PrintsOneObjectWithTheFiguresOfEveryRenderer) {
  const test_support::LudoResult r =
      test_support::RunLudo({"bench", "--render", "--frames", "2"}, "",
                            test_support::Output::Captured, {test_support::WithoutLeakChecks()});
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json j = nlohmann::json::parse(r.out, nullptr, false);
  ASSERT_TRUE(j.is_object()) << r.out;
  for (const char* key : {"videoDriver", "chosenRenderer", "firstFrameSize", "firstFrameSeconds",
                          "peakResidentMB", "peakResidentMBAfterAll", "renderers"})
    EXPECT_TRUE(j.contains(key)) << key;
  EXPECT_EQ(j["framesPerRun"], 2);
  const nlohmann::json& renderers = j["renderers"];
  ASSERT_TRUE(renderers.contains(j["chosenRenderer"].get<std::string>())) << renderers;
  ASSERT_TRUE(renderers.contains("software")) << renderers;
  for (const auto& [name, sizes] : renderers.items()) {
    for (const auto& [size, figures] : sizes.items()) {
      if (figures.contains("available")) {
        EXPECT_FALSE(figures["available"].get<bool>()) << name << " " << size;
        EXPECT_TRUE(figures["error"].is_string()) << name << " " << size;
        continue;
      }
      EXPECT_TRUE(size == "1080x1920" || size == "2160x3840") << name << " " << size;
      EXPECT_EQ(figures["frames"], 2) << name << " " << size;
      EXPECT_LE(figures["medianMs"].get<double>(), figures["p99Ms"].get<double>())
          << name << " " << size;
    }
  }
}

}  // namespace
}  // namespace app_test

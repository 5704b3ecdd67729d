// `ludo screenshot --script` of each scene at a tall, a squarer and a wide screen, checked
// against what a player must see rather than stored images: the board and every shown button
// inside the frame and clear of the banner, no two buttons overlapping, and the turn panel
// lit for the colour whose turn it is only. A bad script stops the command as it stops
// `ludo script`.
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/PlayCommand.h"
#include "content/SceneParts.h"
#include "content/TransitionOverlay.h"
#include "platform/Engine.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/render/Camera.h"
#include "session/ScriptReader.h"
#include "session/ScriptRunner.h"
#include "support/LudoProcess.h"

namespace sdl_test {
namespace {

using platform::GameObject;
using platform::Vec2;
using test_support::RunLudo;
using test_support::TempFolder;

struct Shot {
  const char* scene;
  const char* script;
};
// The home screen; the game selection with a sub-panel open; the match in Red's turn, the
// first computer colour's, after the person's roll that moves nothing. The banner has loaded
// by then in every scene.
const Shot kShots[] = {
    {"HomeScreen", "open HomeScreen\nwait 3\nstate\n"},
    {"GameSelection", "open GameSelection\ncall GameSelection.vsCompClicked\nwait 3\nstate\n"},
    {"GamePlay",
     "options QuickAI true Yellow Green Red\nopen GamePlay\nwait 3\nforce 3\nroll\nwait 2\n"
     "state\n"},
};

struct Size {
  int width;
  int height;
};
// Besides the usual shapes, the tallest and the widest a window may take (9:21 and 21:9).
const Size kSizes[] = {{1080, 1920}, {1536, 2048}, {1920, 1080}, {900, 2100}, {2100, 900}};

void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.scene; }
void PrintTo(const Size& size, std::ostream* out) { *out << size.width << "x" << size.height; }

// A rectangle in output pixels, y down.
struct Rect {
  float left, top, right, bottom;
};

std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}

Rect OnScreen(const platform::render::Camera& camera, Vec2 centre, Vec2 size) {
  const Vec2 a = camera.ToPixels({centre.x - size.x / 2, centre.y + size.y / 2});
  const Vec2 b = camera.ToPixels({centre.x + size.x / 2, centre.y - size.y / 2});
  return {a.x, a.y, b.x, b.y};
}

bool Overlap(const Rect& a, const Rect& b) {
  constexpr float kTouch = 0.5f;  // edges that meet do not overlap
  return a.left < b.right - kTouch && b.left < a.right - kTouch && a.top < b.bottom - kTouch &&
         b.top < a.bottom - kTouch;
}

// A saved PNG's pixels as RGBA bytes.
class Picture {
 public:
  explicit Picture(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return;
    surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
  }
  ~Picture() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  // The sum of the channel differences between the pixels at two points.
  int Distance(Vec2 a, Vec2 b) const {
    const Uint8* p = At(a);
    const Uint8* q = At(b);
    return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
  }

 private:
  const Uint8* At(Vec2 point) const {
    const int x = std::clamp(static_cast<int>(point.x), 0, surface_->w - 1);
    const int y = std::clamp(static_cast<int>(point.y), 0, surface_->h - 1);
    return static_cast<const Uint8*>(surface_->pixels) +
           static_cast<ptrdiff_t>(y) * surface_->pitch + static_cast<ptrdiff_t>(x) * 4;
  }
  SDL_Surface* surface_ = nullptr;
};

Vec2 WorldSizeOf(const GameObject& o) {
  const auto* image = o.GetComponent<platform::Image>();
  return image ? image->WorldSize() : Vec2{};
}

// How far the turn panel of `colour` stands out from the background beyond it: the mean
// colour distance, across the banner's width, between the strip of the panel left on its far
// side from the board by the banner (at the largest size of its pulse, 6 % up) and the
// background just past the panel's edge.
int PanelContrast(const Picture& picture, const platform::render::Camera& camera,
                  platform::SceneManager& scenes, const std::string& colour) {
  const GameObject* panel = scenes.Find(colour + "TurnPanel");
  const GameObject* banner = scenes.Find(colour + "Player");
  if (!panel || !banner) return -1;
  const Vec2 at = panel->position().xy();
  const float away = at.y > 0 ? 1.0f : -1.0f;
  const float panelEdge = WorldSizeOf(*panel).y / 2;
  const float bannerEdge = WorldSizeOf(*banner).y / 2 * 1.06f;
  const float strip = at.y + away * (panelEdge + bannerEdge) / 2;
  const float beyond = at.y + away * (panelEdge + 0.15f);
  const float halfWidth = WorldSizeOf(*banner).x / 2;
  // Towards the banner's ends only: the seat's word ("You", "CPU") stands in the middle,
  // just past the panel's edge.
  const float fractions[] = {-0.8f, -0.7f, -0.6f, 0.6f, 0.7f, 0.8f};
  int sum = 0;
  for (float f : fractions) {
    const float x = at.x + halfWidth * f;
    sum += picture.Distance(camera.ToPixels({x, strip}), camera.ToPixels({x, beyond}));
  }
  return sum / static_cast<int>(std::size(fractions));
}

class ScreenshotTest : public testing::TestWithParam<std::tuple<Shot, Size>> {};

TEST_P(ScreenshotTest, ShowsEverythingUnclippedAndLightsTheTurn) {
  const auto& [shot, size] = GetParam();
  const TempFolder files;
  const std::string script = files.Write("shot.script", shot.script);
  const std::string image = files.path() + "/shot.png";
  const auto run =
      RunLudo({"--seed", "1", "screenshot", "--script", script, "--out", image, "--size",
               std::to_string(size.width) + "x" + std::to_string(size.height)});
  ASSERT_EQ(run.status, 0) << run.err;
  const Picture picture(image);
  ASSERT_TRUE(picture.ok()) << IMG_GetError();
  ASSERT_EQ(picture.width(), size.width);
  ASSERT_EQ(picture.height(), size.height);

  // The same script here, on a screen of the same size, is the same run: it prints the same
  // states, and its scene is the one in the picture.
  std::ostringstream out, errors;
  app::ScriptRunner runner({1, ""}, out, errors);
  platform::Engine& engine = runner.engine();
  {
    platform::EngineScope scope(engine);
    app::FitScreen(engine, size.width, size.height);
  }
  const int fd = ::open(script.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  app::ScriptReader reader(fd);
  const int status = runner.Run(reader);
  ::close(fd);
  ASSERT_EQ(status, 0) << errors.str();
  ASSERT_EQ(run.out, out.str());
  const nlohmann::json state = nlohmann::json::parse(out.str());
  ASSERT_EQ(state["scene"], shot.scene);

  platform::EngineScope scope(engine);
  platform::SceneManager& scenes = engine.scenes();
  const platform::render::Camera camera{engine.system().orthographicSize(), size.width, size.height,
                                        engine.system().cameraCentre()};
  // Nothing may reach under the banner along the bottom.
  const float floor = camera.ToPixels({0, content::kBannerRoomTop}).y;
  auto inFrame = [&](const Rect& r) {
    return r.left >= 0 && r.top >= 0 && r.right <= static_cast<float>(size.width) &&
           r.bottom <= floor;
  };

  std::vector<std::pair<std::string, Rect>> buttons;
  bool boardSeen = false;
  for (const GameObject* o : scenes.AllObjects()) {
    if (!o->activeInHierarchy()) continue;
    const auto* image = o->GetComponent<platform::Image>();
    if (image && image->sprite() == "board") {
      const Rect board = OnScreen(camera, o->position().xy(), image->WorldSize());
      EXPECT_TRUE(inFrame(board)) << "the board is clipped: " << board;
      boardSeen = true;
    }
    // Every word shown, and the last roll's face, stand in the frame too.
    const platform::Vec3 scale = o->lossyScale();
    const auto* text = o->GetComponent<platform::Text>();
    if (text && !text->text().empty()) {
      const Rect r = OnScreen(camera, o->position().xy(), {0, text->height() * std::fabs(scale.y)});
      EXPECT_TRUE(inFrame(r)) << o->name() << " '" << text->text() << "' is clipped: " << r;
    }
    if (o->name() == "LastRoll" && image && image->enabled()) {
      const Rect r = OnScreen(camera, o->position().xy(), image->WorldSize());
      EXPECT_TRUE(inFrame(r)) << "the last roll is clipped: " << r;
    }
    const auto* button = o->GetComponent<platform::Button>();
    // A modal panel's catch-all for taps that miss its buttons is no button of the menu.
    if (!button || (button->handler().empty() && button->size() == content::kSceneFrame)) continue;
    const Rect r =
        OnScreen(camera, o->position().xy(),
                 {std::fabs(button->size().x * scale.x), std::fabs(button->size().y * scale.y)});
    EXPECT_TRUE(inFrame(r)) << o->name() << " is clipped: " << r;
    for (const auto& [name, other] : buttons)
      EXPECT_FALSE(Overlap(r, other))
          << o->name() << " " << r << " overlaps " << name << " " << other;
    buttons.emplace_back(o->name(), r);
  }
  EXPECT_FALSE(buttons.empty());
  EXPECT_EQ(boardSeen, std::string(shot.scene) == "GamePlay");

  if (std::string(shot.scene) == "GamePlay") {
    const std::string current = state["currentTeam"];
    EXPECT_GT(PanelContrast(picture, camera, scenes, current), 40) << current << "'s panel";
    for (const std::string colour : state["teams"]) {
      if (colour == current) continue;
      EXPECT_LT(PanelContrast(picture, camera, scenes, colour), 12) << colour << "'s panel";
    }
  }
}

std::string ShotName(const testing::TestParamInfo<std::tuple<Shot, Size>>& info) {
  const Shot& shot = std::get<0>(info.param);
  const Size& size = std::get<1>(info.param);
  return std::string(shot.scene) + "_" + std::to_string(size.width) + "x" +
         std::to_string(size.height);
}

INSTANTIATE_TEST_SUITE_P(ScenesAndSizes, ScreenshotTest,
                         testing::Combine(testing::ValuesIn(kShots), testing::ValuesIn(kSizes)),
                         ShotName);

// A script that cannot be read or has a bad line stops with its own one-line message and
// status 2, and no image is written.
TEST(ScreenshotCommandTest, ABadScriptStopsAsLudoScriptDoes) {
  const TempFolder files;
  const struct {
    std::string script;
    std::string message;
  } cases[] = {
      {files.Write("bad.script", "open GamePlay\nbogus\n"), "line 2: unknown command 'bogus'\n"},
      {files.path() + "/missing.script", "ludo: cannot read script '" + files.path() +
                                             "/missing.script': No such file or "
                                             "directory\n"},
  };
  for (const auto& c : cases) {
    const std::string image = files.path() + "/shot.png";
    const auto run = RunLudo({"screenshot", "--script", c.script, "--out", image});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, c.message);
    EXPECT_FALSE(std::filesystem::exists(image));
  }
}

// The install icon: the four colours in their quarters round the middle, on the dark menu
// background at the corners, at any size asked for.
TEST(ScreenshotCommandTest, IconShowsTheFourColoursOnTheMenuBackground) {
  const TempFolder files;
  for (int side : {48, 512}) {
    const std::string image = files.path() + "/icon.png";
    const std::string size = std::to_string(side) + "x" + std::to_string(side);
    const auto run = RunLudo({"screenshot", "--icon", "--size", size, "--out", image});
    ASSERT_EQ(run.status, 0) << run.err;
    const Picture icon(image);
    ASSERT_TRUE(icon.ok());
    EXPECT_EQ(icon.width(), side);
    const float s = static_cast<float>(side);
    const Vec2 middle{s / 2, s / 2}, corner{2, 2};
    const Vec2 quarters[] = {
        {0.35f * s, s / 2}, {s / 2, 0.65f * s}, {0.65f * s, s / 2}, {s / 2, 0.35f * s}};
    // Each quarter differs from the others, from the middle's star and from the corner.
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_GT(icon.Distance(quarters[i], corner), 80) << i;
      for (size_t j = i + 1; j < 4; ++j)
        EXPECT_GT(icon.Distance(quarters[i], quarters[j]), 120) << i << j;
    }
    EXPECT_GT(icon.Distance(middle, corner), 300);
  }
}

}  // namespace
}  // namespace sdl_test

// `ludo screenshot`: opens a scene headless (a match by default) and plays it for some
// seconds of game time (people's turns played automatically), or follows a script, then
// draws one frame off screen and saves it as a PNG.
#pragma once

#include <optional>
#include <string>

#include "app/CommandLine.h"

namespace app {

Subcommand MakeScreenshotCommand();

// "WxH" with both sides from 16 to 4096 pixels.
struct ImageSize {
  int width = 0;
  int height = 0;
};
std::optional<ImageSize> ParseImageSize(const std::string& text);

}  // namespace app

// SDL video start-up with the headless driver choice.
#include "platform/sdl/SdlVideo.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

namespace platform::sdl {

namespace {

const char* Env(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? v : nullptr;
}

std::string Quoted(const char* name) { return std::string("'") + name + "'"; }

// The reason as it is reported: on one line, whatever names from the environment it quotes.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return text;
}

bool InitVideo() { return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0; }

// The drivers that draw nowhere: right for headless drawing, useless for a window.
bool DrawsNowhere(const std::string& driver) { return driver == "offscreen" || driver == "dummy"; }

}  // namespace

VideoSession::VideoSession(bool headless) {
  SDL_SetMainReady();
  const char* chosen = Env("SDL_VIDEODRIVER");
  const char* x11 = Env("DISPLAY");
  const char* wayland = Env("WAYLAND_DISPLAY");
  if (headless) {
    if (!chosen && !x11 && !wayland) {
      for (const char* driver : {"offscreen", "dummy"}) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
        if ((ok_ = InitVideo())) break;
      }
    } else {
      ok_ = InitVideo();
    }
    if (!ok_) error_ = SDL_GetError();
    return;
  }

  // A window needs a display. Without one SDL would probe every driver it knows (some of
  // whose libraries print on standard error) and end on one that draws nowhere.
  if (!chosen && !x11 && !wayland) {
    error_ = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return;
  }
  // Only the drivers of the displays named are tried: one that cannot be reached then fails
  // plainly instead of sending SDL on to the others.
  if (!chosen) {
    const char* drivers = x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
  }
  ok_ = InitVideo();
  if (!ok_) {
    const std::string why = SDL_GetError();
    if (chosen) {
      error_ = "cannot start the " + Quoted(chosen) + " video driver: " + why;
    } else {
      std::string names = x11 ? Quoted(x11) : std::string();
      if (wayland) names += (names.empty() ? "" : " or ") + Quoted(wayland);
      error_ = "cannot open the display " + names + ": " + why;
    }
    error_ = OneLine(error_);
    return;
  }
  if (const std::string name = driver(); DrawsNowhere(name)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ok_ = false;
    error_ = OneLine("the " + Quoted(name.c_str()) +
                     " video driver draws nowhere, so the window would never be seen");
  }
}

VideoSession::~VideoSession() {
  if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string VideoSession::driver() const {
  const char* name = ok_ ? SDL_GetCurrentVideoDriver() : nullptr;
  return name ? name : "";
}

}  // namespace platform::sdl

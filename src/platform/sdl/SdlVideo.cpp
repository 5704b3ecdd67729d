// SDL video start-up with the headless driver choice.
#include "platform/sdl/SdlVideo.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

namespace platform::sdl {

namespace {

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(name); v && *v) return true;
  return false;
}

bool InitVideo() { return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0; }

}  // namespace

VideoSession::VideoSession(bool headless) {
  SDL_SetMainReady();
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  if (headless && !(chosen && *chosen) && !HasDisplay()) {
    for (const char* driver : {"offscreen", "dummy"}) {
      SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
      if ((ok_ = InitVideo())) break;
    }
  } else {
    ok_ = InitVideo();
    if (!ok_) {
      error_ = SDL_GetError();
    } else if (!headless && !(chosen && *chosen)) {
      // SDL falls back to drawing nowhere when it finds no display; a window needs one.
      const std::string name = driver();
      if (name == "offscreen" || name == "dummy") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        ok_ = false;
        error_ = "no display found (set DISPLAY or WAYLAND_DISPLAY, or SDL_VIDEODRIVER)";
      }
    }
    return;
  }
  if (!ok_) error_ = SDL_GetError();
}

VideoSession::~VideoSession() {
  if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string VideoSession::driver() const {
  const char* name = ok_ ? SDL_GetCurrentVideoDriver() : nullptr;
  return name ? name : "";
}

}  // namespace platform::sdl

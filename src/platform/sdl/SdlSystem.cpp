// Opening links through SDL.
#include "platform/sdl/SdlSystem.h"

#include <SDL.h>

#include "platform/Log.h"

namespace platform::sdl {

// Hands the link to SDL; a nonzero result is logged with SDL's error text and returned as false.
bool SdlSystem::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  log_.Write(std::string("Could not open a link: ") + SDL_GetError());
  return false;
}

}  // namespace platform::sdl

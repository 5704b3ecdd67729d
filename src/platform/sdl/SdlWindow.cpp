// Window and renderer creation, event translation (keys of keyboard play included), waiting for
// events and presenting.
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#ifdef __linux__
#include <unistd.h>
#endif

#include "platform/render/Camera.h"

namespace platform::sdl {

namespace {

// The event type that wakes a waiting loop (0 until a window has opened).
std::atomic<Uint32> wakeEvent{0};

// Whether the machine has no graphics device a GL driver could use, so that any GL would be
// a software rasteriser: then the software renderer is chosen without loading GL at all,
// which would cost its libraries' memory and threads.
bool NoGraphicsDevice() {
#ifdef __linux__
  return access("/dev/dri", F_OK) != 0 && access("/dev/nvidiactl", F_OK) != 0;
#else
  return false;
#endif
}

// Whether a renderer draws on the processor: SDL's own software renderer, or a GL one whose
// driver is a software rasteriser.
bool DrawsOnProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  if (!info.name || std::strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext())
    return false;
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (!name) return false;
  for (const char* soft : {"llvmpipe", "softpipe", "swrast"})
    if (std::strstr(name, soft)) return true;
  return false;
}

// The renderer that costs least: the accelerated one, unless it would draw on the processor
// all the same, when SDL's software renderer does less work; one asked for by name
// (SDL_RENDER_DRIVER) is taken as it is.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool choose = !(asked && *asked);
  SDL_Renderer* renderer = nullptr;
  if (!choose || !NoGraphicsDevice()) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer && choose && DrawsOnProcessor(renderer)) {
      SDL_DestroyRenderer(renderer);
      renderer = nullptr;
    }
  }
  if (!renderer && choose) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
  return renderer;
}

SDL_Renderer* CreateNamedRenderer(SDL_Window* window, const std::string& name) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && name == info.name)
      return SDL_CreateRenderer(window, i, 0);
  }
  SDL_SetError("SDL has no renderer of that name");
  return nullptr;
}

// The key of keyboard play a key press is, if any. The digits are read by their place on the
// keyboard (and on the keypad), whatever the layout prints on them.
std::optional<Key> KeyOf(const SDL_Keysym& k) {
  switch (k.scancode) {
    case SDL_SCANCODE_SPACE:
      return Key::Roll;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::Enter;
    case SDL_SCANCODE_TAB:
      return (k.mod & KMOD_SHIFT) ? Key::Previous : Key::Next;
    case SDL_SCANCODE_1:
    case SDL_SCANCODE_KP_1:
      return Key::Choice1;
    case SDL_SCANCODE_2:
    case SDL_SCANCODE_KP_2:
      return Key::Choice2;
    case SDL_SCANCODE_3:
    case SDL_SCANCODE_KP_3:
      return Key::Choice3;
    case SDL_SCANCODE_4:
    case SDL_SCANCODE_KP_4:
      return Key::Choice4;
    default:
      return std::nullopt;
  }
}

}  // namespace

struct SdlWindow::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlCanvas> canvas;
  bool vsync = false;
  bool software = false;
  bool keepAwake = false;
  bool textInput = false;  // typed text comes as text events

  ~Impl() {
    canvas.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
  Vec2 ToOutput(Vec2 p) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    return PointsToPixels(p, {ww, wh}, {ow, oh});
  }
};

Vec2 SdlWindow::PointsToPixels(Vec2 point, render::WindowSize window, render::WindowSize output) {
  return {
      point.x * static_cast<float>(output.width) / static_cast<float>(std::max(window.width, 1)),
      point.y * static_cast<float>(output.height) / static_cast<float>(std::max(window.height, 1))};
}

SdlWindow::SdlWindow() : impl_(std::make_unique<Impl>()) {}
SdlWindow::~SdlWindow() = default;

render::WindowSize SdlWindow::FitDisplay(render::WindowSize usable) {
  // Below this a fitted window would be hard to play in, if the display has the room.
  constexpr render::WindowSize kSmallestFit{270, 480};
  constexpr double kShareOfHeight = 0.85;
  // A display that cannot tell its area gets the smallest fit.
  if (usable.width <= 0 || usable.height <= 0) return kSmallestFit;
  const int usableWidth = usable.width;
  const int usableHeight = usable.height;
  int height = static_cast<int>(std::lround(kShareOfHeight * usableHeight));
  int width = static_cast<int>(std::lround(height * 9.0 / 16));
  if (width > usableWidth) {
    width = usableWidth;
    height = static_cast<int>(std::lround(width * 16.0 / 9));
  }
  return {std::min(std::max(width, kSmallestFit.width), usableWidth),
          std::min(std::max(height, kSmallestFit.height), usableHeight)};
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string* error) {
  auto fail = [error](const char* what) {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return nullptr;
  };
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
#ifdef SDL_HINT_WINDOWS_DPI_AWARENESS
  // Real pixels on a dense Windows display rather than a blurred enlargement.
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
#endif
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  // Window coordinates are points: on a dense display the output has more pixels than the
  // window has points, and everything is drawn at the output's size.
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  render::WindowSize size{options.width, options.height};
  if (size.width <= 0 || size.height <= 0) {
    // The first display's usable area, centred in it.
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
    size = FitDisplay({usable.w, usable.h});
    if (usable.w > 0 && usable.h > 0) {
      x = usable.x + (usable.w - size.width) / 2;
      y = usable.y + (usable.h - size.height) / 2;
    }
  }
  w->impl_->window = SDL_CreateWindow(options.title.c_str(), x, y, size.width, size.height, flags);
  if (!w->impl_->window) return fail("cannot open a window");
  if (options.resizable)
    SDL_SetWindowMinimumSize(w->impl_->window, kMinimumSize.width, kMinimumSize.height);
  // Nothing moves the pointer's game: its motion would only wake a resting loop.
  SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
  SDL_EventState(SDL_FINGERMOTION, SDL_IGNORE);
  // Typed text comes only while the game asks for a line (SetTextInput).
  SDL_StopTextInput();
  if (wakeEvent.load() == 0) wakeEvent.store(SDL_RegisterEvents(1));
  // A software renderer draws straight into the window's own image, not through GL.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (options.renderer.empty()) {
    w->impl_->renderer = CreateRenderer(w->impl_->window);
    if (!w->impl_->renderer) return fail("cannot create a renderer");
  } else {
    w->impl_->renderer = CreateNamedRenderer(w->impl_->window, options.renderer);
    if (!w->impl_->renderer)
      return fail(("cannot create the " + options.renderer + " renderer").c_str());
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(w->impl_->renderer, &info) == 0) {
    w->impl_->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    w->impl_->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
  w->impl_->canvas = std::make_unique<SdlCanvas>(w->impl_->renderer);
  return w;
}

int SdlWindow::outputWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  return w;
}

int SdlWindow::outputHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  return h;
}

int SdlWindow::windowWidth() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(impl_->window, &w, &h);
  return w;
}

int SdlWindow::windowHeight() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(impl_->window, &w, &h);
  return h;
}

Vec2 SdlWindow::WindowToOutput(Vec2 point) const { return impl_->ToOutput(point); }

Vec2 SdlWindow::WindowToWorld(Vec2 point, float orthographicSize) const {
  int ow = 1, oh = 1;
  SDL_GetRendererOutputSize(impl_->renderer, &ow, &oh);
  const render::Camera camera{orthographicSize, ow, oh};
  return camera.ToWorld(impl_->ToOutput(point));
}

std::vector<InputEvent> SdlWindow::PollEvents() {
  std::vector<InputEvent> out;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        out.push_back({InputEvent::Kind::Close});
        break;
      case SDL_WINDOWEVENT:
        // A window moved onto a display of another pixel density may keep its size in
        // points and still get a new output size.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
          out.push_back({InputEvent::Kind::Resized});
        else if (e.window.event == SDL_WINDOWEVENT_CLOSE)
          out.push_back({InputEvent::Kind::Close});
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
          out.push_back({InputEvent::Kind::Regained});
        break;
      case SDL_MOUSEBUTTONDOWN:
        // Touches arrive as finger events of their own.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          out.push_back({InputEvent::Kind::Tap, WindowToOutput({static_cast<float>(e.button.x),
                                                                static_cast<float>(e.button.y)})});
        break;
      case SDL_FINGERDOWN:
        out.push_back({InputEvent::Kind::Tap,
                       WindowToOutput({e.tfinger.x * static_cast<float>(windowWidth()),
                                       e.tfinger.y * static_cast<float>(windowHeight())})});
        break;
      case SDL_TEXTINPUT:
        out.push_back({InputEvent::Kind::Text, {}, {}, InputEvent::Edit::Type, e.text.text});
        break;
      case SDL_KEYDOWN:
        // Held down, Backspace goes on erasing, as in any text box.
        if (e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) {
          out.push_back({InputEvent::Kind::Text, {}, {}, InputEvent::Edit::Erase});
          break;
        }
        if (e.key.repeat) break;
        if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
            e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
          out.push_back({InputEvent::Kind::Back});
        else if (const std::optional<Key> key = KeyOf(e.key.keysym))
          out.push_back({InputEvent::Kind::Key, {}, *key});
        break;
      default:
        break;
    }
  }
  return out;
}

void SdlWindow::WaitForEvent(std::optional<double> seconds) {
  if (!seconds) {
    SDL_WaitEvent(nullptr);
    return;
  }
  // Whole milliseconds, rounded up: waking a little early would only wake again at once.
  const double ms = std::ceil(*seconds * 1000);
  if (ms >= 1) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min(ms, 3.6e6)));
}

void SdlWindow::Wake() {
  SDL_Event e{};
  e.type = wakeEvent.load();
  if (e.type != 0 && e.type != static_cast<Uint32>(-1)) SDL_PushEvent(&e);
}

bool SdlWindow::visible() const {
  return (SDL_GetWindowFlags(impl_->window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void SdlWindow::Resize(int width, int height) { SDL_SetWindowSize(impl_->window, width, height); }

SdlCanvas& SdlWindow::canvas() { return *impl_->canvas; }

void SdlWindow::BeginFrame() {
  // The window's image keeps the last frame in the software renderer, and the frame drawn
  // over it paints every pixel (see the header): clearing it first would cost a fifth of a
  // millisecond at 1080 x 1920 for nothing.
  if (!impl_->software) {
    SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
    SDL_RenderClear(impl_->renderer);
  }
  impl_->canvas->BeginFrame();
}

void SdlWindow::Present() { SDL_RenderPresent(impl_->renderer); }

void SdlWindow::Finish() {
  const SDL_Rect one{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(impl_->renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

bool SdlWindow::vsync() const { return impl_->vsync; }

void SdlWindow::SetTextInput(bool on) {
  if (on == impl_->textInput) return;
  impl_->textInput = on;
  if (on)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

void SdlWindow::SetKeepAwake(bool keepAwake) {
  if (keepAwake == impl_->keepAwake) return;
  impl_->keepAwake = keepAwake;
  if (keepAwake)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

std::string SdlWindow::rendererName() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(impl_->renderer, &info) == 0 && info.name ? info.name : "";
}

}  // namespace platform::sdl

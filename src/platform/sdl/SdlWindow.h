// A game window with its renderer and canvas: opened at a logical size (window
// coordinates), drawn at the output's real pixels, and the window's input turned into
// taps, keys of keyboard play, back presses, resizes, close requests and focus regained. The
// loop can rest in it until an event comes, and any thread can wake it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/InputEvent.h"
#include "platform/Math.h"
#include "platform/render/WindowSize.h"
#include "platform/sdl/SdlCanvas.h"

namespace platform::sdl {

struct WindowOptions {
  std::string title = "Race Home";
  // Logical size, in window coordinates; 0 x 0: a portrait size that fits the display
  // (SdlWindow::FitDisplay).
  int width = 0;
  int height = 0;
  bool resizable = true;
  // A renderer asked for by SDL's name for it ("opengl", "software", ...), with no other
  // tried; empty: the one that costs least (see rendererName).
  std::string renderer;
};

class SdlWindow {
 public:
  // The smallest window a player can still play in, in window coordinates.
  static constexpr render::WindowSize kMinimumSize{240, 240};
  // A 9:16 window about 85 % of the display's usable height (the screen less its task bars),
  // narrower where the display is, never below 270 x 480 nor beyond the usable area; 270 x 480
  // for a display that cannot tell its area (0 x 0).
  static render::WindowSize FitDisplay(render::WindowSize usable);
  // A point in window coordinates (points) on an output of more or fewer pixels: scaled by
  // the output's pixels per point along each axis.
  static Vec2 PointsToPixels(Vec2 point, render::WindowSize window, render::WindowSize output);
  // Opens the window (video must have started); nullptr and a message when it cannot.
  static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string* error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Size of the drawing output in pixels (larger than the window's on high-density screens).
  int outputWidth() const;
  int outputHeight() const;
  int windowWidth() const;
  int windowHeight() const;
  // A point in window coordinates in output pixels.
  Vec2 WindowToOutput(Vec2 point) const;
  // A point in window coordinates seen through the camera: the output shows
  // 2 * orthographicSize world units from bottom to top, centred on the origin, y up.
  Vec2 WindowToWorld(Vec2 point, float orthographicSize) const;

  // The window's pending events, in order; taps in output pixels.
  std::vector<InputEvent> PollEvents();
  // Waits until an event is pending or `seconds` have passed (none: until an event); the
  // events stay pending for PollEvents. Pointer motion is not an event here.
  void WaitForEvent(std::optional<double> seconds);
  // Ends a WaitForEvent from any thread (a window must have been opened).
  static void Wake();
  // Whether the window is shown: not minimised and not hidden.
  bool visible() const;
  // Asks for a new logical size, as a person dragging the window's edge would; the resize
  // comes back through PollEvents.
  void Resize(int width, int height);
  SdlCanvas& canvas();
  // Starts a frame: prepares the canvas, and clears the output unless the renderer is the
  // software one, whose frames must then paint every pixel (the scene renderer's background
  // does).
  void BeginFrame();
  void Present();
  // Waits until the renderer has drawn everything asked of it so far (a GL driver may work
  // behind the caller's back): reads one pixel back. For measurements.
  void Finish();
  // Whether presenting waits for the display's refresh.
  bool vsync() const;
  void SetKeepAwake(bool keepAwake);
  // Typed text arrives as text events (InputEvent::Kind::Text) while on, whatever the
  // keyboard's layout; off, keys are only keys.
  void SetTextInput(bool on);
  // The renderer's name ("opengl", "software", ...). When the only accelerated renderer draws
  // through a GL that runs on the processor (llvmpipe and its kin), SDL's software renderer,
  // which costs least there, is chosen instead.
  std::string rendererName() const;

 private:
  SdlWindow();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::sdl

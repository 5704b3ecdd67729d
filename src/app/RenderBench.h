// `ludo bench --render`: what drawing the game costs. The processor time per frame while a
// piece walks, for each renderer at two screen sizes, the time from process start to the
// first presented frame and the peak resident memory, printed as one JSON object.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "app/CommandLine.h"

namespace app {

// `bench` with the options --render (run the drawing benchmark below instead of the matches)
// and --frames added.
Subcommand WithRenderBench(Subcommand bench);

// Frames timed per renderer and size unless told otherwise.
inline constexpr uint64_t kRenderBenchFrames = 600;

// Draws through SDL's offscreen video driver (unless SDL_VIDEODRIVER names another) and writes
// the JSON object to `out`; 1 and a line on `err` when no window can be opened at all.
int RunRenderBench(uint64_t frames, std::ostream& out, std::ostream& err);

}  // namespace app

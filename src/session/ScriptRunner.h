// Runs the whole game headless from a script of commands (one per line) on a virtual
// clock, printing the game's state as one JSON object per `state` line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/FrameLoop.h"

namespace platform {
class Engine;
}

namespace app {

class ScriptReader;

class ScriptRunner {
 public:
  struct Options {
    uint64_t seed = 1;
    std::string prefsDir;  // empty: a private store in memory
  };
  ScriptRunner(Options options, std::ostream& out, std::ostream& err);
  ~ScriptRunner();

  // Runs every line; returns 0 when the script completes or stops being readable (the
  // reader tells which), 2 for a bad line, 3 when `settle` does not settle.
  int Run(ScriptReader& script);
  // Runs one line (numbered `number` in messages): nothing while the run goes on, else the
  // status it ends with. Runners of different engines may take turns line by line.
  std::optional<int> RunLine(std::string line, int number);
  // The game the script drives, for drawing what it shows (the screenshot command).
  platform::Engine& engine() { return *engine_; }

 private:
  using Words = std::vector<std::string>;
  // A script command: its word, how many arguments may follow it, the usage line a wrong
  // count prints, and what it does with the words of its line.
  struct Command {
    const char* word;
    size_t minArgs, maxArgs;
    const char* usage;
    void (*run)(ScriptRunner& runner, const Words& words);
  };
  static const Command kCommands[];

  void Execute(const Words& words);
  void AdvanceFrames(double seconds);
  void Settle();
  // The automatic player's turn before each frame while autoplay is on; none otherwise.
  platform::BeforeFrame AutoPlay();
  void PrintState();
  void RequireMatch(const std::string& what) const;

  Options options_;
  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<platform::Engine> engine_;
  bool autoplay_ = false;
  std::vector<std::string> ignored_;
};

}  // namespace app

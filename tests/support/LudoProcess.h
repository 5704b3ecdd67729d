// Runs the `ludo` executable built with the tests as a process of its own, with a chosen
// standard input and standard output, for tests of the command line as a person meets it.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace test_support {

// Where the process's standard output goes.
enum class Output { Captured, Full, Closed };

struct LudoResult {
  int status = -1;  // the exit status, or 128 + the signal that ended it
  std::string out;  // standard output when captured
  std::string err;  // standard error
};

// Changes to the environment ludo starts with: "NAME=VALUE" sets NAME, a bare "NAME"
// removes it.
using Environment = std::vector<std::string>;

// The test's sanitizer settings with leak checking off, for runs that load the display and
// GL libraries: those unload themselves and leave allocations no report can name. Memory
// errors still stop the run.
std::string WithoutLeakChecks();

// Runs `ludo ARGS...` to its end in a temporary folder of its own (where files named by
// relative paths go), feeding it `input` on standard input, with the test's environment
// changed by `environment`.
LudoResult RunLudo(const std::vector<std::string>& args, const std::string& input = {},
                   Output output = Output::Captured, const Environment& environment = {});

// Starts `ludo ARGS...` with its input from the file `in` (a FIFO lets a test feed it as it
// goes), its standard output to the file `out` and its standard error discarded, and returns
// its pid; the caller waits for it.
pid_t StartLudo(const std::vector<std::string>& args, const std::string& in = "/dev/null",
                const std::string& out = "/dev/null");

// A file in a fresh temporary folder, removed with the folder when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  // Writes `bytes` to the file `name` in the folder and returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};

}  // namespace test_support

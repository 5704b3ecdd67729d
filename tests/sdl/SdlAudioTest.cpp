// Opening the sound device: on a machine without one the game says so in one log line of its
// own and nothing reaches standard error from the sound libraries on the way.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Log.h"
#include "platform/sdl/SdlAudio.h"
#include "support/LudoProcess.h"

namespace sdl_test {
namespace {

TEST(SdlAudioTest, SaysAtMostOneLineOfItsOwnAndNothingElse) {
  const test_support::TempFolder folder;
  const std::string captured = folder.Write("stderr", "");
  platform::Log log;
  bool open = false;
  {
    // Standard error goes to a file while the device is opened and closed.
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    const int file = ::open(captured.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(saved, 0);
    ASSERT_GE(file, 0);
    ASSERT_GE(::dup2(file, STDERR_FILENO), 0);
    ::close(file);
    {
      platform::sdl::SdlAudio audio(log);
      open = audio.open();
    }
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
  }
  std::ostringstream text;
  text << std::ifstream(captured).rdbuf();
  EXPECT_EQ(text.str(), "");
  ASSERT_LE(log.lines().size(), 1u);
  // A machine with a sound card opens it silently; one without says so once.
  if (!log.lines().empty()) {
    EXPECT_EQ(log.lines()[0].rfind("Audio: no sound device (", 0), 0u) << log.lines()[0];
    EXPECT_TRUE(open) << "SDL's silent driver should be there to fall back on";
  }
}

}  // namespace
}  // namespace sdl_test

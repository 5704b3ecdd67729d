// Starting the `ludo` executable with its standard streams set up by the test.
#include "support/LudoProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_support {

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The test's own environment with `changes` made to it.
std::vector<std::string> ChildEnvironment(const Environment& changes) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  for (const std::string& change : changes) {
    const std::string name = change.substr(0, change.find('='));
    std::erase_if(env, [&name](const std::string& e) { return e.starts_with(name + "="); });
    if (change.size() > name.size()) env.push_back(change);
  }
  return env;
}

std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& w : words) pointers.push_back(w.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Forks and runs ludo in the folder `cwd`, with standard input from `in`, and standard
// output and error to `out` and `err` (an empty `out` leaves it closed).
pid_t Spawn(const std::vector<std::string>& args, const std::string& cwd, const std::string& in,
            const std::string& out, const std::string& err, const Environment& changes = {}) {
  std::vector<std::string> words = {LUDO_EXECUTABLE};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv = Pointers(words);
  // Made before the fork: the child only calls what is safe between fork and exec.
  std::vector<std::string> env = ChildEnvironment(changes);
  std::vector<char*> envp = Pointers(env);

  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("cannot fork");
  if (pid > 0) return pid;
  if (::chdir(cwd.c_str()) != 0) ::_exit(127);
  auto redirect = [](const std::string& path, int flags, int fd) {
    const int opened = ::open(path.c_str(), flags, 0600);
    if (opened < 0 || ::dup2(opened, fd) < 0) ::_exit(127);
    ::close(opened);
  };
  redirect(in, O_RDONLY, 0);
  redirect(err, O_WRONLY | O_CREAT | O_TRUNC, 2);
  if (out.empty())
    ::close(1);
  else
    redirect(out, O_WRONLY | O_CREAT | O_TRUNC, 1);
  // The test runner may have left signals ignored or blocked; ludo starts with the defaults.
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  for (int s : {SIGINT, SIGTERM, SIGPIPE}) ::signal(s, SIG_DFL);
  ::execve(argv[0], argv.data(), envp.data());
  ::_exit(127);
}

int WaitFor(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

TempFolder::TempFolder() {
  char pattern[] = "/tmp/ludo-test-XXXXXX";
  if (!::mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() { std::filesystem::remove_all(path_); }

std::string TempFolder::Write(const std::string& name, const std::string& bytes) const {
  const std::string file = path_ + "/" + name;
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

LudoResult RunLudo(const std::vector<std::string>& args, const std::string& input, Output output,
                   const Environment& environment) {
  const TempFolder files;
  const std::string in = files.Write("in", input);
  const std::string out = output == Output::Full     ? "/dev/full"
                          : output == Output::Closed ? ""
                                                     : files.path() + "/out";
  const std::string err = files.path() + "/err";
  LudoResult result;
  result.status = WaitFor(Spawn(args, files.path(), in, out, err, environment));
  if (output == Output::Captured) result.out = ReadFile(out);
  result.err = ReadFile(err);
  return result;
}

pid_t StartLudo(const std::vector<std::string>& args, const std::string& in,
                const std::string& out) {
  return Spawn(args, "/tmp", in, out, "/dev/null");
}

std::string WithoutLeakChecks() {
  const char* current = std::getenv("ASAN_OPTIONS");
  return std::string("ASAN_OPTIONS=") + (current && *current ? std::string(current) + ":" : "") +
         "detect_leaks=0";
}

}  // namespace test_support

// getrlimit/setrlimit of RLIMIT_NOFILE.
#include "server/FileLimit.h"

#include <sys/resource.h>

namespace server {

std::string RaiseFileLimit(uint64_t wanted) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return "the open-file limit cannot be read";
  // Raising the soft limit as far as the hard one needs no privilege. Reading it back means a
  // refused change leaves the old value to be judged.
  if (limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
    ::getrlimit(RLIMIT_NOFILE, &limit);
  }
  // With 4096 allowed and 10000 wanted, the line names both.
  if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < wanted)
    return "the open-file limit is " + std::to_string(limit.rlim_cur) + ", below the " +
           std::to_string(wanted) + " files wanted";
  return {};
}

}  // namespace server

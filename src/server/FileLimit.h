// The open-file limit: a server or load client holds one file per connection, so it raises
// its limit to the hard one at start and says so, in one line, when that is still too low.
#pragma once

#include <cstdint>
#include <string>

namespace server {

// Raises the soft limit to the hard one; a line saying so when `wanted` files are more than
// the limit allows, otherwise empty.
std::string RaiseFileLimit(uint64_t wanted);

}  // namespace server

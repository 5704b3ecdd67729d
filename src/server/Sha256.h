// SHA-256, for what the server keeps of a secret (a seat token's hash) and for the dice
// seed's commitment, which the clients can check once the seed is shown at the match's end.
#pragma once

#include <string>
#include <string_view>

namespace server {

// The digest of `bytes` as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace server

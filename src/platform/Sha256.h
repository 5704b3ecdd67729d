// SHA-256 of a text: for what is kept of a secret instead of the secret itself, and for
// commitments to a value shown only later.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The digest of `bytes` as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace platform

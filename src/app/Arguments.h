// Reading numbers as a person types them on the command line: plain decimal only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Digits only ("0", "42", "007" is seven): no sign, space, base prefix or exponent. Nothing
// when the text is not that or the number does not fit in 64 bits.
std::optional<uint64_t> ParseWholeNumber(std::string_view text);
// Digits with an optional fraction after a point ("2", "2.5", "0.25"), and nothing else.
std::optional<double> ParseDecimal(std::string_view text);

}  // namespace app

// Reading what a person typed, on the command line or in a script: numbers in plain decimal,
// and error messages that quote an argument kept short however long the argument was.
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

// The longest part of an argument an error message quotes; longer ones end in "…".
inline constexpr size_t kExcerptBytes = 80;
// `text` cut to at most kExcerptBytes (never inside a UTF-8 sequence) and marked as cut, its
// control bytes shown escaped (platform::Printable).
std::string Excerpt(std::string_view text);
// `message` with every quotation of a long one of `inputs` (or of the value after the '=' in
// one) cut down to its excerpt, and the whole shown Printable: for messages written by code
// that quotes input whole.
std::string ShortenQuotedInputs(std::string message, const std::vector<std::string>& inputs);

}  // namespace app

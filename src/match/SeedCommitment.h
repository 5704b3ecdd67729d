// The commitment to a match's dice seed: a room's clients are given it before the match's first
// roll and the seed itself with its last event, so that each can check the server kept to it.
#pragma once

#include <cstdint>
#include <string>

namespace seed_commitment {

// SHA-256 of "ludo-dice-seed:<seed>", the seed in decimal, as 64 hexadecimal digits.
std::string Of(uint64_t seed);

}  // namespace seed_commitment

// The server's secrets and codes, drawn from the operating system's random source: a room's
// master seed (each of its matches rolls with a seed derived from it), a seat's token (128
// random bits) and a room's code of six characters from an alphabet without look-alikes
// (no 0/O, 1/I/L).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace server {

inline constexpr std::string_view kRoomCodeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
inline constexpr size_t kRoomCodeLength = 6;
// A seat token is written as this many lower-case hexadecimal digits.
inline constexpr size_t kSeatTokenDigits = 32;

uint64_t RandomSeed();
std::string NewSeatToken();
std::string NewRoomCode();

// Whether `text` has the shape of a room code or a seat token.
bool IsRoomCode(std::string_view text);
bool IsSeatToken(std::string_view text);

// What the store keeps of a seat token, and what it compares a presented one with.
std::string TokenHash(std::string_view token);
// The dice seed of match `match` (from 1) of a room: the first 8 bytes, big-endian, of
// SHA-256 of "<master seed>:<match>", both in decimal.
uint64_t MatchSeed(uint64_t masterSeed, int match);
// The commitment to a match's seed that its clients get before its first roll.
std::string SeedCommitment(uint64_t seed);

}  // namespace server

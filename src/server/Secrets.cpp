// Random draws from getrandom(2), which blocks only until the kernel's pool is first ready.
#include "server/Secrets.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <stdexcept>

#include "match/SeedCommitment.h"
#include "platform/Sha256.h"

namespace server {

namespace {

void FillRandom(unsigned char* bytes, size_t count) {
  size_t got = 0;
  while (got < count) {
    // getrandom may deliver fewer bytes than asked, so each call continues behind those already
    // there. An interruption by a signal is retried; any other failure throws, so no caller uses a
    // partly filled buffer.
    const ssize_t n = ::getrandom(bytes + got, count - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw std::runtime_error("the system's random source failed");
    got += static_cast<size_t>(n);
  }
}

}  // namespace

uint64_t RandomSeed() {
  std::array<unsigned char, 8> bytes{};
  FillRandom(bytes.data(), bytes.size());
  uint64_t seed = 0;
  for (unsigned char b : bytes) seed = seed << 8 | b;
  return seed;
}

std::string NewSeatToken() {
  // Each byte makes two digits, so 16 bytes give the 32 digits; byte 0xa7 is written as "a7".
  std::array<unsigned char, kSeatTokenDigits / 2> bytes{};
  FillRandom(bytes.data(), bytes.size());
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string token;
  for (unsigned char b : bytes) {
    token.push_back(kDigits[b >> 4]);
    token.push_back(kDigits[b & 0xf]);
  }
  return token;
}

std::string NewRoomCode() {
  // Bytes at or above the largest multiple of the alphabet's size are drawn again, so that
  // every character is equally likely.
  const unsigned limit = 256 / kRoomCodeAlphabet.size() * kRoomCodeAlphabet.size();
  std::string code;
  while (code.size() < kRoomCodeLength) {
    unsigned char b = 0;
    FillRandom(&b, 1);
    // With 31 characters the limit is 248. Byte 247 gives index 30, the last character, while 248
    // to 255 are drawn again; kept, they would make the first eight characters likelier than the
    // rest.
    if (b < limit) code.push_back(kRoomCodeAlphabet[b % kRoomCodeAlphabet.size()]);
  }
  return code;
}

// Tells only the shape, not whether such a room exists. Lower-case letters are refused.
bool IsRoomCode(std::string_view text) {
  if (text.size() != kRoomCodeLength) return false;
  for (char c : text)
    if (kRoomCodeAlphabet.find(c) == std::string_view::npos) return false;
  return true;
}

bool IsSeatToken(std::string_view text) {
  if (text.size() != kSeatTokenDigits) return false;
  // Upper-case digits are refused: TokenHash hashes the text itself, so the same token in another
  // case would not match.
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string TokenHash(std::string_view token) { return platform::Sha256Hex(token); }

uint64_t MatchSeed(uint64_t masterSeed, int match) {
  // The colon keeps pairs apart: "1:23" and "12:3" differ. Rebuilding a room depends on this
  // staying the same, since its matches are replayed with the seeds derived here.
  const std::string digest =
      platform::Sha256Hex(std::to_string(masterSeed) + ":" + std::to_string(match));
  // Sixteen hexadecimal digits are exactly 64 bits, so the conversion cannot overflow.
  return std::stoull(digest.substr(0, 16), nullptr, 16);
}

std::string SeedCommitment(uint64_t seed) { return seed_commitment::Of(seed); }

}  // namespace server

// A PCG32 generator with an unbiased bounded draw.
#include "platform/Random.h"

namespace platform {

void Random::Seed(uint64_t seed) {
  state_ = 0;
  inc_ = (seed << 1u) | 1u;
  Next();
  state_ += seed ^ 0x853c49e6748fea9bULL;
  Next();
}

uint32_t Random::Next() {
  const uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const uint32_t bound = static_cast<uint32_t>(maxExclusive) - static_cast<uint32_t>(min);
  // Reject the low values that would make some results more likely than others.
  const uint32_t threshold = (0u - bound) % bound;
  for (;;) {
    const uint32_t r = Next();
    // Add in unsigned arithmetic: in a wide range the offset may not fit in an int.
    if (r >= threshold) return static_cast<int>(static_cast<uint32_t>(min) + r % bound);
  }
}

}  // namespace platform

// The game's one seedable random source. The generator and the bounded draw are written out
// here (not taken from the standard library) so that a seed gives the same draws on every
// machine and compiler.
#pragma once

#include <cstdint>

namespace platform {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  // Uniform integer in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);
  uint32_t Next();

  // The generator's whole state, to be put back later with Restore.
  struct State {
    uint64_t state = 0;
    uint64_t inc = 0;  // always odd
  };
  State Save() const { return {state_, inc_}; }
  // Puts back a saved state; the increment is made odd, as the generator needs.
  void Restore(const State& s) {
    state_ = s.state;
    inc_ = s.inc | 1u;
  }

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

}  // namespace platform

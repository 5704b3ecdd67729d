// The dice seed's commitment.
#include "match/SeedCommitment.h"

#include "platform/Sha256.h"

namespace seed_commitment {

std::string Of(uint64_t seed) {
  return platform::Sha256Hex("ludo-dice-seed:" + std::to_string(seed));
}

}  // namespace seed_commitment

// The server's hashing and random codes: SHA-256 against the standard's own examples, the
// shapes of room codes and seat tokens, and the seeds of a room's matches.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/Sha256.h"
#include "server/Secrets.h"

namespace {

// The lengths try the padding: 56 bytes leave no room in a 64-byte block for the end mark and the
// 8-byte length, so a second block is needed, and a million bytes fill exactly 15625 blocks, so
// the padding gets a block of its own.
TEST(Sha256Test, MatchesTheStandardsExamples) {
  const struct {
    std::string in, digest;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  // Labels a failure with the input's length, since the last input would print a million letters.
  for (const auto& c : cases) EXPECT_EQ(platform::Sha256Hex(c.in), c.digest) << c.in.size();
}

TEST(SecretsTest, CodesAndTokensHaveTheirShapeAndDiffer) {
  std::set<std::string> codes, tokens;
  for (int i = 0; i < 200; ++i) {
    const std::string code = server::NewRoomCode();
    const std::string token = server::NewSeatToken();
    EXPECT_TRUE(server::IsRoomCode(code)) << code;
    EXPECT_TRUE(server::IsSeatToken(token)) << token;
    codes.insert(code);
    tokens.insert(token);
  }
  // The sets drop duplicates, so a single repeated token fails here, while the much shorter codes
  // may repeat by chance: up to nine repeats in 200 still pass.
  EXPECT_EQ(tokens.size(), 200u);
  EXPECT_GT(codes.size(), 190u);
  for (const char* bad : {"ABCDE", "ABCDEFG", "ABCDE0", "abcdef", "ABCDEI", "ABCDEL", "ABCDEO"})
    EXPECT_FALSE(server::IsRoomCode(bad)) << bad;
  EXPECT_FALSE(server::IsSeatToken(std::string(31, 'a')));
  EXPECT_FALSE(server::IsSeatToken(std::string(32, 'A')));
  EXPECT_NE(server::TokenHash("a"), server::TokenHash("b"));
  // A commitment must depend on the seed alone, or a seed shown after a match could not be checked
  // against it.
  EXPECT_EQ(server::SeedCommitment(5), server::SeedCommitment(5));
  EXPECT_NE(server::SeedCommitment(5), server::SeedCommitment(6));
}

TEST(SecretsTest, EachMatchOfARoomRollsWithASeedDerivedFromTheMasterSeed) {
  // Worked out apart from the server: SHA-256 of "<master>:<match>", its first 8 bytes.
  const struct {
    uint64_t master;
    int match;
    uint64_t seed;
  } cases[] = {
      {0, 1, 17227200041832915037ULL},
      {12345678901234567890ULL, 2, 6639378725323789701ULL},
      {~uint64_t{0}, 1, 12939514725974779477ULL},
  };
  // Two of the masters are above the largest signed 64-bit number, so writing them as signed would
  // hash a different text, with a minus sign, and miss the expected seed.
  for (const auto& c : cases) EXPECT_EQ(server::MatchSeed(c.master, c.match), c.seed) << c.master;
  EXPECT_NE(server::MatchSeed(7, 1), server::MatchSeed(7, 2));
}

}  // namespace

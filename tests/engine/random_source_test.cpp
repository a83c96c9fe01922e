#include "engine/random_source.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/additive_rand.h"

TEST(RandomSource, AFixedSeedRepeatsTheSequence) {
  RandomSource random(FixedSeed(5));
  random.SeedWithTime();
  const int first = random.Rand(), second = random.Rand();
  random.SeedWithTime();
  EXPECT_EQ(random.Rand(), first);
  EXPECT_EQ(random.Rand(), second);
}

TEST(RandomSource, RandomBelowMirrorsEveryOtherCall) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    RandomSource random(FixedSeed(seed));
    // Reseeded with the same "time", every call draws the same value; the answer alternates.
    const int first = random.RandomBelow(7);
    EXPECT_GE(first, 0);
    EXPECT_LT(first, 7);
    EXPECT_EQ(random.RandomBelow(7), 6 - first);
    EXPECT_EQ(random.RandomBelow(7), first);
  }
  RandomSource random(FixedSeed(1));
  EXPECT_EQ(random.RandomBelow(0), 0);
  EXPECT_EQ(random.RandomBelow(-3), 0);
}

TEST(RandomSource, APrivateGeneratorLeavesTheCLibrarysSequenceAlone) {
  std::srand(5);
  const int first = std::rand(), second = std::rand();
  std::srand(5);
  EXPECT_EQ(std::rand(), first);
  RandomSource own(FixedSeed(9), RandomSource::Generator::kPrivate);
  own.SeedWithTime();
  own.Rand();
  own.RandomBelow(10);
  EXPECT_EQ(std::rand(), second);
}

TEST(AdditiveRand, GivesGlibcsFirstNumbers) {
  // srand(1), and srand(0) which glibc takes as 1, then rand() three times.
  for (unsigned seed : {0u, 1u}) {
    AdditiveRand random(seed);
    EXPECT_EQ(random.Next(), 1804289383);
    EXPECT_EQ(random.Next(), 846930886);
    EXPECT_EQ(random.Next(), 1681692777);
  }
}

#ifdef __GLIBC__
TEST(AdditiveRand, FollowsTheCLibrarysRand) {
  // Seeds past 2^31 go through the seeding arithmetic as negative words.
  for (unsigned seed : {1u, 2u, 7u, 12345u, 2147483647u, 2147483648u, 3000000000u, 4294967295u}) {
    SCOPED_TRACE(seed);
    std::srand(seed);
    RandomSource own(FixedSeed(seed), RandomSource::Generator::kPrivate);
    own.SeedWithTime();
    for (int i = 0; i < 2000; ++i)
      ASSERT_EQ(own.Rand(), std::rand()) << "draw " << i;
  }
}
#endif

#include "engine/random_source.h"

#include <gtest/gtest.h>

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

#include "tools/tavlo_lab/decision_times.h"

#include <gtest/gtest.h>

TEST(DecisionTimes, PercentilesAreBucketEdgesNeverPastTheLongest) {
  DecisionTimes times;
  EXPECT_EQ(times.PercentileMs(0.5), 0.0);
  // 100 decisions: 0.01 ms fifty times, 0.12 ms forty-nine times and one of 3 s.
  for (int i = 0; i < 50; ++i)
    times.Add(0.01);
  for (int i = 0; i < 49; ++i)
    times.Add(0.12);
  times.Add(3000);
  EXPECT_EQ(times.Count(), 100);
  EXPECT_DOUBLE_EQ(times.PercentileMs(0.5), 0.05);
  EXPECT_DOUBLE_EQ(times.PercentileMs(0.51), 0.15);
  EXPECT_DOUBLE_EQ(times.PercentileMs(0.99), 0.15);
  EXPECT_DOUBLE_EQ(times.PercentileMs(1.0), 3000);  // past the last bucket: the longest
  EXPECT_DOUBLE_EQ(times.MaxMs(), 3000);

  // A lone decision inside a bucket answers with itself rather than the bucket's edge.
  DecisionTimes lone;
  lone.Add(0.07);
  EXPECT_DOUBLE_EQ(lone.PercentileMs(0.5), 0.07);

  // Merged, the counts add up and the longest stays the longest.
  lone.Merge(times);
  EXPECT_EQ(lone.Count(), 101);
  EXPECT_DOUBLE_EQ(lone.PercentileMs(0.5), 0.1);
  EXPECT_DOUBLE_EQ(lone.MaxMs(), 3000);
}

#pragma once

#include <cstdint>
#include <vector>

// How long a player's decisions took, in buckets 0.05 ms wide up to a second (longer ones share
// the last) and the longest seen: the memory stays the same however long the duel runs.
class DecisionTimes {
 public:
  static constexpr double kBucketMs = 0.05;
  static constexpr int kBuckets = 20000;  // a second's worth

  DecisionTimes() : counts_(kBuckets + 1) {}

  void Add(double ms);
  void Merge(const DecisionTimes& other);

  std::int64_t Count() const { return count_; }
  double MaxMs() const { return maxMs_; }
  // The time within which `share` of the decisions (0 < share <= 1) were taken: the upper edge
  // of the bucket that holds the decision of that rank, never more than the longest. 0 with none.
  double PercentileMs(double share) const;

 private:
  std::vector<std::int64_t> counts_;
  std::int64_t count_ = 0;
  double maxMs_ = 0;
};

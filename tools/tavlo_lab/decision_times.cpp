#include "tools/tavlo_lab/decision_times.h"

#include <algorithm>
#include <cmath>

void DecisionTimes::Add(double ms) {
  ms = std::max(ms, 0.0);
  const double bucket = std::floor(ms / kBucketMs);
  ++counts_[bucket < kBuckets ? static_cast<int>(bucket) : kBuckets];
  ++count_;
  maxMs_ = std::max(maxMs_, ms);
}

void DecisionTimes::Merge(const DecisionTimes& other) {
  for (std::size_t bucket = 0; bucket < counts_.size(); ++bucket)
    counts_[bucket] += other.counts_[bucket];
  count_ += other.count_;
  maxMs_ = std::max(maxMs_, other.maxMs_);
}

double DecisionTimes::PercentileMs(double share) const {
  if (count_ == 0)
    return 0;
  // The nearest rank: the smallest that has at least `share` of the decisions at or below it.
  const auto rank = std::max<std::int64_t>(
      1, static_cast<std::int64_t>(std::ceil(share * static_cast<double>(count_) - 1e-9)));
  std::int64_t seen = 0;
  for (int bucket = 0; bucket < kBuckets; ++bucket) {
    seen += counts_[bucket];
    if (seen >= rank)
      return std::min((bucket + 1) * kBucketMs, maxMs_);
  }
  return maxMs_;
}

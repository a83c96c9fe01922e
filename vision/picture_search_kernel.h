#pragma once

#include <algorithm>
#include <cstdint>

#include "vision/picture_search.h"
#include "vision/pixel_probes.h"

// Whether the candidate at (column, row) passes the area's confirmation, if it has one.
inline bool Confirmed(const SearchArea& area, long long column, long long row) {
  if (!area.confirmColours)
    return true;
  const Colour* base = area.pixels + row * area.stride + column;
  long long misses = 0;
  for (long long i = 0; i < area.confirmPixels && misses <= area.confirmBudget; ++i)
    misses += !ColourWithin(base[area.confirmOffsets[i]], area.confirmColours[i], area.tolerance);
  return misses <= area.confirmBudget;
}

// The search loop shared by the kernels. Lanes supplies, for eight candidates side by side, a
// match counter and the comparison of their pixels with one template pixel.
//
// A candidate is out once its misses (pixels compared minus pixels matched) pass the budget;
// a group of eight is abandoned once all of them are out, checked every few pixels.
template <class Lanes>
bool SearchCandidates(const SearchArea& area, long long& column, long long& row) {
  constexpr int kLanes = 8;
  constexpr int kCheckEvery = 8;
  const typename Lanes::Tolerance tolerance = Lanes::MakeTolerance(area.tolerance);
  for (long long t = 0; t < area.rows; ++t) {
    for (long long l = 0; l < area.columns; l += kLanes) {
      // Lanes past the last candidate start out.
      const long long lanes = std::min<long long>(kLanes, area.columns - l);
      alignas(32) std::int32_t matched[kLanes] = {};
      for (long long lane = lanes; lane < kLanes; ++lane)
        matched[lane] = -(1 << 30);
      typename Lanes::Counter counter = Lanes::Load(matched);
      const Colour* base = area.pixels + t * area.stride + l;
      long long compared = 0;
      bool out = false;
      while (compared < area.templatePixels && !out) {
        // No candidate can be out before its budget is spent: the first check comes then.
        const long long step =
            compared == 0 ? std::min<long long>(kCheckEvery, area.budget + 1) : kCheckEvery;
        const long long end = std::min(area.templatePixels, compared + step);
        for (; compared < end; ++compared)
          Lanes::AddMatches(counter, base + area.offsets[compared], area.templateColours[compared],
                            tolerance);
        out = Lanes::AllBelow(counter, static_cast<std::int32_t>(compared - area.budget));
      }
      if (out)
        continue;
      Lanes::Store(counter, matched);
      for (long long lane = 0; lane < lanes; ++lane)
        if (area.templatePixels - matched[lane] <= area.budget && Confirmed(area, l + lane, t)) {
          column = l + lane;
          row = t;
          return true;
        }
    }
  }
  return false;
}

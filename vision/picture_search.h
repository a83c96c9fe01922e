#pragma once

#include "base/geometry.h"
#include "base/rgb_image.h"

// The candidates of one template search, laid out for the comparison kernels: the area they
// cover (with room for a whole group of lanes past the last candidate), and the template's
// pixels as a flat list with their offsets in the area.
struct SearchArea {
  const Colour* pixels;
  long long stride;
  long long columns;  // candidate positions per row
  long long rows;
  const Colour* templateColours;
  const long long* offsets;
  long long templatePixels;
  int tolerance;  // 0 to 255
  int budget;     // how many template pixels may differ
  // When the template above is a sample of a picture, the whole picture, which a candidate
  // that passes the sample must pass too: its pixels, offsets and budget as above.
  const Colour* confirmColours = nullptr;
  const long long* confirmOffsets = nullptr;
  long long confirmPixels = 0;
  int confirmBudget = 0;
};

// Finds the first candidate, row by row and left to right, whose differing pixels are within
// the budget (and, with a confirmation, whose whole picture's differing pixels are within its).
// Each kernel compares eight neighbouring candidates with one template pixel at a time and gives
// exactly the same answer.
using SearchKernel = bool (*)(const SearchArea& area, long long& column, long long& row);
bool SearchWithSse2(const SearchArea& area, long long& column, long long& row);
bool SearchWithAvx2(const SearchArea& area, long long& column, long long& row);
bool ProcessorHasAvx2();
// The fastest kernel this processor runs.
SearchKernel BestSearchKernel();

// FindPicture with a chosen kernel.
bool FindPictureWith(SearchKernel kernel, const RgbImage& capture, const RgbImage& picture,
                     const Rect& rect, int tolerance, int budget, Point& point);

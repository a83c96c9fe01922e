#include "vision/pixel_probes.h"

#include "vision/picture_search.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/vision/picture_fixtures.h"

namespace {

// The search written the plain way, pixel by pixel on the cut rectangle.
bool PlainFind(const RgbImage& capture, const RgbImage& picture, const Rect& rect, int tolerance,
               int budget, Point& point) {
  const RgbImage area = CutRect(capture, rect);
  for (int t = 0; t + picture.height <= area.height; ++t)
    for (int l = 0; l + picture.width <= area.width; ++l) {
      int misses = 0;
      for (int y = 0; y < picture.height && misses <= budget; ++y)
        for (int x = 0; x < picture.width && misses <= budget; ++x)
          misses += !ColourWithin(area.At(l + x, t + y), picture.At(x, y), tolerance);
      if (misses <= budget) {
        point = {rect.left + l + picture.width / 2, rect.top + t + picture.height / 2};
        return true;
      }
    }
  return false;
}

Colour Shift(Colour colour, int delta) {
  return MakeColour(std::clamp(static_cast<int>(colour & 0xFF) + delta, 0, 255),
                    std::clamp(static_cast<int>(colour >> 8 & 0xFF) + delta, 0, 255),
                    std::clamp(static_cast<int>(colour >> 16 & 0xFF) + delta, 0, 255));
}

// A search of random screens: few colours make chance matches frequent, so first-match order
// gets tested; every other round pastes the picture somewhere, maybe partly outside.
struct RandomSearch {
  RgbImage capture, picture;
  Rect rect;
  int tolerance, budget;
};

RandomSearch MakeRandomSearch(int round, int widths, int heights, std::mt19937& generator) {
  std::uniform_int_distribution<int> coordinate(-15, 60);
  const int colours = 2 + round % 3;
  RandomSearch search{Noise(40 + round % 7, 30 + round % 5, round, colours),
                      Noise(1 + round % widths, 1 + round % heights, round + 1000, colours),
                      {},
                      (round % 5) * 60 - 1,
                      0};
  if (round % 2)
    Paste(search.capture, search.picture, coordinate(generator), coordinate(generator));
  search.rect = {coordinate(generator), coordinate(generator), coordinate(generator),
                 coordinate(generator)};
  search.budget = round % 4 == 0 ? 0 : static_cast<int>(generator() % 6);
  return search;
}

}  // namespace

TEST(FindTemplate, WhereTheMatchIsAndWhichOneWins) {
  const RgbImage picture = Noise(7, 5, 1);
  const Rect rect{20, 10, 60, 40};
  const struct Case {
    const char* name;
    std::vector<std::pair<int, int>> pastes;  // top-left corners in the capture
    Point expected;
  } cases[] = {
      {"top-left of the rectangle", {{20, 10}}, {20 + 3, 10 + 2}},
      {"bottom-right corner", {{54, 36}}, {60 + 1 - 7 + 3, 40 + 1 - 5 + 2}},
      {"the upper of two wins", {{50, 30}, {21, 31}}, {53, 32}},
      {"on one row the left one wins", {{33, 22}, {30, 22}}, {33, 24}},
      {"neighbouring candidates", {{27, 15}, {26, 15}}, {29, 17}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RgbImage capture = Noise(80, 50, 2);
    for (auto [x, y] : c.pastes)
      Paste(capture, picture, x, y);
    Point point;
    ASSERT_TRUE(FindTemplate(capture, picture, rect, 0, point));
    EXPECT_EQ(point, c.expected);
  }
}

TEST(FindTemplate, ToleranceAndAllowance) {
  const RgbImage picture = Noise(19, 19, 3);
  RgbImage capture = Noise(60, 60, 4);
  Paste(capture, picture, 20, 20);
  const Rect exact{20, 20, 38, 38};  // one candidate
  Point point{-5, -5};

  RgbImage shifted = capture;
  for (int y = 20; y < 39; ++y)
    for (int x = 20; x < 39; ++x)
      shifted.At(x, y) = Shift(capture.At(x, y), 25);
  EXPECT_TRUE(FindTemplate(shifted, picture, exact, 25, point));
  EXPECT_EQ(point, (Point{29, 29}));
  shifted.At(30, 30) = Shift(capture.At(30, 30), 26);
  point = {-5, -5};
  EXPECT_FALSE(FindTemplate(shifted, picture, exact, 25, point));
  EXPECT_EQ(point, (Point{-5, -5}));  // a failed search leaves the point alone

  // 10 % of 19 × 19 allows 36 differing pixels.
  EXPECT_EQ(AllowanceBudget(10, 19, 19), 36);
  EXPECT_EQ(AllowanceBudget(20, 85, 8), 136);
  EXPECT_EQ(AllowanceBudget(20, 57, 9), 102);
  RgbImage spoiled = capture;
  for (int i = 0; i < 37; ++i)
    spoiled.At(20 + i % 19, 20 + i / 19) ^= 0x808080;
  EXPECT_FALSE(FindTemplateTolerant(spoiled, picture, exact, 0, 10, point));
  spoiled.At(20 + 36 % 19, 20 + 36 / 19) = capture.At(20 + 36 % 19, 20 + 36 / 19);
  EXPECT_TRUE(FindTemplateTolerant(spoiled, picture, exact, 0, 10, point));
  EXPECT_FALSE(FindTemplateTolerant(spoiled, picture, exact, 0, 0, point));
}

TEST(FindTemplate, RectanglesTooSmallEmptyOrOutsideTheCapture) {
  const RgbImage picture = Noise(5, 4, 5);
  RgbImage capture = Noise(30, 20, 6);
  Paste(capture, picture, 0, 0);
  Point point{-9, -9};
  EXPECT_FALSE(FindTemplate(capture, picture, {0, 0, 3, 3}, 0, point));     // smaller than it
  EXPECT_FALSE(FindTemplate(capture, picture, {10, 10, 9, 20}, 0, point));  // empty
  EXPECT_FALSE(FindTemplate(capture, picture, {100, 100, 200, 200}, 0, point));
  EXPECT_FALSE(FindTemplate(capture, RgbImage(), {0, 0, 29, 19}, 0, point));
  EXPECT_EQ(point, (Point{-9, -9}));
  // Reaching beyond the capture changes nothing for a match inside it.
  EXPECT_TRUE(FindTemplate(capture, picture, {-10, -10, 40, 40}, 0, point));
  EXPECT_EQ(point, (Point{2, 2}));
  // Outside pixels are misses: half a picture sticking out of the capture needs the allowance.
  RgbImage edge = Noise(30, 20, 7);
  Paste(edge, picture, 27, 5);  // 3 of 5 columns inside: 8 pixels outside
  EXPECT_FALSE(FindTemplateTolerant(edge, picture, {20, 0, 40, 19}, 0, 35, point));
  EXPECT_TRUE(FindTemplateTolerant(edge, picture, {20, 0, 40, 19}, 0, 40, point));
  EXPECT_EQ(point, (Point{29, 7}));
}

TEST(FindTemplate, AgreesWithThePlainSearchOnRandomScreens) {
  std::vector<SearchKernel> kernels = {SearchWithSse2};
  if (ProcessorHasAvx2())
    kernels.push_back(SearchWithAvx2);
  std::mt19937 generator(11);
  for (int round = 0; round < 400; ++round) {
    const auto [capture, picture, rect, tolerance, budget] =
        MakeRandomSearch(round, 6, 4, generator);
    SCOPED_TRACE(round);
    Point plain{-1, -1};
    const bool plainFound = PlainFind(capture, picture, rect, tolerance, budget, plain);
    for (SearchKernel kernel : kernels) {
      Point fast{-1, -1};
      EXPECT_EQ(FindPictureWith(kernel, capture, picture, rect, tolerance, budget, fast),
                plainFound);
      EXPECT_EQ(fast, plain);
    }
  }
}

TEST(FindPictureFlatFirst, TheBudgetIsSpentOnTheEdgesOnly) {
  // A red square in a one-pixel black frame: its flat pixels are the nine whose neighbours are
  // all red.
  RgbImage picture(7, 7, MakeColour(200, 0, 0));
  for (int i = 0; i < 7; ++i)
    picture.At(i, 0) = picture.At(i, 6) = picture.At(0, i) = picture.At(6, i) = 0;
  const std::vector<Point> flat = FlatPixels(picture);
  EXPECT_EQ(flat.size(), 9u);
  RgbImage capture = Noise(30, 20, 8);
  Paste(capture, picture, 10, 5);
  const Rect rect{0, 0, 29, 19};
  Point point{-1, -1};
  // Edges that differ are allowed for by the budget.
  RgbImage edges = capture;
  edges.At(10, 5) = edges.At(16, 11) = MakeColour(90, 90, 90);
  EXPECT_TRUE(FindPictureFlatFirst(edges, picture, flat, rect, 10, 2, point));
  EXPECT_EQ(point, (Point{13, 8}));
  // A flat pixel that differs is not, whatever the budget.
  RgbImage inside = capture;
  inside.At(13, 8) = MakeColour(90, 90, 90);
  EXPECT_TRUE(FindPicture(inside, picture, rect, 10, 2, point));
  EXPECT_FALSE(FindPictureFlatFirst(inside, picture, flat, rect, 10, 2, point));
}

TEST(FindPictureFlatFirst, WithNoBudgetItFindsWhatTheSearchFinds) {
  std::mt19937 generator(13);
  std::uniform_int_distribution<int> coordinate(-15, 60);
  for (int round = 0; round < 200; ++round) {
    const int colours = 2 + round % 3;
    RgbImage capture = Noise(40 + round % 7, 30 + round % 5, round, colours);
    const RgbImage picture = Noise(3 + round % 6, 3 + round % 4, round + 1000, colours);
    if (round % 2)
      Paste(capture, picture, coordinate(generator), coordinate(generator));
    const Rect rect{coordinate(generator), coordinate(generator), coordinate(generator),
                    coordinate(generator)};
    SCOPED_TRACE(round);
    Point plain{-1, -1}, flatFirst{-1, -1};
    EXPECT_EQ(FindPictureFlatFirst(capture, picture, FlatPixels(picture), rect, 0, 0, flatFirst),
              FindPicture(capture, picture, rect, 0, 0, plain));
    EXPECT_EQ(flatFirst, plain);
  }
}

// A sample's misses are never more than the whole picture's: with at least the whole budget
// for the sample, the first pass lets every match through and the whole comparison decides.
TEST(FindPictureSampledFirst, WithTheWholeBudgetItFindsWhatTheSearchFinds) {
  std::mt19937 generator(17);
  for (int round = 0; round < 300; ++round) {
    const auto [capture, picture, rect, tolerance, budget] =
        MakeRandomSearch(round, 8, 5, generator);
    const std::vector<Point> sample = SampledPixels(picture, 1 + round % 4);
    SCOPED_TRACE(round);
    Point plain{-1, -1}, sampled{-1, -1};
    EXPECT_EQ(FindPictureSampledFirst(capture, picture, sample, budget + round % 3, rect, tolerance,
                                      budget, sampled),
              PlainFind(capture, picture, rect, tolerance, budget, plain));
    EXPECT_EQ(sampled, plain);
  }
}

TEST(CountColour, CountsEveryPixelWithinTheTolerance) {
  RgbImage capture(120, 3, MakeColour(10, 10, 10));
  for (int x = 0; x < 100; ++x)
    capture.At(x, 1) = MakeColour(255, 255, 255);
  capture.At(100, 1) = MakeColour(230, 255, 255);
  capture.At(101, 1) = MakeColour(229, 255, 255);
  const Colour white = MakeColour(255, 255, 255);
  EXPECT_EQ(CountColour(capture, white, {0, 1, 99, 1}, 25), 100);
  EXPECT_EQ(CountColour(capture, white, {0, 0, 119, 2}, 25), 101);
  EXPECT_EQ(CountColour(capture, white, {-50, -50, 500, 500}, 25), 101);
  EXPECT_EQ(CountColour(capture, white, {90, 1, 80, 1}, 25), 0);
  EXPECT_EQ(CountColour(capture, white, {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, 0), 100);
}

TEST(CutRect, OutsidePixelsMatchNothing) {
  const RgbImage capture = Noise(4, 3, 8);
  const RgbImage cut = CutRect(capture, {-1, 1, 4, 2});
  ASSERT_EQ(cut.width, 6);
  ASSERT_EQ(cut.height, 2);
  EXPECT_EQ(cut.At(1, 0), capture.At(0, 1));
  EXPECT_EQ(cut.At(0, 0), kOutsidePixel);
  EXPECT_EQ(cut.At(5, 1), kOutsidePixel);
  EXPECT_FALSE(ColourWithin(cut.At(0, 0), kOutsidePixel & 0xFFFFFF, 255));
  EXPECT_TRUE(CutRect(capture, {3, 0, 2, 0}).Empty());
}

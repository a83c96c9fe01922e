#include "draw/bilinear_scale.h"

#include <gtest/gtest.h>

#include "base/game_scale.h"

namespace {

constexpr Colour kBlack = MakeColour(0, 0, 0);
constexpr Colour kWhite = MakeColour(255, 255, 255);

TEST(BilinearScaleTest, MixesNeighboursByWhereEachNewCentreFalls) {
  RgbImage pair(2, 1);
  pair.At(0, 0) = kBlack;
  pair.At(1, 0) = kWhite;
  // At twice the size the new centres fall at -0.25, 0.25, 0.75 and 1.25 of the old row.
  const RgbImage doubled = ScaleBilinear(pair, 4, 1);
  ASSERT_EQ(doubled.width, 4);
  EXPECT_EQ(doubled.At(0, 0), kBlack);
  EXPECT_EQ(doubled.At(1, 0), MakeColour(64, 64, 64));
  EXPECT_EQ(doubled.At(2, 0), MakeColour(191, 191, 191));
  EXPECT_EQ(doubled.At(3, 0), kWhite);
}

TEST(BilinearScaleTest, TheSameSizeIsThePictureAndEmptyGivesEmpty) {
  RgbImage picture(3, 2);
  for (int i = 0; i < 6; ++i)
    picture.pixels[static_cast<std::size_t>(i)] = MakeColour(i * 40, 255 - i * 30, i * 7);
  EXPECT_EQ(ScaleBilinear(picture, 3, 2).pixels, picture.pixels);
  EXPECT_TRUE(ScaleBilinear(RgbImage{}, 4, 4).Empty());
  EXPECT_TRUE(ScaleBilinear(picture, 0, 4).Empty());
  const RgbImage flat = ScaleBilinear(RgbImage(5, 5, MakeColour(10, 200, 30)), 7, 9);
  for (Colour c : flat.pixels)
    EXPECT_EQ(c, MakeColour(10, 200, 30));
}

TEST(GameScaleTest, PageLengthsRectanglesAndPixelsAtEachDpi) {
  struct Case {
    int dpi;
    int length;
    int expected;
  };
  for (const Case& c :
       {Case{96, -553, -553}, Case{120, 848, 1060}, Case{120, -553, -691}, Case{120, 2, 3},
        Case{120, -2, -3}, Case{144, 600, 900}, Case{192, -25, -50}})
    EXPECT_EQ(GameScale{c.dpi}.Length(c.length), c.expected) << c.dpi << " " << c.length;

  const Rect offsets{154, 337, 177, 359};
  EXPECT_EQ(GameScale{}.Around({10, 20}, offsets), (Rect{164, 357, 187, 379}));
  // 24 × 23 page pixels are 48 × 46 screen pixels at 200 %.
  EXPECT_EQ(GameScale{192}.Around({10, 20}, offsets), (Rect{318, 694, 365, 739}));

  const GameScale s150{144};
  for (auto [screen, page] : {std::pair{0, 0}, {1, 1}, {2, 1}, {3, 2}, {-1, -1}})
    EXPECT_EQ(s150.PagePixel(screen), page) << screen;
}

}  // namespace

#include "app/rgb_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/panel_pictures.h"

namespace {

constexpr Colour kWhite = MakeColour(255, 255, 255);
constexpr Colour kBlack = MakeColour(0, 0, 0);

// A canvas with a different colour in every pixel, so any change shows.
RgbImage Patterned(int width, int height) {
  RgbImage image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.At(x, y) = MakeColour(10 + 7 * x, 20 + 5 * y, 90);
  return image;
}

// A picture without any white pixel.
RgbImage Opaque(int width, int height) {
  RgbImage image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.At(x, y) = MakeColour(200, 3 * x, 3 * y);
  return image;
}

}  // namespace

TEST(RgbCanvas, AnAllWhitePictureChangesNothing) {
  const RgbImage before = Patterned(30, 20);
  RgbImage target = before;
  RgbCanvas canvas(target);
  const RgbImage white(9, 9, kWhite);
  canvas.DrawTransparent(white, 3, 4);
  canvas.DrawStretchedTransparent(white, -2, 1, 25, 17);
  EXPECT_EQ(target.pixels, before.pixels);
}

TEST(RgbCanvas, APictureWithoutWhiteIsDrawnAsACopy) {
  const RgbImage picture = Opaque(7, 5);
  RgbImage copied = Patterned(20, 12);
  RgbImage drawn = copied;
  RgbCanvas(copied).CopyRegion(picture, 0, 0, 7, 5, 11, 9);  // clipped at the bottom
  RgbCanvas(drawn).DrawTransparent(picture, 11, 9);
  EXPECT_EQ(drawn.pixels, copied.pixels);
  EXPECT_EQ(drawn.At(11, 9), picture.At(0, 0));
  // Stretched to its own size, too.
  RgbImage stretched = Patterned(20, 12);
  RgbCanvas(stretched).DrawStretchedTransparent(picture, 11, 9, 7, 5);
  EXPECT_EQ(stretched.pixels, copied.pixels);
}

TEST(RgbCanvas, CopyRegionTakesThePartAsked) {
  const RgbImage picture = Opaque(10, 10);
  RgbImage target(4, 3, kBlack);
  RgbCanvas(target).CopyRegion(picture, 5, 6, 3, 2, 1, 1);
  EXPECT_EQ(target.At(0, 0), kBlack);
  EXPECT_EQ(target.At(1, 1), picture.At(5, 6));
  EXPECT_EQ(target.At(3, 2), picture.At(7, 7));
}

TEST(RgbCanvas, StretchingScalesTheWhiteMaskWithThePicture) {
  // 2 × 2 with its top-right pixel white, doubled and tripled: that quarter stays untouched.
  RgbImage picture(2, 2, MakeColour(1, 2, 3));
  picture.At(1, 0) = kWhite;
  picture.At(0, 1) = MakeColour(4, 5, 6);
  for (const int scale : {2, 3}) {
    SCOPED_TRACE(scale);
    const RgbImage before = Patterned(10, 10);
    RgbImage target = before;
    RgbCanvas(target).DrawStretchedTransparent(picture, 1, 1, 2 * scale, 2 * scale);
    for (int y = 0; y < 2 * scale; ++y)
      for (int x = 0; x < 2 * scale; ++x) {
        const Colour source = picture.At(x / scale, y / scale);
        EXPECT_EQ(target.At(1 + x, 1 + y), source == kWhite ? before.At(1 + x, 1 + y) : source)
            << x << "," << y;
      }
  }
  // Shrinking: 11 × 12 to 11 × 11 loses a row but keeps the picture's first and last ones.
  RgbImage tall(1, 12, kBlack);
  tall.At(0, 11) = MakeColour(9, 9, 9);
  RgbImage target(1, 11, kWhite);
  RgbCanvas(target).DrawStretchedTransparent(tall, 0, 0, 1, 11);
  EXPECT_EQ(target.At(0, 0), kBlack);
  EXPECT_EQ(target.At(0, 10), MakeColour(9, 9, 9));
}

TEST(RgbCanvas, TextIsBlackCentredLineByLineOnATransparentBackground) {
  const RgbImage before = Patterned(80, 40);
  RgbImage target = before;
  const Rect box{10, 5, 70, 40};
  RgbCanvas(target).DrawCentredText("dw\n123", box);
  // Per line: the columns that changed, all to black.
  for (const auto& [top, width] :
       {std::pair{5, 11}, std::pair{5 + PanelCanvas::kTextLinePitch, 17}}) {
    int left = target.width, right = -1;
    for (int y = top; y < top + 7; ++y)
      for (int x = 0; x < target.width; ++x)
        if (target.At(x, y) != before.At(x, y)) {
          EXPECT_EQ(target.At(x, y), kBlack);
          left = std::min(left, x);
          right = std::max(right, x);
        }
    ASSERT_GE(right, 0) << "line at " << top;
    EXPECT_LE(right - left + 1, width);
    EXPECT_NEAR(left - box.left, box.right - 1 - right, 1) << "line at " << top;
  }
}

TEST(PanelPictures, EveryPictureHasItsSize) {
  const PanelPictures pictures = DrawPanelPictures();
  struct Size {
    int first, last, width, height;
  };
  const Size sizes[] = {
      {156, 156, 227, 328}, {158, 158, 23, 23}, {176, 179, 9, 9},
      {182, 207, 11, 12},   {208, 208, 15, 26}, {222, 222, 15, 26},
      {228, 228, 15, 26},   {233, 233, 15, 26}, {224, 227, 18, 32},
  };
  std::size_t count = 0;
  for (const Size& size : sizes)
    for (int number = size.first; number <= size.last; ++number, ++count) {
      SCOPED_TRACE(number);
      const RgbImage& picture = PanelPictureOf(pictures, number);
      EXPECT_EQ(picture.width, size.width);
      EXPECT_EQ(picture.height, size.height);
      EXPECT_EQ(picture.pixels.size(), static_cast<std::size_t>(size.width * size.height));
    }
  EXPECT_EQ(pictures.size(), count) << "a picture the table does not name";
  EXPECT_TRUE(PanelPictureOf(pictures, 157).Empty());
}

TEST(PanelPictures, OverlaysAreWhiteAroundAndCardsAreSolid) {
  const PanelPictures pictures = DrawPanelPictures();
  const auto whiteCount = [](const RgbImage& image) {
    return std::count(image.pixels.begin(), image.pixels.end(), kWhite);
  };
  // Symbols, glyphs and the arrow are drawn on white, and each draws something.
  for (int number : {158, 176, 177, 178, 179, 182, 188, 194, 195, 207}) {
    SCOPED_TRACE(number);
    const RgbImage& picture = pictures.at(number);
    EXPECT_EQ(picture.At(0, picture.height - 1), kWhite);
    EXPECT_GT(whiteCount(picture), 0);
    EXPECT_LT(whiteCount(picture), static_cast<long>(picture.pixels.size()));
  }
  // Card faces are white only at their rounded corners: the face must not show the cloth.
  for (int number : {208, 222, 224, 225, 226, 227, 228, 233}) {
    SCOPED_TRACE(number);
    EXPECT_EQ(whiteCount(pictures.at(number)), 4);
  }
  EXPECT_EQ(pictures.at(208).At(7, 13), MakeColour(0xFE, 0xFE, 0xFE));
  EXPECT_EQ(pictures.at(228).At(7, 13), MakeColour(0x00, 0xA2, 0xE8));
  EXPECT_EQ(pictures.at(226).At(9, 16), MakeColour(0x22, 0xB1, 0x4C));
  EXPECT_EQ(pictures.at(227).At(9, 16), MakeColour(0xFF, 0xC9, 0x0E));
  EXPECT_EQ(pictures.at(224).At(9, 16), MakeColour(0x7F, 0x7F, 0x7F));
  // Red ranks and suits are red, black ones black.
  const auto hasColour = [](const RgbImage& image, Colour c) {
    return std::find(image.pixels.begin(), image.pixels.end(), c) != image.pixels.end();
  };
  EXPECT_TRUE(hasColour(pictures.at(182), kBlack));
  EXPECT_FALSE(hasColour(pictures.at(195), kBlack));
  EXPECT_TRUE(hasColour(pictures.at(176), kBlack));
  EXPECT_FALSE(hasColour(pictures.at(177), kBlack));
}

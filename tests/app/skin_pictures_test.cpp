#include "app/skin_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/button_faces.h"
#include "app/panel_pictures.h"
#include "app/program_icons.h"
#include "draw/paint.h"

namespace {

long long Brightness(const RgbImage& image) {
  long long sum = 0;
  for (const Colour c : image.pixels)
    sum += RedOf(c) + GreenOf(c) + BlueOf(c);
  return sum;
}

bool IsGrey(Colour c) {
  return RedOf(c) == GreenOf(c) && GreenOf(c) == BlueOf(c);
}

}  // namespace

TEST(SkinPictures, EveryButtonFaceHasItsFourStates) {
  for (const ButtonFaceSet& set : kButtonFaceSets) {
    SCOPED_TRACE(set.text);
    const RgbImage& normal = SkinPicture(set.normal);
    const RgbImage& hover = SkinPicture(set.hover);
    const RgbImage& pressed = SkinPicture(set.pressed);
    const RgbImage& disabled = SkinPicture(set.disabled);
    for (const RgbImage* face : {&normal, &hover, &pressed, &disabled}) {
      EXPECT_EQ(face->width, kButtonFaceWidth);
      EXPECT_EQ(face->height, kButtonFaceHeight);
    }
    EXPECT_GT(Brightness(hover), Brightness(normal));
    EXPECT_LT(Brightness(pressed), Brightness(normal));
    // The plate is grey all over; only the slot behind the rounded corners keeps its colour.
    for (int y = 2; y < kButtonFaceHeight - 2; ++y)
      for (int x = 2; x < kButtonFaceWidth - 2; ++x)
        ASSERT_TRUE(IsGrey(disabled.At(x, y))) << x << "," << y;
    EXPECT_FALSE(IsGrey(normal.At(kButtonFaceWidth / 2, 4)));
    // The letters stand out from the plate: the face is not one flat colour in its middle row.
    int changes = 0;
    for (int x = 1; x < kButtonFaceWidth; ++x)
      changes += normal.At(x, 15) != normal.At(x - 1, 15);
    EXPECT_GT(changes, 6);
  }
  // Faces of different looks differ.
  EXPECT_NE(SkinPicture(kAutoPlayOffFaces.normal).pixels,
            SkinPicture(kAutoPlayOnFaces.normal).pixels);
  EXPECT_NE(SkinPicture(kPlayHintFaces.normal).pixels, SkinPicture(kShowHintFaces.normal).pixels);
}

TEST(SkinPictures, HoldsEveryNumberOfTheWindowAndNoOther) {
  std::vector<int> expected;
  for (int number = 138; number <= 164; ++number)
    if (number != 156 && number != 157 && number != 158)
      expected.push_back(number);
  for (const auto& [number, picture] : DrawPanelPictures())
    expected.push_back(number);
  std::sort(expected.begin(), expected.end());
  std::vector<int> held;
  for (const auto& [number, picture] : SkinPictures()) {
    held.push_back(number);
    EXPECT_FALSE(picture.Empty()) << number;
  }
  EXPECT_EQ(held, expected);
  EXPECT_EQ(SkinPicture(156).width, 227);
  EXPECT_TRUE(SkinPicture(137).Empty());
}

TEST(ProgramIcons, SizesAndSeeThroughCorners) {
  struct Case {
    int number;
    std::vector<int> sizes;
  };
  for (const Case& c : {Case{128, {32, 16}}, Case{133, {16}}, Case{134, {16}}}) {
    SCOPED_TRACE(c.number);
    const std::vector<IconImage> icon = DrawProgramIcon(c.number);
    ASSERT_EQ(icon.size(), c.sizes.size());
    for (std::size_t k = 0; k < icon.size(); ++k) {
      EXPECT_EQ(icon[k].Width(), c.sizes[k]);
      EXPECT_EQ(icon[k].Height(), c.sizes[k]);
      EXPECT_EQ(icon[k].Alpha(c.sizes[k] - 1, 0), 0);  // the top-right corner is clear
      EXPECT_EQ(icon[k].Alpha(c.sizes[k] / 2, c.sizes[k] / 2), 255);
    }
  }
  // The play button's triangle is red.
  const IconImage play = DrawProgramIcon(133).front();
  EXPECT_GT(RedOf(play.colour.At(7, 8)), 200);
  EXPECT_LT(GreenOf(play.colour.At(7, 8)), 60);
  EXPECT_TRUE(DrawProgramIcon(999).empty());
}

// The fields a reader of the icon file goes by: directory, then one bitmap per size with its
// colour rows bottom up and the mask marking the clear pixels.
TEST(ProgramIcons, IconFileLayout) {
  const std::vector<IconImage> sizes = DrawProgramIcon(128);
  const std::string bytes = IcoFileBytes(sizes);
  const auto u16 = [&](std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
  };
  const auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(u16(at)) | static_cast<std::uint32_t>(u16(at + 2)) << 16;
  };
  EXPECT_EQ(u16(0), 0);
  EXPECT_EQ(u16(2), 1);
  ASSERT_EQ(u16(4), 2);
  const std::size_t small = 6 + 16;  // the second directory entry: 16 × 16
  EXPECT_EQ(static_cast<unsigned char>(bytes[small]), 16);
  EXPECT_EQ(u16(small + 6), 32);
  const std::uint32_t smallSize = u32(small + 8), smallAt = u32(small + 12);
  EXPECT_EQ(smallSize, 40u + 16 * 16 * 4 + 4 * 16);
  EXPECT_EQ(smallAt + smallSize, bytes.size());
  EXPECT_EQ(u32(6 + 12), 6u + 32);   // the first bitmap follows the directory
  EXPECT_EQ(u32(smallAt + 8), 32u);  // twice the height: colour and mask
  // Pixel (8, 8) of the small size, counted from the bottom row, is opaque and its mask clear.
  const IconImage& icon = sizes[1];
  const std::size_t pixel = smallAt + 40 + ((15 - 8) * 16 + 8) * 4;
  const Colour c = icon.colour.At(8, 8);
  EXPECT_EQ(static_cast<unsigned char>(bytes[pixel]), BlueOf(c));
  EXPECT_EQ(static_cast<unsigned char>(bytes[pixel + 2]), RedOf(c));
  EXPECT_EQ(static_cast<unsigned char>(bytes[pixel + 3]), 255);
  const std::size_t mask = smallAt + 40 + 16 * 16 * 4;
  EXPECT_EQ(static_cast<unsigned char>(bytes[mask + 15 * 4]) & 0x80, 0x80);  // top-left: clear
  EXPECT_EQ(static_cast<unsigned char>(bytes[mask + (15 - 8) * 4 + 1]) & 0x80, 0);
}

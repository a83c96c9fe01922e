#include "vision/template_store.h"

#include <gtest/gtest.h>

// Pictures of tests/vision/pictures, compiled in the way the program's own are.
std::span<const EmbeddedPicture> TestPictures();

TEST(TemplateStore, DecodesEmbeddedPicturesByNumber) {
  const TemplateStore store(TestPictures());
  const RgbImage* picture = store.Find(7);
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->width, 3);
  ASSERT_EQ(picture->height, 2);
  EXPECT_EQ(picture->At(0, 0), MakeColour(255, 0, 0));
  EXPECT_EQ(picture->At(2, 0), MakeColour(0, 0, 255));
  EXPECT_EQ(picture->At(2, 1), MakeColour(128, 128, 128));
  EXPECT_EQ(store.Find(31), nullptr);  // not a PNG: left out
  EXPECT_EQ(store.Find(8), nullptr);
}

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

TEST(TemplateStore, APictureCapturedAtAScaleIsFoundThereInsteadOfEnlarged) {
  TemplateStore store(TestPictures());
  const RgbImage captured(5, 3, MakeColour(1, 2, 3));
  store.AddCaptured(144, 7, captured);
  store.AddCaptured(96, 7, captured);  // 100 % is the set itself
  EXPECT_EQ(store.Find(7, {96}), store.Find(7));
  EXPECT_EQ(store.Find(7, {144})->pixels, captured.pixels);
  const RgbImage* enlarged = store.Find(7, {192});
  ASSERT_NE(enlarged, nullptr);
  EXPECT_EQ(enlarged->width, 6);
  EXPECT_EQ(enlarged->height, 4);
}

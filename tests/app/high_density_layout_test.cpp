#include "app/high_density_layout.h"

#include <gtest/gtest.h>

TEST(HighDensityLayout, GrowsTheWindowByTheScreensDensity) {
  const struct {
    int dotsPerInchSum;
    int height;  // 0: the dialog keeps its own size
  } cases[] = {{192, 0},   {193, 0},   {194, 387}, {240, 387},
               {242, 396}, {288, 396}, {290, 455}, {384, 455}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dotsPerInchSum);
    const auto layout = HighDensityLayoutFor(c.dotsPerInchSum);
    ASSERT_EQ(layout.has_value(), c.height != 0);
    if (!layout)
      continue;
    EXPECT_EQ(layout->windowWidth, 233);
    EXPECT_EQ(layout->windowHeight, c.height);
    EXPECT_EQ(layout->panel, (Rect{8, 11, 228, 191}));
  }
}

#include <gtest/gtest.h>

#include <string>

#include "tests/fuzz/mutator.h"
#include "vision/png_codec.h"
#include "vision/template_store.h"

// The program's own pictures, damaged: every one decodes to a picture within the limits or is
// refused, and nothing is read out of bounds on the way.
TEST(PngFuzz, DamagedPicturesDecodeWithinLimitsOrAreRefused) {
  constexpr int kRuns = 10000;
  const auto pictures = ProgramPictures();
  ASSERT_FALSE(pictures.empty());
  Mutator mutator(20240611);
  int decoded = 0;
  for (int run = 0; run < kRuns; ++run) {
    const EmbeddedPicture& seed =
        pictures[static_cast<std::size_t>(mutator.Below(pictures.size()))];
    const std::string bytes =
        mutator.Mutate(std::string(reinterpret_cast<const char*>(seed.data), seed.size));
    std::string problem;
    const auto image =
        DecodePng(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), &problem);
    if (!image) {
      EXPECT_FALSE(problem.empty()) << "run " << run;
      continue;
    }
    ++decoded;
    EXPECT_TRUE(image->width >= 1 && image->width <= kMaxPngSide) << "run " << run;
    EXPECT_TRUE(image->height >= 1 && image->height <= kMaxPngSide) << "run " << run;
    EXPECT_EQ(image->pixels.size(), static_cast<std::size_t>(image->width) * image->height);
  }
  // Some damage is harmless, so the decoder itself is exercised and not only its refusals.
  EXPECT_GT(decoded, 0);
}

#include "tools/tavlo_lab/pictures_command.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/panel_pictures.h"
#include "tests/tools/lab_words.h"
#include "tools/tavlo_lab/lab_args.h"
#include "vision/png_codec.h"

TEST(PicturesCommand, WritesEveryPanelPictureAndASamplePanel) {
  const auto folder = std::filesystem::temp_directory_path() / "tavlo_pictures_command_test";
  std::filesystem::remove_all(folder);
  const std::string out = (folder / "pictures").string();
  const std::string panel = (folder / "panel.png").string();
  EXPECT_EQ(PicturesCommand({"--out", out, "--panel", panel}),
            R"({"pictures": 40, "out": ")" + out + R"(", "panel": ")" + panel + R"("})");
  for (const auto& [number, picture] : DrawPanelPictures()) {
    SCOPED_TRACE(number);
    const auto written = ReadPngFile(out + "/" + std::to_string(number) + ".png");
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->pixels, picture.pixels);
  }
  const auto sample = ReadPngFile(panel);
  ASSERT_TRUE(sample.has_value());
  EXPECT_EQ(sample->width, 227);
  EXPECT_EQ(sample->height, 328);
  std::filesystem::remove_all(folder);
}

TEST(PicturesCommand, BadCommandLinesAreRefused) {
  for (const char* line : {"", "stray", "--out", "--panel", "--bogus x --out y"}) {
    SCOPED_TRACE(line);
    EXPECT_THROW(PicturesCommand(Words(line)), UsageError);
  }
}

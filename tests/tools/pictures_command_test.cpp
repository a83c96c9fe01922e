#include "tools/tavlo_lab/pictures_command.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/program_icons.h"
#include "app/skin_pictures.h"
#include "tests/settings/temp_folder.h"
#include "tests/tools/lab_words.h"
#include "tools/tavlo_lab/lab_args.h"
#include "vision/png_codec.h"

TEST(PicturesCommand, WritesEveryPictureAndASamplePanel) {
  const auto folder = std::filesystem::temp_directory_path() / "tavlo_pictures_command_test";
  std::filesystem::remove_all(folder);
  const std::string out = (folder / "pictures").string();
  const std::string panel = (folder / "panel.png").string();
  EXPECT_EQ(PicturesCommand({"--out", out, "--panel", panel}),
            R"({"pictures": 67, "out": ")" + out + R"(", "panel": ")" + panel + R"("})");
  for (const auto& [number, picture] : SkinPictures()) {
    SCOPED_TRACE(number);
    const auto written = ReadPngFile(out + "/" + std::to_string(number) + ".png");
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->pixels, picture.pixels);
  }
  for (const int number : kProgramIconNumbers) {
    const auto written = ReadPngFile(out + "/" + std::to_string(number) + ".png");
    ASSERT_TRUE(written.has_value()) << number;
    EXPECT_EQ(written->width, DrawProgramIcon(number).front().Width());
  }
  const auto sample = ReadPngFile(panel);
  ASSERT_TRUE(sample.has_value());
  EXPECT_EQ(sample->width, 227);
  EXPECT_EQ(sample->height, 328);
  std::filesystem::remove_all(folder);
}

TEST(PicturesCommand, BadCommandLinesAreRefused) {
  for (const char* line : {"", "stray", "--out", "--panel", "--icons", "--bogus x --out y"}) {
    SCOPED_TRACE(line);
    EXPECT_THROW(PicturesCommand(Words(line)), UsageError);
  }
}

// The resource script builds the icons from committed files: they must be what the code draws.
TEST(PicturesCommand, IconFilesAreTheCommittedOnes) {
  TempFolder folder;
  const std::string icons = folder.File("icons");
  EXPECT_EQ(PicturesCommand({"--icons", icons}),
            R"({"pictures": 67, "icons": ")" + icons + R"("})");
  for (const auto& [number, name] : ProgramIconFiles()) {
    SCOPED_TRACE(name);
    const std::string written = ReadBytes(icons + "/" + name);
    EXPECT_EQ(written, IcoFileBytes(DrawProgramIcon(number)));
    EXPECT_EQ(written, ReadBytes(TAVLO_SOURCE_DIR "/resources/windows/icons/" + name));
  }
}

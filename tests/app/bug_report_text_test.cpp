#include "app/bug_report_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BugReportText, CarriesTopicVersionOriginScreenshotAndWords) {
  BugReportContent content;
  content.topic = "hlpmenu";
  content.screenOrigin = "Screen: 2:14,88";
  content.description = "It drew the wrong card.\r\nTwice.";
  content.screenshotFile = "report-screenshot.bmp";
  EXPECT_EQ(BugReportText(content),
            "Tavlo bug report\r\n"
            "Topic: hlpmenu\r\n"
            "Program version: 4.1\r\n"
            "Game screen: Screen: 2:14,88\r\n"
            "Screenshot: report-screenshot.bmp\r\n"
            "\r\n"
            "What happened:\r\n"
            "It drew the wrong card.\r\nTwice.\r\n");

  content.screenOrigin.clear();
  content.screenshotFile.clear();
  const std::string text = BugReportText(content);
  EXPECT_NE(text.find("Game screen: no game screen located\r\n"), std::string::npos);
  EXPECT_NE(text.find("Screenshot: none\r\n"), std::string::npos);
}

TEST(BugReportText, ScreenshotNeverTakesTheReportsPath) {
  const struct {
    std::string report;
    std::string screenshot;
  } cases[] = {
      {"C:\\bugs\\report.txt", "C:\\bugs\\report-screenshot.bmp"},
      {"C:\\bugs\\report", "C:\\bugs\\report-screenshot.bmp"},
      {"C:\\bugs\\report.bmp", "C:\\bugs\\report-screenshot.bmp"},
      {"C:\\my.bugs\\report", "C:\\my.bugs\\report-screenshot.bmp"},
      {"/tmp/a.b/report.txt", "/tmp/a.b/report-screenshot.bmp"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScreenshotPathFor(c.report), c.screenshot) << c.report;
    EXPECT_NE(ScreenshotPathFor(c.report), c.report);
  }
  EXPECT_EQ(FileNameOf("C:\\bugs\\report-screenshot.bmp"), "report-screenshot.bmp");
}

// Rows are padded to four bytes and stored bottom-up in blue, green, red order.
TEST(BugReportText, BmpHasPaddedBottomUpRows) {
  RgbImage image(3, 2, MakeColour(1, 2, 3));
  image.At(0, 0) = MakeColour(200, 100, 50);
  const std::string bmp = BmpFileBytes(image);
  constexpr std::size_t kRow = 12;  // 3 pixels * 3 bytes, padded from 9
  ASSERT_EQ(bmp.size(), 54 + 2 * kRow);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(static_cast<unsigned char>(bmp[2]), 54 + 2 * kRow);
  EXPECT_EQ(static_cast<unsigned char>(bmp[18]), 3);  // width
  EXPECT_EQ(static_cast<unsigned char>(bmp[22]), 2);  // height, positive: bottom-up
  EXPECT_EQ(static_cast<unsigned char>(bmp[28]), 24);
  const std::string topRow = bmp.substr(54 + kRow, kRow);
  EXPECT_EQ(topRow, std::string("\x32\x64\xC8\x03\x02\x01\x03\x02\x01\0\0\0", kRow));
  EXPECT_EQ(bmp.substr(54, 3), "\x03\x02\x01");
}

}  // namespace

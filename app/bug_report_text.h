#pragma once

#include <string>

#include "base/rgb_image.h"

inline constexpr const char* kProgramVersion = "4.1";

// What a saved bug report says. Nothing is sent anywhere: the user saves the report and hands it
// on as they choose.
struct BugReportContent {
  std::string topic;
  std::string version = kProgramVersion;
  std::string screenOrigin;    // the status text "Screen: kind:x,y", empty when none was located
  std::string description;     // the user's own words, as typed
  std::string screenshotFile;  // file name of the screenshot saved beside the report, or empty
};

// The report as Windows text (CRLF line ends).
std::string BugReportText(const BugReportContent& content);

// How the form and the report show the screen origin.
std::string ScreenOriginText(const std::string& screenOrigin);

// The screenshot's path beside the report: the report's name without its extension, then
// "-screenshot.bmp". Never the report's own path, whatever extension the user gave it.
std::string ScreenshotPathFor(const std::string& reportPath);

// `path` after its last separator (either slash).
std::string FileNameOf(const std::string& path);

// A 24-bit bottom-up BMP file of the picture.
std::string BmpFileBytes(const RgbImage& image);

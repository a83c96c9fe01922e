#include "app/bug_report_text.h"

#include <cstdint>

namespace {

std::size_t NameStart(const std::string& path) {
  const std::size_t separator = path.find_last_of("\\/");
  return separator == std::string::npos ? 0 : separator + 1;
}

void PutLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i)
    bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string ScreenOriginText(const std::string& screenOrigin) {
  return screenOrigin.empty() ? "no game screen located" : screenOrigin;
}

std::string BugReportText(const BugReportContent& content) {
  std::string text = "Tavlo bug report\r\n";
  text += "Topic: " + content.topic + "\r\n";
  text += "Program version: " + content.version + "\r\n";
  text += "Game screen: " + ScreenOriginText(content.screenOrigin) + "\r\n";
  text += "Screenshot: " + (content.screenshotFile.empty() ? "none" : content.screenshotFile);
  text += "\r\n\r\nWhat happened:\r\n" + content.description + "\r\n";
  return text;
}

std::string ScreenshotPathFor(const std::string& reportPath) {
  const std::size_t dot = reportPath.rfind('.');
  const bool hasExtension = dot != std::string::npos && dot >= NameStart(reportPath);
  return (hasExtension ? reportPath.substr(0, dot) : reportPath) + "-screenshot.bmp";
}

std::string FileNameOf(const std::string& path) {
  return path.substr(NameStart(path));
}

std::string BmpFileBytes(const RgbImage& image) {
  constexpr std::uint32_t kHeaderSize = 14 + 40;
  const std::uint32_t rowSize = (static_cast<std::uint32_t>(image.width) * 3 + 3) & ~3u;
  const std::uint32_t pixelBytes = rowSize * static_cast<std::uint32_t>(image.height);
  std::string bytes = "BM";
  bytes.reserve(kHeaderSize + pixelBytes);
  PutLittleEndian(bytes, kHeaderSize + pixelBytes, 4);
  PutLittleEndian(bytes, 0, 4);
  PutLittleEndian(bytes, kHeaderSize, 4);
  PutLittleEndian(bytes, 40, 4);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(image.width), 4);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(image.height), 4);
  PutLittleEndian(bytes, 1, 2);   // planes
  PutLittleEndian(bytes, 24, 2);  // bits per pixel
  PutLittleEndian(bytes, 0, 4);   // uncompressed
  PutLittleEndian(bytes, pixelBytes, 4);
  PutLittleEndian(bytes, 2835, 4);  // 72 dots per inch, in dots per metre
  PutLittleEndian(bytes, 2835, 4);
  PutLittleEndian(bytes, 0, 4);
  PutLittleEndian(bytes, 0, 4);
  for (int y = image.height - 1; y >= 0; --y) {
    std::size_t written = 0;
    for (int x = 0; x < image.width; ++x) {
      const Colour c = image.At(x, y);
      bytes.push_back(static_cast<char>((c >> 16) & 0xFF));  // blue
      bytes.push_back(static_cast<char>((c >> 8) & 0xFF));   // green
      bytes.push_back(static_cast<char>(c & 0xFF));          // red
      written += 3;
    }
    bytes.append(rowSize - written, '\0');
  }
  return bytes;
}

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "base/rgb_image.h"

// A few hundred bytes of PNG can declare gigabytes of pixels, so a picture is measured by its
// header before it is decoded. The largest screens are 7680 x 4320, a third of the pixel limit.
inline constexpr std::uintmax_t kMaxPngFileBytes = std::uintmax_t{64} << 20;
inline constexpr int kMaxPngSide = 16384;
inline constexpr long long kMaxPngPixels = 1LL << 26;

// PNG pictures in and out, as 24-bit images (alpha is dropped). A picture that is refused says
// why in `problem` when one is given, as words to follow the file's name in a message.
std::optional<RgbImage> DecodePng(const unsigned char* data, std::size_t size,
                                  std::string* problem = nullptr);
// Reads only a regular file of at most kMaxPngFileBytes: a folder, a device or a pipe is refused
// rather than read without end or waited on.
std::optional<RgbImage> ReadPngFile(const std::string& path, std::string* problem = nullptr);
bool WritePngFile(const std::string& path, const RgbImage& image);

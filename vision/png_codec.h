#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "base/rgb_image.h"

// PNG pictures in and out, as 24-bit images (alpha is dropped).
std::optional<RgbImage> DecodePng(const unsigned char* data, std::size_t size);
std::optional<RgbImage> ReadPngFile(const std::string& path);
bool WritePngFile(const std::string& path, const RgbImage& image);

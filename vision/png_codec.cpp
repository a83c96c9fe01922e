#include "vision/png_codec.h"

#include <fstream>
#include <iterator>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include "stb_image.h"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include "stb_image_write.h"

std::optional<RgbImage> DecodePng(const unsigned char* data, std::size_t size) {
  if (size == 0 || size > static_cast<std::size_t>(INT32_MAX))
    return std::nullopt;
  int width = 0, height = 0, channels = 0;
  unsigned char* rgb =
      stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 3);
  if (!rgb)
    return std::nullopt;
  RgbImage image(width, height);
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] = MakeColour(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
  stbi_image_free(rgb);
  return image;
}

std::optional<RgbImage> ReadPngFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file)
    return std::nullopt;
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file),
                                         std::istreambuf_iterator<char>()};
  return DecodePng(bytes.data(), bytes.size());
}

bool WritePngFile(const std::string& path, const RgbImage& image) {
  if (image.Empty())
    return false;
  std::vector<unsigned char> rgb(image.pixels.size() * 3);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    rgb[3 * i] = image.pixels[i] & 0xFF;
    rgb[3 * i + 1] = (image.pixels[i] >> 8) & 0xFF;
    rgb[3 * i + 2] = (image.pixels[i] >> 16) & 0xFF;
  }
  std::vector<unsigned char> png;
  const auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    out->insert(out->end(), static_cast<unsigned char*>(data),
                static_cast<unsigned char*>(data) + size);
  };
  if (!stbi_write_png_to_func(append, &png, image.width, image.height, 3, rgb.data(),
                              image.width * 3))
    return false;
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(file);
}

#include "vision/png_codec.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include "stb_image.h"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include "stb_image_write.h"

namespace {

std::nullopt_t Refuse(std::string* problem, std::string why) {
  if (problem)
    *problem = std::move(why);
  return std::nullopt;
}

std::string Size(long long width, long long height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

std::optional<RgbImage> DecodePng(const unsigned char* data, std::size_t size,
                                  std::string* problem) {
  if (size == 0 || size > static_cast<std::size_t>(INT32_MAX))
    return Refuse(problem, "is not a PNG picture");
  const int length = static_cast<int>(size);
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(data, length, &width, &height, &channels))
    return Refuse(problem, "is not a PNG picture");
  if (width < 1 || height < 1 || width > kMaxPngSide || height > kMaxPngSide ||
      static_cast<long long>(width) * height > kMaxPngPixels) {
    return Refuse(problem, "declares " + Size(width, height) + " pixels; a picture has at most " +
                               std::to_string(kMaxPngSide) + " on a side and " +
                               std::to_string(kMaxPngPixels) + " in all");
  }
  unsigned char* rgb = stbi_load_from_memory(data, length, &width, &height, &channels, 3);
  if (!rgb)
    return Refuse(problem, "is not a PNG picture");
  RgbImage image(width, height);
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] = MakeColour(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
  stbi_image_free(rgb);
  return image;
}

std::optional<RgbImage> ReadPngFile(const std::string& path, std::string* problem) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found)
    return Refuse(problem, "does not exist");
  if (status.type() == std::filesystem::file_type::directory)
    return Refuse(problem, "is a folder");
  if (error || status.type() != std::filesystem::file_type::regular)
    return Refuse(problem, "is not a regular file");
  const std::string tooLarge = "is larger than " + std::to_string(kMaxPngFileBytes >> 20) + " MB";
  if (std::filesystem::file_size(path, error) > kMaxPngFileBytes)
    return Refuse(problem, tooLarge);

  std::ifstream file(path, std::ios::binary);
  if (!file)
    return Refuse(problem, "cannot be opened");
  // Read in chunks up to the limit: the file may have grown since it was measured.
  std::vector<unsigned char> bytes;
  char chunk[1 << 16];
  while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
    bytes.insert(bytes.end(), chunk, chunk + file.gcount());
    if (bytes.size() > kMaxPngFileBytes)
      return Refuse(problem, tooLarge);
  }
  if (file.bad())
    return Refuse(problem, "cannot be read");
  return DecodePng(bytes.data(), bytes.size(), problem);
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

#include "tools/tavlo_lab/picture_file.h"

#include <filesystem>
#include <optional>

#include "tools/tavlo_lab/lab_args.h"
#include "vision/png_codec.h"

RgbImage LoadPictureFile(const std::string& path) {
  std::string problem;
  std::optional<RgbImage> picture = ReadPngFile(path, &problem);
  if (!picture)
    throw UsageError("cannot read " + path + ": it " + problem);
  return *std::move(picture);
}

void WriteNumberedPictures(const std::string& folder, const std::map<int, RgbImage>& pictures) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  for (const auto& [number, picture] : pictures) {
    const std::string file =
        (std::filesystem::path(folder) / (std::to_string(number) + ".png")).string();
    if (!WritePngFile(file, picture))
      throw UsageError("cannot write " + file);
  }
}

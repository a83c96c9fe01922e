#include "tools/tavlo_lab/picture_file.h"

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

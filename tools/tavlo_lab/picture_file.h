#pragma once

#include <map>
#include <string>

#include "base/rgb_image.h"

// The picture in a PNG file named on the command line; anything that is not one (a folder, a
// pipe, a file too large, a picture declaring too many pixels) is a UsageError saying why.
RgbImage LoadPictureFile(const std::string& path);

// Pictures by number as FOLDER/NNN.png, the folder made where missing; a file that cannot be
// written is a UsageError.
void WriteNumberedPictures(const std::string& folder, const std::map<int, RgbImage>& pictures);

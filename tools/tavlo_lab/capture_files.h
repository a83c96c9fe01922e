#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/game_scale.h"
#include "base/rgb_image.h"
#include "tools/tavlo_lab/lab_args.h"
#include "vision/glyph_collector.h"
#include "vision/look_inks.h"

// Where a capture is kept: the program's own set at 100 % (its glyph table a C++ source), a
// folder per DPI at any other scale (its glyph table as text), or a look's folder at any scale,
// whose manifest carries the look's name, scale, source and inks.
struct SetFiles {
  GameScale scale;
  std::filesystem::path pictures;  // a folder
  std::filesystem::path glyphTable;
  bool tableAsText = true;
  bool isLook = false;
  std::filesystem::path manifest;
  std::string name, source;
  std::optional<LookInks> knownInks;  // a look's folder's, as its manifest names them
};

// A look's folder holds one look at one scale: a folder that holds one at another scale is a
// UsageError. Its name is --name, or the folder's; a new look's source is `source`.
SetFiles LookFolderFiles(const LabArgs& args, GameScale scale, const std::string& source);
// The program's own set under --out (the working folder when absent).
SetFiles FilesOfSet(const LabArgs& args, GameScale scale);

// The glyph table already kept there, to be added to; none when there is no file.
std::vector<CapturedGlyphSet> ReadGlyphTable(const SetFiles& files);
void WritePictures(const SetFiles& files, const std::map<int, RgbImage>& pictures);
void WriteGlyphTable(const SetFiles& files, const std::vector<CapturedGlyphSet>& sets);
// A look's manifest with the inks it now has; nothing for the program's own sets.
void WriteManifest(const SetFiles& files, const LookInks& inks);

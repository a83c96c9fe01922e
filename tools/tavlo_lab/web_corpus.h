#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/game_scale.h"
#include "base/geometry.h"
#include "vision/look.h"

// The web look's corpus, as `tavlo-lab web` writes it, for the reading commands: its pictures
// grouped by how the browser drew them (scale, canvas, rank face, colours), each group's look
// taught from its six teaching tables by the capture, as a user would, and its deals to read.

struct CorpusPicture {
  std::filesystem::path file;
  std::string kind;  // "deal", "teaching" or "table"
  unsigned seed = 0;
  std::string label;  // a teaching table's
  GameScale scale;
  Point origin;
  std::string hand, pile;  // as the index says them ("AS 2S", "9D" or "empty")
  int knockLimit = 0;
};

struct CorpusGroup {
  std::string name;  // "150% dpr sans two"
  GameScale scale;
  std::vector<CorpusPicture> teaching, deals;
};

// The groups of every index.json in the folders; a folder without one is a UsageError.
std::vector<CorpusGroup> ReadWebCorpus(const std::vector<std::string>& folders);

// The group's look, taught from its teaching tables into `folder` with `tavlo-lab capture
// --labels`, or with `learn` by `tavlo-lab learn` from them as unlabelled screenshots; a
// UsageError when the group has no teaching tables or the teaching refuses them.
Look TeachCorpusLook(const CorpusGroup& group, const std::filesystem::path& folder, bool learn);

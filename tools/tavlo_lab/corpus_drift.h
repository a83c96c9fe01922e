#pragma once

#include <string>
#include <vector>

#include "tools/tavlo_lab/image_drift.h"

// The web corpus read as the drift and scales corpora are: each group of pictures the browser
// drew alike is taught from its own teaching tables (a look at its scale, as a user would teach
// it), then its deals are read at every level. One row per group and level: exact, withheld and
// located-and-wrong, and the characters the taught look lacks. With `learn` each look is learned
// from the teaching tables as unlabelled screenshots instead. The groups are read on `threads`
// threads side by side.
std::string CorpusDrift(const std::vector<std::string>& folders,
                        const std::vector<ImageDrift>& levels, const std::string& keep, int threads,
                        bool learn);

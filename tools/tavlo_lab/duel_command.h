#pragma once

#include <string>
#include <vector>

// duel --games N --seed S [--knock-limit 10|upcard] [--opponent engine|baseline] [--progress]:
// the engine (or a baseline opponent) against the reference table's baseline opponent; one JSON
// object of results. A bad command line throws UsageError.
std::string DuelCommand(const std::vector<std::string>& words);

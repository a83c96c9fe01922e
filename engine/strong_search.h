#pragma once

#include <cstdint>

#include "engine/move_search.h"

// The strong engine's decision for the same moments the standard search decides, from the same
// inputs. It keeps the standard outcome's display list and shown deadwood, and replaces its
// result points with its own move wherever the standard search found one to make. The same
// inputs and seed give the same move when the search is bounded by samples alone.
void StrongSearch(const SearchInputs& inputs, std::uint64_t seed, SearchOutcome& outcome);

#pragma once

#include <cstdint>

#include "engine/move_search.h"

// The strong engine's decision for the same moments the standard search decides, from the same
// inputs and under the same conditions of the record. It keeps the standard outcome's display
// list and shown deadwood and replaces its result points with its own move; where it does not
// play (aces high, a hand read with a card twice) the standard move stands. The same inputs and
// seed give the same move when the search is bounded by samples alone.
void StrongSearch(const SearchInputs& inputs, std::uint64_t seed, SearchOutcome& outcome);

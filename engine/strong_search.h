#pragma once

#include <chrono>
#include <cstdint>

#include "engine/move_search.h"

// The strong engine's decision for the same moments the standard search decides, from the same
// inputs and under the same conditions of the record. It keeps the standard outcome's display
// list and shown deadwood and replaces its result points with its own move; where it does not
// play (a hand read with a card twice) the standard move stands. It follows the game options as
// the standard search reads them: aces high in its melds and points, going out only with gin,
// never knocking and staying one card from gin to undercut, keeping the cards that might help
// the opponent. The same inputs and seed give the same move when the search is bounded by
// samples alone. Under a time budget, counted from `started` (when the whole decision began), it
// plays no dealing that the longest one so far says would end past the budget.
void StrongSearch(const SearchInputs& inputs, std::uint64_t seed, SearchOutcome& outcome,
                  std::chrono::steady_clock::time_point started);

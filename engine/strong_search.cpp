#include "engine/strong_search.h"

void StrongSearch(const SearchInputs& /*inputs*/, std::uint64_t /*seed*/,
                  SearchOutcome& /*outcome*/) {}

#pragma once

#include <stdexcept>

// Teaching a look refused, with what the screens showed that stopped it: a corner of another
// count of glyphs than its card, a glyph too close to another character's, a card that does not
// read back. Nothing is kept from a refused teaching.
struct TeachingRefusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

#include "input/glyph_table.h"

namespace {

// The sections and thresholds of the program's glyph table. The run lengths of the templates
// are captured from the game drawn at its natural size (tavlo-lab glyphs) and go between each
// section's header and its end.
constexpr int kProgramGlyphTable[] = {
    kRankSet,  75, 0, kGlyphSectionEnd,  //
    kSuitSet,  75, 0, kGlyphSectionEnd,  //
    kDigitSet, 75, 0, kGlyphSectionEnd,
};

}  // namespace

std::span<const int> ProgramGlyphTable() {
  return kProgramGlyphTable;
}

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fuzz/mutator.h"
#include "vision/glyph_table.h"
#include "vision/glyph_table_text.h"
#include "vision/text_recog.h"

// The program's glyph table, damaged as an edited or recaptured one might be: every set is
// found or not, every template matches a glyph of its own, and nothing overflows.
TEST(GlyphTableFuzz, DamagedTablesGiveSetsOrNothing) {
  constexpr int kRuns = 1000;
  const std::span<const int> program = ProgramGlyphTable();
  const std::vector<int> seed(program.begin(), program.end());
  Mutator mutator(7);
  for (int run = 0; run < kRuns; ++run) {
    const std::vector<int> table = mutator.Mutate(seed);
    for (int setId : {kRankSet, kSuitSet, kDigitSet}) {
      const std::optional<GlyphSet> set = FindGlyphSet(table, setId);
      if (!set)
        continue;
      for (const GlyphTemplate& glyph : set->templates)
        EXPECT_GE(MatchScore(glyph.packed, glyph.packed), 0) << "run " << run;
    }
  }
}

// The table as a text file a user captured and then edited or damaged: it is read or refused
// with a reason, and what is read writes out as text that reads back the same.
TEST(GlyphTableFuzz, DamagedTextIsReadOrRefused) {
  constexpr int kRuns = 300;
  const std::string seed = GlyphTableText(ProgramGlyphTable());
  Mutator mutator(13);
  for (int run = 0; run < kRuns; ++run) {
    const ParsedGlyphTable parsed = ParseGlyphTableText(mutator.Mutate(seed));
    ASSERT_NE(parsed.table.empty(), parsed.error.empty()) << "run " << run;
    if (parsed.table.empty())
      continue;
    const std::string text = GlyphTableText(parsed.table);
    EXPECT_EQ(GlyphTableText(ParseGlyphTableText(text).table), text) << "run " << run;
  }
}

TEST(GlyphTableFuzz, NumbersReadFromAnyTextStayInRange) {
  constexpr int kRuns = 20000;
  Mutator mutator(11);
  for (int run = 0; run < kRuns; ++run) {
    const std::string text = mutator.Mutate(std::string("-2147483648"));
    const int value = TextRecog::ParseNumber(text);
    EXPECT_TRUE(value >= -INT_MAX) << text;
  }
}

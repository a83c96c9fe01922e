#include "vision/glyph_table_text.h"

#include <gtest/gtest.h>

#include "vision/glyph_table.h"

TEST(GlyphTableText, TheProgramsTableReadsBackExactly) {
  const std::span<const int> program = ProgramGlyphTable();
  const std::vector<int> table(program.begin(), program.end());
  std::string text = GlyphTableText(program);
  EXPECT_EQ(ParseGlyphTableText(text).table, table);
  // As an editor on Windows saves it.
  std::string windows;
  for (const char c : text)
    windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(ParseGlyphTableText(windows).table, table);
  // A set's glyph, its character and its rows, as a person reads them.
  EXPECT_NE(text.find("set digit 75\nglyph 0\n"), std::string::npos);
}

TEST(GlyphTableText, AFaultyTableIsRefusedWithTheLineAndTheFault) {
  const std::string tall = "set rank 75\nglyph A\n" + [] {
    std::string rows;
    for (int row = 0; row < 129; ++row)
      rows += ".@.\n";
    return rows;
  }();
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"", "at the end: no set"},
      {"glyph A\n.@.\n", "line 1: a glyph before any set"},
      {"set rank\n", "line 1: a set is \"set NAME THRESHOLD\""},
      {"set rank 75 80\n", "line 1: a set is \"set NAME THRESHOLD\""},
      {"set clubs 75\n", "line 1: no set is called \"clubs\" (rank, suit or digit)"},
      {"set rank 101\n", "line 1: a threshold is 1 to 100"},
      {"set rank 75\n# ranks again\nset rank 70\n", "line 3: the rank set comes twice"},
      {"set suit 75\nglyph A\n", "line 2: the suit set has no character A"},
      {"set rank 75\nglyph AK\n", "line 2: a glyph is \"glyph C\", one character"},
      {"set rank 75\nglyph A\n.X.\n", "line 3: a row holds only '@' and '.'"},
      {"set rank 75\nglyph A\n@..\n", "line 3: a glyph's first and last columns are background"},
      {"set rank 75\n.@.\n", "line 2: a row outside a glyph"},
      {"set rank 75\nglyph A\n...\nglyph K\n.@.\n", "line 4: the glyph A has no text pixel"},
      {"set rank 75\nglyph A\n...\n", "at the end: the glyph A has no text pixel"},
      {tall, "line 131: a glyph is at most 256 wide and 128 high"},
  };
  for (const auto& c : cases) {
    const ParsedGlyphTable parsed = ParseGlyphTableText(c.text);
    EXPECT_EQ(parsed.error, c.error) << c.text;
    EXPECT_TRUE(parsed.table.empty()) << c.text;
  }
}

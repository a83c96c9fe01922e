#include "vision/scaled_sets.h"

#include "vision/glyph_table_text.h"

ScaledGlyphTables GlyphTablesOf(std::span<const EmbeddedScaledSet> sets) {
  ScaledGlyphTables tables;
  for (const EmbeddedScaledSet& set : sets) {
    if (set.glyphTableText.empty())
      continue;
    ParsedGlyphTable parsed = ParseGlyphTableText(set.glyphTableText);
    if (parsed.error.empty())
      tables[set.dpi] = std::move(parsed.table);
  }
  return tables;
}

const ScaledGlyphTables& ProgramScaledGlyphTables() {
  static const ScaledGlyphTables tables = GlyphTablesOf(ProgramScaledSets());
  return tables;
}

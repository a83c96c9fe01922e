#pragma once

#include <string>
#include <vector>

#include "vision/glyph_collector.h"

// The program's glyph table as the C++ source it is built from, and read back from that source
// so that a capture can add to it.

// vision/program_glyph_table.cpp as a capture writes it, and as it reads it back.
std::string GlyphTableSource(const std::vector<CapturedGlyphSet>& sets);
std::vector<CapturedGlyphSet> ParseGlyphTableSource(const std::string& source);

#pragma once

#include <string>
#include <vector>

// tavlo-lab scales [--deals N] [--seed S] [--keep DIR]: the reading corpus at display scales.
// N deals of the reference card table (from seeds S, S+1, ...; both page layouts, every moment
// of a turn) are drawn at 100, 125, 150, 175 and 200 % the way a browser enlarges a page
// (bilinear), each as drawn and with a mild colour drift of the display (shifts of ±8, noise of
// ±10, gamma 1.1), and read as the program reads the screen on a display of that scale. Each
// scale counts the reads that are exact, withheld and located and wrong, as the drift corpus
// does: with the pictures and glyphs the program makes for the scale ("made"), and, above
// 100 %, as drawn with the set a user would capture at that scale ("captured"). --keep writes
// the pictures of the reads that are not exact into DIR.
std::string ScalesCommand(const std::vector<std::string>& words);

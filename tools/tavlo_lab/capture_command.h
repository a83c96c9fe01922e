#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/game_scale.h"
#include "base/rgb_image.h"
#include "tools/tavlo_lab/glyph_table_source.h"
#include "vision/glyph_collector.h"

// The program's pictures and glyph table, captured from the game's screen as the readers see
// it: pictures cut at fixed places around the game origin, glyphs split out of card corners and
// the knock limit box of known content.

struct CapturedResources {
  std::map<int, RgbImage> pictures;
  std::vector<CapturedGlyphSet> sets;  // ranks, suits, digits
};

// Draws the reference table's screens in the states it needs and captures everything from them,
// as a display at the scale shows them.
CapturedResources CaptureReferenceTable(GameScale scale = {});

// tavlo-lab capture [--out DIR | --look DIR [--name NAME]]
// tavlo-lab capture --screenshot FILE.png --origin X,Y [--screen NAME] [--pictures N,...]
//     [--hand "CARDS"] [--pile C] [--knock-limit N] [--fresh] [--scale S] [--out DIR]
// tavlo-lab capture --labels FILE [--fresh] [--out DIR | --look DIR [--name NAME]]
// NAME is table (the default), questions, result, game-over, invitation, lobby or site.
// Writes DIR/resources/pictures/NNN.png and DIR/vision/program_glyph_table.cpp; a screenshot
// at another scale than 100 % (given, or told by the program's pictures) writes the set for it,
// DIR/resources/scaled/<dpi>/NNN.png and glyphs.txt. With --look DIR, either writes a look's
// folder instead: DIR/look.txt, DIR/NNN.png and DIR/glyphs.txt.
std::string CaptureCommand(const std::vector<std::string>& words);

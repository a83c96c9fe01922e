#pragma once

#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/rgb_image.h"
#include "vision/look_inks.h"

// How a look's inks are learned from its labelled screens: a card corner's face is the colour
// most of it shows, its ink the colour of the pixels farthest from that face (the full cover of
// the glyph, away from its antialiased edge).

// Colours within this distance of each other (per channel, the largest) are one ink.
inline constexpr int kSameInk = 36;
int InkDistance(Colour a, Colour b);

// The ink and face of one rectangle; none when it holds nothing but its face.
std::optional<InkPair> SampleInk(const RgbImage& frame, const Rect& rect);

// What one labelled card's corners show.
struct CornerInks {
  char suit = '.';
  InkPair rank;
  InkPair suitSymbol;
};

// The cards' inks by the suits that share them: each suit's corners fall into one or more
// colours (a site may draw a suit in two reds), and suits whose colours agree share an entry
// ("HD" for two reds alike). Entries come red suits first, in the order of "HDSC".
std::vector<SuitInks> GroupSuitInks(const std::vector<CornerInks>& corners);

// The cards' entries of `known` and `learned` together: a learned entry whose colours are near a
// known one's adds its suits to that one.
std::vector<SuitInks> MergeSuitInks(const std::vector<SuitInks>& known,
                                    const std::vector<SuitInks>& learned);

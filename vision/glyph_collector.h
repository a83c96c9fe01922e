#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/rgb_image.h"
#include "vision/glyph_image.h"
#include "vision/ink_rule.h"

// The glyphs a teaching cuts from screens whose cards are known, each set's distinct glyphs once,
// and the cutting itself.

struct CapturedGlyph {
  std::vector<int> runs;  // the table's row format, without the character code
  char character = '.';
  std::string note;  // where it came from: for the generated source and for refusals
};

struct CapturedGlyphSet {
  int setId = 0;
  std::vector<CapturedGlyph> glyphs;
};

// Where a labelled glyph was cut: the card or number it belongs to, the place on the screen, and
// the note kept with it (the screenshot's name).
struct GlyphSource {
  std::string label;  // "5S", "the knock limit 7"
  std::string place;  // "slot 3 of b.png"
  std::string note;
};

inline constexpr int kCapturedThreshold = 75;

// The glyph table as the program's array, without the sets that hold no glyph.
std::vector<int> GlyphTableArray(const std::vector<CapturedGlyphSet>& sets);
// The sets of a table array.
std::vector<CapturedGlyphSet> SetsOfTable(const std::vector<int>& values);

// Collects glyphs per set, each distinct run list once, and refuses a run list that would stand
// for two characters.
class GlyphCollector {
 public:
  GlyphCollector();
  explicit GlyphCollector(std::vector<CapturedGlyphSet> sets);

  void Add(int setId, const GlyphImage& glyph, char character, const GlyphSource& source);
  // Templates in the order of each set's characters; variants in the order they were seen.
  std::vector<CapturedGlyphSet> Sorted() const;

 private:
  CapturedGlyphSet& Set(int setId);

  std::vector<CapturedGlyphSet> sets_;
};

// The glyphs of `group` (one of `groups`, every pixel taking the nearest of their inks as the
// reader does) in a rectangle of the frame, pieces parted by a thin gap joined until there are
// no more than `expected`: a face whose thin strokes fade (a serif J's hook) is still one glyph.
std::vector<GlyphImage> LabelledGlyphs(const RgbImage& frame, const Rect& rect,
                                       const std::vector<InkGroup>& groups, int group,
                                       std::size_t expected);

// The characters a rank corner reads as: the ten is a 1 and the glyph the table names T.
std::string RankCharacters(char rank);

// A labelled card on a screen and where its corners are.
struct LabelledCard {
  char rank = '.';
  char suit = '.';
  Rect rankCorner;
  Rect suitCorner;
  std::string place;  // "slot 3 of b.png"
  std::string Label() const { return std::string(1, rank) + suit; }
};

struct LookInks;
// Cuts a labelled card's rank and suit glyphs in the card's own inks into the collector; a
// corner that shows another count of glyphs than its label is a TeachingRefusal saying so, `advice`
// appended.
void CollectCard(GlyphCollector& collector, const RgbImage& frame, const LabelledCard& card,
                 const LookInks& inks, const std::string& note, const std::string& advice);
// The knock limit's digits in their box.
void CollectKnockLimit(GlyphCollector& collector, const RgbImage& frame, const Rect& box,
                       const InkPair& digits, int limit, const std::string& place,
                       const std::string& note, const std::string& advice);

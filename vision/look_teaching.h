#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/game_scale.h"
#include "base/geometry.h"
#include "base/rgb_image.h"
#include "vision/glyph_collector.h"
#include "vision/look_inks.h"

// Teaching a look from screens whose cards are known: the inks are learned from every card, every
// glyph is cut, and then each card and knock limit must read back as it is with everything
// taught, so the order of the screens never matters. A screen that stops it is a
// TeachingRefusal saying what it showed.

// One screen of the game with what it is known to show.
struct TaughtScreen {
  std::string name;  // for messages and notes: a screenshot's file name, "screen 3"
  RgbImage frame;
  Point origin;
  GameScale scale;
  std::map<int, RgbImage> pictures;  // cut at their places, by number
  std::vector<LabelledCard> cards;
  std::optional<int> knockLimit;

  Rect KnockBox() const;
};

// What a teaching starts from: the look's inks and glyphs so far (none for a fresh one), and the
// advice appended to a refusal that a screen may have been taken wrong. The program's own set is
// read in the reference table's inks, never learned ones.
struct TeachingStart {
  bool learnInks = true;
  std::optional<LookInks> knownInks;
  std::vector<CapturedGlyphSet> knownGlyphs;
  std::string advice;
};

struct TaughtLook {
  LookInks inks;
  std::vector<CapturedGlyphSet> glyphs;  // empty when no screen shows a card or limit
  std::map<int, RgbImage> pictures;
};

// The inks the screens' cards show, added to the known ones.
LookInks LearnInks(const std::vector<TaughtScreen>& screens, const TeachingStart& start);
// Everything the screens teach, checked: the glyphs they cut read every card and limit back.
TaughtLook TeachLook(const std::vector<TaughtScreen>& screens, const TeachingStart& start);

// The card the corners show read with a glyph table and inks: its text, or nothing when they
// make no single whole card.
std::optional<std::string> ReadBackCard(const TaughtScreen& screen, const LabelledCard& card,
                                        const std::vector<int>& table, const LookInks& inks);
std::optional<int> ReadBackKnockLimit(const TaughtScreen& screen, const std::vector<int>& table,
                                      const LookInks& inks);

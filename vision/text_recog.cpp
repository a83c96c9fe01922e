#include "vision/text_recog.h"

#include <algorithm>
#include <climits>

#include "vision/glyph_splitter.h"
#include "vision/scaled_glyphs.h"

void TextRecog::SetContext(WindowHandle window, int originX, int originY, int setId) {
  window_ = window;
  originX_ = originX;
  originY_ = originY;
  setId_ = setId;
}

namespace {

constexpr int kCardSymbolSlack = 3;

// The character of the best template at or above the threshold; among equal scores the earlier
// template wins. '.' when none qualifies, or when the set asks for a lead and another character
// comes within it.
char BestCharacter(const GlyphSet& set, const PackedGlyph& glyph) {
  char best = '.';
  int bestScore = -1;
  std::map<char, int> scores;  // each character's best, for the lead
  for (const GlyphTemplate& candidate : set.templates) {
    const int score = MatchScore(glyph, candidate.packed);
    if (set.lead > 0)
      scores[candidate.character] = std::max(scores[candidate.character], score);
    if (score >= set.threshold && score > bestScore) {
      bestScore = score;
      best = candidate.character;
    }
  }
  for (const auto& [character, score] : scores)
    if (character != best && score > bestScore - set.lead)
      return '.';
  return best;
}

}  // namespace

const GlyphSet* TextRecog::Set(const SetKey& key) const {
  auto it = sets_.find(key);
  if (it != sets_.end())
    return it->second ? &*it->second : nullptr;
  const bool natural = key.dpi == GameScale::kNaturalDpi;
  const auto captured = natural ? scaledTables_.end() : scaledTables_.find(key.dpi);
  std::optional<GlyphSet> set;
  if (captured != scaledTables_.end())
    set = FindGlyphSet(captured->second, key.setId);
  // A set captured at the scale is read as it is; one that was not is made from the 100 % one.
  const bool made = !natural && !set;
  if (!set)
    set = FindGlyphSet(glyphTable_, key.setId);
  if (set && made) {
    set = ScaleGlyphSet(*set, {key.dpi}, key.text, key.background, key.tolerance);
    // The card symbols are anti-aliased art, whose enlarged outline the made templates only
    // approach: their threshold gives a few points. A hand is then still checked against
    // itself (its count, no card twice) and the pile. The knock limit's digits are a crisp
    // font that enlarges cleanly and have nothing to be checked against: they keep theirs.
    if (key.setId != kDigitSet)
      set->threshold -= kCardSymbolSlack;
  }
  it = sets_.emplace(key, std::move(set)).first;
  return it->second ? &*it->second : nullptr;
}

std::string TextRecog::ReadText(const Rect& rect, Colour textColour, Colour backgroundColour,
                                int tolerance) const {
  // Every set at 100 % is one, whatever the colours it is read in.
  const SetKey key = scale_.IsNatural()
                         ? SetKey{setId_, GameScale::kNaturalDpi, 0, 0, 0}
                         : SetKey{setId_, scale_.dpi, textColour, backgroundColour, tolerance};
  const GlyphSet* set = Set(key);
  std::string text;
  for (const GlyphImage& glyph :
       GlyphsInRect(capture_.image, rect, textColour, backgroundColour, tolerance)) {
    text += set ? BestCharacter(*set, PackedGlyph(glyph)) : '.';
  }
  return text;
}

int TextRecog::ParseNumber(const std::string& text) {
  long long value = 0;
  for (char c : text)
    if (c >= '0' && c <= '9')
      value = std::min<long long>(value * 10 + (c - '0'), INT_MAX);
  return static_cast<int>(!text.empty() && text[0] == '-' ? -value : value);
}

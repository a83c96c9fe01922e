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

// The character of the best template at or above the threshold; among equal scores the earlier
// template wins. '.' when none qualifies.
char BestCharacter(const GlyphSet& set, const PackedGlyph& glyph) {
  char best = '.';
  int bestScore = -1;
  for (const GlyphTemplate& candidate : set.templates) {
    const int score = MatchScore(glyph, candidate.packed);
    if (score >= set.threshold && score > bestScore) {
      bestScore = score;
      best = candidate.character;
    }
  }
  return best;
}

}  // namespace

const GlyphSet* TextRecog::Set(const SetKey& key) const {
  auto it = sets_.find(key);
  if (it != sets_.end())
    return it->second ? &*it->second : nullptr;
  std::optional<GlyphSet> set = FindGlyphSet(glyphTable_, key.setId);
  if (set && key.dpi != GameScale::kNaturalDpi)
    set = ScaleGlyphSet(*set, {key.dpi}, key.text, key.background, key.tolerance);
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

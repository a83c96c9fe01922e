#include "input/text_recog.h"

#include <algorithm>
#include <climits>

#include "input/glyph_splitter.h"

void TextRecog::SetContext(WindowHandle window, int originX, int originY, int setId) {
  window_ = window;
  originX_ = originX;
  originY_ = originY;
  setId_ = setId;
}

std::string TextRecog::ReadText(const Rect& rect, Colour textColour, Colour backgroundColour,
                                int tolerance) const {
  const auto set = FindGlyphSet(glyphTable_, setId_);
  std::string text;
  for (const GlyphImage& glyph :
       GlyphsInRect(capture_.image, rect, textColour, backgroundColour, tolerance)) {
    char best = '.';
    int bestScore = -1;
    for (const GlyphTemplate& candidate : set ? set->templates : std::vector<GlyphTemplate>{}) {
      const int score = MatchScore(glyph, candidate.image);
      if (score >= set->threshold && score > bestScore) {
        bestScore = score;
        best = candidate.character;
      }
    }
    text += best;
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

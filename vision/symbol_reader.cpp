#include "vision/symbol_reader.h"

#include <algorithm>

#include "vision/card_geometry.h"

void SymbolReader::SetPlace(WindowHandle window, int originX, int originY, GameScale scale) {
  window_ = window;
  originX_ = originX;
  originY_ = originY;
  scale_ = scale;
  recog_.SetScale(scale);
}

// A glyph that matches no symbol is passed over: the art of face cards reaches into the
// corners of the cards beside them.
std::string SymbolReader::ReadCorner(const Rect& rect, int setId) {
  recog_.SetContext(window_, originX_, originY_, setId);
  std::string read = recog_.ReadText(rect, setId == kRankSet ? rankGroups_ : suitGroups_);
  read.erase(std::remove(read.begin(), read.end(), '.'), read.end());
  return read;
}

std::optional<int> SymbolReader::ReadKnockLimit() {
  recog_.SetContext(window_, originX_, originY_, kDigitSet);
  const Rect box = KnockLimitBox(originX_, originY_, scale_);
  const InkGroup digits{inks_.digits};
  const std::string read = recog_.ReadText(box, {&digits, 1});
  if (read.empty() || read.find('.') != std::string::npos)
    return std::nullopt;
  return TextRecog::ParseNumber(read);
}

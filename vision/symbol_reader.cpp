#include "vision/symbol_reader.h"

#include <algorithm>

namespace {

constexpr Colour kWhite = MakeColour(255, 255, 255);
constexpr Colour kBlack = MakeColour(0, 0, 0);
constexpr Colour kRed = MakeColour(170, 15, 15);
constexpr Colour kDarkRed = MakeColour(97, 9, 9);
constexpr int kHalfwayToBlack = 85;

}  // namespace

void SymbolReader::SetPlace(WindowHandle window, int originX, int originY, GameScale scale) {
  window_ = window;
  originX_ = originX;
  originY_ = originY;
  scale_ = scale;
  recog_.SetScale(scale);
}

// A glyph that matches no symbol is passed over: the art of face cards reaches into the
// corners of the cards beside them.
std::string SymbolReader::ReadKnown(const Rect& rect, Colour text, int tolerance) {
  std::string read = recog_.ReadText(rect, text, kWhite, tolerance);
  read.erase(std::remove(read.begin(), read.end(), '.'), read.end());
  return read;
}

// Enlarged by the browser, a digit's stroke one page pixel wide never shows pure white: each
// screen pixel mixes it with the black beside it (a quarter black at 200 %), close to the edge
// of the tolerance, and a display's slight drift pushes it out. The box holds nothing but white
// on black, so at a scale a pixel is a digit's when it is nearer white than black.
int SymbolReader::KnockDigitTolerance(GameScale scale) {
  return scale.IsNatural() ? 65 : kHalfwayToBlack;
}

std::string SymbolReader::ReadCorner(const Rect& rect, int setId) {
  recog_.SetContext(window_, originX_, originY_, setId);
  std::string red = ReadKnown(rect, kRed, 75);
  if (red.empty())
    red = ReadKnown(rect, kDarkRed, 35);
  return red + ReadKnown(rect, kBlack, 75);
}

std::optional<int> SymbolReader::ReadKnockLimit() {
  recog_.SetContext(window_, originX_, originY_, kDigitSet);
  const Rect box = scale_.Around({originX_, originY_}, {665, 534, 682, 549});
  const std::string digits = recog_.ReadText(box, kWhite, kBlack, KnockDigitTolerance(scale_));
  if (digits.empty() || digits.find('.') != std::string::npos)
    return std::nullopt;
  return TextRecog::ParseNumber(digits);
}

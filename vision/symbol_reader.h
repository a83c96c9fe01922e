#pragma once

#include <optional>
#include <string>

#include "vision/text_recog.h"

// The text the card table shows: the rank and suit symbols in the corners of the cards, red or
// black on white, and the knock limit, white digits on black.
class SymbolReader {
 public:
  explicit SymbolReader(TextRecog& recog) : recog_(recog) {}
  virtual ~SymbolReader() = default;

  // Where the game is: every reading names the window and the game origin.
  void SetPlace(WindowHandle window, int originX, int originY, GameScale scale = {});
  int OriginX() const { return originX_; }
  int OriginY() const { return originY_; }
  GameScale Scale() const { return scale_; }

  std::string ReadRankText(const Rect& rect) { return ReadCorner(rect, kRankSet); }
  std::string ReadSuitText(const Rect& rect) { return ReadCorner(rect, kSuitSet); }
  // None when the box shows no number or a glyph that is no digit: a hidden box is no limit
  // of 0, which means gin only.
  std::optional<int> ReadKnockLimit();
  // How far from pure white a pixel of the knock limit's digits may be at a scale.
  static int KnockDigitTolerance(GameScale scale);

 private:
  // Red symbols (or, where none are found, the darker red of some renderings), then black.
  std::string ReadCorner(const Rect& rect, int setId);
  std::string ReadKnown(const Rect& rect, Colour text, int tolerance);

  TextRecog& recog_;
  WindowHandle window_ = kNoWindow;
  int originX_ = 0;
  int originY_ = 0;
  GameScale scale_;
};

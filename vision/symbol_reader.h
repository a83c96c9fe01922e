#pragma once

#include <optional>
#include <string>

#include "vision/look_inks.h"
#include "vision/text_recog.h"

// The text the card table shows: the rank and suit symbols in the corners of the cards and the
// knock limit's digits on their box, each in the inks of the look the game is read with.
class SymbolReader {
 public:
  explicit SymbolReader(TextRecog& recog, LookInks inks = BuiltInInks())
      : recog_(recog),
        inks_(std::move(inks)),
        rankGroups_(CornerInkGroups(inks_, true).groups),
        suitGroups_(CornerInkGroups(inks_, false).groups) {}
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

  const LookInks& Inks() const { return inks_; }
  void UseInks(LookInks inks) {
    inks_ = std::move(inks);
    rankGroups_ = CornerInkGroups(inks_, true).groups;
    suitGroups_ = CornerInkGroups(inks_, false).groups;
  }

 private:
  // The red suits' symbols, then the others'.
  std::string ReadCorner(const Rect& rect, int setId);

  TextRecog& recog_;
  LookInks inks_;
  std::vector<InkGroup> rankGroups_, suitGroups_;
  WindowHandle window_ = kNoWindow;
  int originX_ = 0;
  int originY_ = 0;
  GameScale scale_;
};

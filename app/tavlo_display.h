#pragma once

#include <array>
#include <functional>
#include <string>

#include "app/panel_canvas.h"
#include "app/panel_pictures.h"
#include "app/panel_source.h"
#include "engine/engine.h"
#include "engine/table_memory.h"
#include "engine/table_record.h"
#include "settings/settings_values.h"

// The main window's deck and hint panel: the deck knowledge table as a grid of cards, the hand
// in melds, the upcard and the stock, the user's deadwood, and a blinking arrow at the hinted
// place. When a button is on the table, its picture takes the grid's place. The window repaints
// when `invalidate` is called and on every tick; each paint advances the blink.
class TavloDisplay {
 public:
  static constexpr int kWidth = kPanelWidth;
  static constexpr int kHeight = kPanelHeight;
  static constexpr int kActionPointCount = kRecordLength;

  TavloDisplay(const PanelSource& source, const TableMemory& memory, const ClickPoints& points,
               const SettingsValues& settings, const PanelPictures& pictures);

  void SetRecord(const TableRecord& record);
  void SetHints(const HintList& hints);
  // Words for the user laid over the deck (why AutoPlay waits); empty takes them away.
  void SetNotice(const std::string& text);
  void Paint(PanelCanvas& canvas);

  // Panel places where a button's picture is drawn and its hint arrow points.
  static Point ActionPoint(int index);

  const TableRecord& Record() const { return record_; }
  const std::string& Notice() const { return notice_; }
  // Pointer 1 or 2: a hinted place, in game-window coordinates until a paint has mapped it onto
  // the panel; {-1, -1} when unset.
  Point Pointer(int which) const { return pointers_[which == 2 ? 1 : 0]; }
  bool BlinkShown() const { return blinkShown_; }
  int PaintCounter() const { return paintCounter_; }

  std::function<void()> invalidate;

 private:
  bool PaintButton(PanelCanvas& canvas) const;
  void PaintDeck(PanelCanvas& canvas) const;
  void PaintHand(PanelCanvas& canvas, const CardList& displayList) const;
  void PaintStockAndUpcard(PanelCanvas& canvas) const;
  void PaintDeadwood(PanelCanvas& canvas) const;
  void PaintArrows(PanelCanvas& canvas, const CardList& displayList);
  void PaintNotice(PanelCanvas& canvas) const;
  Point MapToPanel(Point point, const CardList& displayList) const;
  void PaintCardSymbols(PanelCanvas& canvas, const CCard& card, Point at) const;
  const RgbImage& Picture(int number) const { return PanelPictureOf(pictures_, number); }
  void Invalidate() const;

  const PanelSource& source_;
  const TableMemory& memory_;
  const ClickPoints& points_;
  const SettingsValues& settings_;
  const PanelPictures& pictures_;

  TableRecord record_ = BlankRecord();
  std::string notice_;
  std::array<Point, 2> pointers_{};
  std::array<Point, 2> previousHintPointers_{};
  bool blinkShown_ = true;
  int paintCounter_ = 0;
};

// The glyph pictures of a card: its rank (black for spades and clubs, red for hearts and
// diamonds) and its suit; 0 for a letter that has none.
int RankGlyphNumber(const CCard& card);
int SuitSymbolNumber(const CCard& card);

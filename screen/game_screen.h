#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/table_memory.h"
#include "input/glyph_table.h"
#include "input/symbol_reader.h"
#include "input/text_recog.h"
#include "platform/window_handle.h"
#include "screen/card_reader.h"
#include "screen/deck_knowledge.h"
#include "screen/screen_capture.h"
#include "screen/template_store.h"
#include "settings/settings_values.h"

// The screen reader: everything the system reads from the game window goes through here. It
// works on the shared capture and keeps the table memory up to date; the work itself is done
// by the pixel probes, the glyph readers, the card reader and the deck knowledge.
class GameScreen {
 public:
  // onNewDeal runs when a new deal is seen (the engine forgets the deadwood it showed).
  GameScreen(ScreenCapture& capture, const TemplateStore& templates, TableMemory& memory,
             const SettingsValues& settings, std::function<void()> onNewDeal = {},
             std::span<const int> glyphTable = ProgramGlyphTable());
  virtual ~GameScreen() = default;
  GameScreen(const GameScreen&) = delete;
  GameScreen& operator=(const GameScreen&) = delete;

  // The game window and the game origin in it, as the game locator found them.
  void SetPlace(WindowHandle window, int originX, int originY);
  WindowHandle Window() const { return window_; }
  int OriginX() const { return originX_; }
  int OriginY() const { return originY_; }

  // Pixel probes on the shared capture, with its current match tolerance. A template number
  // that does not exist is not found.
  RgbImage CaptureRect(const Rect& rect) const;
  bool FindTemplate(int number, const Rect& rect, Point& point) const;
  bool FindTemplateTolerant(int number, const Rect& rect, Point& point, int allowancePercent) const;
  int CountColour(Colour colour, const Rect& rect, int tolerance) const;

  // The text of the card table.
  int ReadKnockLimit() { return symbols_.ReadKnockLimit(); }
  std::string ReadRankText(const Rect& rect) { return symbols_.ReadRankText(rect); }
  std::string ReadSuitText(const Rect& rect) { return symbols_.ReadSuitText(rect); }

  // The cards of the card table and what the deal has shown so far.
  void ReadHand();
  void ReadDiscardPile(const TableRecord& record);
  void UpdateCardKnowledge(const TableRecord& record);
  DeckKnowledge& Knowledge() { return knowledge_; }

 private:
  ScreenCapture& capture_;
  const TemplateStore& templates_;
  TableMemory& memory_;
  WindowHandle window_ = kNoWindow;
  int originX_ = 0;
  int originY_ = 0;
  TextRecog recog_;
  SymbolReader symbols_;
  CardReader cards_;
  DeckKnowledge knowledge_;
};

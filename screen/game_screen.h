#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/engine.h"
#include "engine/table_memory.h"
#include "input/click_targets.h"
#include "input/game_locator.h"
#include "input/glyph_table.h"
#include "input/play_flags.h"
#include "input/symbol_reader.h"
#include "input/text_recog.h"
#include "platform/platform.h"
#include "screen/card_reader.h"
#include "screen/deck_knowledge.h"
#include "screen/screen_capture.h"
#include "screen/template_store.h"
#include "screen/window_finder.h"
#include "settings/settings_values.h"

// What the screen reader works with, all owned by the application.
struct ScreenWorld {
  Platform& platform;
  RandomSource& random;
  ScreenCapture& capture;
  const TemplateStore& templates;
  TableMemory& memory;
  const SettingsValues& settings;
  const PlayFlags& flags;
};

// The screen reader: finds the game, reads it and clicks on it. Its operations are carried out
// by small parts: the window finder, the game locator, the pixel probes, the glyph and card
// readers, the deck knowledge, the table reader and the hint executor.
class GameScreen {
 public:
  // onNewDeal runs when a new deal is seen (the engine forgets the deadwood it showed).
  explicit GameScreen(const ScreenWorld& world, std::function<void()> onNewDeal = {},
                      std::span<const int> glyphTable = ProgramGlyphTable());
  virtual ~GameScreen() = default;
  GameScreen(const GameScreen&) = delete;
  GameScreen& operator=(const GameScreen&) = delete;

  const ScreenWorld& World() const { return world_; }

  // The game window.
  bool FindGameWindow();
  bool IsGameWindowKnown() const { return window_ != kNoWindow; }
  WindowHandle Window() const { return window_; }
  const WindowFinder& Finder() const { return finder_; }

  // The game origin and the click targets around it.
  bool LocateGame() { return locator_.LocateGame(*this); }
  void SetOrigin(int originX, int originY);
  Point GetOrigin() const { return {originX_, originY_}; }
  void BuildTargets();
  const ClickTargets& Targets() const { return targets_; }
  ClickTargets& Targets() { return targets_; }
  bool IsGameLocated() const;
  bool IsGameInForeground() const;
  bool BringGameToFront();
  const GameLocator& Locator() const { return locator_; }
  const ClickPoints& Points() const { return locator_.Points(); }

  // Pixel probes on the shared capture, with its current match tolerance. A template number
  // that does not exist is not found.
  bool CaptureWindowArea();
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

  // One read of the whole table; the previous record while the user holds the mouse button.
  TableRecord ReadTable();
  void SaveActionImages(const TableRecord& record);
  const TableRecord& CurrentRecord() const { return currentRecord_; }

  // Carries out a hint list on the game; the result points come from the engine.
  bool ExecuteHints(const HintList& hints, const Engine& engine);

 private:
  ScreenWorld world_;
  WindowFinder finder_;
  GameLocator locator_;
  WindowHandle window_ = kNoWindow;
  int originX_ = 0;
  int originY_ = 0;
  ClickTargets targets_{};
  TextRecog recog_;
  SymbolReader symbols_;
  CardReader cards_;
  DeckKnowledge knowledge_;
  TableRecord currentRecord_ = BlankRecord();
};

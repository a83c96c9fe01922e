#include "screen/game_screen.h"

#include "input/hint_executor.h"
#include "screen/pixel_probes.h"
#include "screen/table_reader.h"

GameScreen::GameScreen(const ScreenWorld& world, std::function<void()> onNewDeal,
                       std::span<const int> glyphTable)
    : world_(world),
      finder_(world.platform),
      recog_(world.capture, glyphTable),
      symbols_(recog_),
      cards_(symbols_),
      knowledge_(world.memory, world.settings, std::move(onNewDeal)) {
  knowledge_.ResetDeckKnowledge();
  BuildTargets();
}

bool GameScreen::FindGameWindow() {
  window_ = finder_.FindGameWindow(originX_, originY_);
  symbols_.SetPlace(window_, originX_, originY_);
  return window_ != kNoWindow;
}

void GameScreen::SetOrigin(int originX, int originY) {
  originX_ = originX;
  originY_ = originY;
  symbols_.SetPlace(window_, originX, originY);
}

void GameScreen::BuildTargets() {
  targets_ = LayOutTargets(originX_, originY_);
  ClickPoints& points = locator_.Points();
  points.stockPoint = StockPoint(targets_);
  points.knockPoint = KnockPoint(targets_);
}

bool GameScreen::IsGameLocated() const {
  return window_ != kNoWindow && originX_ != 0 && originY_ != 0;
}

bool GameScreen::IsGameInForeground() const {
  return IsGameLocated() && window_ == world_.platform.ForegroundWindow();
}

bool GameScreen::BringGameToFront() {
  return world_.platform.SetForegroundWindow(window_);
}

// The window's screen rectangle, taken as inclusive: one column and one row more than the
// window, with the window's top-left corner at pixel (0, 0).
bool GameScreen::CaptureWindowArea() {
  Rect outer;
  if (world_.platform.WindowRect(window_, outer) &&
      world_.platform.GrabScreen(outer, world_.capture.image))
    return true;
  world_.capture.image = RgbImage();  // nothing of an old capture is read as this one
  return false;
}

RgbImage GameScreen::CaptureRect(const Rect& rect) const {
  return CutRect(world_.capture.image, rect);
}

bool GameScreen::FindTemplate(int number, const Rect& rect, Point& point) const {
  const RgbImage* picture = world_.templates.Find(number);
  return picture &&
         ::FindTemplate(world_.capture.image, *picture, rect, world_.capture.matchTolerance, point);
}

bool GameScreen::FindTemplateTolerant(int number, const Rect& rect, Point& point,
                                      int allowancePercent) const {
  const RgbImage* picture = world_.templates.Find(number);
  return picture && ::FindTemplateTolerant(world_.capture.image, *picture, rect,
                                           world_.capture.matchTolerance, allowancePercent, point);
}

int GameScreen::CountColour(Colour colour, const Rect& rect, int tolerance) const {
  return ::CountColour(world_.capture.image, colour, rect, tolerance);
}

void GameScreen::ReadHand() {
  world_.memory.myHand = cards_.ReadHand();
}

void GameScreen::ReadDiscardPile(const TableRecord& record) {
  const PileRead pile = cards_.ReadDiscardPile();
  knowledge_.TrackDiscardPile(pile.cards, pile.top, record);
}

void GameScreen::UpdateCardKnowledge(const TableRecord& record) {
  knowledge_.UpdateCardKnowledge(record, cards_);
}

TableRecord GameScreen::ReadTable() {
  return TableReader(*this).Read(currentRecord_);
}

void GameScreen::SaveActionImages(const TableRecord& record) {
  for (int k = 0; k < kRecordLength; ++k)
    if (IsSet(record, k) && world_.memory.actionImages[k].Empty())
      world_.memory.actionImages[k] = CaptureRect(targets_[k]);
}

bool GameScreen::ExecuteHints(const HintList& hints, const Engine& engine) {
  return HintExecutor(*this, engine).Execute(hints);
}

#include "screen/game_screen.h"

#include "screen/pixel_probes.h"

GameScreen::GameScreen(ScreenCapture& capture, const TemplateStore& templates, TableMemory& memory,
                       const SettingsValues& settings, std::function<void()> onNewDeal,
                       std::span<const int> glyphTable)
    : capture_(capture),
      templates_(templates),
      memory_(memory),
      recog_(capture, glyphTable),
      symbols_(recog_),
      cards_(symbols_),
      knowledge_(memory, settings, std::move(onNewDeal)) {
  knowledge_.ResetDeckKnowledge();
}

void GameScreen::SetPlace(WindowHandle window, int originX, int originY) {
  window_ = window;
  originX_ = originX;
  originY_ = originY;
  symbols_.SetPlace(window, originX, originY);
}

RgbImage GameScreen::CaptureRect(const Rect& rect) const {
  return CutRect(capture_.image, rect);
}

bool GameScreen::FindTemplate(int number, const Rect& rect, Point& point) const {
  const RgbImage* picture = templates_.Find(number);
  return picture && ::FindTemplate(capture_.image, *picture, rect, capture_.matchTolerance, point);
}

bool GameScreen::FindTemplateTolerant(int number, const Rect& rect, Point& point,
                                      int allowancePercent) const {
  const RgbImage* picture = templates_.Find(number);
  return picture && ::FindTemplateTolerant(capture_.image, *picture, rect, capture_.matchTolerance,
                                           allowancePercent, point);
}

int GameScreen::CountColour(Colour colour, const Rect& rect, int tolerance) const {
  return ::CountColour(capture_.image, colour, rect, tolerance);
}

void GameScreen::ReadHand() {
  memory_.myHand = cards_.ReadHand();
}

void GameScreen::ReadDiscardPile(const TableRecord& record) {
  const PileRead pile = cards_.ReadDiscardPile();
  knowledge_.TrackDiscardPile(pile.cards, pile.top, record);
}

void GameScreen::UpdateCardKnowledge(const TableRecord& record) {
  knowledge_.UpdateCardKnowledge(record, cards_);
}

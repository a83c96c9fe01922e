#include "vision/card_reader.h"

#include <algorithm>

#include "vision/card_geometry.h"

namespace {

std::string WithoutOnes(std::string rankText) {
  rankText.erase(std::remove(rankText.begin(), rankText.end(), '1'), rankText.end());
  return rankText;
}

}  // namespace

CardList CornerCards(std::string rankText, const std::string& suitText, Point point) {
  rankText = WithoutOnes(std::move(rankText));
  CardList cards;
  if (rankText.size() != suitText.size())
    return cards;
  for (std::size_t i = 0; i < rankText.size(); ++i)
    cards.emplace_back(rankText[i], suitText[i], point.x, point.y);
  return cards;
}

CCard PileTopCard(std::string rankText, const std::string& suitText, Point point) {
  rankText = WithoutOnes(std::move(rankText));
  if (rankText.empty() || suitText.empty())
    return CCard();
  return CCard(rankText[0], suitText[0], point.x, point.y);
}

CardList CardReader::ReadHand() {
  const int x = symbols_.OriginX(), y = symbols_.OriginY();
  CardList hand;
  for (int slot = 0; slot < kHandSlots; ++slot) {
    const CardList cards =
        CornerCards(symbols_.ReadRankText(HandRankCorner(x, y, slot)),
                    symbols_.ReadSuitText(HandSuitCorner(x, y, slot)), HandCardPoint(x, y, slot));
    hand.insert(hand.end(), cards.begin(), cards.end());
  }
  return hand;
}

PileRead CardReader::ReadDiscardPile() {
  const int x = symbols_.OriginX(), y = symbols_.OriginY();
  const std::string rank = symbols_.ReadRankText(PileRankCorner(x, y));
  const std::string suit = symbols_.ReadSuitText(PileSuitCorner(x, y));
  const Point point = PileCardPoint(x, y);
  return {CornerCards(rank, suit, point), PileTopCard(rank, suit, point)};
}

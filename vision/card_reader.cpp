#include "vision/card_reader.h"

#include "vision/card_geometry.h"

namespace {

// The rank letters a corner's text spells. The ten is drawn "10" and read "1T"; a "1" or a "T"
// on its own is a symbol lost to drift (a Q without its tail reads as the ten's 0), so it
// gives an unknown rank.
std::string SpelledRanks(const std::string& rankText) {
  std::string ranks;
  for (std::size_t i = 0; i < rankText.size(); ++i) {
    const bool ten = rankText[i] == '1' && i + 1 < rankText.size() && rankText[i + 1] == 'T';
    if (ten)
      ++i;
    ranks += ten ? 'T' : rankText[i] == '1' || rankText[i] == 'T' ? '.' : rankText[i];
  }
  return ranks;
}

}  // namespace

CardList CornerCards(const std::string& rankText, const std::string& suitText, Point point) {
  const std::string ranks = SpelledRanks(rankText);
  if (ranks.size() != suitText.size())
    return {CCard('.', '.', point.x, point.y)};
  CardList cards;
  for (std::size_t i = 0; i < ranks.size(); ++i)
    cards.emplace_back(ranks[i], suitText[i], point.x, point.y);
  return cards;
}

CCard PileTopCard(const std::string& rankText, const std::string& suitText, Point point) {
  const std::string ranks = SpelledRanks(rankText);
  if (ranks.empty() || suitText.empty())
    return CCard();
  return CCard(ranks[0], suitText[0], point.x, point.y);
}

CardList CardReader::ReadHand() {
  const int x = symbols_.OriginX(), y = symbols_.OriginY();
  const GameScale scale = symbols_.Scale();
  CardList hand;
  CardList gap;  // empty slots since the last card read
  for (int slot = 0; slot < kHandSlots; ++slot) {
    const Point point = HandCardPoint(x, y, slot, scale);
    const CardList cards =
        CornerCards(symbols_.ReadRankText(HandRankCorner(x, y, slot, scale)),
                    symbols_.ReadSuitText(HandSuitCorner(x, y, slot, scale)), point);
    if (cards.empty()) {
      gap.emplace_back('.', '.', point.x, point.y);
      continue;
    }
    hand.insert(hand.end(), gap.begin(), gap.end());
    gap.clear();
    hand.insert(hand.end(), cards.begin(), cards.end());
  }
  return hand;
}

PileRead CardReader::ReadDiscardPile() {
  const int x = symbols_.OriginX(), y = symbols_.OriginY();
  const GameScale scale = symbols_.Scale();
  const std::string rank = symbols_.ReadRankText(PileRankCorner(x, y, scale));
  const std::string suit = symbols_.ReadSuitText(PileSuitCorner(x, y, scale));
  const Point point = PileCardPoint(x, y, scale);
  return {CornerCards(rank, suit, point), PileTopCard(rank, suit, point)};
}

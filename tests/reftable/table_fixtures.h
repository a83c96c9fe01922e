#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "reftable/gin_game.h"
#include "reftable/table_card.h"

// "5H 6H 7H": cards in the order written.
inline std::vector<TableCard> Cards(const std::string& text) {
  std::vector<TableCard> cards;
  std::istringstream in(text);
  for (std::string word; in >> word;) {
    const std::optional<TableCard> card = ParseTableCard(word);
    if (!card)
      throw std::invalid_argument("not a card: " + word);
    cards.push_back(*card);
  }
  return cards;
}

inline TableCard C(const std::string& text) {
  return Cards(text).at(0);
}

inline CardMask Mask(const std::string& text) {
  return MaskOf(Cards(text));
}

inline std::string Text(const std::vector<TableCard>& cards) {
  std::string text;
  for (const TableCard& card : cards)
    text += (text.empty() ? "" : " ") + TableCardText(card);
  return text;
}

inline StackedDeal Stack(const std::string& nonDealer, const std::string& dealer,
                         const std::string& upcard, const std::string& stockTop = "") {
  return {Cards(nonDealer), Cards(dealer), C(upcard), Cards(stockTop)};
}

// A game at the first upcard offer of a laid-out deal, seat 1 dealing unless told otherwise.
inline GinGame StackedGame(const StackedDeal& deal, GameConfig config = {}, int dealer = 1) {
  GinGame game(config);
  if (game.StackNextDeal(deal) != GameError::kNone)
    throw std::invalid_argument("bad stacked deal");
  game.NewGame(dealer);
  return game;
}

#pragma once

#include <sstream>
#include <string>

#include "engine/card.h"

// "5H 6H 7H" -> cards, and back; keeps the tests readable.
inline CardList Cards(const std::string& text) {
  CardList cards;
  std::istringstream in(text);
  for (std::string word; in >> word;)
    cards.emplace_back(word[0], word[1]);
  return cards;
}

inline std::string Texts(const CardList& cards) {
  std::string text;
  for (const CCard& card : cards)
    text += (text.empty() ? "" : " ") + CardText(card);
  return text;
}

inline std::string Texts(const MeldList& melds) {
  std::string text;
  for (const Meld& meld : melds)
    text += (text.empty() ? "[" : " [") + Texts(meld) + "]";
  return text;
}

#pragma once

#include <array>
#include <string>
#include <vector>

// One playing card as the table reader sees it, the engine reasons about it and the panel draws it.
// The flags carry deck knowledge on the entries of the deck knowledge table only (and helpsOpponent
// on hand cards as well); everywhere else they stay 0.
class CCard {
 public:
  CCard() = default;
  CCard(char rank, char suit, int x = -1, int y = -1) : rank(rank), suit(suit), x(x), y(y) {}
  virtual ~CCard() = default;
  CCard(const CCard&) = default;
  CCard& operator=(const CCard&) = default;

  // Deadwood points: 2..9 face value, T J Q K 10, ace 1 (15 with acesHigh), anything else 0.
  int GetValue(bool acesHigh) const;
  // A 1, 2..9, T 10, J 11, Q 12, K 13; anything else 0.
  int GetRankNumber() const;
  // 2..9 -> '2'..'9', 10 'T', 11 'J', 12 'Q', 13 'K', 14 'A'; every other number '.'.
  static char RankLetter(int n);

  bool IsSameCard(const CCard& other) const { return rank == other.rank && suit == other.suit; }
  bool IsValid() const { return rank != '.' && suit != '.'; }

  char rank = '.';
  char suit = '.';
  char discardedByOpponent = 0;
  char beenInHand = 0;
  char takenByOpponent = 0;
  char discardedByMe = 0;
  char inHand = 0;
  char helpsOpponent = 0;
  int x = -1;
  int y = -1;
};

using CardList = std::vector<CCard>;
using Meld = CardList;
using MeldList = std::vector<Meld>;

// Strict comes-before tests for std::sort.
bool ByRankAscending(const CCard& a, const CCard& b);
bool BySuitDescending(const CCard& a, const CCard& b);  // S, H, D, C
bool MeldOrder(const Meld& a, const Meld& b);

// Puts a meld in display order: rank ascending, equal ranks in suit order S, H, D, C.
void OrderMeldForDisplay(Meld& meld);

inline constexpr int kDeckSize = 52;
inline constexpr std::array<char, 4> kDeckSuits = {'H', 'S', 'D', 'C'};

// Canonical deck order: suit blocks H, S, D, C, each running A, K, Q ... 2.
CCard DeckCard(int index);
// Deck index of a valid card, or -1.
int DeckIndex(const CCard& card);

// Rank letter followed by suit letter, "TH"; ".." for a default card.
std::string CardText(const CCard& card);

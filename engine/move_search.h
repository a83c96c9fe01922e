#pragma once

#include "base/geometry.h"
#include "engine/card.h"
#include "engine/random_source.h"
#include "engine/table_memory.h"
#include "engine/table_record.h"
#include "settings/settings_values.h"

inline constexpr Point kNoMove{-1, -1};
inline constexpr Point kPassMove{-7, -7};  // as result point 0: press PASS

// The settings that shape the engine's decisions.
struct GameOptions {
  bool playforGin = false;
  bool underknock = false;
  bool acesHigh = false;
  bool blockOpponent = false;
  bool strongEngine = false;

  static GameOptions From(const SettingsValues& settings) {
    return {settings.playforGin, settings.underknock, settings.acesHigh, settings.blockOpponent,
            settings.strongEngine};
  }
};

inline constexpr int kStrongBudgetMs = 100;

// Everything one search reads, taken together when it starts, so that the table reader can go on
// updating the table memory while the search runs.
struct SearchInputs {
  CardList hand;
  CCard upcard;
  bool upcardPassed = false;
  CCard lastTaken;
  CardList helpList;
  TableRecord record = BlankRecord();
  int knockLimit = 0;
  Point stockPoint;
  Point knockPoint;
  DeckKnowledgeTable deck = FreshDeckKnowledge();
  GameOptions options;
  // What else the screen has shown of the deal, for the strong engine: the discard pile bottom
  // card first, and the opponent's takes and throws.
  CardList discardHistory;
  CardList opponentTaken;
  CardList opponentDiscards;
  // How likely the opponent is to knock as soon as it can, from the hands already played.
  double opponentKnocksEarly = 0.5;
  // How likely the opponent is to throw for ways to meld rather than its highest unmatched card.
  double opponentKeepsOuts = 0.5;
  // The strong engine's thinking time; 0 bounds it by its sample count alone, which makes its
  // decisions depend on nothing but the inputs and the seed.
  int strongBudgetMs = kStrongBudgetMs;
};

struct SearchOutcome {
  Point result0 = kNoMove;
  Point result1 = kNoMove;  // the card to throw after a knock
  bool displayRebuilt = false;
  CardList display;  // melds in display order, each followed by a default card, then deadwood
  int shownDeadwood = 0;
};

#include "engine/move_search.h"

#include "engine/engine.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "engine/hand_evaluator.h"
#include "engine/strong_search.h"

namespace {

constexpr int kMinMeldLength = 3;
constexpr int kSamples = 200;

class MoveSearch {
 public:
  MoveSearch(const SearchInputs& in, RandomSource& random)
      : in_(in), random_(random), evaluator_(random, in.options.acesHigh) {}

  SearchOutcome Run();

 private:
  int Value(const CCard& card) const { return card.GetValue(in_.options.acesHigh); }
  int Points(const CardList& cards) const;
  bool IsLastTaken(const CCard& card) const { return card.IsSameCard(in_.lastTaken); }
  bool IsBlocked(const CCard& card) const {
    return in_.options.blockOpponent && ContainsCard(in_.helpList, card);
  }
  int KnockMax() const;
  void BuildDisplay();
  Point DrawDecision();
  Point MeldEnd();
  Point DiscardSearch();
  bool HasOut(std::size_t replaced, const CCard& unseen, int& meldCards);

  const SearchInputs& in_;
  RandomSource& random_;
  HandEvaluator evaluator_;
  SearchOutcome out_;
  int meldPoints_ = 0;
  MeldList melds_;
  CardList deadwood_;
};

int MoveSearch::Points(const CardList& cards) const {
  int points = 0;
  for (const CCard& card : cards)
    points += Value(card);
  return points;
}

int MoveSearch::KnockMax() const {
  if (in_.options.playforGin)
    return 0;
  if (in_.options.underknock)
    return -1;
  return in_.knockLimit;
}

void MoveSearch::BuildDisplay() {
  for (Meld& meld : melds_)
    OrderMeldForDisplay(meld);
  std::stable_sort(melds_.begin(), melds_.end(), MeldOrder);
  out_.display.clear();
  for (const Meld& meld : melds_) {
    out_.display.insert(out_.display.end(), meld.begin(), meld.end());
    out_.display.push_back(CCard());
  }
  out_.display.insert(out_.display.end(), deadwood_.begin(), deadwood_.end());
  out_.displayRebuilt = true;
}

// Ten cards: take the upcard when it adds to the melds or leaves a knock; else pass or draw.
Point MoveSearch::DrawDecision() {
  CardList withUpcard = in_.hand;
  withUpcard.push_back(in_.upcard);
  MeldList melds;
  CardList deadwood;
  const int meldPointsWithUpcard =
      evaluator_.EvaluateHand(withUpcard, melds, deadwood, kMinMeldLength, kSamples);
  // The deadwood left after throwing the highest-ranked card; an ace ranks low here.
  std::stable_sort(deadwood.begin(), deadwood.end(), ByRankAscending);
  const int after = deadwood.size() < 2 ? 0 : Points(deadwood) - Value(deadwood.back());

  // Only in the user's turn (the strip below the hand, or the first upcard's PASS): between the
  // user's discard and the opponent's draw the pile shows the user's own card, and a click on it
  // would be refused by the game, tick after tick.
  if (!IsSet(in_.record, kBrightStrip) && !IsSet(in_.record, kPassButton))
    return kNoMove;
  if (!in_.upcardPassed && (meldPointsWithUpcard > meldPoints_ || after <= KnockMax()))
    return {in_.upcard.x, in_.upcard.y};
  if (IsSet(in_.record, kPassButton))
    return kPassMove;
  if (IsSet(in_.record, kStockPile) && IsSet(in_.record, kBrightStrip))
    return in_.stockPoint;
  return kNoMove;
}

// A card from an end of the first meld of four or more, which leaves that meld whole.
Point MoveSearch::MeldEnd() {
  const auto meld =
      std::find_if(melds_.begin(), melds_.end(), [](const Meld& m) { return m.size() >= 4; });
  if (meld == melds_.end())
    return kNoMove;
  const CCard& end = random_.RandomBelow(2) != 0 ? meld->front() : meld->back();
  return {end.x, end.y};
}

// Whether the deadwood, with card `replaced` thrown and `unseen` drawn instead, forms a meld
// around the drawn card.
bool MoveSearch::HasOut(std::size_t replaced, const CCard& unseen, int& meldCards) {
  CardList trial;
  for (std::size_t i = 0; i < deadwood_.size(); ++i) {
    const CCard& card = i == replaced ? unseen : deadwood_[i];
    const bool sameRankOrSuit = card.rank == unseen.rank || card.suit == unseen.suit;
    const int gap = std::abs(card.GetRankNumber() - unseen.GetRankNumber());
    if (sameRankOrSuit && (gap <= 2 || (in_.options.acesHigh && gap >= 11)))
      trial.push_back(card);
  }
  MeldList melds;
  CardList deadwood;
  evaluator_.EvaluateHand(trial, melds, deadwood, kMinMeldLength, kSamples);
  if (melds.empty())
    return false;
  for (const Meld& meld : melds)
    meldCards += static_cast<int>(meld.size());
  return true;
}

// Throws the card whose loss keeps the most unseen cards able to form a meld with the rest.
Point MoveSearch::DiscardSearch() {
  const std::size_t count = deadwood_.size();
  std::vector<int> outs(count, 0), meldCards(count, 0);
  for (std::size_t i = 0; i < count; ++i) {
    if (IsLastTaken(deadwood_[i]))
      continue;
    for (const CCard& entry : in_.deck) {
      if (!entry.IsValid() || entry.inHand || entry.takenByOpponent || entry.discardedByMe ||
          entry.discardedByOpponent)
        continue;
      if (HasOut(i, entry, meldCards[i]))
        ++outs[i];
    }
  }

  int topValue = 0;
  for (const CCard& card : deadwood_)
    if (!IsLastTaken(card) && !IsBlocked(card))
      topValue = std::max(topValue, Value(card));

  const CCard* best = nullptr;
  int bestOuts = 0, bestMeldCards = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const CCard& card = deadwood_[i];
    if (topValue != 0 && (std::abs(Value(card) - topValue) > 3 || IsBlocked(card)))
      continue;
    const bool eligible = !IsLastTaken(card);
    if (outs[i] > bestOuts) {
      best = &card;
      bestOuts = outs[i];
      bestMeldCards = meldCards[i];
    } else if (eligible && outs[i] == bestOuts && meldCards[i] > bestMeldCards) {
      best = &card;
      bestMeldCards = meldCards[i];
    } else if (eligible && outs[i] == bestOuts && meldCards[i] == bestMeldCards &&
               Value(card) > (best ? Value(*best) : 0)) {
      best = &card;
    }
  }
  return best ? Point{best->x, best->y} : kNoMove;
}

SearchOutcome MoveSearch::Run() {
  const std::size_t size = in_.hand.size();
  // More than eleven cards is a misread table: no hand holds them, and splitting them would
  // take the evaluation's exhaustive steps out of their bounds.
  if (size < 10 || size > 11)
    return out_;

  meldPoints_ = evaluator_.EvaluateHand(in_.hand, melds_, deadwood_, kMinMeldLength, kSamples);
  out_.shownDeadwood = Points(deadwood_);
  BuildDisplay();

  if (in_.upcard.IsValid() && size == 10) {
    out_.result0 = DrawDecision();
    return out_;
  }
  if (size != 11 || !(IsSet(in_.record, kKnockButton) || IsSet(in_.record, kKnockLimitZero)))
    return out_;

  // Holding back one card away from gin when only underknocks are wanted.
  if (in_.options.underknock && deadwood_.size() == 1) {
    out_.result0 = MeldEnd();
    return out_;
  }
  if (deadwood_.empty()) {
    out_.result0 = MeldEnd();
    return out_;
  }

  // Knock check: throw the highest card (never the one just taken) and see what is left.
  const CCard* candidate = nullptr;
  for (const CCard& card : deadwood_)
    if (!IsLastTaken(card) && (!candidate || Value(card) > Value(*candidate)))
      candidate = &card;
  if (!candidate)
    return out_;
  out_.shownDeadwood -= Value(*candidate);
  if (out_.shownDeadwood <= KnockMax()) {
    if (IsSet(in_.record, kKnockLimitZero)) {
      out_.result0 = {candidate->x, candidate->y};
    } else {
      out_.result0 = in_.knockPoint;
      out_.result1 = {candidate->x, candidate->y};
    }
    return out_;
  }
  out_.result0 = DiscardSearch();
  return out_;
}

}  // namespace

// Decides one move for the hand: take, draw or pass with ten cards; discard, knock or go gin
// with eleven.
SearchOutcome Engine::Search(const SearchInputs& inputs, RandomSource& random) {
  const auto started = std::chrono::steady_clock::now();
  SearchOutcome outcome = MoveSearch(inputs, random).Run();
  if (inputs.options.strongEngine)
    StrongSearch(inputs, static_cast<std::uint64_t>(random.Rand()), outcome, started);
  return outcome;
}

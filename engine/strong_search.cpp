#include "engine/strong_search.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/draw_outlook.h"
#include "engine/hand_playout.h"
#include "engine/hidden_cards.h"

namespace {

constexpr int kMaxSamples = 48;
// How much better than the stock the pile card must leave the hand to be taken, in points.
constexpr double kTakeMargin = 2.0;

enum class Move { kTakeUpcard, kDrawStock, kPass, kThrow, kKnock };

struct Option {
  Move move;
  int card = -1;  // the card thrown, for kThrow and kKnock
  double points = 0;
};

class StrongDecision {
 public:
  StrongDecision(const SearchInputs& in, std::uint64_t seed)
      : in_(in), belief_(in), random_(seed), hand_(belief_.Mine()) {}

  void Decide(SearchOutcome& outcome);

 private:
  bool Shows(int position) const { return IsSet(in_.record, position); }
  int KnockLimit() const { return Shows(kKnockLimitZero) ? 0 : in_.knockLimit; }
  void DrawOptions();
  void ThrowOptions();
  void Sample();
  double Evaluate(const Option& option, const PlayoutTable& table) const;
  Point CardPoint(int id) const;
  void Answer(const Option& best, SearchOutcome& outcome) const;

  const SearchInputs& in_;
  HiddenCardBelief belief_;
  SampleRandom random_;
  CardBits hand_;
  int upcard_ = -1;
  std::vector<Option> options_;
};

// Takes the pile card when it leaves a better hand than the stock can be expected to.
void StrongDecision::DrawOptions() {
  if (!Shows(kBrightStrip) && !Shows(kPassButton))
    return;  // not the user's turn yet
  // Never a card of our own back: two players handing cards to each other could go on for ever.
  const bool ours = upcard_ >= 0 && in_.deck[DeckIndex(in_.upcard)].discardedByMe;
  Move other = Move::kDrawStock;
  if (Shows(kPassButton))
    other = Move::kPass;
  else if (!Shows(kStockPile) || !Shows(kBrightStrip))
    return;
  if (upcard_ >= 0 && !in_.upcardPassed && !ours) {
    const int taken = DeadwoodAfterTaking(hand_, upcard_, true);
    const double drawn = ExpectedDeadwoodAfterDraw(hand_, belief_.NextStockOdds());
    if (taken + kTakeMargin < drawn || taken <= KnockLimit()) {
      options_.push_back({Move::kTakeUpcard});
      return;
    }
  }
  options_.push_back({other});
}

// Throws the card that leaves the best outlook for the next draw. A knock with the least
// deadwood is weighed against it by sampling: the exact result of the knock against each dealt
// opponent hand, against playing on.
void StrongDecision::ThrowOptions() {
  if (!Shows(kKnockButton) && !Shows(kKnockLimitZero))
    return;
  const int keep = CardId(in_.lastTaken);
  const std::array<double, kDeckSize> nextOdds = belief_.NextStockOdds();
  int bestThrow = -1, knockThrow = -1, knockDeadwood = 0;
  double bestOutlook = 0;
  for (CardBits rest = hand_; rest != 0; rest &= rest - 1) {
    const int card = LowestCard(rest);
    if (card == keep)
      continue;
    const CardBits ten = hand_ & ~BitOf(card);
    const int left = LeastDeadwood(ten);
    if (left == 0) {
      options_ = {{Move::kThrow, card}};  // gin
      return;
    }
    if (knockThrow < 0 || left < knockDeadwood) {
      knockDeadwood = left;
      knockThrow = card;
    }
    const double outlook = ExpectedDeadwoodAfterDraw(ten, nextOdds);
    if (bestThrow < 0 || outlook < bestOutlook) {
      bestThrow = card;
      bestOutlook = outlook;
    }
  }
  if (bestThrow < 0)
    return;
  options_.push_back({Move::kThrow, bestThrow});
  if (Shows(kKnockButton) && KnockLimit() > 0 && knockDeadwood <= KnockLimit())
    options_.push_back({Move::kKnock, knockThrow});
}

double StrongDecision::Evaluate(const Option& option, const PlayoutTable& table) const {
  return ThrowAndPlayOut(table, 0, option.card, option.move == Move::kKnock);
}

void StrongDecision::Sample() {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(in_.strongBudgetMs);
  HiddenDeal deal;
  PlayoutTable table;
  for (int sample = 0; sample < kMaxSamples; ++sample) {
    if (in_.strongBudgetMs > 0 && sample > 0 && Clock::now() >= deadline)
      break;
    belief_.Deal(random_, deal);
    table.hands = {hand_, deal.opponent};
    table.stock = deal.stock;
    table.stockSize = deal.stockSize;
    table.pileTop = upcard_;
    for (Option& option : options_)
      option.points += deal.weight * Evaluate(option, table);
  }
}

Point StrongDecision::CardPoint(int id) const {
  for (const CCard& card : in_.hand) {
    if (CardId(card) == id)
      return {card.x, card.y};
  }
  return kNoMove;
}

void StrongDecision::Answer(const Option& best, SearchOutcome& outcome) const {
  outcome.result1 = kNoMove;
  switch (best.move) {
    case Move::kTakeUpcard:
      outcome.result0 = {in_.upcard.x, in_.upcard.y};
      break;
    case Move::kDrawStock:
      outcome.result0 = in_.stockPoint;
      break;
    case Move::kPass:
      outcome.result0 = kPassMove;
      break;
    case Move::kThrow:
      outcome.result0 = CardPoint(best.card);
      break;
    case Move::kKnock:
      outcome.result0 = in_.knockPoint;
      outcome.result1 = CardPoint(best.card);
      break;
  }
}

void StrongDecision::Decide(SearchOutcome& outcome) {
  const int size = CardCount(hand_);
  if (size != static_cast<int>(in_.hand.size()))
    return;  // a card read twice: leave the standard move
  upcard_ = CardId(in_.upcard);
  if (upcard_ >= 0 && (hand_ & BitOf(upcard_)) != 0)
    return;
  if (size == 10)
    DrawOptions();
  else if (size == 11)
    ThrowOptions();
  if (options_.empty())
    return;
  if (options_.size() > 1)
    Sample();
  const auto best =
      std::max_element(options_.begin(), options_.end(),
                       [](const Option& a, const Option& b) { return a.points < b.points; });
  Answer(*best, outcome);
}

}  // namespace

void StrongSearch(const SearchInputs& inputs, std::uint64_t seed, SearchOutcome& outcome) {
  if (inputs.options.acesHigh)
    return;  // the strong engine plays aces low only
  StrongDecision(inputs, seed).Decide(outcome);
}

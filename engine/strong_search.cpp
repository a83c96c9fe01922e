#include "engine/strong_search.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <vector>

#include "engine/draw_outlook.h"
#include "engine/hand_playout.h"
#include "engine/hidden_cards.h"
#include "engine/opponent_style.h"

namespace {

// Playouts in one round of weighing, shared among the options still in it: with eight throws,
// 100 dealings each, then 200 for the better four and 400 for the better two.
constexpr int kRoundPlayouts = 800;
// The throws weighed by playing out, the best by the outlook for the next draw first.
constexpr int kThrowCandidates = 8;
// How much better than the stock the pile card must leave the hand to be taken, in points.
constexpr double kTakeMargin = 2.0;

enum class Move { kTakeUpcard, kDrawStock, kPass, kThrow, kKnock };

struct Option {
  Move move;
  int card = -1;  // the card thrown, for kThrow and kKnock
  double points = 0;
};

using Clock = std::chrono::steady_clock;

class StrongDecision {
 public:
  StrongDecision(const SearchInputs& in, std::uint64_t seed, Clock::time_point started)
      : in_(in),
        belief_(in),
        random_(seed),
        hand_(belief_.Mine()),
        aces_(belief_.GameAces()),
        deadline_(started + std::chrono::milliseconds(in.strongBudgetMs)) {}

  void Decide(SearchOutcome& outcome);

 private:
  bool Shows(int position) const { return IsSet(in_.record, position); }
  int KnockLimit() const { return Shows(kKnockLimitZero) ? 0 : in_.knockLimit; }
  // The most deadwood we go out with: the limit, 0 when playing for gin only or against an
  // opponent plainly knocking as soon as it can, and below 0 when playing for undercuts only
  // (then we never knock, and stay one card from gin).
  int OwnKnockMax() const;
  // The throws the options leave: never the card just taken, nor, playing for undercuts, the
  // card that would go gin from a hand one card from it; and, keeping the cards that might help
  // the opponent, none of those while another card may go.
  CardBits Throwable() const;
  void DrawOptions();
  void ThrowOptions();
  // `knockAt`: where each seat goes out in the playouts, as PlayoutTable::knockAt.
  Option Weigh(std::vector<Option> options, std::array<int, 2> knockAt);
  // Whether one more dealing, played out for every option, would end past the budget, as the
  // longest dealing so far took; false until one was played and without a budget.
  bool OutOfTime();
  Point CardPoint(int id) const;
  void Answer(const Option& best, SearchOutcome& outcome) const;

  const SearchInputs& in_;
  HiddenCardBelief belief_;
  SampleRandom random_;
  CardBits hand_;
  Aces aces_;
  int upcard_ = -1;
  Clock::time_point deadline_;
  Clock::time_point lastLook_;
  Clock::duration longest_{0};
  bool dealt_ = false;
  std::vector<Option> options_;
  std::optional<Option> knock_;  // a knock within the limit, weighed against the best throw
};

int StrongDecision::OwnKnockMax() const {
  if (in_.options.playforGin)
    return 0;
  if (in_.options.underknock)
    return -1;
  // A player that knocks as soon as it can knocks into our undercuts while we hold out, and a
  // knock of ours gains less than waiting for gin or its knock does: against it we go out only
  // with gin, from the first hand of a new opponent until its hands say otherwise.
  if (in_.opponentKnocksEarly >= OpponentStyle::kPlainOdds)
    return 0;
  return KnockLimit();
}

CardBits StrongDecision::Throwable() const {
  CardBits throwable = hand_;
  if (const int taken = CardId(in_.lastTaken); taken >= 0)
    throwable &= ~BitOf(taken);
  if (in_.options.underknock && LeastDeadwood(hand_, 0, aces_) > 0) {
    for (CardBits rest = throwable; rest != 0; rest &= rest - 1) {
      const int card = LowestCard(rest);
      if (LeastDeadwood(hand_ & ~BitOf(card), 0, aces_) == 0)
        throwable &= ~BitOf(card);
    }
  }
  if (in_.options.blockOpponent) {
    const CardBits unmarked = throwable & ~BitsOf(in_.helpList);
    if (unmarked != 0)
      throwable = unmarked;
  }
  return throwable;
}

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
    const int taken = DeadwoodAfterTaking(hand_, upcard_, true, aces_);
    const double drawn = ExpectedDeadwoodAfterDraw(hand_, belief_.NextStockOdds(), aces_);
    if (taken + kTakeMargin < drawn || taken <= OwnKnockMax()) {
      options_.push_back({Move::kTakeUpcard});
      return;
    }
  }
  options_.push_back({other});
}

// The throws with the best outlook for the next draw, and a knock with the least deadwood when
// the limit and the options allow one. Going out ends the hand, so gin and a knock may throw any
// card but the one just taken.
void StrongDecision::ThrowOptions() {
  if (!Shows(kKnockButton) && !Shows(kKnockLimitZero))
    return;
  const int keep = CardId(in_.lastTaken);
  const CardBits throwable = Throwable();
  const std::array<double, kDeckSize> nextOdds = belief_.NextStockOdds();
  int knockThrow = -1, knockDeadwood = 0;
  std::vector<std::pair<double, int>> outlooks;  // expected deadwood, card thrown
  for (CardBits rest = hand_; rest != 0; rest &= rest - 1) {
    const int card = LowestCard(rest);
    if (card == keep)
      continue;
    const CardBits ten = hand_ & ~BitOf(card);
    const int left = LeastDeadwood(ten, 0, aces_);
    const bool mayThrow = (throwable & BitOf(card)) != 0;
    if (left == 0 && (mayThrow || !in_.options.underknock)) {
      options_ = {{Move::kThrow, card}};  // gin
      return;
    }
    if (knockThrow < 0 || left < knockDeadwood) {
      knockDeadwood = left;
      knockThrow = card;
    }
    if (mayThrow)
      outlooks.push_back({ExpectedDeadwoodAfterDraw(ten, nextOdds, aces_), card});
  }
  if (outlooks.empty())
    return;
  std::stable_sort(outlooks.begin(), outlooks.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const int candidates = std::min(kThrowCandidates, static_cast<int>(outlooks.size()));
  for (int i = 0; i < candidates; ++i)
    options_.push_back({Move::kThrow, outlooks[i].second});
  const int knockMax = std::min(KnockLimit(), OwnKnockMax());
  if (Shows(kKnockButton) && knockMax > 0 && knockDeadwood <= knockMax)
    knock_ = Option{Move::kKnock, knockThrow};
}

// Plays the options out on the same dealings of the hidden cards, each dealing counted by its
// weight, by rounds: each round deals afresh and keeps the better half by the points so far, so
// that the playouts go to the options that are close, until one is left. When the budget runs
// out, the one with the most points so far; every option still in has seen the same dealings.
Option StrongDecision::Weigh(std::vector<Option> options, std::array<int, 2> knockAt) {
  const auto byPoints = [](const Option& a, const Option& b) { return a.points > b.points; };
  HiddenDeal deal;
  PlayoutTable table;
  table.knockAt = knockAt;
  table.aces = aces_;
  table.discarded = belief_.Pile();
  bool outOfTime = false;
  while (options.size() > 1 && !outOfTime) {
    const int samples = std::max(1, kRoundPlayouts / static_cast<int>(options.size()));
    for (int sample = 0; sample < samples; ++sample) {
      outOfTime = OutOfTime();
      if (outOfTime)
        break;
      belief_.Deal(random_, deal);
      table.hands = {hand_, deal.opponent};
      table.stock = deal.stock;
      table.stockSize = deal.stockSize;
      table.pileTop = upcard_;
      table.opponentKeepsOuts = deal.opponentKeepsOuts;
      for (Option& option : options)
        option.points +=
            deal.weight * ThrowAndPlayOut(table, 0, option.card, option.move == Move::kKnock);
    }
    std::stable_sort(options.begin(), options.end(), byPoints);
    options.resize(outOfTime ? 1 : (options.size() + 1) / 2);
  }
  return options.front();
}

bool StrongDecision::OutOfTime() {
  if (in_.strongBudgetMs <= 0)
    return false;
  const Clock::time_point now = Clock::now();
  if (!dealt_) {
    dealt_ = true;
    lastLook_ = now;
    return false;
  }
  longest_ = std::max(longest_, now - lastLook_);
  lastLook_ = now;
  return now + longest_ >= deadline_;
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
  // While the odds of how the opponent goes out are plain (a new opponent's are, leaning to
  // knocking as soon as it can, until hands held long say otherwise), the playouts deal it that
  // way and weigh the knock with the throws (against a knock-early player there is none: we
  // play for gin). Otherwise a throw is weighed against an opponent
  // who goes out as soon as the limit allows, as our own playouts do: what a throw risks is
  // handing over the card that lets it knock, and what it gains is a hand that knocks sooner.
  // The knock is then weighed apart, against playing on as a race to gin, so that it is not made
  // merely because the opponent is taken to knock soon: against a player holding out for gin
  // that knocks into undercuts.
  const int limit = KnockLimit();
  const int ours = std::min(limit, OwnKnockMax());
  const double knocksEarly = in_.opponentKnocksEarly;
  constexpr double kPlain = OpponentStyle::kPlainOdds;
  const bool styleShown = knocksEarly >= kPlain || knocksEarly <= 1 - kPlain;
  const int theirs = !styleShown || knocksEarly >= kPlain ? limit : 0;
  if (knock_ && styleShown)
    options_.push_back(*knock_);
  Option best = options_.size() > 1 ? Weigh(options_, {ours, theirs}) : options_[0];
  if (knock_ && !styleShown) {
    best.points = 0;
    best = Weigh({best, *knock_}, {0, 0});
  }
  Answer(best, outcome);
}

}  // namespace

void StrongSearch(const SearchInputs& inputs, std::uint64_t seed, SearchOutcome& outcome,
                  Clock::time_point started) {
  StrongDecision(inputs, seed, started).Decide(outcome);
}

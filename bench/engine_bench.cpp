// Speed of the engine's hot paths on the hands it meets in play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <sstream>

#include "engine/card_bits.h"
#include "engine/engine.h"
#include "engine/hand_evaluator.h"
#include "engine/meld_scan.h"

namespace {

CardList Cards(const std::string& text) {
  CardList cards;
  std::istringstream in(text);
  for (std::string word; in >> word;)
    cards.emplace_back(word[0], word[1]);
  return cards;
}

SearchInputs Table(const std::string& hand, const std::string& record) {
  SearchInputs in;
  in.hand = Cards(hand);
  for (int k = 0; k < static_cast<int>(in.hand.size()); ++k) {
    in.hand[k].x = 266 + 40 * k;
    in.hand[k].y = 398;
    CCard& entry = in.deck[DeckIndex(in.hand[k])];
    entry.inHand = entry.beenInHand = 1;
  }
  in.record = record;
  in.knockLimit = 10;
  in.stockPoint = {464, 295};
  in.knockPoint = {742, 557};
  return in;
}

void BM_ScanMelds7(benchmark::State& state) {
  const CardList cards = Cards("5H 6H 7H 7S 7D 8H 8C");
  std::vector<int> ordering(cards.size());
  std::iota(ordering.begin(), ordering.end(), 0);
  MeldList melds;
  for (auto _ : state)
    benchmark::DoNotOptimize(ScanMelds(ordering, cards, 3, false, melds));
}
BENCHMARK(BM_ScanMelds7);

void EvaluateHandBench(benchmark::State& state, const char* hand) {
  const CardList cards = Cards(hand);
  RandomSource random(FixedSeed(1));
  for (auto _ : state) {
    random.SeedWithTime();
    HandEvaluator evaluator(random, false);
    MeldList melds;
    CardList deadwood;
    benchmark::DoNotOptimize(evaluator.EvaluateHand(cards, melds, deadwood, 3, 200));
  }
}
// A typical draw-phase hand and a typical discard-phase hand: a few melds, overlapping chances.
BENCHMARK_CAPTURE(EvaluateHandBench, 10_cards, "5H 6H 7H 7S 7D 9C TC JC 2D KS")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EvaluateHandBench, 11_cards, "5H 6H 7H 7S 7D 9C TC JC 2D KS 8H")
    ->Unit(benchmark::kMillisecond);

void SearchBench(benchmark::State& state, const SearchInputs& in) {
  RandomSource random(FixedSeed(1));
  for (auto _ : state) {
    random.SeedWithTime();
    benchmark::DoNotOptimize(Engine::Search(in, random));
  }
}

void BM_DrawPhaseSearch(benchmark::State& state) {
  SearchInputs in =
      Table("5H 6H 7H 7S 7D 9C TC JC 2D KS", std::string(22, '.') + "XX" + std::string(7, '.'));
  in.upcard = CCard('8', 'D', 554, 254);
  SearchBench(state, in);
}
BENCHMARK(BM_DrawPhaseSearch)->Unit(benchmark::kMillisecond);

void BM_DiscardPhaseSearch(benchmark::State& state) {
  // Seven melded cards, four deadwood cards, 30 cards never seen.
  SearchInputs in =
      Table("2S 3S 4S 5D 6D 7D 8D KD KS 9C 4H", std::string(21, '.') + "X" + std::string(9, '.'));
  for (const CCard& seen : Cards("AH 2H 3H QC JC 6H 7H 8H 2C 3C 4C")) {
    CCard& entry = in.deck[DeckIndex(seen)];
    entry.discardedByOpponent = 1;
  }
  SearchBench(state, in);
}
BENCHMARK(BM_DiscardPhaseSearch)->Unit(benchmark::kMillisecond);

void BM_LeastDeadwood11(benchmark::State& state) {
  const CardBits hand = BitsOf(Cards("5H 6H 7H 7S 7D 8H 8C 9C TC JC 2D"));
  for (auto _ : state)
    benchmark::DoNotOptimize(LeastDeadwood(hand));
}
BENCHMARK(BM_LeastDeadwood11);

// The strong engine on fixed positions of a deal in progress: what the opponent took, threw and
// left is on record, so the hidden cards are dealt by weight. Bounded by samples, not time.
// Median and worst over repetitions of the same decision.
void MedianAndWorst(benchmark::internal::Benchmark* bench) {
  bench->Unit(benchmark::kMillisecond)
      ->Repetitions(5)
      ->ComputeStatistics("worst", [](const std::vector<double>& times) {
        return *std::max_element(times.begin(), times.end());
      });
}

SearchInputs StrongTable(const std::string& hand, const std::string& record) {
  SearchInputs in = Table(hand, record);
  in.options.strongEngine = true;
  in.strongBudgetMs = 0;
  in.discardHistory = Cards("QD 3C 9H JS");
  in.opponentDiscards = Cards("QD 9H");
  in.opponentTaken = Cards("5C");
  for (const CCard& thrown : Cards("3C JS"))
    in.deck[DeckIndex(thrown)].discardedByMe = 1;
  return in;
}

void BM_StrongEarlyDraw(benchmark::State& state) {
  SearchInputs in = StrongTable("5H 6H 7S 7D 9C TC JC 2D KS 4S",
                                std::string(22, '.') + "XX" + std::string(7, '.'));
  in.upcard = CCard('8', 'D', 554, 254);
  SearchBench(state, in);
}
BENCHMARK(BM_StrongEarlyDraw)->Apply(MedianAndWorst);

void BM_StrongMidDealDiscard(benchmark::State& state) {
  SearchBench(state, StrongTable("2S 3S 4S 5D 6D 7D KD KS 9C 4H 8C",
                                 std::string(21, '.') + "XX" + std::string(8, '.')));
}
BENCHMARK(BM_StrongMidDealDiscard)->Apply(MedianAndWorst);

void BM_StrongKnockDecision(benchmark::State& state) {
  // Eight melded cards and 2H 4C 3D: a knock on six or nine, or play on.
  SearchBench(state, StrongTable("2S 3S 4S 5D 6D 7D 8D 2H 4C 3D TH",
                                 std::string(21, '.') + "XX" + std::string(8, '.')));
}
BENCHMARK(BM_StrongKnockDecision)->Apply(MedianAndWorst);

}  // namespace

BENCHMARK_MAIN();

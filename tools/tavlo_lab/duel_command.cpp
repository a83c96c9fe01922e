#include "tools/tavlo_lab/duel_command.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>

#include "desktop/click_targets.h"
#include "desktop/deck_knowledge.h"
#include "engine/engine.h"
#include "reftable/baseline_opponent.h"
#include "reftable/duel.h"
#include "tools/tavlo_lab/duel_progress.h"
#include "tools/tavlo_lab/lab_args.h"
#include "vision/card_geometry.h"

namespace {

// Where the table would stand in the game window; only the points derived from it matter.
constexpr int kOriginX = 100;
constexpr int kOriginY = 50;

// What the hand slots and the discard pile would show, handed to the deck knowledge as the glyph
// readers would hand it.
class ShownCards : public CardSource {
 public:
  ShownCards(CardList hand, PileRead pile) : hand_(std::move(hand)), pile_(std::move(pile)) {}
  CardList ReadHand() override { return hand_; }
  PileRead ReadDiscardPile() override { return pile_; }

 private:
  CardList hand_;
  PileRead pile_;
};

// The engine in seat, fed as the product feeds it: every table state becomes a read of the
// table (a record and the cards on show) that updates the table memory, and each move is one
// search on what the memory then holds. Nothing of the game reaches the engine any other way.
class EngineSeat : public TablePlayer {
 public:
  explicit EngineSeat(std::uint64_t seed) : seed_(seed), knowledge_(memory_, settings_) {}

  void Observe(const GinGame& game, int seat) override;
  std::optional<Action> Decide(const GinGame& game, int seat) override;

 private:
  TableRecord Record(const GinGame& game, int seat);
  SearchInputs Capture() const;
  std::optional<TableCard> CardAt(const GinGame& game, int seat, Point point) const;
  std::optional<Action> ToAction(const SearchOutcome& outcome, const GinGame& game, int seat) const;

  std::uint64_t seed_;
  SettingsValues settings_;
  TableMemory memory_;
  DeckKnowledge knowledge_;
  ClickTargets targets_ = LayOutTargets(kOriginX, kOriginY);
  TableRecord record_ = BlankRecord();
  std::uint64_t dealRead_ = 0;
  std::uint64_t searches_ = 0;
};

TableRecord EngineSeat::Record(const GinGame& game, int seat) {
  TableRecord record = BlankRecord();
  const auto set = [&](int position, bool on) {
    if (on)
      record[position] = 'X';
  };
  const Phase phase = game.GetPhase();
  const bool toMove = game.ToMove() == seat;
  set(kPassButton, toMove && (phase == Phase::kOfferToNonDealer || phase == Phase::kOfferToDealer));
  set(kKnockButton, toMove && phase == Phase::kDiscard && game.KnockLimit() > 0);
  set(kStockPile, game.StockSize() > 0);
  set(kBrightStrip, toMove);
  set(kNewDeal, game.DealNumber() != dealRead_);
  set(kEmptyDiscardPile, !game.PileTop());
  set(kKnockLimitZero, game.KnockLimit() == 0);
  dealRead_ = game.DealNumber();
  return record;
}

void EngineSeat::Observe(const GinGame& game, int seat) {
  record_ = Record(game, seat);
  CardList hand;
  const std::vector<TableCard>& cards = game.Hand(seat);
  for (int slot = 0; slot < static_cast<int>(cards.size()); ++slot) {
    CCard card = ToCCard(cards[slot]);
    const Point point = HandCardPoint(kOriginX, kOriginY, slot);
    card.x = point.x;
    card.y = point.y;
    hand.push_back(card);
  }
  PileRead pile;
  if (const std::optional<TableCard> top = game.PileTop()) {
    pile.top = ToCCard(*top);
    const Point point = PileCardPoint(kOriginX, kOriginY);
    pile.top.x = point.x;
    pile.top.y = point.y;
    pile.cards = {pile.top};
  }
  ShownCards shown(std::move(hand), std::move(pile));
  knowledge_.UpdateCardKnowledge(record_, shown);
  memory_.knockLimit = game.KnockLimit();
}

// As the engine front end captures the table memory when it starts a search.
SearchInputs EngineSeat::Capture() const {
  return Engine::CaptureInputs(memory_, record_, GameOptions::From(settings_),
                               {StockPoint(targets_), KnockPoint(targets_)});
}

std::optional<TableCard> EngineSeat::CardAt(const GinGame& game, int seat, Point point) const {
  const std::vector<TableCard>& cards = game.Hand(seat);
  for (int slot = 0; slot < static_cast<int>(cards.size()); ++slot) {
    if (HandCardPoint(kOriginX, kOriginY, slot) == point)
      return cards[slot];
  }
  return std::nullopt;
}

// The clicks the engine asks for, read back as the table would take them.
std::optional<Action> EngineSeat::ToAction(const SearchOutcome& outcome, const GinGame& game,
                                           int seat) const {
  const Point first = outcome.result0;
  if (first == PileCardPoint(kOriginX, kOriginY))
    return Action::TakeUpcard();
  if (first == StockPoint(targets_))
    return Action::DrawStock();
  if (first == kPassMove)
    return Action::Pass();
  if (first == KnockPoint(targets_)) {
    if (const std::optional<TableCard> card = CardAt(game, seat, outcome.result1))
      return Action::Knock(*card);
    return std::nullopt;
  }
  if (const std::optional<TableCard> card = CardAt(game, seat, first))
    return Action::Discard(*card);
  return std::nullopt;
}

std::optional<Action> EngineSeat::Decide(const GinGame& game, int seat) {
  // A seed of its own for every search, so that no two searches share their random draws, and a
  // generator of its own, so that games played side by side do not draw from one sequence.
  RandomSource random(FixedSeed(static_cast<unsigned>(TableRandom::Combine(seed_, ++searches_))),
                      RandomSource::Generator::kPrivate);
  random.SeedWithTime();
  return ToAction(Engine::Search(Capture(), random), game, seat);
}

struct DuelOptions {
  int games = 0;
  unsigned seed = 0;
  bool upcardLimit = false;
  int knockLimit = 10;
  bool engine = true;
  bool progress = false;
};

DuelOptions ParseOptions(const std::vector<std::string>& words) {
  const LabArgs args(words, {"--progress"}, {"--games", "--seed", "--knock-limit", "--opponent"});
  if (!args.Positional().empty())
    throw UsageError("unexpected word " + args.Positional()[0]);
  DuelOptions options;
  options.games = args.Int("--games", 100);
  if (options.games < 1)
    throw UsageError("--games takes a number from 1 up");
  options.seed = args.Seed();
  const std::string limit = args.Value("--knock-limit", "10");
  options.upcardLimit = limit == "upcard";
  if (!options.upcardLimit) {
    options.knockLimit = ParseInt(limit, "--knock-limit");
    if (options.knockLimit < 0 || options.knockLimit > 10)
      throw UsageError("--knock-limit takes 0 to 10, or upcard");
  }
  const std::string opponent = args.Value("--opponent", "engine");
  if (opponent != "engine" && opponent != "baseline")
    throw UsageError("--opponent takes engine or baseline");
  options.engine = opponent == "engine";
  options.progress = args.Flag("--progress");
  return options;
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

std::string Share(int part, int whole) {
  return Number(whole > 0 ? static_cast<double>(part) / whole : 0.0);
}

std::string Json(const DuelOptions& options, const DuelTally& tally) {
  const Interval interval = WilsonInterval(tally.wins, tally.games);
  const double hands = tally.hands > 0 ? tally.hands : 1;
  std::string json = "{";
  json += "\"games\": " + std::to_string(tally.games);
  json += ", \"seed\": " + std::to_string(options.seed);
  json += std::string(", \"first\": \"") + (options.engine ? "engine" : "baseline") + "\"";
  json += ", \"knockLimit\": " +
          (options.upcardLimit ? std::string("\"upcard\"") : std::to_string(options.knockLimit));
  json += ", \"wins\": " + std::to_string(tally.wins);
  json += ", \"winRate\": " + Share(tally.wins, tally.games);
  json += ", \"winRate95\": [" + Number(interval.low) + ", " + Number(interval.high) + "]";
  json += ", \"hands\": " + std::to_string(tally.hands);
  json += ", \"pointsPerHand\": " + Number(tally.netPoints / hands);
  json += ", \"ginShare\": " + Share(tally.gin, tally.hands);
  json += ", \"knockShare\": " + Share(tally.knock, tally.hands);
  json += ", \"undercutShare\": " + Share(tally.undercut, tally.hands);
  json += ", \"voidShare\": " + Share(tally.voids, tally.hands);
  json += ", \"meanDiscardsPerHand\": " + Number(tally.discards / hands);
  json += ", \"fallbacks\": " + std::to_string(tally.fallbacks);
  return json + "}";
}

}  // namespace

std::string DuelCommand(const std::vector<std::string>& words) {
  const DuelOptions options = ParseOptions(words);
  GameConfig config;
  config.knockLimitRule =
      options.upcardLimit ? KnockLimitRule::kFirstUpcard : KnockLimitRule::kFixed;
  config.fixedKnockLimit = options.knockLimit;

  std::optional<DuelProgress> progress;
  if (options.progress)
    progress.emplace(std::cerr, options.games, SteadySeconds);
  DuelTally tally;
  for (int g = 0; g < options.games; ++g) {
    // Every game stands on its own seed: game g plays the same whatever the number of games.
    const std::uint64_t gameSeed = TableRandom::Combine(options.seed, g);
    config.seed = gameSeed;
    GinGame game(config, g % 2);
    std::unique_ptr<TablePlayer> first;
    if (options.engine)
      first = std::make_unique<EngineSeat>(gameSeed);
    else
      first = std::make_unique<BaselineOpponent>(TableRandom::Combine(gameSeed, 1));
    BaselineOpponent second(TableRandom::Combine(gameSeed, 2));
    PlayDuelGame(game, *first, second, tally);

    if (progress)
      progress->GameDone(g + 1, tally.wins);
  }
  return Json(options, tally);
}

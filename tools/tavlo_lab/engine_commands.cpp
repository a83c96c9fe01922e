#include "tools/tavlo_lab/engine_commands.h"

#include <numeric>
#include <sstream>

#include "desktop/click_targets.h"
#include "engine/engine.h"
#include "engine/hand_evaluator.h"
#include "engine/meld_scan.h"
#include "tools/tavlo_lab/json_writer.h"
#include "tools/tavlo_lab/lab_args.h"
#include "vision/card_geometry.h"

namespace {

constexpr int kMaxEvaluatedCards = 11;  // the most a hand ever holds; more explodes the completion

TableRecord ParseRecord(const std::string& text) {
  if (text.size() != kRecordLength || text.find_first_not_of("X.") != std::string::npos)
    throw UsageError("--record takes 31 characters, each X or .");
  return text;
}

// Sets a deck knowledge flag on every listed card.
void MarkDeck(DeckKnowledgeTable& deck, const CardList& cards, char CCard::*flag) {
  for (const CCard& card : cards)
    deck[DeckIndex(card)].*flag = 1;
}

}  // namespace

std::string ScanCommand(const std::vector<std::string>& words) {
  const LabArgs args(words, {"--aceshigh"}, {});
  const CardList cards = ParseCards(args.Positional());
  std::vector<int> ordering(cards.size());
  std::iota(ordering.begin(), ordering.end(), 0);
  MeldList melds;
  const int deadwood = ScanMelds(ordering, cards, 3, args.Flag("--aceshigh"), melds);
  return JsonObject().Field("deadwood", deadwood).Field("melds", melds).Text();
}

std::string EvaluateCommand(const std::vector<std::string>& words) {
  const LabArgs args(words, {"--aceshigh"}, {"--seed"});
  const CardList hand = ParseCards(args.Positional());
  if (hand.size() > kMaxEvaluatedCards)
    throw UsageError("evaluate takes at most 11 cards");
  RandomSource random(FixedSeed(args.Seed()));
  random.SeedWithTime();
  HandEvaluator evaluator(random, args.Flag("--aceshigh"));
  MeldList melds;
  CardList deadwood;
  const int meldPoints = evaluator.EvaluateHand(hand, melds, deadwood, 3, 200);
  return JsonObject()
      .Field("meldPoints", meldPoints)
      .Field("melds", melds)
      .Field("deadwood", deadwood)
      .Text();
}

std::string SearchCommand(const std::vector<std::string>& words) {
  const LabArgs args(
      words, {"--playfor-gin", "--underknock", "--aceshigh", "--blockopponent"},
      {"--hand", "--upcard", "--last-taken", "--help-list", "--knock-limit", "--record", "--origin",
       "--seed", "--discarded-by-opponent", "--taken-by-opponent", "--discarded-by-me"});
  if (!args.Positional().empty())
    throw UsageError("unexpected word " + args.Positional()[0]);
  if (!args.Has("--hand"))
    throw UsageError("search needs --hand \"CARDS\"");

  const Point origin = ParsePoint(args.Value("--origin", "100,50"), "--origin");
  SearchInputs in;
  in.hand = ParseCardList(args.Value("--hand"));
  if (in.hand.size() > kHandSlots)
    throw UsageError("--hand takes at most 11 cards");
  for (int slot = 0; slot < static_cast<int>(in.hand.size()); ++slot) {
    const Point point = HandCardPoint(origin.x, origin.y, slot);
    in.hand[slot].x = point.x;
    in.hand[slot].y = point.y;
  }
  if (args.Has("--upcard")) {
    const Point pile = PileCardPoint(origin.x, origin.y);
    in.upcard = ParseCard(args.Value("--upcard"));
    for (const CCard& card : in.hand)
      if (card.IsSameCard(in.upcard))
        throw UsageError("the upcard " + CardText(in.upcard) + " is also in the hand");
    in.upcard.x = pile.x;
    in.upcard.y = pile.y;
  }
  if (args.Has("--last-taken"))
    in.lastTaken = ParseCard(args.Value("--last-taken"));
  in.helpList = ParseCardList(args.Value("--help-list"));
  in.knockLimit = args.Int("--knock-limit", 0);
  if (in.knockLimit < 0 || in.knockLimit > 10)
    throw UsageError("--knock-limit takes 0 to 10");
  if (args.Has("--record"))
    in.record = ParseRecord(args.Value("--record"));
  const ClickTargets targets = LayOutTargets(origin.x, origin.y);
  in.stockPoint = StockPoint(targets);
  in.knockPoint = KnockPoint(targets);
  MarkDeck(in.deck, in.hand, &CCard::beenInHand);
  MarkDeck(in.deck, in.hand, &CCard::inHand);
  MarkDeck(in.deck, ParseCardList(args.Value("--discarded-by-opponent")),
           &CCard::discardedByOpponent);
  MarkDeck(in.deck, ParseCardList(args.Value("--taken-by-opponent")), &CCard::takenByOpponent);
  MarkDeck(in.deck, ParseCardList(args.Value("--discarded-by-me")), &CCard::discardedByMe);
  in.options = {args.Flag("--playfor-gin"), args.Flag("--underknock"), args.Flag("--aceshigh"),
                args.Flag("--blockopponent")};

  RandomSource random(FixedSeed(args.Seed()));
  random.SeedWithTime();
  const SearchOutcome outcome = Engine::Search(in, random);
  return JsonObject()
      .Field("result0", outcome.result0)
      .Field("result1", outcome.result1)
      .Field("display", outcome.display)
      .Field("shownDeadwood", outcome.shownDeadwood)
      .Text();
}

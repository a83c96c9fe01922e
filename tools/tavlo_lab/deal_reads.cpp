#include "tools/tavlo_lab/deal_reads.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <vector>

#include "reftable/screens/card_table_record.h"
#include "tools/tavlo_lab/image_drift.h"
#include "tools/tavlo_lab/lab_args.h"
#include "tools/tavlo_lab/screenshot_reader.h"

namespace {

constexpr char kRanks[] = "A23456789TJQK";
constexpr char kSuits[] = "CDHS";

// The moments of a turn the table shows the user's hand in.
enum class Moment { kOffer, kDraw, kDiscard, kWaiting };

bool SameCards(const CardList& read, const std::vector<CardFace>& drawn) {
  return std::equal(read.begin(), read.end(), drawn.begin(), drawn.end(),
                    [](const CCard& card, const CardFace& face) {
                      return card.rank == face.rank && card.suit == face.suit;
                    });
}

// At 100 % the origin is the drawn one to the pixel. At a fractional scale the page pixel and
// its screen pixels round apart: the origin may lie a pixel beside the drawn one times the scale.
bool OriginAsDrawn(Point read, Point drawn, GameScale scale) {
  const int slack = scale.IsNatural() ? 0 : 1;
  return std::abs(read.x - scale.Length(drawn.x)) <= slack &&
         std::abs(read.y - scale.Length(drawn.y)) <= slack;
}

bool ReadsAsDrawn(const ScreenshotReader& reader, const TableRecord& record,
                  const CardTableView& view, GameScale scale) {
  const TableMemory& memory = reader.Memory();
  const CardList upcard = memory.upcard.IsValid() ? CardList{memory.upcard} : CardList{};
  const std::vector<CardFace> pile =
      view.pileTop ? std::vector<CardFace>{*view.pileTop} : std::vector<CardFace>{};
  return OriginAsDrawn(reader.Screen().GetOrigin(), CardTablePage(view.layout).origin, scale) &&
         record == RecordShownBy(view) && SameCards(memory.myHand, view.hand) &&
         SameCards(upcard, pile) && memory.knockLimit == view.knockLimit;
}

}  // namespace

CorpusOptions ParseCorpusOptions(const std::vector<std::string>& words) {
  const LabArgs args(
      words, {"--learn"},
      {"--deals", "--seed", "--keep", "--look", "--read-with", "--corpus", "--threads"});
  CorpusOptions options;
  options.deals = args.Int("--deals", 40);
  if (options.deals < 1 || options.deals > 10000)
    throw UsageError("--deals takes a number from 1 to 10000");
  options.firstSeed = static_cast<unsigned>(args.Int("--seed", 1));
  options.keep = args.Value("--keep");
  options.learn = args.Flag("--learn");
  const std::string look = args.Value("--look", "classic");
  if (!TableLookNamed(look))
    throw UsageError("--look takes one of " + TableLookNames() + ", not '" + look + "'");
  options.look = *TableLookNamed(look);
  if (args.Has("--read-with"))
    options.readWith = LoadLookOption(args.Value("--read-with"));
  if (args.Has("--corpus")) {
    std::string folders = args.Value("--corpus");
    std::replace(folders.begin(), folders.end(), ',', ' ');
    std::istringstream words(folders);
    for (std::string folder; words >> folder;)
      options.corpus.push_back(folder);
    if (options.corpus.empty() || args.Has("--look") || args.Has("--read-with"))
      throw UsageError(
          "--corpus takes the web corpus's folders, and goes without --look and "
          "--read-with");
  }
  options.threads = args.Int("--threads", 1);
  if (options.threads < 1 || options.threads > 64)
    throw UsageError("--threads takes a number from 1 to 64");
  if (!options.keep.empty())
    std::filesystem::create_directories(options.keep);
  return options;
}

CardTableView DealView(unsigned seed, TableLook look) {
  std::mt19937 random(seed);
  std::vector<CardFace> deck;
  for (char suit : std::string(kSuits))
    for (char rank : std::string(kRanks))
      deck.push_back({rank, suit});
  std::shuffle(deck.begin(), deck.end(), random);

  CardTableView view;
  view.look = look;
  view.layout = seed % 2 ? PageLayout::kTall : PageLayout::kSite;
  view.feltSeed = seed;
  view.knockLimit = static_cast<int>(random() % 11);
  view.darkRed = random() % 4 == 0;
  const auto moment = static_cast<Moment>(random() % 4);
  const bool userHolds11 = moment == Moment::kDiscard;
  view.hand.assign(deck.begin(), deck.begin() + (userHolds11 ? 11 : 10));
  if (moment != Moment::kDiscard || random() % 4 != 0)
    view.pileTop = deck[11];
  view.turnStrip = moment != Moment::kWaiting;
  view.passButton = view.newDeal = moment == Moment::kOffer;
  view.knockButton = userHolds11 && view.knockLimit > 0;
  view.stock = moment == Moment::kOffer || random() % 8 != 0;
  return view;
}

CardTableView WebDealView(unsigned seed) {
  CardTableView view = DealView(seed, TableLook::kClassic);
  view.layout = PageLayout::kSite;
  return view;
}

ReadTally::Verdict ReadTally::Read(const RgbImage& picture, const CardTableView& view,
                                   GameScale scale, const CapturedResources* captured,
                                   const Look* look) {
  ScreenshotReader reader(picture.width, picture.height, std::nullopt, scale.dpi, captured, look);
  const TableRecord record = reader.Read(picture);
  const bool asDrawn = ReadsAsDrawn(reader, record, view, scale);
  const bool acted = reader.Screen().IsGameLocated() && reader.Screen().LastReadReliable();
  if (acted && asDrawn) {
    ++exact;
    return Verdict::kExact;
  }
  falseAlarms += !acted && asDrawn ? 1 : 0;
  if (acted) {
    ++wrong;
    return Verdict::kWrong;
  }
  ++withheld;
  return Verdict::kWithheld;
}

std::vector<JsonObject> LevelRows(const std::vector<ImageDrift>& levels,
                                  const std::vector<ReadTally>& counts) {
  std::vector<JsonObject> rows;
  for (std::size_t level = 0; level < levels.size(); ++level)
    rows.push_back(JsonObject()
                       .Field("drift", levels[level].Name())
                       .Field("exact", counts[level].exact)
                       .Field("withheld", counts[level].withheld)
                       .Field("wrong", counts[level].wrong)
                       .Field("falseAlarms", counts[level].falseAlarms));
  return rows;
}

std::string KeptName(const std::string& folder, const std::string& kind, ReadTally::Verdict verdict,
                     unsigned seed) {
  return folder + "/" + kind + (verdict == ReadTally::Verdict::kWrong ? "-wrong-" : "-withheld-") +
         std::to_string(seed) + ".png";
}

#include "tools/tavlo_lab/drift_command.h"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <random>

#include "reftable/screens/card_table_record.h"
#include "reftable/screens/card_table_screen.h"
#include "tools/tavlo_lab/image_drift.h"
#include "tools/tavlo_lab/json_writer.h"
#include "tools/tavlo_lab/lab_args.h"
#include "tools/tavlo_lab/screenshot_reader.h"
#include "vision/png_codec.h"

namespace {

constexpr char kRanks[] = "A23456789TJQK";
constexpr char kSuits[] = "CDHS";

// The moments of a turn the table shows the user's hand in.
enum class Moment { kOffer, kDraw, kDiscard, kWaiting };

// One deal drawn at one moment, from its seed alone.
CardTableView DealView(unsigned seed) {
  std::mt19937 random(seed);
  std::vector<CardFace> deck;
  for (char suit : std::string(kSuits))
    for (char rank : std::string(kRanks))
      deck.push_back({rank, suit});
  std::shuffle(deck.begin(), deck.end(), random);

  CardTableView view;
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

bool SameCards(const CardList& read, const std::vector<CardFace>& drawn) {
  return std::equal(read.begin(), read.end(), drawn.begin(), drawn.end(),
                    [](const CCard& card, const CardFace& face) {
                      return card.rank == face.rank && card.suit == face.suit;
                    });
}

bool ReadsAsDrawn(const ScreenshotReader& reader, const TableRecord& record,
                  const CardTableView& view) {
  const TableMemory& memory = reader.Memory();
  const CardList upcard = memory.upcard.IsValid() ? CardList{memory.upcard} : CardList{};
  const std::vector<CardFace> pile =
      view.pileTop ? std::vector<CardFace>{*view.pileTop} : std::vector<CardFace>{};
  return reader.Screen().GetOrigin() == CardTablePage(view.layout).origin &&
         record == RecordShownBy(view) && SameCards(memory.myHand, view.hand) &&
         SameCards(upcard, pile) && memory.knockLimit == view.knockLimit;
}

struct LevelCount {
  int exact = 0;
  int withheld = 0;
  int wrong = 0;
  int falseAlarms = 0;  // withheld, though every card was read right
};

}  // namespace

std::string DriftCommand(const std::vector<std::string>& words) {
  const LabArgs args(words, {}, {"--deals", "--seed", "--keep"});
  const int deals = args.Int("--deals", 40);
  if (deals < 1 || deals > 10000)
    throw UsageError("--deals takes a number from 1 to 10000");
  const unsigned firstSeed = static_cast<unsigned>(args.Int("--seed", 1));
  const std::string keep = args.Value("--keep");
  if (!keep.empty())
    std::filesystem::create_directories(keep);

  const std::vector<ImageDrift> levels = DriftLevels();
  std::vector<LevelCount> counts(levels.size());
  for (int deal = 0; deal < deals; ++deal) {
    const unsigned seed = firstSeed + static_cast<unsigned>(deal);
    const CardTableView view = DealView(seed);
    const RgbImage page = RenderCardTable(view);
    for (std::size_t level = 0; level < levels.size(); ++level) {
      const RgbImage picture = Drifted(page, levels[level], seed);
      ScreenshotReader reader(picture.width, picture.height);
      const TableRecord record = reader.Read(picture);
      const bool asDrawn = ReadsAsDrawn(reader, record, view);
      const bool acted = reader.Screen().IsGameLocated() && reader.Screen().LastReadReliable();
      LevelCount& count = counts[level];
      if (acted && asDrawn) {
        ++count.exact;
        continue;
      }
      if (acted)
        ++count.wrong;
      else
        ++count.withheld;
      count.falseAlarms += !acted && asDrawn ? 1 : 0;
      if (!keep.empty())
        WritePngFile(keep + "/" + levels[level].Name() + (acted ? "-wrong-" : "-withheld-") +
                         std::to_string(seed) + ".png",
                     picture);
    }
  }

  std::vector<JsonObject> rows;
  for (std::size_t level = 0; level < levels.size(); ++level)
    rows.push_back(JsonObject()
                       .Field("drift", levels[level].Name())
                       .Field("exact", counts[level].exact)
                       .Field("withheld", counts[level].withheld)
                       .Field("wrong", counts[level].wrong)
                       .Field("falseAlarms", counts[level].falseAlarms));
  return JsonObject().Field("deals", deals).Field("levels", rows).Text();
}

#include "tools/tavlo_lab/capture_command.h"

#include "draw/bilinear_scale.h"
#include "reftable/artwork/table_art.h"
#include "reftable/screens/card_table_layout.h"
#include "reftable/screens/card_table_screen.h"
#include "tools/tavlo_lab/capture_files.h"
#include "tools/tavlo_lab/glyph_table_source.h"
#include "tools/tavlo_lab/json_writer.h"
#include "tools/tavlo_lab/lab_args.h"
#include "tools/tavlo_lab/reference_frames.h"
#include "tools/tavlo_lab/screenshot_capture.h"
#include "vision/card_geometry.h"
#include "vision/glyph_collector.h"
#include "vision/look_inks.h"
#include "vision/pixel_probes.h"
#include "vision/screen_pictures.h"

namespace {

std::vector<CardFace> Deck() {
  std::vector<CardFace> deck;
  for (char suit : std::string("CDHS"))
    for (char rank : std::string("A23456789TJQK"))
      deck.push_back({rank, suit});
  return deck;
}

std::string ColourNote(const CardFace& card, bool dark) {
  return !IsRedSuit(card.suit) ? "black" : dark ? "dark red" : "red";
}

// The reference table's cards, read in its own inks.
void CollectHand(GlyphCollector& collector, const RgbImage& frame, Point origin, GameScale scale,
                 const CardTableView& view) {
  for (int slot = 0; slot < static_cast<int>(view.hand.size()); ++slot) {
    const CardFace& card = view.hand[static_cast<std::size_t>(slot)];
    CollectCard(
        collector, frame,
        {card.rank, card.suit, HandRankCorner(origin.x, origin.y, slot, scale),
         HandSuitCorner(origin.x, origin.y, slot, scale), "slot " + std::to_string(slot + 1)},
        BuiltInInks(), ColourNote(card, view.darkRed), "");
  }
  if (view.pileTop)
    CollectCard(collector, frame,
                {view.pileTop->rank, view.pileTop->suit, PileRankCorner(origin.x, origin.y, scale),
                 PileSuitCorner(origin.x, origin.y, scale), "the pile"},
                BuiltInInks(), ColourNote(*view.pileTop, view.darkRed), "");
}

void CollectLimit(GlyphCollector& collector, const RgbImage& frame, Point origin, GameScale scale,
                  int limit) {
  CollectKnockLimit(collector, frame, scale.Around(origin, table_layout::kKnockBox),
                    BuiltInInks().digits, limit, "the reference table", "white on black", "");
}

std::string Summary(const std::map<int, RgbImage>& pictures,
                    const std::vector<CapturedGlyphSet>& sets) {
  JsonObject json;
  json.Field("pictures", static_cast<int>(pictures.size()));
  for (const CapturedGlyphSet& set : sets)
    json.Field(std::to_string(set.setId), static_cast<int>(set.glyphs.size()));
  return json.Text();
}

// A page of the reference table as a display at the scale shows it, and a page point there.
RgbImage Shown(const RgbImage& page, GameScale scale) {
  return scale.IsNatural()
             ? page
             : ScaleBilinear(page, scale.Length(page.width), scale.Length(page.height));
}

Point OnScreen(Point pagePoint, GameScale scale) {
  return {scale.Length(pagePoint.x), scale.Length(pagePoint.y)};
}

}  // namespace

CapturedResources CaptureReferenceTable(GameScale scale) {
  CapturedResources captured;
  std::map<int, Rect> cuts;
  for (const PicturePlace& cut : PicturePlaces())
    cuts[cut.number] = cut.rect;
  for (const ReferenceFrame& frame : ReferenceFrames()) {
    const RgbImage page = Shown(frame.page, scale);
    for (int number : frame.pictures)
      captured.pictures[number] =
          CutRect(page, scale.Around(OnScreen(frame.origin, scale), cuts.at(number)));
  }

  // Every card in both reds, eleven to a hand and the next one on the pile; the knock limit
  // runs through 0 to 9 on the way, and the quiet table shows 10. At a scale other than 100 % a
  // glyph's outline depends on where its page pixels fall on the screen's, so both layouts are
  // captured there.
  GlyphCollector collector;
  const std::vector<PageLayout> layouts =
      scale.IsNatural() ? std::vector<PageLayout>{PageLayout::kSite}
                        : std::vector<PageLayout>{PageLayout::kSite, PageLayout::kTall};
  for (const PageLayout layout : layouts) {
    const Point origin = OnScreen(CardTablePage(layout).origin, scale);
    CardTableView quiet;
    quiet.layout = layout;
    CollectLimit(collector, Shown(RenderCardTable(quiet), scale), origin, scale, quiet.knockLimit);
    const std::vector<CardFace> deck = Deck();
    int limit = 0;
    for (const bool dark : {false, true}) {
      for (std::size_t first = 0; first < deck.size(); first += kHandSlots + 1) {
        CardTableView view;
        view.layout = layout;
        view.darkRed = dark;
        view.knockLimit = limit++;
        const std::size_t end = std::min(deck.size(), first + kHandSlots);
        view.hand.assign(deck.begin() + static_cast<std::ptrdiff_t>(first),
                         deck.begin() + static_cast<std::ptrdiff_t>(end));
        if (end < deck.size())
          view.pileTop = deck[end];
        const RgbImage frame = Shown(RenderCardTable(view), scale);
        CollectHand(collector, frame, origin, scale, view);
        CollectLimit(collector, frame, origin, scale, view.knockLimit);
      }
    }
  }
  captured.sets = collector.Sorted();
  return captured;
}

std::string CaptureCommand(const std::vector<std::string>& words) {
  const LabArgs args(words, {"--fresh"},
                     {"--screen", "--out", "--screenshot", "--origin", "--pictures", "--hand",
                      "--pile", "--knock-limit", "--scale", "--look", "--name", "--labels"});
  if (!args.Positional().empty())
    throw UsageError("capture takes options only, not '" + args.Positional()[0] + "'");
  if (args.Has("--screenshot") || args.Has("--labels"))
    return CaptureScreenshots(args);
  for (const char* option :
       {"--origin", "--pictures", "--hand", "--pile", "--knock-limit", "--screen", "--scale"})
    if (args.Has(option))
      throw UsageError(std::string(option) + " goes with --screenshot or --labels");
  if (args.Flag("--fresh"))
    throw UsageError("--fresh goes with --screenshot or --labels");
  if (args.Has("--look") && args.Has("--out"))
    throw UsageError("--look names the folder written to; --out goes without it");
  const CapturedResources captured = CaptureReferenceTable();
  // The reference table as a look: the example a user's own looks are made like.
  const SetFiles files =
      args.Has("--look") ? LookFolderFiles(args, {}, "the reference table") : FilesOfSet(args, {});
  WritePictures(files, captured.pictures);
  WriteGlyphTable(files, captured.sets);
  WriteManifest(files, BuiltInInks());
  return Summary(captured.pictures, captured.sets);
}

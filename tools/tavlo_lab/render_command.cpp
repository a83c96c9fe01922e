#include "tools/tavlo_lab/render_command.h"

#include "reftable/screens/card_table_screen.h"
#include "screen/png_codec.h"
#include "tools/tavlo_lab/json_writer.h"
#include "tools/tavlo_lab/lab_args.h"

namespace {

CardFace Face(const CCard& card) {
  return {card.rank, card.suit};
}

int RangedInt(const LabArgs& args, const std::string& name, int fallback, int low, int high) {
  const int value = args.Int(name, fallback);
  if (value < low || value > high)
    throw UsageError(name + " takes a number from " + std::to_string(low) + " to " +
                     std::to_string(high));
  return value;
}

CardTableView ParseTableView(const std::vector<std::string>& words, std::string& out) {
  const LabArgs args(words,
                     {"--pass", "--knock", "--strip", "--new-deal", "--dark-red", "--no-stock"},
                     {"--screen", "--layout", "--seed", "--hand", "--pile", "--knock-limit",
                      "--opponent-cards", "--out"});
  if (!args.Positional().empty())
    throw UsageError("render takes options only, not '" + args.Positional()[0] + "'");
  if (args.Value("--screen", "table") != "table")
    throw UsageError("--screen: only the card table (table) can be drawn");
  if (!args.Has("--out"))
    throw UsageError("render needs --out FILE.png");
  out = args.Value("--out");

  CardTableView view;
  const std::string layout = args.Value("--layout", "site");
  if (layout != "site" && layout != "tall")
    throw UsageError("--layout takes site or tall");
  view.layout = layout == "site" ? PageLayout::kSite : PageLayout::kTall;
  view.feltSeed = args.Seed();
  const CardList hand = ParseCardList(args.Value("--hand"));
  if (hand.size() > 11)
    throw UsageError("--hand holds at most 11 cards");
  for (const CCard& card : hand)
    view.hand.push_back(Face(card));
  const std::string pile = args.Value("--pile", "empty");
  if (pile != "empty") {
    const CCard top = ParseCard(pile);
    for (const CCard& card : hand)
      if (card.IsSameCard(top))
        throw UsageError("card " + pile + " is both in the hand and on the pile");
    view.pileTop = Face(top);
  }
  view.knockLimit = RangedInt(args, "--knock-limit", 10, 0, 10);
  view.opponentCards = RangedInt(args, "--opponent-cards", 10, 0, 11);
  view.passButton = args.Flag("--pass");
  view.knockButton = args.Flag("--knock");
  view.turnStrip = args.Flag("--strip");
  view.newDeal = args.Flag("--new-deal");
  view.darkRed = args.Flag("--dark-red");
  view.stock = !args.Flag("--no-stock");
  return view;
}

}  // namespace

std::string RenderCommand(const std::vector<std::string>& words) {
  std::string out;
  const CardTableView view = ParseTableView(words, out);
  const RgbImage page = RenderCardTable(view);
  if (!WritePngFile(out, page))
    throw UsageError("cannot write " + out);
  const Point origin = CardTablePage(view.layout).origin;
  return JsonObject()
      .Field("width", page.width)
      .Field("height", page.height)
      .Field("origin", origin)
      .Field("seed", static_cast<int>(view.feltSeed))
      .Text();
}

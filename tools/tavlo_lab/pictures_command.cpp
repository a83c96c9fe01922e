#include "tools/tavlo_lab/pictures_command.h"

#include "app/rgb_canvas.h"
#include "app/tavlo_display.h"
#include "tools/tavlo_lab/json_writer.h"
#include "tools/tavlo_lab/lab_args.h"
#include "tools/tavlo_lab/picture_file.h"
#include "vision/png_codec.h"

namespace {

class SamplePanelSource : public PanelSource {
 public:
  CardList DisplayList() const override { return displayList; }
  int ShownDeadwood() const override { return 14; }
  Point ResultPoint(int which) const override { return which == 0 ? result0 : Point{}; }

  CardList displayList;
  Point result0;
};

// A deal in the middle of a hand: some of the deck known, the hand in melds and a discard
// hinted.
RgbImage PaintSamplePanel(const PanelPictures& pictures) {
  TableMemory memory;
  const CardList hand = ParseCardList("5H 6H 7H 8H 2D 3D 4D 9S 9C 9D KC");
  for (std::size_t k = 0; k < hand.size(); ++k) {
    CCard card = hand[k];
    card.x = 266 + 40 * static_cast<int>(k);
    card.y = 398;
    memory.myHand.push_back(card);
    memory.deck[DeckIndex(card)].inHand = 1;
  }
  memory.upcard = CCard('Q', 'S', 554, 254);
  for (const char* text : {"JS", "4C", "TH"})
    memory.deck[DeckIndex(ParseCard(text))].discardedByOpponent = 1;
  for (const char* text : {"AC", "8S"})
    memory.deck[DeckIndex(ParseCard(text))].discardedByMe = 1;
  memory.deck[DeckIndex(ParseCard("JS"))].takenByOpponent = 1;
  for (const char* text : {"TS", "KS", "5C"})
    memory.deck[DeckIndex(ParseCard(text))].helpsOpponent = 1;
  memory.myHand[10].helpsOpponent = 1;

  SamplePanelSource source;
  const auto held = [&memory](int k) { return memory.myHand[static_cast<std::size_t>(k)]; };
  source.displayList = {held(0), held(1), held(2), held(3), CCard(), held(4), held(5),
                        held(6), CCard(), held(7), held(8), held(9), CCard(), held(10)};
  source.result0 = {held(10).x, held(10).y};

  SettingsValues settings;
  settings.myCardsYellow = true;
  const ClickPoints points{{464, 295}, {742, 557}};
  TavloDisplay display(source, memory, points, settings, pictures);
  display.SetRecord(MakeRecord({kStockPile}));
  display.SetHints({kSearchedMove});

  RgbImage panel(TavloDisplay::kWidth, TavloDisplay::kHeight);
  RgbCanvas canvas(panel);
  display.Paint(canvas);
  // Shown in its place on the window's background.
  RgbImage window = PanelPictureOf(pictures, kPanelBackground);
  RgbCanvas(window).CopyRegion(panel, 0, 0, panel.width, panel.height, kPanelLeftOnBackground,
                               kPanelTopOnBackground);
  return window;
}

}  // namespace

std::string PicturesCommand(const std::vector<std::string>& words) {
  const LabArgs args(words, {}, {"--out", "--panel"});
  if (!args.Positional().empty())
    throw UsageError("pictures takes options only, not '" + args.Positional()[0] + "'");
  if (!args.Has("--out") && !args.Has("--panel"))
    throw UsageError("pictures needs --out DIR or --panel FILE.png");
  const PanelPictures pictures = DrawPanelPictures();
  JsonObject json;
  json.Field("pictures", static_cast<int>(pictures.size()));
  if (args.Has("--out")) {
    const std::string folder = args.Value("--out");
    WriteNumberedPictures(folder, pictures);
    json.Field("out", folder);
  }
  if (args.Has("--panel")) {
    const std::string file = args.Value("--panel");
    if (!WritePngFile(file, PaintSamplePanel(pictures)))
      throw UsageError("cannot write " + file);
    json.Field("panel", file);
  }
  return json.Text();
}

#include "tools/tavlo_lab/pictures_command.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "app/program_icons.h"
#include "app/rgb_canvas.h"
#include "app/skin_pictures.h"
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

// The icons' largest sizes over white, by number, for a person to look at.
std::map<int, RgbImage> IconPictures() {
  std::map<int, RgbImage> pictures;
  for (const int number : kProgramIconNumbers)
    pictures[number] = OverColour(DrawProgramIcon(number).front(), MakeColour(255, 255, 255));
  return pictures;
}

void WriteIconFiles(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  for (const auto& [number, name] : ProgramIconFiles()) {
    const std::string file = folder + "/" + name;
    std::ofstream out(file, std::ios::binary);
    out << IcoFileBytes(DrawProgramIcon(number));
    if (!out.flush())
      throw UsageError("cannot write " + file);
  }
}

}  // namespace

const std::map<int, std::string>& ProgramIconFiles() {
  static const std::map<int, std::string> files = {
      {128, "tavlo.ico"}, {133, "play_sound.ico"}, {134, "choose_folder.ico"}};
  return files;
}

std::string PicturesCommand(const std::vector<std::string>& words) {
  const LabArgs args(words, {}, {"--out", "--panel", "--icons"});
  if (!args.Positional().empty())
    throw UsageError("pictures takes options only, not '" + args.Positional()[0] + "'");
  if (!args.Has("--out") && !args.Has("--panel") && !args.Has("--icons"))
    throw UsageError("pictures needs --out DIR, --panel FILE.png or --icons DIR");
  const PanelPictures pictures = DrawPanelPictures();
  std::map<int, RgbImage> everything = SkinPictures();
  everything.merge(IconPictures());
  JsonObject json;
  json.Field("pictures", static_cast<int>(everything.size()));
  if (args.Has("--out")) {
    const std::string folder = args.Value("--out");
    WriteNumberedPictures(folder, everything);
    json.Field("out", folder);
  }
  if (args.Has("--icons")) {
    const std::string folder = args.Value("--icons");
    WriteIconFiles(folder);
    json.Field("icons", folder);
  }
  if (args.Has("--panel")) {
    const std::string file = args.Value("--panel");
    if (!WritePngFile(file, PaintSamplePanel(pictures)))
      throw UsageError("cannot write " + file);
    json.Field("panel", file);
  }
  return json.Text();
}

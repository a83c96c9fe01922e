#include "tools/tavlo_lab/capture_command.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <span>
#include <sstream>

#include "draw/bilinear_scale.h"
#include "reftable/artwork/table_art.h"
#include "reftable/screens/card_table_layout.h"
#include "reftable/screens/card_table_screen.h"
#include "tools/tavlo_lab/json_writer.h"
#include "tools/tavlo_lab/lab_args.h"
#include "tools/tavlo_lab/picture_cuts.h"
#include "tools/tavlo_lab/picture_file.h"
#include "tools/tavlo_lab/screenshot_scale.h"
#include "vision/card_geometry.h"
#include "vision/card_reader.h"
#include "vision/glyph_splitter.h"
#include "vision/glyph_table.h"
#include "vision/glyph_table_text.h"
#include "vision/look.h"
#include "vision/pixel_probes.h"
#include "vision/png_codec.h"
#include "vision/symbol_reader.h"
#include "vision/text_recog.h"

namespace {

// The readers' colours and tolerances: glyphs are captured exactly as they will be read.
constexpr Colour kWhite = MakeColour(255, 255, 255);
constexpr Colour kBlack = MakeColour(0, 0, 0);
constexpr Colour kRed = MakeColour(170, 15, 15);
constexpr Colour kDarkRed = MakeColour(97, 9, 9);
constexpr int kThreshold = 75;

const char kRankOrder[] = "A123456789TJQK";
const char kSuitOrder[] = "CDHS";
const char kDigitOrder[] = "0123456789";

const char kTablePath[] = "vision/program_glyph_table.cpp";
// Glyphs are cut at the size the program reads them: one screen pixel to one picture pixel.
const char kScaleAdvice[] =
    "; take the screenshot with the browser's zoom at 100 %, give the rosette's centre as "
    "--origin and the display's scaling as --scale";
const char kPicturesPath[] = "resources/pictures";
// A set captured at another scale than 100 % goes to a folder of its own, named by its DPI.
const char kScaledSetsPath[] = "resources/scaled";
const char kScaledTableName[] = "glyphs.txt";

// Collects glyphs per set, each distinct run list once, and refuses a run list that would
// stand for two characters.
class GlyphCollector {
 public:
  GlyphCollector() {
    for (int id : {kRankSet, kSuitSet, kDigitSet})
      sets_.push_back({id, {}});
  }
  explicit GlyphCollector(std::vector<CapturedGlyphSet> sets) : sets_(std::move(sets)) {}

  void Add(int setId, const GlyphImage& glyph, char character, const std::string& note) {
    CapturedGlyphSet& set = Set(setId);
    const std::vector<int> runs = EncodeRuns(glyph);
    for (const CapturedGlyph& known : set.glyphs) {
      if (known.runs != runs)
        continue;
      if (known.character != character)
        throw UsageError(std::string("one glyph reads as both ") + known.character + " and " +
                         character + " (" + note + ")");
      return;
    }
    set.glyphs.push_back({runs, character, note});
  }

  // Templates in the order of each set's characters; variants in the order they were seen.
  std::vector<CapturedGlyphSet> Sorted() const {
    std::vector<CapturedGlyphSet> sorted = sets_;
    for (CapturedGlyphSet& set : sorted) {
      const std::string order = Order(set.setId);
      std::stable_sort(set.glyphs.begin(), set.glyphs.end(),
                       [&](const CapturedGlyph& a, const CapturedGlyph& b) {
                         return order.find(a.character) < order.find(b.character);
                       });
    }
    return sorted;
  }

 private:
  static std::string Order(int setId) {
    return setId == kRankSet ? kRankOrder : setId == kSuitSet ? kSuitOrder : kDigitOrder;
  }
  CapturedGlyphSet& Set(int setId) {
    for (CapturedGlyphSet& set : sets_)
      if (set.setId == setId)
        return set;
    return sets_.emplace_back(CapturedGlyphSet{setId, {}});
  }

  std::vector<CapturedGlyphSet> sets_;
};

// A corner's glyphs as ReadRankText and ReadSuitText split them: the red pass, the dark red
// pass when the red one finds nothing, then the black pass.
std::vector<GlyphImage> CornerGlyphs(const RgbImage& frame, const Rect& rect) {
  std::vector<GlyphImage> glyphs = GlyphsInRect(frame, rect, kRed, kWhite, 75);
  if (glyphs.empty())
    glyphs = GlyphsInRect(frame, rect, kDarkRed, kWhite, 35);
  for (GlyphImage& black : GlyphsInRect(frame, rect, kBlack, kWhite, 75))
    glyphs.push_back(std::move(black));
  return glyphs;
}

void Collect(GlyphCollector& collector, int setId, const std::vector<GlyphImage>& glyphs,
             const std::string& expected, const std::string& place, const std::string& note) {
  if (glyphs.size() != expected.size())
    throw UsageError("" + place + " shows " + std::to_string(glyphs.size()) + " glyphs where " +
                     expected + " should be" + kScaleAdvice);
  for (std::size_t i = 0; i < glyphs.size(); ++i)
    collector.Add(setId, glyphs[i], expected[i], note);
}

// The characters a rank corner reads as: the ten is a 1 and the glyph the table names T.
std::string RankCharacters(char rank) {
  return rank == 'T' ? "1T" : std::string(1, rank);
}

// Says where a card's glyphs came from, for the generated source.
using NoteOf = std::function<std::string(const CardFace&)>;

// A glyph as tall as its corner runs over it: the picture is larger than the screen the
// corners were measured on.
std::vector<GlyphImage> CornerGlyphsWithin(const RgbImage& frame, const Rect& corner,
                                           const std::string& place) {
  std::vector<GlyphImage> glyphs = CornerGlyphs(frame, corner);
  for (const GlyphImage& glyph : glyphs)
    if (static_cast<int>(glyph.rows.size()) >= corner.bottom - corner.top)
      throw UsageError("a glyph fills " + place + " from top to bottom" + kScaleAdvice);
  return glyphs;
}

void CollectCard(GlyphCollector& collector, const RgbImage& frame, const Rect& rankCorner,
                 const Rect& suitCorner, const CardFace& card, const std::string& place,
                 const NoteOf& noteOf) {
  const std::string note = noteOf(card);
  const std::string name = std::string(1, card.rank) + card.suit;
  const std::string rankPlace = "the rank corner of " + name + " in " + place;
  const std::string suitPlace = "the suit corner of " + name + " in " + place;
  Collect(collector, kRankSet, CornerGlyphsWithin(frame, rankCorner, rankPlace),
          RankCharacters(card.rank), rankPlace, note);
  Collect(collector, kSuitSet, CornerGlyphsWithin(frame, suitCorner, suitPlace),
          std::string(1, card.suit), suitPlace, note);
}

void CollectHand(GlyphCollector& collector, const RgbImage& frame, Point origin, GameScale scale,
                 const std::vector<CardFace>& hand, const NoteOf& note) {
  for (int slot = 0; slot < static_cast<int>(hand.size()); ++slot)
    CollectCard(collector, frame, HandRankCorner(origin.x, origin.y, slot, scale),
                HandSuitCorner(origin.x, origin.y, slot, scale), hand[slot],
                "slot " + std::to_string(slot), note);
}

void CollectPile(GlyphCollector& collector, const RgbImage& frame, Point origin, GameScale scale,
                 const CardFace& card, const NoteOf& note) {
  CollectCard(collector, frame, PileRankCorner(origin.x, origin.y, scale),
              PileSuitCorner(origin.x, origin.y, scale), card, "the pile", note);
}

void CollectKnockLimit(GlyphCollector& collector, const RgbImage& frame, Point origin,
                       GameScale scale, int limit, const std::string& note) {
  const Rect box = scale.Around(origin, table_layout::kKnockBox);
  Collect(collector, kDigitSet,
          GlyphsInRect(frame, box, kWhite, kBlack, SymbolReader::KnockDigitTolerance(scale)),
          std::to_string(limit), "the knock limit box", note);
}

// A labelled card on the screenshot and where its corners are.
struct LabelledCard {
  CardFace face;
  Rect rankCorner;
  Rect suitCorner;
  std::string place;
};

// The card the program reads from the corners with `table`: its text, or nothing when the
// corners make no single whole card.
std::optional<std::string> ReadCorners(const RgbImage& frame, Point origin, GameScale scale,
                                       std::span<const int> table, const LabelledCard& card) {
  ScreenCapture capture{frame};
  ScaledGlyphTables scaledTables;
  if (!scale.IsNatural())
    scaledTables[scale.dpi].assign(table.begin(), table.end());
  TextRecog recog(capture, table, scaledTables);
  SymbolReader symbols(recog);
  symbols.SetPlace(kNoWindow, origin.x, origin.y, scale);
  const CardList cards = CornerCards(symbols.ReadRankText(card.rankCorner),
                                     symbols.ReadSuitText(card.suitCorner), {0, 0});
  if (cards.size() != 1 || !cards[0].IsValid())
    return std::nullopt;
  return CardText(cards[0]);
}

// A capture must teach the program exactly the labelled cards: the table the folder held
// already must not read a labelled card as another one (the label is wrong), and the new table
// must read every labelled card back as labelled (the cut is).
void CheckReadsBack(const RgbImage& frame, Point origin, GameScale scale,
                    const std::vector<LabelledCard>& cards,
                    const std::vector<CapturedGlyphSet>& known,
                    const std::vector<CapturedGlyphSet>& captured) {
  const std::vector<int> knownTable = GlyphTableArray(known);
  const std::vector<int> capturedTable = GlyphTableArray(captured);
  for (const LabelledCard& card : cards) {
    const std::string label = std::string(1, card.face.rank) + card.face.suit;
    if (!known.empty()) {
      const std::optional<std::string> read = ReadCorners(frame, origin, scale, knownTable, card);
      if (read && *read != label)
        throw UsageError("the glyph table in the folder reads " + card.place + " as " + *read +
                         ", not " + label + ": check the labels");
    }
    const std::optional<std::string> back = ReadCorners(frame, origin, scale, capturedTable, card);
    if (back != label)
      throw UsageError("with the glyphs just cut, " + card.place + " reads as " +
                       back.value_or("no card") + ", not " + label + kScaleAdvice);
  }
}

RgbImage Cut(const RgbImage& frame, const Rect& rect, const std::string& what) {
  if (rect.left < 0 || rect.top < 0 || rect.right >= frame.width || rect.bottom >= frame.height)
    throw UsageError("" + what + " lies outside the picture");
  return CutRect(frame, rect);
}

std::vector<CardFace> Deck() {
  std::vector<CardFace> deck;
  for (char suit : kSuitOrder)
    if (suit)
      for (char rank : std::string("A23456789TJQK"))
        deck.push_back({rank, suit});
  return deck;
}

std::string CharacterName(char c) {
  return std::string("'") + c + "'";
}

std::string SetName(int setId) {
  return setId == kRankSet    ? "kRankSet"
         : setId == kSuitSet  ? "kSuitSet"
         : setId == kDigitSet ? "kDigitSet"
                              : std::to_string(setId);
}

// Numbers separated by commas, wrapped before column 100. The source text is built with
// append alone: a literal joined to a string with + trips a false -Wrestrict in GCC 12.
void AppendWrapped(std::string& text, const std::vector<int>& values) {
  std::string line = "   ";
  for (int value : values) {
    std::string item(1, ' ');
    item.append(std::to_string(value)).append(",");
    if (line.size() + item.size() > 100) {
      text.append(line).append("\n");
      line = "   ";
    }
    line.append(item);
  }
  if (line.size() > 3)
    text.append(line).append("\n");
}

std::vector<CapturedGlyphSet> SetsOfTable(const std::vector<int>& values);

// Reads back a table that GlyphTableSource wrote, so that a capture can add to it.
std::vector<CapturedGlyphSet> ParseGlyphTableSource(const std::string& source) {
  const std::string start = "kProgramGlyphTable[] = {";
  const std::size_t open = source.find(start);
  const std::size_t close = source.find("};", open);
  if (open == std::string::npos || close == std::string::npos)
    throw UsageError("cannot read the glyph table in " + std::string(kTablePath));
  std::istringstream body(source.substr(open + start.size(), close - open - start.size()));
  std::vector<int> values;
  for (std::string line; std::getline(body, line);) {
    line = line.substr(0, line.find("//"));
    std::replace(line.begin(), line.end(), ',', ' ');
    std::istringstream words(line);
    for (std::string word; words >> word;)
      values.push_back(word == "kRankSet"           ? kRankSet
                       : word == "kSuitSet"         ? kSuitSet
                       : word == "kDigitSet"        ? kDigitSet
                       : word == "kGlyphSectionEnd" ? kGlyphSectionEnd
                                                    : ParseInt(word, "a glyph table entry"));
  }
  return SetsOfTable(values);
}

std::vector<CapturedGlyphSet> SetsOfTable(const std::vector<int>& values) {
  std::vector<CapturedGlyphSet> sets;
  for (std::size_t i = 0; i + 2 < values.size();) {
    CapturedGlyphSet set{values[i], {}};
    i += 3;
    std::vector<int> runs;
    for (; i < values.size() && values[i] != kGlyphSectionEnd; ++i) {
      if (values[i] >= 0) {
        runs.push_back(values[i]);
        continue;
      }
      set.glyphs.push_back({runs, GlyphCharacter(values[i]), ""});
      runs.clear();
    }
    sets.push_back(std::move(set));
    ++i;
  }
  return sets;
}

std::string GlyphTableSource(const std::vector<CapturedGlyphSet>& sets) {
  std::string text =
      "// The program's glyph table, generated by `tavlo-lab capture` from the card corners and\n"
      "// the knock limit box of the game; capture again rather than edit it.\n"
      "#include \"vision/glyph_table.h\"\n"
      "\n"
      "namespace {\n"
      "\n"
      "// Each template is its rows as runs of background and text, background first and a 0\n"
      "// closing each row, then its character's code.\n"
      "// clang-format off\n"
      "constexpr int kProgramGlyphTable[] = {\n";
  for (const CapturedGlyphSet& set : sets) {
    text.append("    ").append(SetName(set.setId)).append(", ");
    text.append(std::to_string(kThreshold)).append(", 0,\n");
    for (const CapturedGlyph& glyph : set.glyphs) {
      int width = 0, height = 0;
      for (std::size_t i = 0; i < glyph.runs.size() && glyph.runs[i] != 0; ++i)
        width += glyph.runs[i];
      height = static_cast<int>(std::count(glyph.runs.begin(), glyph.runs.end(), 0));
      text.append("    // ").append(CharacterName(glyph.character));
      text.append(glyph.note.empty() ? "" : " ").append(glyph.note);
      text.append(", ").append(std::to_string(width)).append(" x ");
      text.append(std::to_string(height)).append("\n");
      std::vector<int> values = glyph.runs;
      values.push_back(GlyphCode(glyph.character));
      AppendWrapped(text, values);
    }
    text += "    kGlyphSectionEnd,\n";
  }
  text +=
      "};\n"
      "// clang-format on\n"
      "\n"
      "}  // namespace\n"
      "\n"
      "std::span<const int> ProgramGlyphTable() {\n"
      "  return kProgramGlyphTable;\n"
      "}\n";
  return text;
}

// Where a set is kept: the program's own at 100 % (its glyph table a C++ source), a folder per
// DPI at any other scale (its glyph table as text), or a look's folder, at any scale.
struct SetFiles {
  GameScale scale;
  std::filesystem::path pictures;  // a folder
  std::filesystem::path glyphTable;
  bool tableAsText = true;
  std::filesystem::path manifest;  // a new look's, written with its first pictures
  std::string manifestText;
};

// A look's folder holds one look at one scale; its manifest is written with its first capture.
SetFiles LookFolderFiles(const LabArgs& args, GameScale scale, const std::string& source) {
  const std::filesystem::path folder(args.Value("--look"));
  const std::filesystem::path manifest = folder / kLookManifestName;
  if (std::filesystem::exists(manifest)) {
    std::ifstream in(manifest, std::ios::binary);
    const LookLoad read = ReadLookManifest(std::string(std::istreambuf_iterator<char>(in), {}));
    if (!read.look)
      throw UsageError(manifest.string() + ": " + read.error);
    if (read.look->scale != scale)
      throw UsageError(folder.string() + " holds a look at " +
                       std::to_string(read.look->scale.Length(100)) + " %, and this screenshot " +
                       "is at " + std::to_string(scale.Length(100)) +
                       " %: a look is captured at one scale, in a folder of its own");
    return {scale, folder, folder / kLookGlyphTableName, true, {}, {}};
  }
  const std::string name = args.Value("--name", folder.filename().string());
  const std::string text = LookManifestText(name, scale, "tavlo-lab capture of " + source);
  if (const LookLoad read = ReadLookManifest(text); !read.look)
    throw UsageError("--name: " + read.error);
  return {scale, folder, folder / kLookGlyphTableName, true, manifest, text};
}

SetFiles FilesOfSet(const LabArgs& args, GameScale scale) {
  const std::filesystem::path out(args.Value("--out", "."));
  if (scale.IsNatural())
    return {scale, out / kPicturesPath, out / kTablePath, false, {}, {}};
  const std::filesystem::path folder = out / kScaledSetsPath / std::to_string(scale.dpi);
  return {scale, folder, folder / kScaledTableName, true, {}, {}};
}

void WritePictures(const SetFiles& files, const std::map<int, RgbImage>& pictures) {
  WriteNumberedPictures(files.pictures.string(), pictures);
  if (files.manifestText.empty())
    return;
  std::ofstream out(files.manifest, std::ios::binary | std::ios::trunc);
  out << files.manifestText;
  if (!out)
    throw UsageError("cannot write " + files.manifest.string());
}

void WriteGlyphTable(const SetFiles& files, const std::vector<CapturedGlyphSet>& sets) {
  std::error_code error;
  std::filesystem::create_directories(files.glyphTable.parent_path(), error);
  std::ofstream stream(files.glyphTable, std::ios::binary | std::ios::trunc);
  stream << (files.tableAsText ? GlyphTableText(GlyphTableArray(sets)) : GlyphTableSource(sets));
  if (!stream)
    throw UsageError("cannot write " + files.glyphTable.string());
}

// The glyph table already in the folder, to be added to; none when there is no file.
std::vector<CapturedGlyphSet> ReadGlyphTable(const SetFiles& files) {
  if (!std::filesystem::exists(files.glyphTable))
    return {};
  std::ifstream in(files.glyphTable, std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(in), {});
  if (!files.tableAsText)
    return ParseGlyphTableSource(text);
  const ParsedGlyphTable parsed = ParseGlyphTableText(text);
  if (!parsed.error.empty())
    throw UsageError(files.glyphTable.string() + ", " + parsed.error);
  return SetsOfTable(parsed.table);
}

std::string Summary(const std::map<int, RgbImage>& pictures,
                    const std::vector<CapturedGlyphSet>& sets, GameScale scale = {}) {
  JsonObject json;
  if (!scale.IsNatural())
    json.Field("dpi", scale.dpi);
  json.Field("pictures", static_cast<int>(pictures.size()));
  for (const CapturedGlyphSet& set : sets)
    json.Field(std::to_string(set.setId), static_cast<int>(set.glyphs.size()));
  return json.Text();
}

// The cuts of one screen by number.
std::map<int, Rect> ScreenCuts(const std::string& screen) {
  std::map<int, Rect> cuts;
  for (const PictureCut& cut : PictureCuts())
    if (cut.screen == screen)
      cuts[cut.number] = cut.rect;
  if (cuts.empty()) {
    std::string names;
    for (const std::string& name : CutScreens())
      names.append(names.empty() ? "" : ", ").append(name);
    throw UsageError("--screen takes one of " + names);
  }
  return cuts;
}

std::vector<int> ParsePictureList(const std::string& text, const std::string& screen,
                                  const std::map<int, Rect>& cuts) {
  std::vector<int> numbers;
  std::string spaced = text;
  std::replace(spaced.begin(), spaced.end(), ',', ' ');
  std::istringstream words(spaced);
  for (std::string word; words >> word;) {
    const int number = ParseInt(word, "--pictures");
    if (!cuts.count(number))
      throw UsageError("--pictures: the " + screen + " screen has no picture " + word);
    numbers.push_back(number);
  }
  return numbers;
}

// The scale given with --scale, or else the one the program's pictures tell.
GameScale ScreenshotScale(const LabArgs& args, const RgbImage& frame, Point origin,
                          const std::map<int, Rect>& cuts, const std::vector<int>& numbers) {
  if (args.Has("--scale"))
    return ScaleOption(args);
  if (const std::optional<GameScale> detected = DetectScreenshotScale(frame, origin, cuts, numbers))
    return *detected;
  throw UsageError(
      "none of the program's pictures shows at --origin at any scale from 100 % to 200 % (a site "
      "that looks different, a browser zoomed, or another point): give the display's scaling as "
      "--scale, 1 for 100 %");
}

std::string CaptureScreenshot(const LabArgs& args) {
  const std::string file = args.Value("--screenshot");
  const RgbImage frame = LoadPictureFile(file);
  if (!args.Has("--origin"))
    throw UsageError("--screenshot needs --origin X,Y, the rosette's centre on it");
  const Point origin = ParsePoint(args.Value("--origin"), "--origin");
  const std::string screen = args.Value("--screen", "table");
  const std::map<int, Rect> cuts = ScreenCuts(screen);

  std::vector<int> numbers;
  for (const auto& cut : cuts)
    numbers.push_back(cut.first);
  const GameScale scale = ScreenshotScale(args, frame, origin, cuts, numbers);
  if (args.Has("--look") && args.Has("--out"))
    throw UsageError("--look names the folder written to; --out goes without it");
  const SetFiles files =
      args.Has("--look")
          ? LookFolderFiles(args, scale, std::filesystem::path(file).filename().string())
          : FilesOfSet(args, scale);

  std::map<int, RgbImage> pictures;
  if (args.Has("--pictures"))
    numbers = ParsePictureList(args.Value("--pictures"), screen, cuts);
  for (int number : numbers)
    pictures[number] = Cut(frame, scale.Around(origin, cuts.at(number)), std::to_string(number));
  if (!args.Has("--hand") && !args.Has("--pile") && !args.Has("--knock-limit")) {
    WritePictures(files, pictures);
    return Summary(pictures, {}, scale);
  }
  if (screen != "table")
    throw UsageError("--hand, --pile and --knock-limit go with the table screen");
  // Glyphs go into the table already in the folder, unless a fresh one is asked for.
  const std::vector<CapturedGlyphSet> known =
      args.Flag("--fresh") ? std::vector<CapturedGlyphSet>{} : ReadGlyphTable(files);
  GlyphCollector collector = known.empty() ? GlyphCollector() : GlyphCollector(known);
  const std::string name = std::filesystem::path(file).filename().string();
  const NoteOf note = [&name](const CardFace&) { return name; };
  std::vector<CardFace> hand;
  for (const CCard& card : ParseCardList(args.Value("--hand")))
    hand.push_back({card.rank, card.suit});
  if (hand.size() > static_cast<std::size_t>(kHandSlots))
    throw UsageError("--hand holds at most 11 cards");
  CollectHand(collector, frame, origin, scale, hand, note);
  std::vector<LabelledCard> labelled;
  for (int slot = 0; slot < static_cast<int>(hand.size()); ++slot)
    labelled.push_back({hand[slot], HandRankCorner(origin.x, origin.y, slot, scale),
                        HandSuitCorner(origin.x, origin.y, slot, scale),
                        "slot " + std::to_string(slot)});
  if (args.Has("--pile")) {
    const CCard pile = ParseCard(args.Value("--pile"));
    CollectPile(collector, frame, origin, scale, {pile.rank, pile.suit}, note);
    labelled.push_back({{pile.rank, pile.suit},
                        PileRankCorner(origin.x, origin.y, scale),
                        PileSuitCorner(origin.x, origin.y, scale),
                        "the pile"});
  }
  if (args.Has("--knock-limit"))
    CollectKnockLimit(collector, frame, origin, scale, args.Int("--knock-limit", 0), name);
  // Nothing is written unless everything was read, and reads back as labelled.
  const std::vector<CapturedGlyphSet> sets = collector.Sorted();
  CheckReadsBack(frame, origin, scale, labelled, known, sets);
  WritePictures(files, pictures);
  WriteGlyphTable(files, sets);
  return Summary(pictures, sets, scale);
}

}  // namespace

namespace {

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
  for (const PictureCut& cut : PictureCuts())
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
    CollectKnockLimit(collector, Shown(RenderCardTable(quiet), scale), origin, scale,
                      quiet.knockLimit, "white on black");
    const std::vector<CardFace> deck = Deck();
    int limit = 0;
    for (const bool dark : {false, true}) {
      const auto note = [dark](const CardFace& card) {
        return !IsRedSuit(card.suit) ? "black" : dark ? "dark red" : "red";
      };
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
        CollectHand(collector, frame, origin, scale, view.hand, note);
        if (view.pileTop)
          CollectPile(collector, frame, origin, scale, *view.pileTop, note);
        CollectKnockLimit(collector, frame, origin, scale, view.knockLimit, "white on black");
      }
    }
  }
  captured.sets = collector.Sorted();
  return captured;
}

std::vector<int> GlyphTableArray(const std::vector<CapturedGlyphSet>& sets) {
  std::vector<int> table;
  for (const CapturedGlyphSet& set : sets) {
    // A set nothing was captured for is left out, so that the reader takes the one it has.
    if (set.glyphs.empty())
      continue;
    table.insert(table.end(), {set.setId, kThreshold, 0});
    for (const CapturedGlyph& glyph : set.glyphs) {
      table.insert(table.end(), glyph.runs.begin(), glyph.runs.end());
      table.push_back(GlyphCode(glyph.character));
    }
    table.push_back(kGlyphSectionEnd);
  }
  return table;
}

std::string CaptureCommand(const std::vector<std::string>& words) {
  const LabArgs args(words, {"--fresh"},
                     {"--screen", "--out", "--screenshot", "--origin", "--pictures", "--hand",
                      "--pile", "--knock-limit", "--scale", "--look", "--name"});
  if (!args.Positional().empty())
    throw UsageError("capture takes options only, not '" + args.Positional()[0] + "'");
  if (args.Has("--screenshot"))
    return CaptureScreenshot(args);
  for (const char* option :
       {"--origin", "--pictures", "--hand", "--pile", "--knock-limit", "--screen", "--scale"})
    if (args.Has(option))
      throw UsageError(std::string(option) + " goes with --screenshot");
  if (args.Flag("--fresh"))
    throw UsageError("--fresh goes with --screenshot");
  if (args.Has("--look") && args.Has("--out"))
    throw UsageError("--look names the folder written to; --out goes without it");
  const CapturedResources captured = CaptureReferenceTable();
  // The reference table as a look: the example a user's own looks are made like.
  const SetFiles files =
      args.Has("--look") ? LookFolderFiles(args, {}, "the reference table") : FilesOfSet(args, {});
  WritePictures(files, captured.pictures);
  WriteGlyphTable(files, captured.sets);
  return Summary(captured.pictures, captured.sets);
}

#include "tools/tavlo_lab/screenshot_capture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "tools/tavlo_lab/capture_files.h"
#include "tools/tavlo_lab/glyph_table_source.h"
#include "tools/tavlo_lab/json_writer.h"
#include "tools/tavlo_lab/picture_file.h"
#include "tools/tavlo_lab/reference_frames.h"
#include "tools/tavlo_lab/screenshot_scale.h"
#include "vision/card_geometry.h"
#include "vision/glyph_table.h"
#include "vision/look_teaching.h"
#include "vision/pixel_probes.h"
#include "vision/screen_pictures.h"
#include "vision/teaching_refusal.h"

namespace {

// Glyphs are cut at the size the program reads them: one screen pixel to one picture pixel.
const char kScaleAdvice[] =
    "; take the screenshot with the browser's zoom at 100 %, give the rosette's centre as "
    "--origin and the display's scaling as --scale";
constexpr std::size_t kMaxLabelsBytes = 1 << 20;

const std::vector<std::string> kShotOptions = {"--screenshot",  "--origin", "--screen",
                                               "--pictures",    "--hand",   "--pile",
                                               "--knock-limit", "--scale"};

using LabelledScreenshot = TaughtScreen;

std::map<int, Rect> ScreenCuts(const std::string& screen) {
  std::map<int, Rect> cuts;
  for (const PicturePlace& cut : PicturePlaces())
    if (cut.screen == screen)
      cuts[cut.number] = cut.rect;
  if (cuts.empty()) {
    std::string names;
    for (std::string_view name : PictureScreens())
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

RgbImage Cut(const RgbImage& frame, const Rect& rect, const std::string& what) {
  if (rect.left < 0 || rect.top < 0 || rect.right >= frame.width || rect.bottom >= frame.height)
    throw UsageError("" + what + " lies outside the picture");
  return CutRect(frame, rect);
}

LabelledScreenshot ReadScreenshot(const LabArgs& args, const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / args.Value("--screenshot");
  LabelledScreenshot shot;
  shot.name = file.filename().string();
  shot.frame = LoadPictureFile(file.string());
  if (!args.Has("--origin"))
    throw UsageError(shot.name + " needs --origin X,Y, the rosette's centre on it");
  shot.origin = ParsePoint(args.Value("--origin"), "--origin");
  const std::string screen = args.Value("--screen", "table");
  const std::map<int, Rect> cuts = ScreenCuts(screen);
  std::vector<int> numbers;
  for (const auto& cut : cuts)
    numbers.push_back(cut.first);
  shot.scale = ScreenshotScale(args, shot.frame, shot.origin, cuts, numbers);
  if (args.Has("--pictures"))
    numbers = ParsePictureList(args.Value("--pictures"), screen, cuts);
  for (int number : numbers)
    shot.pictures[number] = Cut(shot.frame, shot.scale.Around(shot.origin, cuts.at(number)),
                                std::to_string(number) + " on " + shot.name);
  if (!args.Has("--hand") && !args.Has("--pile") && !args.Has("--knock-limit"))
    return shot;
  if (screen != "table")
    throw UsageError("--hand, --pile and --knock-limit go with the table screen");
  const CardList hand = ParseCardList(args.Value("--hand"));
  if (hand.size() > static_cast<std::size_t>(kHandSlots))
    throw UsageError("--hand holds at most 11 cards");
  const Point o = shot.origin;
  for (int slot = 0; slot < static_cast<int>(hand.size()); ++slot)
    shot.cards.push_back({hand[slot].rank, hand[slot].suit,
                          HandRankCorner(o.x, o.y, slot, shot.scale),
                          HandSuitCorner(o.x, o.y, slot, shot.scale),
                          "slot " + std::to_string(slot + 1) + " of " + shot.name});
  if (args.Has("--pile")) {
    const CCard pile = ParseCard(args.Value("--pile"));
    shot.cards.push_back({pile.rank, pile.suit, PileRankCorner(o.x, o.y, shot.scale),
                          PileSuitCorner(o.x, o.y, shot.scale), "the pile of " + shot.name});
  }
  if (args.Has("--knock-limit")) {
    const int limit = args.Int("--knock-limit", 0);
    if (limit < 0 || limit > 10)
      throw UsageError("--knock-limit takes a number from 0 to 10");
    shot.knockLimit = limit;
  }
  return shot;
}

// A labels line's words: spaces part them, and double quotes keep a list of cards together.
std::vector<std::string> LineWords(const std::string& line, int number) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, inWord = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
      if (inWord)
        words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted)
    throw UsageError("--labels line " + std::to_string(number) + ": a quote is not closed");
  if (inWord)
    words.push_back(word);
  return words;
}

std::vector<LabelledScreenshot> ReadLabels(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error) ||
      std::filesystem::file_size(path, error) > kMaxLabelsBytes)
    throw UsageError("--labels " + path + " is not a labels file (a text file of at most 1 MB)");
  std::ifstream in(path, std::ios::binary);
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::vector<LabelledScreenshot> shots;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::vector<std::string> words = LineWords(line, number);
    if (words.empty() || words[0][0] == '#')
      continue;
    if (words[0].rfind("--", 0) != 0)
      words.insert(words.begin(), "--screenshot");
    try {
      shots.push_back(ReadScreenshot(LabArgs(words, {}, kShotOptions), folder));
    } catch (const UsageError& fault) {
      throw UsageError("--labels line " + std::to_string(number) + ": " + fault.what());
    }
  }
  if (shots.empty())
    throw UsageError("--labels " + path + " names no screenshot");
  return shots;
}

std::string Summary(const std::map<int, RgbImage>& pictures,
                    const std::vector<CapturedGlyphSet>& sets, GameScale scale,
                    const LookInks* inks) {
  JsonObject json;
  if (!scale.IsNatural())
    json.Field("dpi", scale.dpi);
  json.Field("pictures", static_cast<int>(pictures.size()));
  JsonObject missing;
  for (const CapturedGlyphSet& set : sets) {
    json.Field(std::to_string(set.setId), static_cast<int>(set.glyphs.size()));
    const std::vector<int> table = GlyphTableArray({set});
    const std::optional<GlyphSet> parsed = FindGlyphSet(table, set.setId);
    missing.Field(set.setId == kRankSet   ? "ranks"
                  : set.setId == kSuitSet ? "suits"
                                          : "digits",
                  parsed ? MissingCharacters(*parsed, set.setId) : SetAlphabet(set.setId));
  }
  if (inks)
    missing.Field("inks", MissingInks(*inks));
  if (!sets.empty())
    json.Field("missing", missing);
  return json.Text();
}

}  // namespace

std::string CaptureScreenshots(const LabArgs& args) {
  std::vector<LabelledScreenshot> shots;
  if (args.Has("--labels")) {
    for (const std::string& option : kShotOptions)
      if (args.Has(option))
        throw UsageError(option + " goes on a line of --labels, not beside it");
    shots = ReadLabels(args.Value("--labels"));
  } else {
    shots.push_back(ReadScreenshot(args, {}));
  }
  const GameScale scale = shots[0].scale;
  for (const LabelledScreenshot& shot : shots)
    if (shot.scale != scale)
      throw UsageError(shot.name + " is at " + std::to_string(shot.scale.Length(100)) + " % and " +
                       shots[0].name + " at " + std::to_string(scale.Length(100)) +
                       " %: a look is captured at one scale");
  if (args.Has("--look") && args.Has("--out"))
    throw UsageError("--look names the folder written to; --out goes without it");
  const SetFiles files =
      args.Has("--look") ? LookFolderFiles(args, scale, shots[0].name) : FilesOfSet(args, scale);

  std::map<int, RgbImage> pictures;
  bool labelled = false;
  for (const LabelledScreenshot& shot : shots) {
    for (const auto& [number, picture] : shot.pictures)
      pictures[number] = picture;
    labelled = labelled || !shot.cards.empty() || shot.knockLimit;
  }
  const bool fresh = args.Flag("--fresh");
  TeachingStart start;
  start.learnInks = files.isLook;
  if (!fresh)
    start.knownInks = files.knownInks;
  start.advice = kScaleAdvice;
  // Glyphs go into the table already kept there, unless a fresh one is asked for.
  if (labelled && !fresh)
    start.knownGlyphs = ReadGlyphTable(files);
  TaughtLook taught;
  try {
    taught = TeachLook(shots, start);
  } catch (const TeachingRefusal& refusal) {
    throw UsageError(refusal.what());
  }
  // Nothing is written unless everything was read, and reads back as labelled.
  WritePictures(files, pictures);
  if (labelled)
    WriteGlyphTable(files, taught.glyphs);
  WriteManifest(files, taught.inks);
  if (!labelled)
    return Summary(pictures, {}, scale, nullptr);
  return Summary(pictures, taught.glyphs, scale, files.isLook ? &taught.inks : nullptr);
}

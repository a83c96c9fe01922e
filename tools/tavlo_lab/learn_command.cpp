#include "tools/tavlo_lab/learn_command.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/tavlo_lab/capture_files.h"
#include "tools/tavlo_lab/json_writer.h"
#include "tools/tavlo_lab/lab_args.h"
#include "tools/tavlo_lab/picture_file.h"
#include "tools/tavlo_lab/screenshot_reader.h"
#include "tools/tavlo_lab/shape_sheet.h"
#include "vision/glyph_table.h"
#include "vision/look_folder.h"
#include "vision/png_codec.h"
#include "vision/screen_state_proposal.h"
#include "vision/teaching_refusal.h"

namespace {

constexpr std::size_t kMaxNamesBytes = 1 << 20;
constexpr int kMostScreenshots = 200;
const char kAdvice[] =
    "; take the screenshot with the browser's zoom at 100 % and give the display's scaling as "
    "--scale";

// What the names file says: names by shape id, states by screenshot.
struct Names {
  std::map<int, char> shapes;
  std::map<std::string, const ScreenState*> states;
};

char ShapeCharacter(const std::string& name, int line) {
  std::string upper = name;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (upper == "10")
    return 'T';
  if (upper.size() == 1 && std::string("A23456789TJQKHSDC01").find(upper[0]) != std::string::npos)
    return upper[0];
  throw UsageError("--names line " + std::to_string(line) + ": " + name +
                   " names no rank, suit or digit (A 2-9 10 J Q K, H S D C, 0-9)");
}

Names ReadNames(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error) ||
      std::filesystem::file_size(path, error) > kMaxNamesBytes)
    throw UsageError("--names " + path + " is not a names file (a text file of at most 1 MB)");
  std::ifstream in(path, std::ios::binary);
  Names names;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    std::istringstream words(text.substr(0, text.find('#')));
    std::string key, value, rest;
    if (!(words >> key))
      continue;
    if (!(words >> value) || (words >> rest))
      throw UsageError("--names line " + std::to_string(line) +
                       ": a line is \"ID NAME\" or \"FILE STATE\"");
    if (std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isdigit(c); })) {
      names.shapes[ParseInt(key, "a shape's id")] = ShapeCharacter(value, line);
    } else if (const ScreenState* state = FindScreenState(value)) {
      names.states[key] = state;
    } else {
      throw UsageError("--names line " + std::to_string(line) + ": " + value +
                       " is no state of a screen (sheet.txt lists them)");
    }
  }
  return names;
}

// A screenshot and where the site's page lies on it.
struct Screenshot {
  std::string file;
  RgbImage frame;
  std::optional<Point> page;
};

std::vector<Screenshot> ReadScreenshots(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error))
    throw UsageError("--screenshots " + folder.string() + " is not a folder");
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.is_regular_file() && entry.path().extension() == ".png" &&
        entry.path().stem() != "sheet")
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  if (files.empty())
    throw UsageError("--screenshots " + folder.string() + " holds no .png screenshot");
  if (files.size() > kMostScreenshots)
    throw UsageError("--screenshots " + folder.string() + " holds more than " +
                     std::to_string(kMostScreenshots) + " screenshots");
  std::vector<Screenshot> shots;
  for (const std::filesystem::path& file : files)
    shots.push_back({file.filename().string(), LoadPictureFile(file.string()), std::nullopt});
  return shots;
}

// The scale given, or the first at which the site frame's house shows on a screenshot; the page
// found by the house, or by the card table's origin given with --origin (the emblem's centre).
GameScale PlacePages(const LabArgs& args, std::vector<Screenshot>& shots) {
  if (args.Has("--origin")) {
    const GameScale scale = ScaleOption(args);
    const Point origin = ParsePoint(args.Value("--origin"), "--origin");
    for (Screenshot& shot : shots)
      shot.page = PageCornerFromTableOrigin(origin, scale);
    return scale;
  }
  std::vector<GameScale> scales;
  if (args.Has("--scale"))
    scales.push_back(ScaleOption(args));
  else
    for (int percent : {100, 125, 150, 175, 200})
      scales.push_back({GameScale::kNaturalDpi * percent / 100});
  const auto place = [](Screenshot& shot, GameScale scale) {
    const std::optional<Point> house = FindHouse(shot.frame, scale);
    shot.page = house ? std::optional(PageCornerFromHouse(*house, scale)) : std::nullopt;
    return house.has_value();
  };
  for (GameScale scale : scales)
    for (Screenshot& shot : shots)
      if (place(shot, scale)) {
        for (Screenshot& other : shots)
          place(other, scale);
        return scale;
      }
  throw UsageError("the site frame's house button shows on none of the screenshots at " +
                   std::string(args.Has("--scale") ? "--scale" : "any scale from 100 % to 200 %") +
                   ": give the card table's emblem centre as --origin X,Y" + kAdvice);
}

LearningScreen ScreenOf(const Screenshot& shot, GameScale scale, const ScreenState* state) {
  const ScreenState& table = *FindScreenState("table");
  const Point origin = *ScreenOrigin((state ? *state : table).screen, *shot.page, scale);
  return {shot.file, shot.frame, origin, scale, state, {}};
}

// A screenshot shows a card table when most of a hand shows where its cards would be.
bool ShowsCardTable(const Screenshot& shot, GameScale scale) {
  const LearningScreen screen = ScreenOf(shot, scale, FindScreenState("table"));
  const CardsShown shown = CardsOnTable(screen.frame, screen.origin, scale);
  return shown.OfACardTable();
}

// The look the folder holds already, whose shapes and pictures need no naming again.
std::optional<Look> EarlierLook(const SetFiles& files, bool fresh) {
  if (fresh || !std::filesystem::exists(files.manifest))
    return std::nullopt;
  const TemplateStore program(ProgramPictures());
  LookLoad load = LoadLookFolder(files.pictures, files.pictures.string(), program);
  return std::move(load.look);
}

}  // namespace

std::string LearnCommand(const std::vector<std::string>& words) {
  const LabArgs args(words, {"--fresh"},
                     {"--screenshots", "--look", "--names", "--scale", "--origin", "--name"});
  if (!args.Positional().empty())
    throw UsageError("learn takes options only, not '" + args.Positional()[0] + "'");
  if (!args.Has("--screenshots") || !args.Has("--look"))
    throw UsageError("learn needs --screenshots DIR and --look DIR");
  const std::filesystem::path folder(args.Value("--screenshots"));
  std::vector<Screenshot> shots = ReadScreenshots(folder);
  const GameScale scale = PlacePages(args, shots);
  const Names names = args.Has("--names") ? ReadNames(args.Value("--names")) : Names{};
  for (const auto& [file, state] : names.states)
    if (std::none_of(shots.begin(), shots.end(),
                     [&](const Screenshot& s) { return s.file == file; }))
      throw UsageError("--names answers for " + file + ", which is not among the screenshots");
  const SetFiles files = LookFolderFiles(args, scale, folder.filename().string());

  const std::optional<Look> earlier = EarlierLook(files, args.Flag("--fresh"));
  LookLearning learning(earlier ? std::optional(ReadingUnder(*earlier)) : std::nullopt);
  // The pictures the earlier look (or the program) has tell what a screenshot shows.
  TemplateStore known(ProgramPictures(), ProgramScaledSets());
  if (earlier)
    known.UsePictures(earlier->scale, earlier->pictures);
  std::vector<SheetScreen> states;
  int unknown = 0;
  for (const Screenshot& shot : shots) {
    const auto given = names.states.find(shot.file);
    StateProposal proposal;
    if (given != names.states.end())
      proposal.state = given->second;
    else if (shot.page)
      proposal = ProposeScreenState(shot.frame, *shot.page, scale, known);
    // A card table whose pictures are new is told by its cards.
    if (!proposal.state && shot.page && ShowsCardTable(shot, scale))
      proposal.state = FindScreenState("table");
    const ScreenState* state = proposal.state;
    states.push_back({shot.file, proposal});
    if (!state || !shot.page) {
      ++unknown;
      continue;
    }
    learning.AddScreen(ScreenOf(shot, scale, state));
  }
  const std::string sheet = (folder / "sheet").string();
  if (!WritePngFile(sheet + ".png", ShapeSheetPicture(learning)))
    throw UsageError("cannot write " + sheet + ".png");
  std::ofstream text(sheet + ".txt", std::ios::binary | std::ios::trunc);
  text << ShapeSheetText(learning, states);
  if (!text)
    throw UsageError("cannot write " + sheet + ".txt");

  int unnamed = 0;
  for (const Shape& shape : learning.Shapes())
    unnamed += !shape.proposal && !names.shapes.count(shape.id);
  JsonObject json;
  json.Field("screenshots", static_cast<int>(shots.size()))
      .Field("unknown screens", unknown)
      .Field("shapes", static_cast<int>(learning.Shapes().size()))
      .Field("to name", unnamed)
      .Field("sheet", sheet + ".txt");
  if (!args.Has("--names"))
    return json.Text();
  for (const auto& [id, name] : names.shapes) {
    if (id < 1 || id > static_cast<int>(learning.Shapes().size()))
      throw UsageError("--names names shape " + std::to_string(id) + ", which the sheet lacks");
    const Shape& shape = learning.Shapes()[static_cast<std::size_t>(id - 1)];
    if (ShapeAlphabet(shape.kind).find(name) == std::string::npos)
      throw UsageError("--names: shape " + std::to_string(id) + " is a " +
                       ShapeKindName(shape.kind) + " shape, and " + std::string(1, name) +
                       " is no " + ShapeKindName(shape.kind));
  }
  for (const Shape& shape : learning.Shapes())
    if (!shape.proposal && !names.shapes.count(shape.id))
      throw UsageError("--names leaves " + ShapeKindName(shape.kind) + " shape " +
                       std::to_string(shape.id) + " (" + shape.firstSeen + ") unnamed");
  TeachingStart start;
  start.advice = kAdvice;
  if (!args.Flag("--fresh")) {
    start.knownInks = files.knownInks;
    start.knownGlyphs = ReadGlyphTable(files);
  }
  TaughtLook look;
  try {
    look = learning.Teach(names.shapes, start);
  } catch (const TeachingRefusal& refusal) {
    throw UsageError(refusal.what());
  }
  WritePictures(files, look.pictures);
  WriteGlyphTable(files, look.glyphs);
  WriteManifest(files, look.inks);
  // A set the look lacks is read with the program's own, which lacks nothing.
  JsonObject missing;
  const std::vector<int> table = GlyphTableArray(look.glyphs);
  for (const auto& [setId, name] :
       {std::pair{kRankSet, "ranks"}, {kSuitSet, "suits"}, {kDigitSet, "digits"}}) {
    const std::optional<GlyphSet> parsed = FindGlyphSet(table, setId);
    missing.Field(name, parsed ? MissingCharacters(*parsed, setId) : "");
  }
  missing.Field("inks", MissingInks(look.inks));
  missing.Field("pictures", [&] {
    std::string lacking;
    for (const ScreenState& state : ScreenStates())
      for (int number : state.pictures)
        if (!look.pictures.count(number))
          lacking.append(lacking.empty() ? "" : ",").append(std::to_string(number));
    return lacking;
  }());
  json.Field("look", files.pictures.string())
      .Field("pictures", static_cast<int>(look.pictures.size()))
      .Field("missing", missing);
  return json.Text();
}

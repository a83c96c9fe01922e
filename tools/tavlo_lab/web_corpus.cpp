#include "tools/tavlo_lab/web_corpus.h"

#include <fstream>
#include <map>
#include <sstream>

#include <algorithm>

#include "tools/tavlo_lab/capture_command.h"
#include "tools/tavlo_lab/json_reader.h"
#include "tools/tavlo_lab/lab_args.h"
#include "tools/tavlo_lab/learn_command.h"
#include "tools/tavlo_lab/screenshot_reader.h"
#include "tools/tavlo_lab/sheet_names.h"

namespace {

constexpr std::size_t kMaxIndexBytes = std::size_t{64} << 20;

std::string FileText(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error) ||
      std::filesystem::file_size(path, error) > kMaxIndexBytes)
    throw UsageError(path.string() + " is not a corpus index (a JSON file of at most 64 MB)");
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The pictures each teaching table shows at their places, beside its cards.
std::string PicturesOf(const std::string& label) {
  if (label == "quiet")
    return "157,212,213,218,220";
  if (label == "turn")
    return "216,243";
  return "";
}

std::string ScaleText(GameScale scale) {
  std::ostringstream text;
  text << static_cast<double>(scale.dpi) / GameScale::kNaturalDpi;
  return text.str();
}

std::string CardsWithCommas(std::string cards) {
  for (char& c : cards)
    if (c == ' ')
      c = ',';
  return cards;
}

}  // namespace

std::vector<CorpusGroup> ReadWebCorpus(const std::vector<std::string>& folders) {
  std::map<std::string, CorpusGroup> groups;
  std::vector<std::string> order;
  for (const std::string& folder : folders) {
    const JsonValue index = ParseJson(FileText(std::filesystem::path(folder) / "index.json"));
    for (const JsonValue& entry : index["pictures"].items) {
      CorpusPicture picture;
      picture.file = std::filesystem::path(folder) / entry["file"].text;
      picture.kind = entry["what"]["kind"].text;
      picture.seed = static_cast<unsigned>(entry["what"]["seed"].Int());
      picture.label = entry["what"]["label"].text;
      picture.scale = {entry["dpi"].Int()};
      picture.origin = {entry["origin"].items.size() == 2 ? entry["origin"].items[0].Int() : 0,
                        entry["origin"].items.size() == 2 ? entry["origin"].items[1].Int() : 0};
      picture.hand = entry["shows"]["hand"].text;
      picture.pile = entry["shows"]["pile"].text;
      picture.knockLimit = entry["shows"]["knockLimit"].Int();
      const std::string name = std::to_string(picture.scale.Length(100)) + "% " +
                               entry["canvas"].text + " " + entry["ranks"].text + " " +
                               entry["colours"].text;
      if (!groups.count(name)) {
        order.push_back(name);
        groups[name] = {name, picture.scale, {}, {}};
      }
      CorpusGroup& group = groups[name];
      if (picture.kind == "teaching")
        group.teaching.push_back(picture);
      else if (picture.kind == "deal")
        group.deals.push_back(picture);
    }
  }
  std::vector<CorpusGroup> merged;
  for (const std::string& name : order)
    merged.push_back(groups[name]);
  return merged;
}

namespace {

// The group's look learned as a user learns one: its teaching tables as screenshots nobody
// labelled (a hand of fewer than ten cards shows in no game), the sheet named after what they
// show.
Look LearnCorpusLook(const CorpusGroup& group, const std::filesystem::path& folder) {
  const std::filesystem::path shots = folder / "shots", look = folder / "look";
  std::filesystem::remove_all(shots);
  std::filesystem::remove_all(look);
  std::filesystem::create_directories(shots);
  std::map<std::string, ShownOnScreenshot> shown;
  Point origin = group.teaching.front().origin;
  for (const CorpusPicture& table : group.teaching) {
    origin = table.origin;
    if (std::count(table.hand.begin(), table.hand.end(), ' ') + 1 < 10)
      continue;
    const std::string file = table.label + ".png";
    std::filesystem::copy_file(table.file, shots / file);
    shown[file] = {table.hand, table.pile == "empty" ? "" : table.pile, table.knockLimit,
                   table.label == "quiet"  ? "quiet-table"
                   : table.label == "turn" ? "turn-table"
                                           : "table"};
  }
  // The one click on the emblem: the site's frame is drawn otherwise than the reference table's.
  const std::vector<std::string> words = {
      "--screenshots", shots.string(),
      "--look",        look.string(),
      "--scale",       ScaleText(group.scale),
      "--origin",      std::to_string(origin.x) + "," + std::to_string(origin.y),
      "--name",        "web"};
  LearnCommand(words);
  const std::filesystem::path names = folder / "names.txt";
  std::ofstream(names, std::ios::binary | std::ios::trunc)
      << NamesFromTruth(FileText(shots / "sheet.txt"), shown);
  std::vector<std::string> named = words;
  named.insert(named.end(), {"--names", names.string()});
  LearnCommand(named);
  return LoadLookOption(look.string());
}

}  // namespace

Look TeachCorpusLook(const CorpusGroup& group, const std::filesystem::path& folder, bool learn) {
  if (group.teaching.empty())
    throw UsageError("the corpus has no teaching tables drawn as " + group.name);
  std::filesystem::create_directories(folder);
  if (learn)
    return LearnCorpusLook(group, folder);
  const std::filesystem::path labels = folder / "labels.txt";
  {
    std::ofstream out(labels, std::ios::binary | std::ios::trunc);
    for (const CorpusPicture& table : group.teaching) {
      out << '"' << std::filesystem::absolute(table.file).string() << "\" --origin "
          << table.origin.x << ',' << table.origin.y << " --scale " << ScaleText(table.scale)
          << " --hand \"" << CardsWithCommas(table.hand) << "\" --knock-limit " << table.knockLimit
          << " --pictures \"" << PicturesOf(table.label) << '"';
      if (table.pile != "empty")
        out << " --pile " << table.pile;
      out << '\n';
    }
  }
  const std::filesystem::path look = folder / "look";
  std::filesystem::remove_all(look);
  CaptureCommand({"--labels", labels.string(), "--look", look.string(), "--name", "web"});
  return LoadLookOption(look.string());
}

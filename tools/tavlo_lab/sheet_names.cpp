#include "tools/tavlo_lab/sheet_names.h"

#include <sstream>
#include <vector>

#include "tools/tavlo_lab/lab_args.h"

namespace {

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;)
    words.push_back(word);
  return words;
}

const ShownOnScreenshot& Shown(const std::map<std::string, ShownOnScreenshot>& shown,
                               const std::string& file) {
  const auto found = shown.find(file);
  if (found == shown.end())
    throw UsageError("the sheet names " + file + ", which nothing is known of");
  return found->second;
}

// The name of a shape first seen at `where` ("slot 3 of a.png", "the pile of a.png", "digit 1 of
// the knock limit of a.png").
std::string TrueName(const std::string& kind, const std::vector<std::string>& where,
                     const std::map<std::string, ShownOnScreenshot>& shown) {
  const std::string& file = where.back();
  const ShownOnScreenshot& screen = Shown(shown, file);
  if (kind == "digit")
    return std::string(1, std::to_string(screen.knockLimit)
                              .at(static_cast<std::size_t>(ParseInt(where.at(1), "a digit") - 1)));
  const std::string card =
      where.at(0) == "slot"
          ? Words(screen.hand).at(static_cast<std::size_t>(ParseInt(where.at(1), "a slot") - 1))
          : screen.pile;
  if (kind == "suit")
    return card.substr(1, 1);
  return card[0] == 'T' ? "10" : card.substr(0, 1);
}

}  // namespace

std::string NamesFromTruth(const std::string& sheetText,
                           const std::map<std::string, ShownOnScreenshot>& shown) {
  std::istringstream sheet(sheetText);
  std::string names;
  for (std::string line; std::getline(sheet, line);) {
    const std::vector<std::string> words = Words(line);
    if (words.size() < 7 || (words[0] != "rank" && words[0] != "suit" && words[0] != "digit"))
      continue;
    // "KIND ID proposed P seen N first WHERE..."
    const std::vector<std::string> where(words.begin() + 7, words.end());
    names += words[1] + " " + TrueName(words[0], where, shown) + "\n";
  }
  for (const auto& [file, screen] : shown)
    if (!screen.state.empty())
      names += file + " " + screen.state + "\n";
  return names;
}

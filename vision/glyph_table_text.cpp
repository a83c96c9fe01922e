#include "vision/glyph_table_text.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "vision/glyph_table.h"

namespace {

constexpr char kInk = '@';
constexpr char kBackground = '.';
constexpr std::size_t kLongestRow = 256;
constexpr std::size_t kMostRows = 128;
constexpr std::size_t kLongestText = 4 << 20;

struct SetName {
  int id;
  const char* name;
  const char* characters;
};
constexpr SetName kSets[] = {
    {kRankSet, "rank", "A123456789TJQK"},
    {kSuitSet, "suit", "CDHS"},
    {kDigitSet, "digit", "0123456789"},
};

const SetName* SetByName(const std::string& name) {
  for (const SetName& set : kSets)
    if (name == set.name)
      return &set;
  return nullptr;
}

// Writes one set as FindGlyphSet reads it from the table, each glyph's rows as they are.
void AppendSet(std::string& text, const SetName& name, const GlyphSet& set) {
  text.append("set ").append(name.name).append(" ").append(std::to_string(set.threshold));
  text.append("\n");
  for (const GlyphTemplate& glyph : set.templates) {
    text.append("glyph ").append(1, glyph.character).append("\n");
    for (const auto& row : glyph.image.rows) {
      for (const std::uint8_t pixel : row)
        text.push_back(pixel ? kInk : kBackground);
      text.push_back('\n');
    }
  }
}

// Builds the table while the lines come; the first fault ends the reading.
class TableBuilder {
 public:
  std::optional<std::string> Line(const std::string& line) {
    if (line.empty() || line[0] == '#')
      return CloseGlyph();
    std::istringstream words(line);
    std::string keyword;
    words >> keyword;
    if (keyword == "set")
      return StartSet(words);
    if (keyword == "glyph")
      return StartGlyph(words);
    return Row(line);
  }

  std::optional<std::string> Finish() {
    if (auto error = CloseGlyph())
      return error;
    if (set_)
      table_.push_back(kGlyphSectionEnd);
    if (table_.empty())
      return "no set";
    return std::nullopt;
  }

  std::vector<int> Table() const { return table_; }

 private:
  std::optional<std::string> StartSet(std::istringstream& words) {
    if (auto error = CloseGlyph())
      return error;
    std::string name, rest;
    int threshold = -1;
    if (!(words >> name >> threshold) || (words >> rest))
      return "a set is \"set NAME THRESHOLD\"";
    const SetName* set = SetByName(name);
    if (!set)
      return "no set is called \"" + name + "\" (rank, suit or digit)";
    if (threshold < 1 || threshold > 100)
      return "a threshold is 1 to 100";
    if (std::find(seen_.begin(), seen_.end(), set->id) != seen_.end())
      return "the " + name + " set comes twice";
    if (set_)
      table_.push_back(kGlyphSectionEnd);
    seen_.push_back(set->id);
    set_ = set;
    table_.insert(table_.end(), {set->id, threshold, 0});
    return std::nullopt;
  }

  std::optional<std::string> StartGlyph(std::istringstream& words) {
    if (auto error = CloseGlyph())
      return error;
    if (!set_)
      return "a glyph before any set";
    std::string character, rest;
    if (!(words >> character) || (words >> rest) || character.size() != 1)
      return "a glyph is \"glyph C\", one character";
    if (std::string(set_->characters).find(character[0]) == std::string::npos)
      return std::string("the ") + set_->name + " set has no character " + character;
    character_ = character[0];
    open_ = true;
    return std::nullopt;
  }

  std::optional<std::string> Row(const std::string& line) {
    if (!open_)
      return "a row outside a glyph";
    if (line.size() > kLongestRow || glyph_.rows.size() >= kMostRows)
      return "a glyph is at most " + std::to_string(kLongestRow) + " wide and " +
             std::to_string(kMostRows) + " high";
    if (line.find_first_not_of(std::string{kInk, kBackground}) != std::string::npos)
      return std::string("a row holds only '") + kInk + "' and '" + kBackground + "'";
    if (line.front() != kBackground || line.back() != kBackground)
      return "a glyph's first and last columns are background";
    auto& row = glyph_.rows.emplace_back();
    for (const char c : line)
      row.push_back(c == kInk);
    return std::nullopt;
  }

  std::optional<std::string> CloseGlyph() {
    if (!open_)
      return std::nullopt;
    open_ = false;
    const bool inked = std::any_of(glyph_.rows.begin(), glyph_.rows.end(), [](const auto& row) {
      return std::find(row.begin(), row.end(), 1) != row.end();
    });
    if (!inked)
      return std::string("the glyph ") + character_ + " has no text pixel";
    const std::vector<int> runs = EncodeRuns(glyph_);
    table_.insert(table_.end(), runs.begin(), runs.end());
    table_.push_back(GlyphCode(character_));
    glyph_ = {};
    return std::nullopt;
  }

  std::vector<int> table_;
  std::vector<int> seen_;
  const SetName* set_ = nullptr;
  bool open_ = false;
  char character_ = '.';
  GlyphImage glyph_;
};

}  // namespace

std::string GlyphTableText(std::span<const int> table) {
  std::string text =
      "# A glyph table: per set its score threshold, then each glyph's character and rows\n"
      "# ('@' text, '.' background).\n";
  for (const SetName& name : kSets)
    if (const std::optional<GlyphSet> set = FindGlyphSet(table, name.id))
      AppendSet(text, name, *set);
  return text;
}

ParsedGlyphTable ParseGlyphTableText(std::string_view text) {
  if (text.size() > kLongestText)
    return {{}, "the text is longer than " + std::to_string(kLongestText >> 20) + " MB"};
  TableBuilder builder;
  std::size_t number = 0, start = 0;
  while (start < text.size()) {
    ++number;
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos)
      end = text.size();
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (auto error = builder.Line(line))
      return {{}, "line " + std::to_string(number) + ": " + *error};
    start = end + 1;
  }
  if (auto error = builder.Finish())
    return {{}, "at the end: " + *error};
  return {builder.Table(), ""};
}

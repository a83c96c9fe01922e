#include "reftable/host/table_args.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

std::optional<long long> Number(const std::string& text) {
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < 0)
    return std::nullopt;
  return value;
}

bool IsHelp(const std::string& word) {
  return word == "--help" || word == "-h" || word == "/?";
}

TableCommand Bad(std::string error) {
  TableCommand command;
  command.kind = TableCommand::kBad;
  command.error = std::move(error);
  return command;
}

// One option and its value into `args`; false for a value the option does not take.
bool Take(const std::string& name, const std::string& value, TableArgs& args, std::string& why) {
  if (name == "--layout") {
    if (value != "site" && value != "tall")
      return false;
    args.layout = value == "site" ? PageLayout::kSite : PageLayout::kTall;
  } else if (name == "--look") {
    const std::optional<TableLook> look = TableLookNamed(value);
    if (!look) {
      why = "; the looks are " + TableLookNames();
      return false;
    }
    args.look = *look;
  } else if (name == "--seed") {
    if (!Number(value))
      return false;
    args.seed = static_cast<std::uint64_t>(*Number(value));
  } else if (name == "--opponent-ms") {
    if (!Number(value) || *Number(value) > 600'000)
      return false;
    args.opponentMs = static_cast<int>(*Number(value));
  } else if (name == "--questions-every") {
    if (!Number(value) || *Number(value) > 86'400)
      return false;
    args.questionsEverySeconds = static_cast<int>(*Number(value));
  } else if (name == "--log") {
    args.logPath = value;
  } else {
    return false;
  }
  return true;
}

}  // namespace

TableCommand ParseTableCommand(const std::vector<std::string>& words) {
  if (std::any_of(words.begin(), words.end(), IsHelp))
    return {TableCommand::kHelp, {}, {}};
  static const std::vector<std::string> kOptions = {
      "--layout", "--look", "--seed", "--opponent-ms", "--questions-every", "--log"};
  TableCommand command;
  for (std::size_t i = 0; i < words.size(); i += 2) {
    const std::string& name = words[i];
    if (std::find(kOptions.begin(), kOptions.end(), name) == kOptions.end())
      return Bad("no option " + name);
    if (i + 1 >= words.size())
      return Bad(name + " needs a value");
    std::string why;
    if (!Take(name, words[i + 1], command.args, why))
      return Bad("bad value for " + name + ": " + words[i + 1] + why);
  }
  return command;
}

std::string TableUsage() {
  // A line an option: a message box wraps a long line wherever it likes.
  return "ruru-table [options]\n"
         "    --layout site|tall\n"
         "    --look classic|second\n"
         "    --seed N\n"
         "    --opponent-ms N\n"
         "    --questions-every S\n"
         "    --log FILE\n"
         "ruru-table --help";
}

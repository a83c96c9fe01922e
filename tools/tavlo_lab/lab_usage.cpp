#include "tools/tavlo_lab/lab_usage.h"

#include <algorithm>

bool AsksForHelp(const std::vector<std::string>& words) {
  return std::any_of(words.begin(), words.end(),
                     [](const std::string& word) { return word == "--help" || word == "-h"; });
}

std::string CommandUsage(std::string_view usage, std::string_view command) {
  std::string entries = "usage: tavlo-lab\n", notes;
  bool inEntry = false;
  bool first = true;
  while (!usage.empty()) {
    const std::size_t end = std::min(usage.find('\n'), usage.size());
    const std::string_view line = usage.substr(0, end);
    usage.remove_prefix(std::min(end + 1, usage.size()));
    const std::size_t indent = line.find_first_not_of(' ');
    if (indent == 2) {
      const std::string_view name = line.substr(2, line.find(' ', 2) - 2);
      inEntry = name == command;
    }
    if (indent == 0 && !first)
      notes.append(line).append("\n");
    else if (indent >= 2 && indent != std::string_view::npos && inEntry)
      entries.append(line).append("\n");
    first = false;
  }
  return entries + notes;
}

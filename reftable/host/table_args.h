#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "reftable/artwork/table_look.h"
#include "reftable/baseline_opponent.h"
#include "reftable/screens/page_frame.h"

// What ruru-table.exe's command line asks for.
struct TableArgs {
  PageLayout layout = PageLayout::kSite;
  TableLook look = TableLook::kClassic;
  std::uint64_t seed = 1;
  int opponentMs = BaselineOpponent::kDefaultThinkMs;
  int questionsEverySeconds = 0;  // never
  std::string logPath;
};

// The table to show, the usage to show instead (--help, -h or /? anywhere on the line), or
// what is wrong with the line.
struct TableCommand {
  enum Kind { kShow, kHelp, kBad };
  Kind kind = kShow;
  TableArgs args;     // for kShow
  std::string error;  // for kBad
};

// `words` are the arguments after the program's name.
TableCommand ParseTableCommand(const std::vector<std::string>& words);

// The command line's usage, for the help and under a complaint.
std::string TableUsage();

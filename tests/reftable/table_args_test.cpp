// ruru-table.exe's command line: the usage on a help word wherever it stands, the table with
// every option taken, and a complaint that names what is wrong.
#include "reftable/host/table_args.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

TEST(TableCommand, AHelpWordAnywhereAsksForTheUsage) {
  for (const Words& words : {Words{"--help"}, Words{"-h"}, Words{"/?"},
                             Words{"--seed", "3", "--help"}, Words{"--seed", "--help"}}) {
    const TableCommand command = ParseTableCommand(words);
    EXPECT_EQ(command.kind, TableCommand::kHelp) << words.back();
    EXPECT_EQ(command.error, "");
  }
  EXPECT_NE(TableUsage().find("--help"), std::string::npos);
  EXPECT_NE(TableUsage().find("--questions-every S"), std::string::npos);
}

TEST(TableCommand, EveryOptionIsTaken) {
  const TableCommand none = ParseTableCommand({});
  EXPECT_EQ(none.kind, TableCommand::kShow);
  EXPECT_EQ(none.args.seed, 1u);

  const TableCommand command =
      ParseTableCommand({"--layout", "tall", "--look", "second", "--seed", "42", "--opponent-ms",
                         "250", "--questions-every", "90", "--log", "C:\\play log.txt"});
  ASSERT_EQ(command.kind, TableCommand::kShow) << command.error;
  EXPECT_EQ(command.args.layout, PageLayout::kTall);
  EXPECT_EQ(command.args.look, TableLook::kSecond);
  EXPECT_EQ(command.args.seed, 42u);
  EXPECT_EQ(command.args.opponentMs, 250);
  EXPECT_EQ(command.args.questionsEverySeconds, 90);
  EXPECT_EQ(command.args.logPath, "C:\\play log.txt");
}

TEST(TableCommand, ABadLineSaysWhatIsWrong) {
  struct Case {
    Words words;
    std::string error;
  };
  const Case cases[] = {
      {{"--seed"}, "--seed needs a value"},
      {{"--verbose"}, "no option --verbose"},
      {{"--layout", "wide"}, "bad value for --layout: wide"},
      {{"--seed", "-4"}, "bad value for --seed: -4"},
      {{"--opponent-ms", "600001"}, "bad value for --opponent-ms: 600001"},
      {{"--questions-every", "1h"}, "bad value for --questions-every: 1h"},
      {{"--look", "neon"}, "bad value for --look: neon; the looks are " + TableLookNames()},
  };
  for (const Case& c : cases) {
    const TableCommand command = ParseTableCommand(c.words);
    EXPECT_EQ(command.kind, TableCommand::kBad) << c.error;
    EXPECT_EQ(command.error, c.error);
  }
}

}  // namespace

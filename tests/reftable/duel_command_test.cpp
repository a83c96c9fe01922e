#include "tools/tavlo_lab/duel_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "tools/tavlo_lab/duel_progress.h"
#include "tools/tavlo_lab/lab_args.h"

TEST(DuelCommand, SameSeedSameFigures) {
  const std::vector<std::string> baseline = {"--games", "6",          "--seed",
                                             "11",      "--opponent", "baseline"};
  const std::string first = DuelCommand(baseline);
  EXPECT_EQ(DuelCommand(baseline), first);
  EXPECT_NE(DuelCommand({"--games", "6", "--seed", "12", "--opponent", "baseline"}), first);

  const std::vector<std::string> engine = {"--games",       "2",     "--seed", "3",
                                           "--knock-limit", "upcard"};
  EXPECT_EQ(DuelCommand(engine), DuelCommand(engine));
}

namespace {

// Whether the field is there with a number after it (the number's text is left in `value`).
bool HasNumber(const std::string& json, const std::string& key, std::string& value) {
  const std::string label = "\"" + key + "\": ";
  const auto at = json.find(label);
  if (at == std::string::npos)
    return false;
  const char* start = json.c_str() + at + label.size();
  char* end = nullptr;
  std::strtod(start, &end);
  value.assign(start, static_cast<std::size_t>(end - start));
  return end != start;
}

}  // namespace

TEST(DuelCommand, AnswersWithEveryFigure) {
  const std::string json = DuelCommand({"--games", "2", "--seed", "5"});
  std::string value;
  for (const std::string field :
       {"games", "seed", "wins", "winRate", "hands", "pointsPerHand", "ginShare", "knockShare",
        "undercutShare", "voidShare", "meanDiscardsPerHand", "fallbacks"}) {
    EXPECT_TRUE(HasNumber(json, field, value)) << field << " in " << json;
  }
  const auto interval = json.find(R"("winRate95": [)");
  ASSERT_NE(interval, std::string::npos) << json;
  double low = 0, high = 0;
  ASSERT_EQ(std::sscanf(json.c_str() + interval, R"("winRate95": [%lf, %lf])", &low, &high), 2);
  EXPECT_LE(0.0, low);
  EXPECT_LT(low, high);
  EXPECT_LE(high, 1.0);
  ASSERT_TRUE(HasNumber(json, "games", value));
  EXPECT_EQ(value, "2");
  EXPECT_NE(json.find(R"("first": "engine")"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("knockLimit": 10)"), std::string::npos) << json;
}

TEST(DuelCommand, BadCommandLinesAreRefused) {
  const std::vector<std::vector<std::string>> bad = {
      {"--games", "0"},        {"--games", "x"}, {"--knock-limit", "11"}, {"--knock-limit", "high"},
      {"--opponent", "human"}, {"stray"},        {"--speed", "3"},
  };
  for (const auto& words : bad)
    EXPECT_THROW(DuelCommand(words), UsageError) << words[0] << " " << words.back();
}

TEST(DuelProgress, SpeaksEveryFewSecondsAndAtTheEnd) {
  double now = 100;
  std::ostringstream out;
  DuelProgress progress(out, 1000, [&now] { return now; });
  // Slow games first, far from a share of the thousand: a line as each interval passes.
  for (int played = 1; played <= 4; ++played) {
    now += DuelProgress::kInterval * 0.75;
    progress.GameDone(played, played / 2);
  }
  // Then quick ones: nothing until the last.
  for (int played = 5; played <= 1000; ++played)
    progress.GameDone(played, 2);
  EXPECT_EQ(out.str(),
            "duel: 2/1000 games, first player won 1, 3.0 s\n"
            "duel: 4/1000 games, first player won 2, 6.0 s\n"
            "duel: 1000/1000 games, first player won 2, 6.0 s\n");
}

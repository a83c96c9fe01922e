// The reference table without any window: games played to their end through the page's clicks
// and the scheduler's clock, and the counts a host logs after each game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "reftable/baseline_opponent.h"
#include "reftable/host/table_model.h"
#include "reftable/screens/card_table_layout.h"

namespace {

// Time moves only when every task due is run, in the order the table asked for them.
class StepClock final : public TableScheduler {
 public:
  std::uint32_t NowTick() const override { return now_; }
  void RunAt(std::uint32_t tick, std::function<void()> task) override {
    tasks_.emplace(tick, std::move(task));
  }
  void RunAll() {
    while (!tasks_.empty()) {
      now_ = std::max(now_, tasks_.begin()->first);
      const std::function<void()> task = std::move(tasks_.begin()->second);
      tasks_.erase(tasks_.begin());
      task();
    }
  }

 private:
  std::uint32_t now_ = 5000;
  std::multimap<std::uint32_t, std::function<void()>> tasks_;
};

Point PageCentre(const Rect& fromOrigin, Point origin) {
  return CentreOf(Offset(fromOrigin, origin));
}

}  // namespace

TEST(TableModel, CountsHandsGamesAndWinsAsGamesEnd) {
  GameConfig config;
  config.seed = 11;
  config.targetScore = 30;  // a few hands a game
  GinGame game(config);
  BaselineOpponent user(31), opponent(12, 0);
  StepClock clock;
  TableOptions options;
  options.layout = PageLayout::kSite;
  options.opponentThinkMs = 400;
  TableModel model(clock, game, opponent, options);

  int hands = 0, games = 0, wins = 0, toldGames = 0, toldHands = 0;
  std::uint64_t toldMoves = 0;
  std::string lastHandLine, lastStrayLine;
  model.SetEventHandler([&](TableEvent event) {
    switch (event) {
      case TableEvent::kMove:
        EXPECT_GT(model.Moves(), toldMoves);
        toldMoves = model.Moves();
        break;
      case TableEvent::kHandOver:
        EXPECT_EQ(model.HandsFinished(), ++toldHands);
        lastHandLine = EventLine(model, game, event);
        break;
      case TableEvent::kGameOver:
        EXPECT_EQ(model.GamesFinished(), ++toldGames);
        break;
      case TableEvent::kStrayClick:
        lastStrayLine = EventLine(model, game, event);
        break;
    }
  });
  for (int step = 0; step < 5000 && games < 3; ++step) {
    clock.RunAll();
    switch (model.Screen()) {
      case TableScreen::kCardTable: {
        ASSERT_EQ(game.ToMove(), 0);
        const auto action = user.Decide(game, 0);
        ASSERT_TRUE(action);
        ASSERT_EQ(game.Apply(0, *action), GameError::kNone);
        model.GameChanged();
        break;
      }
      case TableScreen::kHandResult:
        ++hands;
        if (game.GetPhase() == Phase::kGameOver) {
          ++games;
          wins += game.GameWinner() == 0;
        }
        model.Click({PageCentre(kHandResultOk, HandResultOrigin(options.layout))});
        break;
      case TableScreen::kGameOver:
        model.Click({PageCentre(kGameOverPlayAgain, GameOverOrigin(options.layout))});
        break;
      default:
        FAIL() << "the table left its game";
    }
  }
  ASSERT_EQ(games, 3);
  EXPECT_EQ(toldGames, 3);
  EXPECT_EQ(toldHands, hands);
  EXPECT_GT(toldMoves, 10u * static_cast<unsigned>(hands));
  EXPECT_GT(hands, games);
  // The last hand's line says how it ended, as the game over screen will.
  const HandResult& last = *game.LastResult();
  EXPECT_NE(lastHandLine.find("\"event\":\"hand\""), std::string::npos) << lastHandLine;
  EXPECT_NE(lastHandLine.find("\"screen\":\"hand-result\""), std::string::npos) << lastHandLine;
  EXPECT_NE(lastHandLine.find(std::string("\"winner\":\"") +
                              (last.winner == 0 ? "user" : "opponent") + "\""),
            std::string::npos)
      << lastHandLine;
  EXPECT_NE(lastHandLine.find("\"points\":" + std::to_string(last.points) + ","), std::string::npos)
      << lastHandLine;
  EXPECT_EQ(model.HandsFinished(), hands);
  EXPECT_EQ(model.GamesFinished(), games);
  EXPECT_EQ(model.GamesWon(), wins);
  EXPECT_EQ(model.StrayClicks(), 0);
  EXPECT_EQ(lastStrayLine, "");

  // A click on the felt is stray, a right click anywhere too; the lines a host logs say so, and
  // where the click landed.
  model.Click({{400, 560}, true});
  EXPECT_NE(lastStrayLine.find("\"event\":\"stray-click\""), std::string::npos) << lastStrayLine;
  EXPECT_NE(lastStrayLine.find("\"at\":[400,560],\"doubleClick\":true,\"primary\":true"),
            std::string::npos)
      << lastStrayLine;
  model.Click({PageCentre(kHandResultOk, HandResultOrigin(options.layout)), false, false});
  EXPECT_EQ(model.StrayClicks(), 2);
  EXPECT_EQ(TallyLine(model), "{\"games\":3,\"wins\":" + std::to_string(wins) +
                                  ",\"hands\":" + std::to_string(hands) + ",\"strayClicks\":2}");
}

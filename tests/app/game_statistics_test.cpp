#include "app/game_statistics.h"

#include <gtest/gtest.h>

#include "tests/desktop/desktop_world.h"

namespace {

constexpr Rect kBrowserRect{100, 100, 1100, 1000};  // 1000 × 900
constexpr Point kOrigin{200, 300};

const TableRecord kWonGame = MakeRecord({kPlayAgainButton, kWon});
const TableRecord kLostGame = MakeRecord({kPlayAgainButton});
const TableRecord kPlaying = MakeRecord({kStockPile, kBrightStrip});

// The card table located in a browser in front.
class GameStatisticsTest : public DesktopWorld, public ::testing::Test {
 protected:
  void SetUp() override {
    browser.Show(157, kOrigin);
    ASSERT_TRUE(screen.LocateGame());
    ASSERT_TRUE(screen.IsGameInForeground());
  }

  void Update(const TableRecord& record, int ticks = 1) {
    for (int i = 0; i < ticks; ++i)
      statistics.UpdateStatistics(record, screen);
  }

  // The stripe of the site's frame in the left third of the browser, with its dark bar and
  // orange patch: the game is found, but not on its card table.
  void ShowStripeInTheLeftThird() {
    browser.Hide(157);
    const Point p{150, 200};
    browser.Show(998, p);
    browser.Patch({p.x + 40, p.y - 5, p.x + 130, p.y + 5}, MakeColour(33, 33, 33));
    browser.Patch({p.x + 22, p.y + 14, p.x + 28, p.y + 20}, MakeColour(255, 150, 0));
    // The card table is lost first; the scan then comes to the stripe's region.
    for (int read = 0; read < 7 && screen.Locator().OriginKind() != 6; ++read)
      screen.LocateGame();
  }

  SyntheticBrowser browser{desktop, kBrowserRect};
  StatusPanes panes;
  GameStatistics statistics{panes};
};

}  // namespace

TEST_F(GameStatisticsTest, EachEndOfGameScreenCountsOnce) {
  // Already showing at start-up: counted once, however long it stays.
  Update(kWonGame, 10);
  EXPECT_EQ(statistics.Games(), 1);
  EXPECT_EQ(statistics.Won(), 1);
  EXPECT_EQ(panes.Text(StatusPanes::kGames), "Games: 1");
  EXPECT_EQ(panes.Text(StatusPanes::kWon), "Won: 1");

  // A read of the table in front arms counting for the next end.
  Update(kPlaying);
  Update(kLostGame, 3);
  EXPECT_EQ(statistics.Games(), 2);
  EXPECT_EQ(statistics.Won(), 1);
  EXPECT_EQ(panes.Text(StatusPanes::kGames), "Games: 2");
  EXPECT_EQ(panes.Text(StatusPanes::kWon), "Won: 1");
}

TEST_F(GameStatisticsTest, CountingIsArmedOnlyWithTheGameInFront) {
  Update(kWonGame);
  const WindowHandle other = desktop.CreateWindow({"Notepad", "notes", {0, 0, 300, 300}});
  desktop.SetForegroundWindow(other);
  Update(kPlaying, 5);
  Update(kWonGame);
  EXPECT_EQ(statistics.Games(), 1);
  EXPECT_EQ(statistics.Won(), 1);

  desktop.SetForegroundWindow(browser.window);
  Update(kPlaying);
  Update(kWonGame);
  EXPECT_EQ(statistics.Games(), 2);
  EXPECT_EQ(statistics.Won(), 2);
}

TEST_F(GameStatisticsTest, TheSitesFrameWithoutTheHouseDoesNotArmCounting) {
  Update(kWonGame);
  // A Chrome page sized for the site, its house picture seen and then covered: origin kind 10.
  browser.Hide(157);
  desktop.MoveWindow(browser.page, {kBrowserRect.left + 8, kBrowserRect.top + 80,
                                    kBrowserRect.left + 8 + 848, kBrowserRect.top + 80 + 600});
  browser.Show(988, {980, 100});
  screen.LocateGame();
  screen.LocateGame();
  browser.Hide(988);
  ASSERT_TRUE(screen.LocateGame());
  ASSERT_EQ(screen.Locator().OriginKind(), 10);
  ASSERT_TRUE(screen.IsGameInForeground());

  Update(kPlaying);
  Update(kWonGame);
  EXPECT_EQ(statistics.Games(), 1);

  browser.Show(157, kOrigin);
  for (int read = 0; read < 6 && screen.Locator().OriginKind() != 5; ++read)
    screen.LocateGame();
  ASSERT_EQ(screen.Locator().OriginKind(), 5);
  Update(kPlaying);
  Update(kWonGame);
  EXPECT_EQ(statistics.Games(), 2);
}

TEST_F(GameStatisticsTest, AWinFoundByTheStripeInTheLeftThirdIsNoGame) {
  ShowStripeInTheLeftThird();
  ASSERT_EQ(screen.Locator().OriginKind(), 6);
  ASSERT_TRUE(screen.Locator().LeftThird());
  ASSERT_TRUE(screen.IsGameInForeground());
  Update(kWonGame);
  EXPECT_EQ(statistics.Games(), 0);
  EXPECT_EQ(statistics.Won(), 1);
  EXPECT_EQ(panes.Text(StatusPanes::kGames), "Games: 0");
  EXPECT_EQ(panes.Text(StatusPanes::kWon), "Won: 1");
}

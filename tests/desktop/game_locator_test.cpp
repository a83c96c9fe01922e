#include "desktop/game_locator.h"

#include <gtest/gtest.h>

#include "tests/desktop/desktop_world.h"

namespace {

// A 1000 × 900 browser at (100, 100) of the screen.
constexpr Rect kBrowserRect{100, 100, 1100, 1000};
constexpr Point kOrigin{200, 300};  // in the top-left quarter, where the card table is looked for

class GameLocatorTest : public DesktopWorld, public ::testing::Test {
 protected:
  SyntheticBrowser browser{desktop, kBrowserRect};

  std::vector<SimInputEvent> Keys() const {
    std::vector<SimInputEvent> keys;
    for (const SimInputEvent& event : desktop.InputLog())
      if (event.kind == SimInputEvent::Kind::kKey)
        keys.push_back(event);
    return keys;
  }
};

}  // namespace

TEST_F(GameLocatorTest, ScansSixRegionsInTurn) {
  for (int call = 1; call <= 7; ++call) {
    EXPECT_FALSE(screen.LocateGame());
    EXPECT_EQ(screen.Locator().RegionCounter(), call == 7 ? 1 : call);
  }
  EXPECT_FALSE(screen.IsGameLocated());
}

TEST_F(GameLocatorTest, FindsTheCardTableAndKeepsItNearTheLastAnchor) {
  browser.Show(157, kOrigin);
  ASSERT_TRUE(screen.LocateGame());
  EXPECT_EQ(screen.GetOrigin(), kOrigin);
  EXPECT_EQ(screen.Locator().OriginKind(), 5);
  EXPECT_EQ(screen.Targets()[0], (Rect{201, 287, 276, 314}));
  EXPECT_EQ(screen.Points().stockPoint, (Point{564, 545}));
  EXPECT_TRUE(screen.IsGameLocated());
  EXPECT_TRUE(screen.IsGameInForeground());
  EXPECT_EQ(capture.matchTolerance, 0);

  ASSERT_TRUE(screen.LocateGame());
  EXPECT_EQ(screen.Locator().RegionCounter(), 7);

  // A move keeps the origin; the capture follows the window.
  desktop.MoveWindow(browser.window, {300, 50, 1300, 950});
  ASSERT_TRUE(screen.LocateGame());
  EXPECT_EQ(screen.Locator().RegionCounter(), 7);

  // One pixel more and the origin is searched for afresh, from the next region on.
  desktop.ResizeWindow(browser.window, 1001, 900);
  ASSERT_TRUE(screen.LocateGame());
  EXPECT_EQ(screen.Locator().RegionCounter(), 1);
}

TEST_F(GameLocatorTest, AnAnchorThatMovedTooFarIsLost) {
  browser.Show(157, kOrigin);
  ASSERT_TRUE(screen.LocateGame());
  browser.Hide(157);
  browser.Show(157, {kOrigin.x + 30, kOrigin.y});
  EXPECT_FALSE(screen.LocateGame());
  EXPECT_FALSE(screen.IsGameLocated());
  EXPECT_EQ(screen.GetOrigin(), (Point{0, 0}));
  // Scanning resumes: region 1 holds the anchor's new place.
  ASSERT_TRUE(screen.LocateGame());
  EXPECT_EQ(screen.GetOrigin(), (Point{kOrigin.x + 30, kOrigin.y}));
}

TEST_F(GameLocatorTest, AHeldMouseButtonChangesNothing) {
  EXPECT_FALSE(screen.LocateGame());
  desktop.UserPress({50, 50});
  browser.Show(157, kOrigin);
  EXPECT_FALSE(screen.LocateGame());
  EXPECT_EQ(screen.Locator().RegionCounter(), 1);
  desktop.UserRelease();
  EXPECT_FALSE(screen.LocateGame());  // region 2
  EXPECT_EQ(screen.Locator().RegionCounter(), 2);
}

TEST_F(GameLocatorTest, ResetsTheZoomOnceThreeSecondsAfterANewWindow) {
  screen.LocateGame();
  desktop.Sleep(2999);
  screen.LocateGame();
  EXPECT_TRUE(Keys().empty());
  EXPECT_TRUE(screen.Locator().ZoomResetPending());
  desktop.Sleep(1);
  screen.LocateGame();
  const auto keys = Keys();
  ASSERT_EQ(keys.size(), 4u);
  const std::pair<int, bool> expected[] = {
      {kKeyControl, false}, {kKeyZero, false}, {kKeyZero, true}, {kKeyControl, true}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(keys[i].virtualKey, expected[i].first);
    EXPECT_EQ(keys[i].release, expected[i].second);
  }
  desktop.Sleep(5000);
  screen.LocateGame();
  EXPECT_EQ(Keys().size(), 4u);
  EXPECT_FALSE(screen.Locator().ZoomResetPending());
}

TEST_F(GameLocatorTest, NoZoomResetDuringAutoPlayOrBehindAnotherWindow) {
  flags.autoPlay = true;
  screen.LocateGame();
  desktop.Sleep(4000);
  screen.LocateGame();
  EXPECT_TRUE(Keys().empty());
  flags.autoPlay = false;
  const WindowHandle other = desktop.CreateWindow({"Notepad", "notes", {0, 0, 300, 300}});
  desktop.SetForegroundWindow(other);
  screen.LocateGame();
  EXPECT_TRUE(Keys().empty());
  desktop.SetForegroundWindow(browser.window);
  screen.LocateGame();
  EXPECT_EQ(Keys().size(), 4u);
}

TEST(GameLocator, SizesTheChromePageToTheSite) {
  const struct {
    int pageWidth, pageHeight;
    int widthChange, heightChange;
  } cases[] = {{848, 600, 0, 0}, {850, 600, -7, 0}, {846, 600, 2, 0}, {848, 590, -5, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.pageWidth) + " x " + std::to_string(c.pageHeight));
    DesktopWorld world;
    SyntheticBrowser browser(world.desktop, kBrowserRect);
    // The house picture at the window's right edge says the site's frame is showing.
    browser.Show(988, {1000 - 20, 100});
    world.desktop.MoveWindow(
        browser.page, {kBrowserRect.left + 8, kBrowserRect.top + 80,
                       kBrowserRect.left + 8 + c.pageWidth, kBrowserRect.top + 80 + c.pageHeight});
    world.screen.LocateGame();  // finds the house
    world.screen.LocateGame();  // sizes the page
    Rect outer;
    world.desktop.WindowRect(browser.window, outer);
    EXPECT_EQ(outer.right - outer.left, 1000 + c.widthChange);
    EXPECT_EQ(outer.bottom - outer.top, 900 + c.heightChange);
  }
}

TEST_F(GameLocatorTest, OtherBrowsersAndWindowsAreNotTheGame) {
  desktop.SetClass(browser.window, "MozillaWindowClass");
  browser.Show(157, kOrigin);
  EXPECT_FALSE(screen.LocateGame());
  desktop.Sleep(4000);
  EXPECT_FALSE(screen.LocateGame());
  EXPECT_TRUE(Keys().empty());
}

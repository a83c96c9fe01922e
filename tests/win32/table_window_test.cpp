// The reference table's own Windows window under Wine: the program finds it as it finds the
// site's browser, reads its page from the screen's pixels and plays it with the real mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "desktop/game_screen.h"
#include "desktop/mouse_input.h"
#include "engine/random_source.h"
#include "platform/win32/win32_platform.h"
#include "reftable/baseline_opponent.h"
#include "reftable/screens/card_table_screen.h"
#include "reftable/screens/invitation_screen.h"
#include "reftable/win32/table_window.h"

namespace {

constexpr int kInvitationKind = 3;
constexpr int kCardTableKind = 5;

TableOptions Invitation(PageLayout layout) {
  TableOptions options;
  options.layout = layout;
  options.opponentThinkMs = 150;
  options.inviteFirst = true;
  options.feltSeed = 7;
  return options;
}

// The table in its window and the program's screen reader over the real platform.
struct TableOnScreen {
  explicit TableOnScreen(PageLayout layout) : table(game, opponent, Invitation(layout), {40, 30}) {
    Settle(300);
  }

  // Lets the window paint, the input arrive and the opponent's timer run.
  void Settle(int ms) {
    for (int waited = 0; waited < ms; waited += 10) {
      platform.PumpMessages();
      platform.Sleep(10);
    }
  }
  bool SettleUntil(const std::function<bool()>& done, int ms = 5000) {
    for (int waited = 0; waited < ms && !done(); waited += 10) {
      platform.PumpMessages();
      platform.Sleep(10);
    }
    return done();
  }
  // A full scan takes several reads; the page may still be on its way to the screen.
  bool ReadUntilKind(int kind) {
    for (int read = 0; read < 20; ++read) {
      screen.ReadTable();
      if (screen.IsGameLocated() && screen.Locator().OriginKind() == kind)
        return true;
      Settle(50);
    }
    return false;
  }
  // Where a page pixel lies in the table's window coordinates.
  Point InWindow(Point onPage) const {
    Rect outer, page;
    platform.WindowRect(FromHwnd(table.Window()), outer);
    platform.WindowRect(FromHwnd(table.Page()), page);
    return {page.left - outer.left + onPage.x, page.top - outer.top + onPage.y};
  }
  bool Click(int target, bool doubleClick) {
    return ClickInRect(platform, random, screen.Window(), screen.Targets()[target], kPrimaryButton,
                       doubleClick, {});
  }

  GinGame game{GameConfig{5}};
  BaselineOpponent opponent{6, 150};
  TableWindow table;
  Win32Platform platform;
  RandomSource random{FixedSeed(1)};
  ScreenCapture capture;
  TemplateStore templates{ProgramPictures()};
  TableMemory memory;
  SettingsValues settings;
  PlayFlags flags;
  GameScreen screen{{platform, random, capture, templates, memory, settings, flags}};
};

}  // namespace

TEST(TableWindow, IsFoundAsTheBrowserWithItsPageChild) {
  TableOnScreen world(PageLayout::kSite);
  const WindowHandle window = FromHwnd(world.table.Window());
  EXPECT_EQ(world.platform.ClassName(window), "Chrome_WidgetWin_1");
  EXPECT_EQ(world.platform.Title(window), TableWindow::kTitle);
  const std::vector<WindowHandle> children = world.platform.Descendants(window);
  ASSERT_NE(std::find(children.begin(), children.end(), FromHwnd(world.table.Page())),
            children.end());
  EXPECT_EQ(world.platform.ClassName(FromHwnd(world.table.Page())), "Chrome_RenderWidgetHostHWND");
  ASSERT_TRUE(world.screen.FindGameWindow());
  EXPECT_EQ(world.screen.Window(), window);

  // The page area follows the window's size, as a browser's does.
  Rect windowBefore, pageBefore, windowAfter, pageAfter;
  ASSERT_TRUE(world.platform.WindowRect(window, windowBefore));
  ASSERT_TRUE(world.platform.WindowRect(FromHwnd(world.table.Page()), pageBefore));
  world.platform.ResizeWindow(window, 700, 600);
  world.Settle(100);
  ASSERT_TRUE(world.platform.WindowRect(window, windowAfter));
  ASSERT_TRUE(world.platform.WindowRect(FromHwnd(world.table.Page()), pageAfter));
  EXPECT_EQ(windowAfter.right - windowAfter.left, 700);
  EXPECT_EQ(pageAfter.right - pageAfter.left - (pageBefore.right - pageBefore.left),
            windowAfter.right - windowAfter.left - (windowBefore.right - windowBefore.left));
  EXPECT_EQ(pageAfter.bottom - pageAfter.top - (pageBefore.bottom - pageBefore.top),
            windowAfter.bottom - windowAfter.top - (windowBefore.bottom - windowBefore.top));
}

// The invitation is read from the screen where the page draws it; PLAY ROBOT pressed with the
// real mouse brings the card table up, and a double click on the stock draws a card.
TEST(TableWindow, IsReadAndPlayedWithTheRealMouse) {
  for (const PageLayout layout : {PageLayout::kSite, PageLayout::kTall}) {
    SCOPED_TRACE(layout == PageLayout::kSite ? "site page" : "tall page");
    TableOnScreen world(layout);
    ASSERT_TRUE(world.screen.FindGameWindow());
    ASSERT_TRUE(world.ReadUntilKind(kInvitationKind));
    EXPECT_EQ(world.screen.GetOrigin(), world.InWindow(InvitationOrigin(layout)));

    ASSERT_TRUE(world.Click(kPlayRobotButton, false));
    ASSERT_TRUE(
        world.SettleUntil([&] { return world.table.Model().Screen() == TableScreen::kCardTable; }));
    ASSERT_TRUE(world.ReadUntilKind(kCardTableKind));
    EXPECT_EQ(world.screen.GetOrigin(), world.InWindow(CardTablePage(layout).origin));

    // Pass the first upcard if it is offered; then draw from the stock with a double click.
    const auto userDraws = [&] {
      return world.game.ToMove() == 0 && world.game.GetPhase() == Phase::kDraw;
    };
    for (int pass = 0; pass < 2 && !userDraws(); ++pass) {
      ASSERT_TRUE(world.SettleUntil([&] { return world.game.ToMove() == 0; }));
      // Two presses on PASS within the double-click time would be one double click.
      world.Settle(static_cast<int>(GetDoubleClickTime()) + 50);
      if (world.game.GetPhase() != Phase::kDraw) {
        ASSERT_TRUE(world.Click(kPassButton, false));
      }
      world.Settle(100);
    }
    ASSERT_TRUE(world.SettleUntil(userDraws));
    ASSERT_TRUE(world.Click(kStockPile, true));
    EXPECT_TRUE(world.SettleUntil([&] { return world.game.Hand(0).size() == kHandSize + 1u; }));
    EXPECT_EQ(world.table.Model().StrayClicks(), 0);
  }
}

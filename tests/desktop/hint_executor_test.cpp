#include "desktop/hint_executor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/desktop/desktop_world.h"
#include "tests/engine/test_cards.h"

namespace {

constexpr Rect kBrowserRect{100, 100, 1100, 1000};  // 1000 × 900
constexpr Point kOrigin{200, 300};
constexpr Point kCursor{1500, 50};  // where the user left the cursor, off the browser

// One action as the input log shows it: a move to the point, the presses and releases, and
// the move back to where the cursor was.
struct Action {
  std::vector<SimInputEvent> events;
  std::uint32_t Start() const { return events.front().tick; }
  std::uint32_t End() const { return events.back().tick; }
  std::uint32_t Gap(std::size_t i) const { return events[i].tick - events[i - 1].tick; }
};

// The game located in a browser on the simulated desktop, AutoPlay on, and an engine whose
// result points the test decides.
struct LocatedGame : DesktopWorld {
  LocatedGame() {
    random.SeedWithTime();
    browser.Show(157, kOrigin);
    located = screen.LocateGame();
    flags.autoPlay = true;
    desktop.UserMove(kCursor);
    desktop.ClearLogs();
  }

  // Lets the engine search a table whose move has these result points: a draw from the stock
  // when `second` is unset, else a knock at `first` throwing the card at `second`.
  bool Decide(Point first, Point second = kNoMove) {
    TableRecord record;
    if (second == kNoMove) {
      memory.myHand = Cards("5H 6H KS QD 9C 2D 3C 8S JH 4D");
      memory.upcard = CCard('T', 'C', 554, 254);
      points.stockPoint = first;
      record = MakeRecord({kStockPile, kBrightStrip});
    } else {
      memory.myHand = Cards("AH 2H 3H 5S 6S 7S 9D 9C 9H KD 3C");
      memory.knockLimit = 10;
      points.knockPoint = first;
      record = MakeRecord({kKnockButton});
    }
    for (std::size_t k = 0; k < memory.myHand.size(); ++k) {
      memory.myHand[k].x = 266 + 40 * static_cast<int>(k);
      memory.myHand[k].y = 698;
    }
    if (second != kNoMove) {
      memory.myHand[9].x = second.x;  // the king of diamonds is thrown
      memory.myHand[9].y = second.y;
    }
    engine.GetHints(record);
    while (engine.IsThinking())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return engine.GetHints(record) == HintList{kSearchedMove} && engine.ResultPoint(0) == first &&
           engine.ResultPoint(1) == second;
  }

  bool Execute(const HintList& hints) { return screen.ExecuteHints(hints, engine); }

  std::vector<Action> Actions() const {
    std::vector<Action> actions;
    bool open = false;
    for (const SimInputEvent& event : desktop.InputLog()) {
      if (event.kind != SimInputEvent::Kind::kMouse)
        continue;
      if (!open)
        actions.emplace_back();
      actions.back().events.push_back(event);
      if (event.mouse.flags & kMouseMove)
        open = !open;
    }
    return actions;
  }

  SyntheticBrowser browser{desktop, kBrowserRect};
  bool located = false;
  ClickPoints points;
  Engine engine{memory, settings, points, random};
};

bool Inside(Point p, const Rect& r) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

Rect Square(Point p) {
  return {p.x - 3, p.y - 3, p.x + 3, p.y + 3};
}

}  // namespace

TEST(HintExecutor, NothingIsClickedWhenTheGameCannotBePlayedNow) {
  const struct Case {
    const char* name;
    void (*prepare)(LocatedGame&);
    HintList hints;
  } cases[] = {
      {"empty list", [](LocatedGame&) {}, {}},
      {"the user holds the primary button",
       [](LocatedGame& g) {
         g.desktop.UserPress({1500, 50});
       },
       {kPassButton}},
      {"the user holds the primary button, swapped",
       [](LocatedGame& g) {
         g.desktop.SetButtonsSwapped(true);
         g.desktop.UserPress({1500, 50}, SimButton::kPrimary);
       },
       {kPassButton}},
      {"AutoPlay off", [](LocatedGame& g) { g.flags.autoPlay = false; }, {kPassButton}},
      {"another window in front",
       [](LocatedGame& g) {
         const WindowHandle other = g.desktop.CreateWindow({"Notepad", "notes", {0, 0, 90, 90}});
         g.desktop.SetForegroundWindow(other);
       },
       {kPassButton}},
      {"game not located", [](LocatedGame& g) { g.screen.SetOrigin(0, 0); }, {kPassButton}},
      {"index 19", [](LocatedGame&) {}, {19}},
      {"index 21, a target but no button", [](LocatedGame&) {}, {kKnockButton}},
      {"index 29", [](LocatedGame&) {}, {29}},
      {"index 31", [](LocatedGame&) {}, {31}},
      {"index -1", [](LocatedGame&) {}, {-1}},
      {"no move searched", [](LocatedGame&) {}, {kSearchedMove}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocatedGame game;
    ASSERT_TRUE(game.located);
    c.prepare(game);
    const std::uint32_t start = game.desktop.TickCount();
    EXPECT_TRUE(game.Execute(c.hints));
    EXPECT_TRUE(game.desktop.InputLog().empty());
    EXPECT_TRUE(game.browser.clicks.empty());
    EXPECT_EQ(game.desktop.TickCount(), start);
  }
}

TEST(HintExecutor, PlayAgainIsClickedOnlyWhenAllowed) {
  const struct Case {
    bool alwaysPlayAgain, singleHint;
    bool clicked;
  } cases[] = {{true, false, true}, {false, true, true}, {false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.alwaysPlayAgain ? "always play again" : "") +
                 (c.singleHint ? "single hint" : ""));
    LocatedGame game;
    ASSERT_TRUE(game.located);
    game.flags.alwaysPlayAgain = c.alwaysPlayAgain;
    game.flags.singleHint = c.singleHint;
    EXPECT_TRUE(game.Execute({kPlayAgainButton}));
    if (!c.clicked) {
      EXPECT_TRUE(game.desktop.InputLog().empty());
      continue;
    }
    ASSERT_EQ(game.browser.clicks.size(), 1u);
    EXPECT_TRUE(Inside(game.browser.clicks[0].point, game.screen.Targets()[kPlayAgainButton]));
    EXPECT_FALSE(game.browser.clicks[0].doubleClick);
    EXPECT_EQ(game.browser.clicks[0].button, SimButton::kPrimary);

    // A button: no settle pause, held 8 to 15 ms, the cursor back 20 ms after the release.
    const std::vector<Action> actions = game.Actions();
    ASSERT_EQ(actions.size(), 1u);
    const Action& a = actions[0];
    ASSERT_EQ(a.events.size(), 4u);
    EXPECT_EQ(a.Gap(1), 0u);
    EXPECT_GE(a.Gap(2), 8u);
    EXPECT_LE(a.Gap(2), 15u);
    EXPECT_EQ(a.Gap(3), 20u);
    EXPECT_EQ(a.events[3].cursor, kCursor);
    // One entry: no wait after it.
    EXPECT_EQ(game.desktop.TickCount(), a.End());
  }
}

TEST(HintExecutor, TheSearchedMoveDoubleClicksItsPointsInsideTheWindow) {
  const Point card{626, 698};
  const struct Case {
    const char* name;
    Point first, second;
    std::vector<Point> clicked;
  } cases[] = {
      {"draw", {564, 545}, kNoMove, {{564, 545}}},
      {"knock", {842, 807}, card, {{842, 807}, card}},
      {"2 pixels from the left edge", {2, 500}, card, {card}},
      {"3 pixels from the left edge", {3, 500}, card, {{3, 500}, card}},
      {"3 pixels from the right edge", {997, 500}, card, {{997, 500}, card}},
      {"2 pixels from the right edge", {998, 500}, card, {card}},
      {"2 pixels from the top", {500, 2}, card, {card}},
      {"3 pixels from the bottom", {500, 897}, card, {{500, 897}, card}},
      {"2 pixels from the bottom", {500, 898}, card, {card}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocatedGame game;
    ASSERT_TRUE(game.located);
    ASSERT_TRUE(game.Decide(c.first, c.second));
    game.desktop.ClearLogs();
    EXPECT_TRUE(game.Execute({kSearchedMove}));

    // Each point: a click and a double click at one spot of its 6 × 6 square.
    const std::vector<SimClick>& clicks = game.browser.clicks;
    ASSERT_EQ(clicks.size(), 2 * c.clicked.size());
    for (std::size_t i = 0; i < c.clicked.size(); ++i) {
      EXPECT_TRUE(Inside(clicks[2 * i].point, Square(c.clicked[i]))) << i;
      EXPECT_EQ(clicks[2 * i + 1].point, clicks[2 * i].point);
      EXPECT_FALSE(clicks[2 * i].doubleClick);
      EXPECT_TRUE(clicks[2 * i + 1].doubleClick);
    }

    // Settle 25 ms, hold 17 to 24 ms twice with 10 ms between, the cursor back after 100 ms,
    // and the next point at once.
    const std::vector<Action> actions = game.Actions();
    ASSERT_EQ(actions.size(), c.clicked.size());
    for (const Action& a : actions) {
      ASSERT_EQ(a.events.size(), 6u);
      EXPECT_EQ(a.Gap(1), 25u);
      EXPECT_GE(a.Gap(2), 17u);
      EXPECT_LE(a.Gap(2), 24u);
      EXPECT_EQ(a.Gap(3), 10u);
      EXPECT_GE(a.Gap(4), 17u);
      EXPECT_LE(a.Gap(4), 24u);
      EXPECT_EQ(a.Gap(5), 100u);
      EXPECT_EQ(a.events[5].cursor, kCursor);
    }
    if (actions.size() == 2) {
      EXPECT_EQ(actions[1].Start(), actions[0].End());
    }
  }
}

TEST(HintExecutor, ATargetReachingOutOfTheWindowIsNotClicked) {
  // The pass button's target ends at (600, 559): a window 559 high still holds its corner.
  for (const int height : {559, 558}) {
    SCOPED_TRACE(height);
    LocatedGame game;
    ASSERT_TRUE(game.located);
    game.desktop.ResizeWindow(game.browser.window, 1000, height);
    EXPECT_TRUE(game.Execute({kPassButton}));
    ASSERT_EQ(game.browser.clicks.size(), height == 559 ? 1u : 0u);
    if (height == 559) {
      EXPECT_TRUE(Inside(game.browser.clicks[0].point, game.screen.Targets()[kPassButton]));
    }
  }
}

TEST(HintExecutor, EntriesArePacedByThePlaySpeedEvenWhenSkipped) {
  LocatedGame game;
  ASSERT_TRUE(game.located);
  game.settings.playSpeed = 3;
  const std::uint32_t start = game.desktop.TickCount();
  EXPECT_TRUE(game.Execute({19, kPassButton, kPlayAgainButton}));
  const std::vector<Action> actions = game.Actions();
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[0].Start(), start + 903);
  EXPECT_EQ(actions[1].Start(), actions[0].End() + 903);
  EXPECT_EQ(game.desktop.TickCount(), actions[1].End());
  const std::vector<SimClick>& clicks = game.browser.clicks;
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_TRUE(Inside(clicks[0].point, game.screen.Targets()[kPassButton]));
  EXPECT_TRUE(Inside(clicks[1].point, game.screen.Targets()[kPlayAgainButton]));
}

TEST(HintExecutor, TheListStopsWhenThePlayStopsDuringAWait) {
  const struct Case {
    const char* name;
    void (*duringWait)(LocatedGame&);
  } cases[] = {
      {"the user switches AutoPlay off", [](LocatedGame& g) { g.flags.autoPlay = false; }},
      {"another window comes to the front",
       [](LocatedGame& g) {
         const WindowHandle other = g.desktop.CreateWindow({"Notepad", "notes", {0, 0, 90, 90}});
         g.desktop.SetForegroundWindow(other);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocatedGame game;
    ASSERT_TRUE(game.located);
    bool handled = false;
    // The main window's handler runs inside the wait, 300 ms after the first click starts.
    game.desktop.PostAt(game.desktop.TickCount() + 300, [&] {
      c.duringWait(game);
      handled = true;
    });
    EXPECT_TRUE(game.Execute({kPassButton, kPlayAgainButton}));
    EXPECT_TRUE(handled);
    ASSERT_EQ(game.browser.clicks.size(), 1u);
    EXPECT_TRUE(Inside(game.browser.clicks[0].point, game.screen.Targets()[kPassButton]));
    EXPECT_EQ(game.Actions().size(), 1u);
  }
}

TEST(HintExecutor, AWindowThatJustReplacedTheGamesIsClickedOnlyOnceItHasPainted) {
  LocatedGame game;
  ASSERT_TRUE(game.located);
  // The browser is closed and started again: a new window where the old one was.
  game.desktop.DestroyWindow(game.browser.window);
  SyntheticBrowser restarted{game.desktop, kBrowserRect};
  restarted.Show(157, kOrigin);
  game.desktop.UserMove(kCursor);
  game.desktop.ClearLogs();
  const std::uint32_t replaced = game.desktop.TickCount();
  // The new window loses the origin: the search goes round its regions again.
  bool located = false;
  for (int call = 0; call < 7 && !located; ++call)
    located = game.screen.LocateGame();
  ASSERT_TRUE(located);
  EXPECT_TRUE(game.Execute({kPassButton}));
  EXPECT_TRUE(restarted.clicks.empty());

  game.desktop.Sleep(static_cast<int>(replaced + 1499 - game.desktop.TickCount()));
  ASSERT_TRUE(game.screen.LocateGame());
  EXPECT_TRUE(game.Execute({kPassButton}));
  EXPECT_TRUE(restarted.clicks.empty());

  game.desktop.Sleep(1);
  ASSERT_TRUE(game.screen.LocateGame());
  EXPECT_TRUE(game.Execute({kPassButton}));
  ASSERT_EQ(restarted.clicks.size(), 1u);
  EXPECT_TRUE(Inside(restarted.clicks[0].point, game.screen.Targets()[kPassButton]));
}

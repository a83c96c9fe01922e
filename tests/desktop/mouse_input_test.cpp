#include "desktop/mouse_input.h"

#include <cstdlib>
#include <set>

#include <gtest/gtest.h>

#include "platform/sim/sim_desktop.h"

namespace {

constexpr unsigned kAbsoluteMove = kMouseMove | kMouseAbsolute | kMouseVirtualDesk;
constexpr Rect kWindowRect{100, 200, 600, 700};  // 500 × 500
constexpr ClickTiming kNoPauses{false, 0, 0, 0};

class MouseInputTest : public ::testing::Test {
 protected:
  MouseInputTest() : MouseInputTest(SimDesktopConfig{}) {}
  explicit MouseInputTest(const SimDesktopConfig& config) : desktop(config) {
    window = desktop.CreateWindow({"Target", "target", kWindowRect});
    desktop.SetClickHandler(window, [this](const SimClick& click) { clicks.push_back(click); });
    random.SeedWithTime();
  }

  bool Click(const Rect& rect, bool doubleClick = false, const ClickTiming& timing = kNoPauses,
             int button = kPrimaryButton) {
    return ClickInRect(desktop, random, window, rect, button, doubleClick, timing);
  }
  const std::vector<SimInputEvent>& Events() const { return desktop.InputLog(); }

  SimDesktop desktop;
  RandomSource random{FixedSeed(7)};
  WindowHandle window = kNoWindow;
  std::vector<SimClick> clicks;
};

}  // namespace

TEST_F(MouseInputTest, ButtonCodesFollowTheUsersSwap) {
  const struct Case {
    bool swapped;
    int code;
    unsigned down, up;
    SimButton received;
  } cases[] = {
      {false, 0, kMouseLeftDown, kMouseLeftUp, SimButton::kPrimary},
      {false, 1, kMouseRightDown, kMouseRightUp, SimButton::kSecondary},
      {false, 2, kMouseMiddleDown, kMouseMiddleUp, SimButton::kMiddle},
      {true, 0, kMouseRightDown, kMouseRightUp, SimButton::kPrimary},
      {true, 1, kMouseLeftDown, kMouseLeftUp, SimButton::kSecondary},
      {true, 2, kMouseMiddleDown, kMouseMiddleUp, SimButton::kMiddle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + (c.swapped ? " swapped" : ""));
    desktop.ClearLogs();
    clicks.clear();
    desktop.SetButtonsSwapped(c.swapped);
    ASSERT_TRUE(Click({10, 10, 11, 11}, false, kNoPauses, c.code));
    ASSERT_EQ(Events().size(), 3u);
    EXPECT_EQ(Events()[1].mouse.flags, c.down);
    EXPECT_EQ(Events()[2].mouse.flags, c.up);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].button, c.received);
  }
}

TEST_F(MouseInputTest, AbsoluteMovesOnThePrimaryScreen) {
  const struct Case {
    Point to;
    int dx, dy;
  } cases[] = {
      {{959, 539}, 32750, 32737},
      {{1919, 1079}, 65535, 65535},
      {{0, 0}, 0, 0},
      {{1, 1}, 34, 60},
  };
  for (const Case& c : cases) {
    MoveCursorAbs(desktop, c.to.x, c.to.y);
    const SimInputEvent& move = Events().back();
    EXPECT_EQ(move.mouse.flags, kAbsoluteMove);
    EXPECT_EQ(move.mouse.dx, c.dx);
    EXPECT_EQ(move.mouse.dy, c.dy);
    EXPECT_EQ(desktop.CursorPos(), c.to);
  }
}

namespace {

// A second monitor of 1280 × 1024 to the right of the primary one.
class SecondMonitorTest : public MouseInputTest {
 protected:
  SecondMonitorTest() : MouseInputTest(Config()) {}
  static SimDesktopConfig Config() {
    SimDesktopConfig config;
    config.screens = {1920, 1080, 1280, 1024};
    return config;
  }
};

}  // namespace

TEST_F(SecondMonitorTest, AGameOnTheSecondMonitorIsClickedWhereItIs) {
  desktop.MoveWindow(window, {2300, 100, 3100, 900});
  desktop.UserMove({700, 800});
  for (const Point p : {Point{0, 0}, Point{437, 311}, Point{799, 799}, Point{799, 0}}) {
    SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
    clicks.clear();
    ASSERT_TRUE(Click({p.x, p.y, p.x + 1, p.y + 1}, false, {true, 0, 0, 0}));
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].point, p);
    EXPECT_EQ(desktop.CursorPos(), (Point{700, 800}));
  }
  // The far corner of the whole desktop.
  MoveCursorAbs(desktop, 3199, 1023);
  EXPECT_EQ(desktop.CursorPos(), (Point{3199, 1023}));
}

TEST_F(MouseInputTest, PointsAndHoldTimesCoverTheirRanges) {
  for (int i = 0; i < 10; ++i) {
    clicks.clear();
    ASSERT_TRUE(Click({40, 60, 41, 61}));
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].point, (Point{40, 60}));
  }
  // A 6 × 6 square around (250, 250) is half-open: 247 to 252 on both axes.
  std::set<int> xs, ys, holds;
  for (int i = 0; i < 300; ++i) {
    desktop.ClearLogs();
    clicks.clear();
    ASSERT_TRUE(Click({247, 247, 253, 253}, false, {false, 0, 0, 8}));
    ASSERT_EQ(clicks.size(), 1u);
    xs.insert(clicks[0].point.x);
    ys.insert(clicks[0].point.y);
    holds.insert(static_cast<int>(Events()[2].tick - Events()[1].tick));
  }
  EXPECT_EQ(xs, (std::set<int>{247, 248, 249, 250, 251, 252}));
  EXPECT_EQ(ys, (std::set<int>{247, 248, 249, 250, 251, 252}));
  EXPECT_EQ(holds, (std::set<int>{8, 9, 10, 11, 12, 13, 14, 15}));
}

TEST_F(MouseInputTest, ADoubleClickWithItsPausesAndTheCursorPutBack) {
  desktop.UserMove({1500, 900});
  const std::uint32_t start = desktop.TickCount();
  bool pumped = false;
  desktop.Post([&] { pumped = true; });
  ASSERT_TRUE(Click({300, 100, 301, 101}, true, {true, 100, 25, 17}));

  const std::vector<SimInputEvent>& e = Events();
  ASSERT_EQ(e.size(), 6u);
  const unsigned flags[] = {kAbsoluteMove,  kMouseLeftDown, kMouseLeftUp,
                            kMouseLeftDown, kMouseLeftUp,   kAbsoluteMove};
  for (std::size_t i = 0; i < 6; ++i)
    EXPECT_EQ(e[i].mouse.flags, flags[i]) << i;
  EXPECT_EQ(e[0].tick, start);
  EXPECT_EQ(e[0].cursor, (Point{400, 300}));
  EXPECT_EQ(e[1].tick - e[0].tick, 25u);  // settle
  EXPECT_GE(e[2].tick - e[1].tick, 17u);  // hold
  EXPECT_LE(e[2].tick - e[1].tick, 24u);
  EXPECT_EQ(e[3].tick - e[2].tick, 10u);  // between the clicks
  EXPECT_GE(e[4].tick - e[3].tick, 17u);
  EXPECT_LE(e[4].tick - e[3].tick, 24u);
  EXPECT_EQ(e[5].tick - e[4].tick, 100u);  // before the cursor goes back
  EXPECT_EQ(e[5].cursor, (Point{1500, 900}));
  EXPECT_EQ(desktop.TickCount(), e[5].tick);
  // The click blocks the thread: nothing was dispatched meanwhile.
  EXPECT_FALSE(pumped);

  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[0].point, (Point{300, 100}));
  EXPECT_FALSE(clicks[0].doubleClick);
  EXPECT_EQ(clicks[1].point, (Point{300, 100}));
  EXPECT_TRUE(clicks[1].doubleClick);

  // Without restoring, the cursor stays on the point and the click ends with its release.
  desktop.ClearLogs();
  ASSERT_TRUE(Click({20, 30, 21, 31}, false, {false, 100, 0, 8}));
  ASSERT_EQ(Events().size(), 3u);
  EXPECT_EQ(Events().back().mouse.flags, static_cast<unsigned>(kMouseLeftUp));
  EXPECT_EQ(desktop.CursorPos(), (Point{120, 230}));
}

// The user's hand moves the pointer while ours settles, or between the two presses of a double
// click: no button goes down where the user's hand put the pointer, and it is left there.
TEST_F(MouseInputTest, NoPressOnceTheUserHasTakenThePointer) {
  for (const std::uint32_t takenAfterMs : {5u, 50u}) {  // settling; between the clicks
    SCOPED_TRACE(takenAfterMs);
    desktop.ClearLogs();
    clicks.clear();
    desktop.ScheduleUser(desktop.TickCount() + takenAfterMs, SimUserAction::Move({1500, 900}));
    EXPECT_FALSE(Click({300, 100, 301, 101}, true, {true, 100, 25, 17}));
    EXPECT_EQ(clicks.size(), takenAfterMs < 25 ? 0u : 1u);
    EXPECT_EQ(desktop.CursorPos(), (Point{1500, 900}));
  }
}

// The game's window moves while the pointer settles on its point, or between the two presses of
// a double click: the point now lies on something else, and no button goes down there.
TEST_F(MouseInputTest, NoPressOnceTheWindowHasMovedFromUnderThePointer) {
  for (const std::uint32_t movedAfterMs : {5u, 50u}) {  // settling; between the clicks
    SCOPED_TRACE(movedAfterMs);
    desktop.MoveWindow(window, kWindowRect);
    clicks.clear();
    desktop.ScheduleElsewhere(desktop.TickCount() + movedAfterMs, [this] {
      desktop.MoveWindow(window, {140, 200, 640, 700});
    });
    EXPECT_FALSE(Click({300, 100, 301, 101}, true, {true, 100, 25, 17}));
    EXPECT_EQ(clicks.size(), movedAfterMs < 25 ? 0u : 1u);
  }
}

TEST_F(MouseInputTest, NothingIsSentToAClosedWindowButThePointIsDrawn) {
  std::srand(7);
  std::rand();
  std::rand();
  const int third = std::rand();

  desktop.UserMove({1500, 900});
  desktop.DestroyWindow(window);
  const std::uint32_t start = desktop.TickCount();
  random.SeedWithTime();
  EXPECT_FALSE(Click({247, 247, 253, 253}, true, {true, 100, 25, 17}));
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(desktop.CursorPos(), (Point{1500, 900}));
  EXPECT_EQ(desktop.TickCount(), start);
  EXPECT_EQ(random.Rand(), third);
}

TEST_F(MouseInputTest, AnEmptyRectangleIsNeverClicked) {
  for (const Rect& rect : {Rect{10, 10, 10, 20}, Rect{10, 10, 20, 10}, Rect{20, 20, 10, 10}}) {
    EXPECT_FALSE(Click(rect, true, {true, 100, 25, 17}));
  }
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(clicks.empty());
}

TEST_F(MouseInputTest, APointMayLieOnTheWindowsRightAndBottomEdge) {
  const struct Case {
    int x, y;
    bool inside;
  } cases[] = {
      {0, 0, true},    {500, 500, true}, {501, 0, false},
      {0, 501, false}, {-1, 0, false},   {0, -1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsPointInWindow(desktop, window, c.x, c.y), c.inside) << c.x << ", " << c.y;
  desktop.DestroyWindow(window);
  EXPECT_FALSE(IsPointInWindow(desktop, window, 0, 0));
}

TEST_F(MouseInputTest, TheUsersPrimaryButtonIsTheSwappedOne) {
  const struct Case {
    bool swapped;
    SimButton held;
    bool primary, secondary;
  } cases[] = {
      {false, SimButton::kPrimary, true, false},
      {false, SimButton::kSecondary, false, true},
      {true, SimButton::kPrimary, true, false},
      {true, SimButton::kSecondary, false, true},
  };
  EXPECT_FALSE(IsMouseButtonDown(desktop));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.swapped ? "swapped" : "not swapped");
    desktop.SetButtonsSwapped(c.swapped);
    desktop.UserPress({10, 10}, c.held);
    EXPECT_EQ(IsMouseButtonDown(desktop), c.primary);
    EXPECT_EQ(IsMouseButtonDown(desktop, true), c.secondary);
    desktop.UserRelease(c.held);
    EXPECT_FALSE(IsMouseButtonDown(desktop));
  }
}

TEST_F(MouseInputTest, WaitingKeepsTheUserInterfaceRunning) {
  int messages = 0;
  std::vector<std::uint32_t> ticks;
  desktop.SetTimerHandler([&](int) { ticks.push_back(desktop.TickCount()); });
  const std::uint32_t start = desktop.TickCount();

  desktop.Post([&] { ++messages; });
  for (const int none : {0, -1}) {
    WaitPumping(desktop, none);
    EXPECT_EQ(messages, 0);
    EXPECT_EQ(desktop.TickCount(), start);
  }

  WaitPumping(desktop, 1);
  EXPECT_EQ(messages, 1);
  EXPECT_EQ(desktop.TickCount(), start + 1);

  desktop.SetTimer(107, 100);
  WaitPumping(desktop, 350);
  EXPECT_EQ(desktop.TickCount(), start + 351);
  EXPECT_EQ(ticks.size(), 3u);
}

TEST(MouseInputWait, SurvivesTheTickCounterWrappingAround) {
  SimDesktopConfig config;
  config.startTick = 0xFFFFFFFFu - 10;
  SimDesktop desktop(config);
  WaitPumping(desktop, 30);
  EXPECT_EQ(desktop.TickCount(), 19u);
}

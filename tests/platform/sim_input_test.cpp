#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/sim/sim_desktop.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// What the input layer sends for a pixel: truncate(65535.0 / (extent - 1) * pixel).
int Normalised(int pixel, int extent) {
  return static_cast<int>(65535.0 / (extent - 1) * pixel);
}

MouseInput MoveTo(int dx, int dy, unsigned extra = 0) {
  return {kMouseMove | kMouseAbsolute | extra, dx, dy};
}

TEST(SimMouseMappingTest, EveryPrimaryPixelRoundTrips) {
  for (const SimScreenLayout screens :
       {SimScreenLayout{1920, 1080}, SimScreenLayout{1366, 768}, SimScreenLayout{3841, 2161}}) {
    SimDesktopConfig config;
    config.screens = screens;
    SimDesktop desktop(config);
    const int w = screens.primaryWidth;
    const int h = screens.primaryHeight;
    for (int x = 0; x < w; ++x) {
      desktop.SendMouse(MoveTo(Normalised(x, w), 0));
      ASSERT_EQ(desktop.CursorPos().x, x) << w << " wide";
    }
    for (int y = 0; y < h; ++y) {
      desktop.SendMouse(MoveTo(0, Normalised(y, h)));
      ASSERT_EQ(desktop.CursorPos().y, y) << h << " high";
    }
  }
}

TEST(SimMouseMappingTest, KnownPointsOfA1920By1080Screen) {
  SimDesktop desktop;
  desktop.SendMouse(MoveTo(32750, 32737));
  EXPECT_EQ(desktop.CursorPos(), (Point{959, 539}));
  desktop.SendMouse(MoveTo(65535, 65535));
  EXPECT_EQ(desktop.CursorPos(), (Point{1919, 1079}));
  desktop.SendMouse(MoveTo(0, 0));
  EXPECT_EQ(desktop.CursorPos(), (Point{0, 0}));
}

TEST(SimMouseMappingTest, VirtualDeskSpansBothMonitors) {
  SimDesktopConfig config;
  config.screens = {1920, 1080, 1280, 1200};
  SimDesktop desktop(config);
  const Rect span = desktop.VirtualScreen();
  ASSERT_EQ(span, (Rect{0, 0, 3200, 1200}));
  // Along the top both monitors reach; down the second monitor every row does.
  for (int x = 0; x < 3200; ++x) {
    desktop.SendMouse(MoveTo(Normalised(x, 3200), 0, kMouseVirtualDesk));
    ASSERT_EQ(desktop.CursorPos().x, x);
  }
  for (int y = 0; y < 1200; ++y) {
    desktop.SendMouse(MoveTo(65535, Normalised(y, 1200), kMouseVirtualDesk));
    ASSERT_EQ(desktop.CursorPos().y, y);
  }
  // Without the flag the primary screen is the whole space.
  desktop.SendMouse(MoveTo(65535, 65535));
  EXPECT_EQ(desktop.CursorPos(), (Point{1919, 1079}));
  // A point off every monitor lands on the nearest one.
  desktop.UserMove({100, 1150});
  EXPECT_EQ(desktop.CursorPos(), (Point{100, 1079}));
}

// A target window at {100, 200, 900, 800} whose clicks are recorded.
class SimClickTest : public ::testing::Test {
 protected:
  SimClickTest() {
    SimWindowParams params;
    params.title = "target";
    params.rect = {100, 200, 900, 800};
    target_ = desktop_.CreateWindow(params);
    desktop_.SetClickHandler(target_, [this](const SimClick& c) { clicks_.push_back(c); });
  }

  void MoveScreen(Point p) {
    desktop_.SendMouse(MoveTo(Normalised(p.x, 1920), Normalised(p.y, 1080)));
  }
  void Press(unsigned flag = kMouseLeftDown) { desktop_.SendMouse({flag, 0, 0}); }
  void Click(Point p, unsigned down = kMouseLeftDown, unsigned up = kMouseLeftUp) {
    MoveScreen(p);
    Press(down);
    desktop_.Sleep(17);
    Press(up);
  }

  SimDesktop desktop_;
  WindowHandle target_ = kNoWindow;
  std::vector<SimClick> clicks_;
};

TEST_F(SimClickTest, ReleaseWhereThePressWasClicksInWindowCoordinates) {
  Click({150, 260});
  EXPECT_THAT(clicks_, ElementsAre(SimClick{{50, 60}, SimButton::kPrimary, false}));

  // Released elsewhere: no click.
  MoveScreen({300, 300});
  Press(kMouseLeftDown);
  MoveScreen({310, 300});
  Press(kMouseLeftUp);
  // Both in one event, as a press and release where the cursor is.
  MoveScreen({899, 799});
  desktop_.SendMouse({kMouseRightDown | kMouseRightUp, 0, 0});
  EXPECT_THAT(clicks_, ElementsAre(SimClick{{50, 60}, SimButton::kPrimary, false},
                                   SimClick{{799, 599}, SimButton::kSecondary, false}));

  // The desktop receives nothing; a covering window takes the click from the target.
  clicks_.clear();
  Click({1000, 100});
  SimWindowParams cover;
  cover.rect = {100, 200, 200, 300};
  const WindowHandle coverWindow = desktop_.CreateWindow(cover);
  Click({150, 250});
  EXPECT_THAT(clicks_, IsEmpty());
  ASSERT_EQ(desktop_.ClickLog().size(), 3u);
  EXPECT_EQ(desktop_.ClickLog()[2].window, coverWindow);
  EXPECT_FALSE(desktop_.ClickLog()[2].byUser);
}

TEST_F(SimClickTest, DoubleClickNeedsTheSameSpotAndButtonWithinTheTime) {
  struct Case {
    const char* name;
    int gapMs;  // from the first release to the second press
    Point second;
    unsigned down;
    unsigned up;
    bool doubleClick;
  };
  const Case cases[] = {
      {"same spot after 10 ms", 10, {400, 400}, kMouseLeftDown, kMouseLeftUp, true},
      {"press 499 ms after press", 482, {400, 400}, kMouseLeftDown, kMouseLeftUp, true},
      {"press 500 ms after press", 483, {400, 400}, kMouseLeftDown, kMouseLeftUp, false},
      {"one pixel off", 10, {401, 400}, kMouseLeftDown, kMouseLeftUp, false},
      {"other button", 10, {400, 400}, kMouseRightDown, kMouseRightUp, false},
  };
  for (const Case& c : cases) {
    clicks_.clear();
    desktop_.Sleep(1000);
    Click({400, 400});
    desktop_.Sleep(c.gapMs);
    Click(c.second, c.down, c.up);
    ASSERT_EQ(clicks_.size(), 2u) << c.name;
    EXPECT_FALSE(clicks_[0].doubleClick) << c.name;
    EXPECT_EQ(clicks_[1].doubleClick, c.doubleClick) << c.name;
  }

  // A third click in quick succession starts a new pair.
  clicks_.clear();
  desktop_.Sleep(1000);
  for (int i = 0; i < 4; ++i) {
    Click({400, 400});
    desktop_.Sleep(10);
  }
  ASSERT_EQ(clicks_.size(), 4u);
  EXPECT_FALSE(clicks_[0].doubleClick);
  EXPECT_TRUE(clicks_[1].doubleClick);
  EXPECT_FALSE(clicks_[2].doubleClick);
  EXPECT_TRUE(clicks_[3].doubleClick);
}

TEST_F(SimClickTest, SwappedButtonsMapPhysicalFlagsToTheWindowsPrimaryButton) {
  desktop_.SetButtonsSwapped(true);
  EXPECT_TRUE(desktop_.ButtonsSwapped());

  MoveScreen({400, 400});
  Press(kMouseRightDown);
  EXPECT_TRUE(desktop_.IsKeyDown(kKeyRightButton));  // the async state names physical buttons
  EXPECT_FALSE(desktop_.IsKeyDown(kKeyLeftButton));
  Press(kMouseRightUp);
  EXPECT_FALSE(desktop_.IsKeyDown(kKeyRightButton));
  Click({400, 400}, kMouseLeftDown, kMouseLeftUp);
  Click({400, 400}, kMouseMiddleDown, kMouseMiddleUp);
  EXPECT_THAT(clicks_, ElementsAre(SimClick{{300, 200}, SimButton::kPrimary, false},
                                   SimClick{{300, 200}, SimButton::kSecondary, false},
                                   SimClick{{300, 200}, SimButton::kMiddle, false}));

  // The user's primary button is then the right one.
  desktop_.UserPress({10, 10});
  EXPECT_TRUE(desktop_.IsKeyDown(kKeyRightButton));
  EXPECT_FALSE(desktop_.IsKeyDown(kKeyLeftButton));
}

TEST_F(SimClickTest, InputLogHoldsSynthesisedEventsWithTheirTime) {
  const std::uint32_t start = desktop_.TickCount();
  MoveScreen({150, 260});
  desktop_.Sleep(25);
  Press(kMouseLeftDown);
  desktop_.SendKey(kKeyControl, false);
  EXPECT_TRUE(desktop_.IsKeyDown(kKeyControl));
  desktop_.SendKey(kKeyControl, true);
  EXPECT_FALSE(desktop_.IsKeyDown(kKeyControl));
  desktop_.UserMove({5, 5});  // the user's own hand is kept apart

  const std::vector<SimInputEvent>& log = desktop_.InputLog();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].tick, start);
  EXPECT_EQ(log[0].mouse.flags, kMouseMove | kMouseAbsolute);
  EXPECT_EQ(log[0].cursor, (Point{150, 260}));
  EXPECT_EQ(log[1].tick, start + 25);
  EXPECT_EQ(log[1].mouse.flags, unsigned{kMouseLeftDown});
  EXPECT_EQ(log[2].kind, SimInputEvent::Kind::kKey);
  EXPECT_EQ(log[2].virtualKey, kKeyControl);
  EXPECT_FALSE(log[2].release);
  EXPECT_TRUE(log[3].release);
  ASSERT_EQ(desktop_.UserLog().size(), 1u);
  EXPECT_EQ(desktop_.UserLog()[0].action.kind, SimUserAction::Kind::kMove);
}

TEST_F(SimClickTest, ScriptedUserHoldRunsWhileTheProgramSleepsOrRuns) {
  const std::uint32_t t0 = desktop_.TickCount();
  desktop_.ScheduleUser(t0 + 1000, SimUserAction::Press({400, 400}));
  desktop_.ScheduleUser(t0 + 5000, SimUserAction::Move({600, 400}));
  desktop_.ScheduleUser(t0 + 5200, SimUserAction::Move({400, 400}));
  desktop_.ScheduleUser(t0 + 6000, SimUserAction::Release());

  // A watchdog on a 500 ms timer, as the program keeps one.
  struct Sample {
    std::uint32_t at;
    bool down;
    Point cursor;
  };
  std::vector<Sample> samples;
  desktop_.SetTimerHandler([&](int) {
    samples.push_back(
        {desktop_.TickCount() - t0, desktop_.IsKeyDown(kKeyLeftButton), desktop_.CursorPos()});
  });
  desktop_.SetTimer(1, 500);
  desktop_.Sleep(1200);  // a blocked thread still sees the hand move
  EXPECT_TRUE(desktop_.IsKeyDown(kKeyLeftButton));
  EXPECT_THAT(samples, IsEmpty());

  desktop_.RunFor(6300);
  // The ticks missed while sleeping arrive as one at the first pump, then every 500 ms.
  ASSERT_EQ(samples.size(), 14u);
  EXPECT_EQ(samples[0].at, 1200u);
  EXPECT_EQ(samples[1].at, 1500u);
  for (const Sample& s : samples) {
    EXPECT_EQ(s.down, s.at < 6000) << s.at;
    const Point expected = s.at >= 5000 && s.at < 5200 ? Point{600, 400} : Point{400, 400};
    EXPECT_EQ(s.cursor, expected) << s.at;
  }
  EXPECT_EQ(samples.back().at, 7500u);

  EXPECT_THAT(desktop_.InputLog(), IsEmpty());
  ASSERT_EQ(desktop_.UserLog().size(), 4u);
  EXPECT_EQ(desktop_.UserLog()[3].tick, t0 + 6000);
  // Pressed and released at the same spot: the target sees a click, marked as the user's.
  EXPECT_THAT(clicks_, ElementsAre(SimClick{{300, 200}, SimButton::kPrimary, false}));
  ASSERT_EQ(desktop_.ClickLog().size(), 1u);
  EXPECT_TRUE(desktop_.ClickLog()[0].byUser);
}

}  // namespace

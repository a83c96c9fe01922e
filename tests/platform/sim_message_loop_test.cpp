#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/sim/sim_desktop.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Records what the program's thread receives, as "<ms since start> <what>".
class SimMessageLoopTest : public ::testing::Test {
 protected:
  explicit SimMessageLoopTest(std::uint32_t startTick = 1'000'000)
      : desktop_(Config(startTick)), t0_(desktop_.TickCount()) {
    desktop_.SetTimerHandler([this](int id) {
      Note("tick " + std::to_string(id));
      if (onTick_) {
        onTick_(id);
      }
    });
  }

  static SimDesktopConfig Config(std::uint32_t startTick) {
    SimDesktopConfig config;
    config.startTick = startTick;
    return config;
  }

  void Note(const std::string& what) {
    events_.push_back(std::to_string(desktop_.TickCount() - t0_) + " " + what);
  }

  // The program's pause that keeps its window alive.
  void WaitPumping(int ms) {
    const std::uint32_t start = desktop_.TickCount();
    while (desktop_.TickCount() - start < static_cast<std::uint32_t>(ms)) {
      desktop_.PumpMessages();
      desktop_.Sleep(1);
    }
  }

  SimDesktop desktop_;
  const std::uint32_t t0_;
  std::function<void(int)> onTick_;
  std::vector<std::string> events_;
};

TEST_F(SimMessageLoopTest, TimersFireInDueOrder) {
  desktop_.SetTimer(1, 300);
  desktop_.SetTimer(2, 200);
  desktop_.SetTimer(3, 450);
  desktop_.RunFor(900);
  // Ticks due at the same moment come in the order their timers were armed.
  EXPECT_THAT(events_,
              ElementsAre("200 tick 2", "300 tick 1", "400 tick 2", "450 tick 3", "600 tick 1",
                          "600 tick 2", "800 tick 2", "900 tick 1", "900 tick 3"));
  EXPECT_EQ(desktop_.TickCount(), t0_ + 900);
}

TEST_F(SimMessageLoopTest, SleepDeliversNothingAndMissedTicksCoalesce) {
  desktop_.SetTimer(1, 100);
  desktop_.SetTimer(2, 250);
  desktop_.Sleep(730);
  EXPECT_THAT(events_, IsEmpty());

  desktop_.PumpMessages();
  desktop_.PumpMessages();
  EXPECT_THAT(events_, ElementsAre("730 tick 1", "730 tick 2"));

  // The timers keep their own period grid.
  events_.clear();
  desktop_.RunFor(270);
  EXPECT_THAT(events_,
              ElementsAre("750 tick 2", "800 tick 1", "900 tick 1", "1000 tick 1", "1000 tick 2"));
}

TEST_F(SimMessageLoopTest, PostedMessagesComeFirstInPostingOrder) {
  desktop_.SetTimer(1, 100);
  desktop_.Sleep(150);
  desktop_.Post([this] { Note("first"); });
  desktop_.PostAt(t0_ + 120, [this] { Note("second"); });
  desktop_.PostAt(t0_ + 160, [this] { Note("later"); });
  desktop_.PumpMessages();
  EXPECT_THAT(events_, ElementsAre("150 first", "150 second", "150 tick 1"));

  desktop_.RunFor(150);
  EXPECT_THAT(events_, ElementsAre("150 first", "150 second", "150 tick 1", "160 later",
                                   "200 tick 1", "300 tick 1"));
}

TEST_F(SimMessageLoopTest, HandlerMayKillOrRearmAnyTimerItsOwnIncluded) {
  int firstTicks = 0;
  onTick_ = [&](int id) {
    if (id == 1 && firstTicks++ == 0) {
      desktop_.KillTimer(2);  // due at this same moment: it must not arrive
      desktop_.SetTimer(1, 250);
    }
    if (id == 3) {
      desktop_.KillTimer(3);
    }
  };
  desktop_.SetTimer(1, 100);
  desktop_.SetTimer(2, 100);
  desktop_.SetTimer(3, 100);
  desktop_.RunFor(400);
  EXPECT_THAT(events_, ElementsAre("100 tick 1", "100 tick 3", "350 tick 1"));
  EXPECT_EQ(desktop_.TimerPeriod(1), 250);
  EXPECT_EQ(desktop_.TimerPeriod(2), 0);
  EXPECT_EQ(desktop_.TimerPeriod(3), 0);
}

TEST_F(SimMessageLoopTest, HandlerMayReplaceTheHandlerWhileItRuns) {
  int replaced = 0;
  desktop_.SetTimerHandler([&](int) {
    desktop_.SetTimerHandler([&](int) { ++replaced; });
    Note("old handler");
  });
  desktop_.SetTimer(1, 100);
  desktop_.RunFor(300);
  EXPECT_THAT(events_, ElementsAre("100 old handler"));
  EXPECT_EQ(replaced, 2);
}

TEST_F(SimMessageLoopTest, WaitInsideAHandlerPumpsOtherTicksAndMessages) {
  onTick_ = [&](int id) {
    if (id == 1) {
      desktop_.SetTimer(2, 20);
      WaitPumping(100);
      desktop_.KillTimer(2);
      Note("end of wait");
    }
  };
  desktop_.SetTimer(1, 1000);
  // The user presses a button of the main window during the wait.
  desktop_.PostAt(t0_ + 1050, [this] { Note("button"); });
  desktop_.RunFor(1500);
  // Timer 1 does not re-enter its own wait: its next tick is a period away.
  EXPECT_THAT(events_, ElementsAre("1000 tick 1", "1020 tick 2", "1040 tick 2", "1050 button",
                                   "1060 tick 2", "1080 tick 2", "1100 end of wait"));
}

class SimTickWrapTest : public SimMessageLoopTest {
 protected:
  SimTickWrapTest() : SimMessageLoopTest(0xFFFFFF00u) {}
};

TEST_F(SimTickWrapTest, ClockTimersAndScriptsCrossTheWrap) {
  std::vector<std::uint32_t> ticks;
  onTick_ = [&](int) { ticks.push_back(desktop_.TickCount()); };
  desktop_.SetTimer(1, 100);
  desktop_.ScheduleUser(0x50, SimUserAction::Press({10, 10}));

  desktop_.RunUntil(0x100);
  EXPECT_EQ(desktop_.TickCount(), 0x100u);
  EXPECT_THAT(ticks, ElementsAre(0xFFFFFF64u, 0xFFFFFFC8u, 0x2Cu, 0x90u, 0xF4u));
  ASSERT_EQ(desktop_.UserLog().size(), 1u);
  EXPECT_EQ(desktop_.UserLog()[0].tick, 0x50u);
  EXPECT_TRUE(desktop_.IsKeyDown(kKeyLeftButton));

  // A tick from before the wrap has passed, not lies 49 days ahead.
  desktop_.RunUntil(0xFFFFFFF0u);
  EXPECT_EQ(desktop_.TickCount(), 0x100u);

  // A pause measured across the wrap by unsigned difference lasts its length.
  SimDesktopConfig config;
  config.startTick = 0xFFFFFFFAu;
  SimDesktop nearWrap(config);
  const std::uint32_t start = nearWrap.TickCount();
  int passes = 0;
  while (nearWrap.TickCount() - start < 20u) {
    nearWrap.PumpMessages();
    nearWrap.Sleep(1);
    ++passes;
  }
  EXPECT_EQ(passes, 20);
  EXPECT_EQ(nearWrap.TickCount(), 14u);
}

}  // namespace

#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

#include "platform/sim/sim_desktop.h"

namespace {

constexpr Colour kBlack = MakeColour(0, 0, 0);
constexpr Colour kDesk = MakeColour(10, 20, 30);
constexpr Colour kRed = MakeColour(200, 0, 0);
constexpr Colour kGreen = MakeColour(0, 200, 0);

// A painter that writes each surface pixel's own position into it, so a grab shows which
// surface pixel lands where.
void PaintPositions(RgbImage& surface) {
  for (int y = 0; y < surface.height; ++y) {
    for (int x = 0; x < surface.width; ++x) {
      surface.At(x, y) = MakeColour(x, y, 77);
    }
  }
}

class SimScreenTest : public ::testing::Test {
 protected:
  SimDesktop& Make(SimScreenLayout screens = {}) {
    SimDesktopConfig config;
    config.screens = screens;
    config.desktopColour = kDesk;
    desktop_.emplace(config);
    return *desktop_;
  }

  WindowHandle Filled(Rect rect, Colour colour) {
    SimWindowParams params;
    params.title = "w";
    params.rect = rect;
    params.background = colour;
    return desktop_->CreateWindow(params);
  }

  Colour PixelAt(int x, int y) {
    RgbImage image;
    EXPECT_TRUE(desktop_->GrabScreen({x, y, x, y}, image));
    return image.At(0, 0);
  }

  std::optional<SimDesktop> desktop_;
};

TEST_F(SimScreenTest, FrontWindowCoversTheOneBehind) {
  Make();
  const WindowHandle back = Filled({100, 100, 300, 300}, kRed);
  Filled({200, 200, 400, 400}, kGreen);

  RgbImage image;
  ASSERT_TRUE(desktop_->GrabScreen({50, 50, 449, 449}, image));
  ASSERT_EQ(image.width, 400);
  ASSERT_EQ(image.height, 400);
  EXPECT_EQ(image.At(0, 0), kDesk);
  EXPECT_EQ(image.At(100, 100), kRed);    // (150, 150)
  EXPECT_EQ(image.At(200, 200), kGreen);  // (250, 250): both windows, the front one wins
  EXPECT_EQ(image.At(349, 349), kGreen);  // (399, 399): last pixel of the front window
  EXPECT_EQ(image.At(350, 350), kDesk);   // (400, 400): one past it

  desktop_->BringToFront(back);
  EXPECT_EQ(PixelAt(250, 250), kRed);
}

TEST_F(SimScreenTest, HiddenAndMinimisedWindowsAreNotDrawn) {
  Make();
  Filled({0, 0, 100, 100}, kRed);
  const WindowHandle front = Filled({0, 0, 100, 100}, kGreen);
  int paints = 0;
  desktop_->SetPainter(front, [&paints](RgbImage&) { ++paints; });

  EXPECT_EQ(PixelAt(50, 50), kGreen);
  desktop_->SetMinimised(front, true);
  EXPECT_EQ(PixelAt(50, 50), kRed);
  desktop_->SetMinimised(front, false);
  desktop_->SetVisible(front, false);
  EXPECT_EQ(PixelAt(50, 50), kRed);
  EXPECT_EQ(paints, 1);

  // A window outside the grabbed area is not asked to paint either.
  desktop_->SetVisible(front, true);
  EXPECT_EQ(PixelAt(500, 500), kDesk);
  EXPECT_EQ(paints, 1);
}

TEST_F(SimScreenTest, StampedPainterPaintsAgainOnlyWhenTheStampOrTheSizeChanged) {
  Make();
  const WindowHandle w = Filled({0, 0, 100, 100}, kRed);
  int paints = 0;
  std::uint64_t stamp = 1;
  desktop_->SetPainter(
      w,
      [&](RgbImage& surface) {
        ++paints;
        surface.At(0, 0) = MakeColour(static_cast<int>(stamp), 0, 0);
      },
      [&stamp] { return stamp; });

  EXPECT_EQ(PixelAt(0, 0), MakeColour(1, 0, 0));
  EXPECT_EQ(PixelAt(0, 0), MakeColour(1, 0, 0));
  EXPECT_EQ(paints, 1);
  // A move shows the kept surface in its new place.
  desktop_->MoveWindow(w, {10, 10, 110, 110});
  EXPECT_EQ(PixelAt(10, 10), MakeColour(1, 0, 0));
  EXPECT_EQ(PixelAt(50, 50), kRed);
  EXPECT_EQ(paints, 1);

  stamp = 2;
  EXPECT_EQ(PixelAt(10, 10), MakeColour(2, 0, 0));
  EXPECT_EQ(paints, 2);
  desktop_->ResizeWindow(w, 50, 50);
  EXPECT_EQ(PixelAt(10, 10), MakeColour(2, 0, 0));
  EXPECT_EQ(PixelAt(80, 80), kDesk);
  EXPECT_EQ(paints, 3);
}

TEST_F(SimScreenTest, PainterDrawsTheOuterAreaClippedToTheScreen) {
  Make({1920, 1080});
  const WindowHandle w = Filled({-10, 1000, 90, 1200}, kRed);
  int width = 0;
  int height = 0;
  desktop_->SetPainter(w, [&](RgbImage& surface) {
    width = surface.width;
    height = surface.height;
    PaintPositions(surface);
  });

  RgbImage image;
  ASSERT_TRUE(desktop_->GrabScreen({-2, 1078, 1, 1081}, image));
  EXPECT_EQ(width, 100);
  EXPECT_EQ(height, 200);
  ASSERT_EQ(image.width, 4);
  ASSERT_EQ(image.height, 4);
  EXPECT_EQ(image.At(0, 0), kBlack);                  // (-2, 1078): off the screen
  EXPECT_EQ(image.At(2, 0), MakeColour(10, 78, 77));  // (0, 1078)
  EXPECT_EQ(image.At(3, 1), MakeColour(11, 79, 77));  // (1, 1079)
  EXPECT_EQ(image.At(3, 2), kBlack);                  // (1, 1080): below the screen
}

TEST_F(SimScreenTest, EmptyRectangleGrabsNothing) {
  Make();
  RgbImage image(3, 3, kRed);
  EXPECT_FALSE(desktop_->GrabScreen({10, 10, 9, 20}, image));
  EXPECT_FALSE(desktop_->GrabScreen({10, 10, 20, 9}, image));
  EXPECT_EQ(image.width, 3);
  EXPECT_TRUE(desktop_->GrabScreen({10, 10, 10, 10}, image));  // inclusive: one pixel
  EXPECT_EQ(image.width, 1);
}

TEST_F(SimScreenTest, SecondMonitorShowsWindowsAndTheGapBelowItIsBlack) {
  Make({1920, 1080, 1280, 720});
  Filled({1800, 600, 2000, 800}, kGreen);  // straddles both monitors

  EXPECT_EQ(PixelAt(1900, 700), kGreen);
  EXPECT_EQ(PixelAt(1950, 700), kGreen);
  EXPECT_EQ(PixelAt(1950, 760), kBlack);  // right of the primary, below the second
  EXPECT_EQ(PixelAt(1950, 1000), kBlack);
  EXPECT_EQ(PixelAt(3199, 0), kDesk);
  EXPECT_EQ(PixelAt(3200, 0), kBlack);
}

TEST_F(SimScreenTest, AWindowTakesTheDpiOfTheMonitorHoldingMostOfIt) {
  Make({1920, 1080, 2560, 1440, 120, 192});
  const WindowHandle window = Filled({100, 100, 900, 700}, kRed);
  EXPECT_EQ(desktop_->WindowDpi(window), 120);
  desktop_->MoveWindow(window, {1500, 100, 2300, 700});  // 420 columns left, 380 right
  EXPECT_EQ(desktop_->WindowDpi(window), 120);
  desktop_->MoveWindow(window, {1600, 100, 2400, 700});
  EXPECT_EQ(desktop_->WindowDpi(window), 192);
  desktop_->MoveWindow(window, {5000, 100, 5800, 700});  // on no monitor
  EXPECT_EQ(desktop_->WindowDpi(window), 120);
  EXPECT_EQ(desktop_->WindowDpi(kNoWindow), 120);
}

}  // namespace

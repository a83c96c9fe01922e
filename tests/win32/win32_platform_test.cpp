// The platform over the real Windows API, run under Wine in the test command: windows of the
// test's own, with pixels it knows, are found, grabbed exactly and clicked, and the timers tick
// through the message pump.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "desktop/mouse_input.h"
#include "engine/random_source.h"
#include "platform/win32/win32_platform.h"

namespace {

constexpr COLORREF kFace = RGB(200, 30, 40);
constexpr COLORREF kPatch = RGB(10, 220, 90);
constexpr RECT kPatchRect{10, 10, 60, 40};  // client coordinates of the top-level window

// What a child window heard: the points of its button presses, in its client coordinates.
std::vector<POINT> gPresses;

LRESULT CALLBACK TopProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    const HBRUSH face = CreateSolidBrush(kFace), patch = CreateSolidBrush(kPatch);
    FillRect(dc, &client, face);
    FillRect(dc, &kPatchRect, patch);
    DeleteObject(face);
    DeleteObject(patch);
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK ChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN)
    gPresses.push_back({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
  return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterClassOnce(const char* name, WNDPROC proc) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = proc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.lpszClassName = name;
  RegisterClassA(&windowClass);
}

// A borderless top-level window at (100, 100), 300 × 200, with a child at (150, 80) of it.
class Win32PlatformTest : public ::testing::Test {
 protected:
  Win32PlatformTest() {
    RegisterClassOnce("TavloTestTop", TopProc);
    RegisterClassOnce("TavloTestChild", ChildProc);
    top = CreateWindowExA(WS_EX_TOPMOST, "TavloTestTop", "Tavlo Test Window", WS_POPUP | WS_VISIBLE,
                          100, 100, 300, 200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    child = CreateWindowExA(0, "TavloTestChild", "", WS_CHILD | WS_VISIBLE, 150, 80, 100, 60, top,
                            nullptr, GetModuleHandleA(nullptr), nullptr);
    ::SetForegroundWindow(top);
    gPresses.clear();
    Settle();
  }
  ~Win32PlatformTest() override { DestroyWindow(top); }

  // Lets the windows paint and the input arrive.
  void Settle() {
    for (int i = 0; i < 25; ++i) {
      platform.PumpMessages();
      platform.Sleep(10);
    }
  }

  Win32Platform platform;
  HWND top = nullptr;
  HWND child = nullptr;
};

Colour ColourOf(COLORREF c) {
  return MakeColour(GetRValue(c), GetGValue(c), GetBValue(c));
}

}  // namespace

TEST_F(Win32PlatformTest, FindsItsOwnWindowsAndGrabsTheirPixelsExactly) {
  const WindowHandle handle = FromHwnd(top);
  const std::vector<WindowHandle> windows = platform.TopLevelWindows();
  EXPECT_NE(std::find(windows.begin(), windows.end(), handle), windows.end());
  EXPECT_EQ(platform.ClassName(handle), "TavloTestTop");
  EXPECT_EQ(platform.Title(handle), "Tavlo Test Window");
  EXPECT_TRUE(platform.IsVisible(handle));
  EXPECT_FALSE(platform.IsMinimised(handle));
  EXPECT_EQ(platform.Parent(handle), kNoWindow);
  EXPECT_EQ(platform.Parent(FromHwnd(child)), handle);
  const std::vector<WindowHandle> children = platform.Descendants(handle);
  EXPECT_NE(std::find(children.begin(), children.end(), FromHwnd(child)), children.end());

  Rect outer;
  ASSERT_TRUE(platform.WindowRect(handle, outer));
  EXPECT_EQ(outer, (Rect{100, 100, 400, 300}));
  EXPECT_EQ(platform.WindowAt({120, 250}), handle);
  EXPECT_EQ(platform.WindowAt({260, 200}), FromHwnd(child));

  // Inclusive on all sides: the last column and row are the window's own.
  RgbImage image;
  ASSERT_TRUE(
      platform.GrabScreen({outer.left, outer.top, outer.right - 1, outer.bottom - 1}, image));
  ASSERT_EQ(image.width, 300);
  ASSERT_EQ(image.height, 200);
  EXPECT_EQ(image.At(0, 0), ColourOf(kFace));
  EXPECT_EQ(image.At(299, 199), ColourOf(kFace));
  EXPECT_EQ(image.At(10, 10), ColourOf(kPatch));
  EXPECT_EQ(image.At(59, 39), ColourOf(kPatch));
  EXPECT_EQ(image.At(60, 40), ColourOf(kFace));
}

// A wide grab goes in bands of a few rows: the window's pixels land exactly across the bands'
// edges, and a grab reaching off the screen on both sides keeps what is on it and reads black
// beyond (a copy from beyond the edges used to give a wholly black picture under Wine).
TEST_F(Win32PlatformTest, AWideGrabIsExactAcrossItsBandsAndBlackOffTheScreen) {
  const Rect wide{-50, 90, 1949 + platform.ScreenWidth(), 329};
  RgbImage image;
  ASSERT_TRUE(platform.GrabScreen(wide, image));
  ASSERT_EQ(image.width, wide.right - wide.left + 1);
  ASSERT_EQ(image.height, 240);
  const auto at = [&](int screenX, int screenY) {
    return image.At(screenX - wide.left, screenY - wide.top);
  };
  EXPECT_EQ(at(-50, 150), 0u);
  EXPECT_EQ(at(platform.ScreenWidth() + 10, 150), 0u);
  for (int y = 110; y <= 139; ++y)
    ASSERT_EQ(at(130, y), ColourOf(kPatch)) << "row " << y;
  EXPECT_EQ(at(159, 139), ColourOf(kPatch));
  EXPECT_EQ(at(160, 140), ColourOf(kFace));
  EXPECT_EQ(at(120, 299), ColourOf(kFace));  // the window's last row, in the last band
}

TEST_F(Win32PlatformTest, AClickArrivesAtTheChildInItsClientCoordinates) {
  RandomSource random(FixedSeed(3));
  // Window coordinates of the outer top-left corner: the child spans 150..249 × 80..139.
  const Rect target{190, 100, 191, 101};
  ASSERT_TRUE(
      ClickInRectOnce(platform, random, FromHwnd(top), target, kPrimaryButton, {true, 20, 0, 8}));
  Settle();
  ASSERT_EQ(gPresses.size(), 1u);
  EXPECT_EQ(gPresses[0].x, 40);
  EXPECT_EQ(gPresses[0].y, 20);
  EXPECT_FALSE(platform.IsKeyDown(kKeyLeftButton));
}

TEST_F(Win32PlatformTest, TimersTickThroughThePumpUntilKilled) {
  int ticks = 0;
  platform.SetTimerHandler([&](int id) { ticks += id == 104 ? 1 : 100; });
  platform.SetTimer(104, 30);
  const std::uint32_t start = platform.TickCount();
  while (platform.TickCount() - start < 400) {
    platform.PumpMessages();
    platform.Sleep(5);
  }
  platform.KillTimer(104);
  EXPECT_GE(ticks, 3);
  EXPECT_LT(ticks, 100);
  const int atKill = ticks;
  for (int i = 0; i < 10; ++i) {
    platform.PumpMessages();
    platform.Sleep(10);
  }
  EXPECT_EQ(ticks, atKill);
}

#include "platform/sim/sim_desktop.h"

#include <algorithm>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

SimWindowParams Window(const char* title, Rect rect, WindowHandle parent = kNoWindow) {
  SimWindowParams params;
  params.className = "TestFrame";
  params.title = title;
  params.rect = rect;
  params.parent = parent;
  return params;
}

TEST(SimWindowsTest, ZOrderAndForeground) {
  SimDesktop desktop;
  const WindowHandle a = desktop.CreateWindow(Window("a", {0, 0, 500, 500}));
  const WindowHandle b = desktop.CreateWindow(Window("b", {0, 0, 500, 500}));
  SimWindowParams hiddenParams = Window("c", {0, 0, 500, 500});
  hiddenParams.visible = false;
  const WindowHandle c = desktop.CreateWindow(hiddenParams);

  // Newest in front; hidden windows are listed too.
  EXPECT_THAT(desktop.TopLevelWindows(), ElementsAre(c, b, a));
  EXPECT_EQ(desktop.ForegroundWindow(), kNoWindow);

  EXPECT_TRUE(desktop.BringToFront(a));
  EXPECT_THAT(desktop.TopLevelWindows(), ElementsAre(a, c, b));
  EXPECT_EQ(desktop.ForegroundWindow(), kNoWindow);

  EXPECT_TRUE(desktop.SetForegroundWindow(b));
  EXPECT_EQ(desktop.ForegroundWindow(), b);
  EXPECT_THAT(desktop.TopLevelWindows(), ElementsAre(b, a, c));

  EXPECT_FALSE(desktop.SetForegroundWindow(c));  // hidden
  EXPECT_FALSE(desktop.SetForegroundWindow(desktop.DesktopWindow()));
  EXPECT_EQ(desktop.ForegroundWindow(), b);

  // A child asks for its top-level window.
  const WindowHandle child = desktop.CreateWindow(Window("child", {10, 10, 20, 20}, a));
  EXPECT_TRUE(desktop.SetForegroundWindow(child));
  EXPECT_EQ(desktop.ForegroundWindow(), a);
  EXPECT_THAT(desktop.TopLevelWindows(), ElementsAre(a, b, c));
}

TEST(SimWindowsTest, ForegroundPassesToTheFrontWindowWhenItLeavesTheScreen) {
  SimDesktop desktop;
  const WindowHandle a = desktop.CreateWindow(Window("a", {0, 0, 500, 500}));
  const WindowHandle b = desktop.CreateWindow(Window("b", {0, 0, 500, 500}));
  const WindowHandle c = desktop.CreateWindow(Window("c", {0, 0, 500, 500}));
  desktop.SetForegroundWindow(a);  // z-order a, c, b

  desktop.SetMinimised(a, true);
  EXPECT_EQ(desktop.ForegroundWindow(), c);
  desktop.SetVisible(c, false);
  EXPECT_EQ(desktop.ForegroundWindow(), b);
  desktop.DestroyWindow(b);
  EXPECT_EQ(desktop.ForegroundWindow(), kNoWindow);
  EXPECT_FALSE(desktop.SetForegroundWindow(b));

  // Another window changing does not move the foreground.
  desktop.SetMinimised(a, false);
  EXPECT_TRUE(desktop.SetForegroundWindow(a));
  desktop.SetVisible(c, true);
  EXPECT_EQ(desktop.ForegroundWindow(), a);
}

TEST(SimWindowsTest, ChildRectanglesStayInScreenPixelsAndFollowTheParent) {
  SimDesktop desktop;
  const WindowHandle top = desktop.CreateWindow(Window("top", {100, 100, 900, 700}));
  const WindowHandle child = desktop.CreateWindow(Window("child", {110, 150, 890, 690}, top));
  const WindowHandle grandchild =
      desktop.CreateWindow(Window("grandchild", {120, 160, 220, 260}, child));

  desktop.MoveWindow(top, {300, 50, 1100, 650});
  Rect r;
  ASSERT_TRUE(desktop.WindowRect(child, r));
  EXPECT_EQ(r, (Rect{310, 100, 1090, 640}));
  ASSERT_TRUE(desktop.WindowRect(grandchild, r));
  EXPECT_EQ(r, (Rect{320, 110, 420, 210}));

  // Resizing keeps the top-left corner, and the children where they are.
  desktop.ResizeWindow(top, 848, 700);
  ASSERT_TRUE(desktop.WindowRect(top, r));
  EXPECT_EQ(r, (Rect{300, 50, 1148, 750}));
  ASSERT_TRUE(desktop.WindowRect(grandchild, r));
  EXPECT_EQ(r, (Rect{320, 110, 420, 210}));

  // Moving a child takes screen pixels as well.
  desktop.MoveWindow(child, {400, 100, 500, 200});
  ASSERT_TRUE(desktop.WindowRect(grandchild, r));
  EXPECT_EQ(r, (Rect{410, 110, 510, 210}));
}

TEST(SimWindowsTest, HierarchyQueries) {
  SimDesktop desktop;
  const WindowHandle top = desktop.CreateWindow(Window("top", {0, 0, 800, 600}));
  const WindowHandle c1 = desktop.CreateWindow(Window("c1", {0, 0, 100, 100}, top));
  const WindowHandle c2 = desktop.CreateWindow(Window("c2", {0, 0, 100, 100}, top));
  const WindowHandle g1 = desktop.CreateWindow(Window("g1", {0, 0, 50, 50}, c1));
  const WindowHandle other =
      desktop.CreateWindow(Window("other", {0, 0, 800, 600}, desktop.DesktopWindow()));

  EXPECT_THAT(desktop.Descendants(top), ElementsAre(c1, g1, c2));
  EXPECT_THAT(desktop.Descendants(desktop.DesktopWindow()), ElementsAre(other, top, c1, g1, c2));
  EXPECT_EQ(desktop.Parent(g1), c1);
  EXPECT_EQ(desktop.Parent(top), kNoWindow);
  EXPECT_EQ(desktop.Parent(other), kNoWindow);  // a parent of "the desktop" makes a top-level one
  EXPECT_EQ(desktop.CreateWindow(Window("orphan", {0, 0, 1, 1}, 0xDEAD)), kNoWindow);

  desktop.SetTitle(c2, "Inner Page");
  desktop.SetClass(c2, "PageHost");
  EXPECT_EQ(desktop.Title(c2), "Inner Page");
  EXPECT_EQ(desktop.ClassName(c2), "PageHost");

  // A hidden parent hides its children.
  desktop.SetVisible(c1, false);
  EXPECT_FALSE(desktop.IsVisible(g1));

  const std::vector<WindowHandle> before{top, c1, c2, g1, other};
  EXPECT_TRUE(desktop.DestroyWindow(top));
  for (WindowHandle w : {top, c1, c2, g1}) {
    EXPECT_FALSE(desktop.IsWindow(w));
    EXPECT_THAT(desktop.Title(w), IsEmpty());
  }
  EXPECT_THAT(desktop.TopLevelWindows(), ElementsAre(other));
  EXPECT_FALSE(desktop.DestroyWindow(desktop.DesktopWindow()));
  const WindowHandle fresh = desktop.CreateWindow(Window("fresh", {0, 0, 1, 1}));
  EXPECT_NE(fresh, kNoWindow);
  EXPECT_EQ(std::count(before.begin(), before.end(), fresh), 0);
}

TEST(SimWindowsTest, WindowAtFindsTheDeepestVisibleWindowOfTheFrontWindow) {
  SimDesktop desktop;
  const WindowHandle back = desktop.CreateWindow(Window("back", {0, 0, 1000, 1000}));
  const WindowHandle front = desktop.CreateWindow(Window("front", {500, 500, 1500, 1000}));
  const WindowHandle page = desktop.CreateWindow(Window("page", {500, 600, 1500, 1000}, front));
  const WindowHandle hiddenChild =
      desktop.CreateWindow(Window("hidden", {600, 700, 700, 800}, page));
  desktop.SetVisible(hiddenChild, false);
  const WindowHandle button = desktop.CreateWindow(Window("button", {800, 700, 900, 800}, page));

  EXPECT_EQ(desktop.WindowAt({100, 100}), back);
  EXPECT_EQ(desktop.WindowAt({600, 550}), front);
  EXPECT_EQ(desktop.WindowAt({650, 750}), page);
  EXPECT_EQ(desktop.WindowAt({850, 750}), button);
  EXPECT_EQ(desktop.WindowAt({1700, 100}), desktop.DesktopWindow());

  desktop.SetMinimised(front, true);
  EXPECT_EQ(desktop.WindowAt({850, 750}), back);
  EXPECT_EQ(desktop.WindowAt({1200, 750}), desktop.DesktopWindow());
}

TEST(SimWindowsTest, DesktopWindowSpansThePrimaryScreen) {
  SimDesktopConfig config;
  config.screens = {1366, 768, 1280, 1024};
  SimDesktop desktop(config);
  const WindowHandle d = desktop.DesktopWindow();
  Rect r;
  EXPECT_TRUE(desktop.IsWindow(d));
  EXPECT_TRUE(desktop.IsVisible(d));
  ASSERT_TRUE(desktop.WindowRect(d, r));
  EXPECT_EQ(r, (Rect{0, 0, 1366, 768}));
  EXPECT_EQ(desktop.Parent(d), kNoWindow);
  EXPECT_THAT(desktop.TopLevelWindows(), IsEmpty());
  EXPECT_EQ(desktop.ScreenWidth(), 1366);
  EXPECT_EQ(desktop.ScreenHeight(), 768);
  EXPECT_EQ(desktop.VirtualScreen(), (Rect{0, 0, 2646, 1024}));
}

}  // namespace

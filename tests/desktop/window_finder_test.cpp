#include "desktop/window_finder.h"

#include <gtest/gtest.h>

#include "platform/sim/sim_desktop.h"

namespace {

constexpr char kChrome[] = "Chrome_WidgetWin_1";
constexpr Rect kBrowserRect{100, 100, 1100, 1000};
constexpr Point kOrigin{200, 300};

class WindowFinderTest : public ::testing::Test {
 protected:
  // A browser with a page area child over most of it, as Chrome has; new windows come to the
  // front.
  WindowHandle Browser(const Rect& rect = kBrowserRect, const std::string& className = kChrome,
                       const std::string& title = "Ruru Gin - Browser") {
    const WindowHandle window = desktop.CreateWindow({className, title, rect});
    desktop.CreateWindow({"Chrome_RenderWidgetHostHWND",
                          "",
                          {rect.left + 8, rect.top + 80, rect.right - 8, rect.bottom - 8},
                          window});
    return window;
  }

  SimDesktop desktop;
  WindowFinder finder{desktop};
};

Rect Sized(int width, int height) {
  return {10, 10, 10 + width, 10 + height};
}

}  // namespace

TEST_F(WindowFinderTest, CandidatesAreTitledVisibleLargeAndOfNoSkippedClass) {
  const struct Case {
    std::string className;
    const char* title;
    Rect rect;
    bool visible, minimised;
    bool candidate;
  } cases[] = {
      {kChrome, "large enough", Sized(451, 401), true, false, true},
      {kChrome, "too narrow", Sized(450, 500), true, false, false},
      {kChrome, "too low", Sized(500, 400), true, false, false},
      {kChrome, "hidden", Sized(800, 600), false, false, false},
      {kChrome, "minimised", Sized(800, 600), true, true, false},
      {kChrome, "", Sized(800, 600), true, false, false},
      {kChrome, "Microsoft Store", Sized(800, 600), true, false, false},
      {kChrome, "Apps - Microsoft Store - Browser", Sized(800, 600), true, false, false},
      // The title and the class are compared with regard to case.
      {kChrome, "microsoft store", Sized(800, 600), true, false, true},
      {"ThumbnailClass", "first of the list", Sized(800, 600), true, false, false},
      {"Qt5QWindowIcon", "last of the list", Sized(800, 600), true, false, false},
      {"qt5qwindowicon", "other case", Sized(800, 600), true, false, true},
      {"#32770", "dialog", Sized(800, 600), true, false, false},
      {"Afx:0000000000400000:0:10003", "MFC frame", Sized(800, 600), true, false, false},
      {"MyButtonBar", "contains Button", Sized(800, 600), true, false, false},
      {"Shell_TrayWnd", "task bar", Sized(1920, 480), true, false, false},
      // Only 99 characters of a class name are read.
      {std::string(99, 'x') + "Button", "long class", Sized(800, 600), true, false, true},
      {"Notepad", "any program", Sized(800, 600), true, false, true},
  };
  std::vector<WindowHandle> expected;
  for (const Case& c : cases) {
    const WindowHandle window =
        desktop.CreateWindow({c.className, c.title, c.rect, kNoWindow, c.visible, c.minimised});
    if (c.candidate)
      expected.insert(expected.begin(), window);  // front to back
  }
  EXPECT_EQ(finder.ListCandidateWindows(), expected);
}

TEST_F(WindowFinderTest, BrowsersAreChromeOrEdgeFramesShowingEdge) {
  const struct Case {
    const char* className;
    const char* descendantTitle;  // of a grandchild; nullptr: no descendants
    bool browser;
  } cases[] = {
      {kChrome, nullptr, true},
      {"Chrome_WidgetWin_1 ", nullptr, true},
      {"chrome_widgetwin_1", nullptr, false},
      {"MozillaWindowClass", nullptr, false},
      {"ApplicationFrameWindow", nullptr, false},
      {"ApplicationFrameWindow", "Settings", false},
      {"ApplicationFrameWindow", "Ruru Gin - Microsoft Edge", true},
      {"ApplicationFrameWindow", "ruru gin - MICROSOFT EDGE", true},
      {"MozillaWindowClass", "Ruru Gin - Microsoft Edge", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.className) + " / " + (c.descendantTitle ? c.descendantTitle : ""));
    SimDesktop desktop;
    WindowFinder finder(desktop);
    const WindowHandle window = desktop.CreateWindow({c.className, "Ruru Gin", kBrowserRect});
    if (c.descendantTitle) {
      const WindowHandle child = desktop.CreateWindow({"Frame", "", kBrowserRect, window});
      desktop.CreateWindow({"Windows.UI.Core.CoreWindow", c.descendantTitle, kBrowserRect, child});
    }
    EXPECT_EQ(finder.FindGameWindow(0, 0), c.browser ? window : kNoWindow);
    EXPECT_EQ(finder.RememberedWindow(), kNoWindow);
  }
}

TEST_F(WindowFinderTest, WithoutAnOriginTheFrontBrowserIsTaken) {
  const WindowHandle back = Browser();
  const WindowHandle front = Browser({150, 150, 1150, 1050});
  desktop.CreateWindow({"Notepad", "notes", {0, 0, 800, 600}});  // in front, no browser
  EXPECT_EQ(finder.FindGameWindow(0, 0), front);
  desktop.BringToFront(back);
  EXPECT_EQ(finder.FindGameWindow(0, 0), back);
  // A minimised browser is passed over for the next one.
  desktop.SetMinimised(back, true);
  EXPECT_EQ(finder.FindGameWindow(0, 0), front);
  desktop.SetMinimised(front, true);
  EXPECT_EQ(finder.FindGameWindow(0, 0), kNoWindow);
  EXPECT_EQ(finder.RememberedWindow(), kNoWindow);
}

TEST_F(WindowFinderTest, AConfirmedWindowIsKeptUntilItLeavesTheScreen) {
  const struct Case {
    const char* name;
    void (*leave)(SimDesktop&, WindowHandle);
  } cases[] = {
      {"minimised", [](SimDesktop& d, WindowHandle w) { d.SetMinimised(w, true); }},
      {"hidden", [](SimDesktop& d, WindowHandle w) { d.SetVisible(w, false); }},
      {"closed", [](SimDesktop& d, WindowHandle w) { d.DestroyWindow(w); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimDesktop desktop;
    WindowFinder finder(desktop);
    const WindowHandle game = desktop.CreateWindow({kChrome, "Ruru Gin", kBrowserRect});
    // The origin point lies in the page area: the check climbs to its top-level window.
    desktop.CreateWindow({"Chrome_RenderWidgetHostHWND", "", {108, 180, 1092, 992}, game});
    ASSERT_EQ(finder.FindGameWindow(kOrigin.x, kOrigin.y), game);
    EXPECT_EQ(finder.RememberedWindow(), game);

    const WindowHandle other = desktop.CreateWindow({kChrome, "News", {0, 0, 1200, 1000}});
    desktop.SetForegroundWindow(other);
    EXPECT_EQ(finder.FindGameWindow(kOrigin.x, kOrigin.y), game);
    EXPECT_EQ(finder.FindGameWindow(0, 0), game);

    // Gone: the front browser does not show the known origin, so nothing is the game until
    // the origin is searched for afresh.
    c.leave(desktop, game);
    EXPECT_EQ(finder.FindGameWindow(kOrigin.x, kOrigin.y), kNoWindow);
    EXPECT_EQ(finder.RememberedWindow(), kNoWindow);
    EXPECT_EQ(finder.FindGameWindow(0, 0), other);
  }
}

// The game's browser is closed and started again: the old window's loss is told once, and the
// new window, once its origin is found, is confirmed at the first look (a stale handle in the
// way made it "no window" for one call, which stopped AutoPlay).
TEST_F(WindowFinderTest, ANewBrowserAfterTheGameWindowClosedIsConfirmedAtOnce) {
  const WindowHandle game = Browser();
  ASSERT_EQ(finder.FindGameWindow(kOrigin.x, kOrigin.y), game);
  desktop.DestroyWindow(game);
  EXPECT_EQ(finder.FindGameWindow(kOrigin.x, kOrigin.y), kNoWindow);
  EXPECT_EQ(finder.FindGameWindow(0, 0), kNoWindow);
  const WindowHandle again = Browser();
  EXPECT_EQ(finder.FindGameWindow(0, 0), again);
  EXPECT_EQ(finder.FindGameWindow(kOrigin.x, kOrigin.y), again);
  EXPECT_EQ(finder.RememberedWindow(), again);
}

// A minimised game is the user's pause, even while another browser is in front: the finder
// says which window play waits for until it is restored.
TEST_F(WindowFinderTest, AMinimisedGameWindowIsKnownAsSuchUntilRestored) {
  const WindowHandle game = Browser();
  ASSERT_EQ(finder.FindGameWindow(kOrigin.x, kOrigin.y), game);
  const WindowHandle other = Browser({0, 0, 1200, 1000});
  desktop.SetMinimised(game, true);
  EXPECT_EQ(finder.FindGameWindow(kOrigin.x, kOrigin.y), kNoWindow);
  EXPECT_EQ(finder.FindGameWindow(0, 0), other);
  EXPECT_EQ(finder.MinimisedGameWindow(), game);
  desktop.SetMinimised(game, false);
  EXPECT_EQ(finder.MinimisedGameWindow(), kNoWindow);
}

TEST_F(WindowFinderTest, AnOriginCoveredByAnotherWindowIsNotConfirmed) {
  const WindowHandle game = Browser();
  // A small window of another program right over the origin point (300, 400) of the screen.
  const WindowHandle cover = desktop.CreateWindow({"Notepad", "notes", {250, 350, 450, 450}});
  EXPECT_EQ(finder.FindGameWindow(kOrigin.x, kOrigin.y), kNoWindow);
  EXPECT_EQ(finder.RememberedWindow(), kNoWindow);
  // Once the origin shows, the window is confirmed and remembered.
  desktop.MoveWindow(cover, {0, 0, 200, 100});
  EXPECT_EQ(finder.FindGameWindow(kOrigin.x, kOrigin.y), game);
  EXPECT_EQ(finder.RememberedWindow(), game);
}

TEST_F(WindowFinderTest, DescendantsAreFoundIgnoringCaseAndSkippingEmptyNames) {
  const WindowHandle parent = desktop.CreateWindow({kChrome, "Ruru Gin", kBrowserRect});
  const WindowHandle bare = desktop.CreateWindow({"", "", kBrowserRect, parent});
  const WindowHandle page =
      desktop.CreateWindow({"Chrome_RenderWidgetHostHWND", "", kBrowserRect, bare});
  const WindowHandle bar =
      desktop.CreateWindow({"Intermediate D3D Window", "Ruru Gin - Page", kBrowserRect, parent});
  const WindowHandle stranger = desktop.CreateWindow({"Notepad", "Ruru notes", kBrowserRect});

  const struct Case {
    const char* text;
    WindowHandle byClass, byTitle;
  } cases[] = {
      {"chrome_renderwidgethosthwnd", page, kNoWindow},
      {"RENDERWIDGET", page, kNoWindow},
      {"ruru gin", kNoWindow, bar},
      {"D3D", bar, kNoWindow},
      {"", page, bar},  // the first with a name
      {"Notepad", kNoWindow, kNoWindow},
      {"notes", kNoWindow, kNoWindow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(finder.FindDescendantByClass(parent, c.text), c.byClass);
    EXPECT_EQ(finder.FindDescendantByTitle(parent, c.text), c.byTitle);
  }
  EXPECT_EQ(finder.FindDescendantByClass(stranger, "Notepad"), kNoWindow);
}

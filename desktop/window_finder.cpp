#include "desktop/window_finder.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// Classes of the shell, docks, tool windows and other programs' windows: never a browser.
constexpr std::array<const char*, 40> kSkippedClasses = {
    "ThumbnailClass",
    "Button",
    "Shell_TrayWnd",
    "Progman",
    "SysListView32",
    "SHELLDLL_DefView",
    "SysHeader",
    "CabinetWClass",
    "Desktop User Picture",
    "DV2ControlHost",
    "SideBar",
    "tooltips_class",
    "WorkerW",
    "Internet Explorer_Hidden",
    "ComboLBox",
    "ThumbnailStackClass",
    "#32770",
    "libBRDlg",
    "TCallMonitorForm",
    "HwndWrapper",
    "WindowsForms",
    "ACMON",
    "TavloClassicMain",
    "ROCKETDOCK",
    "wndclass NumLock OSD",
    "BasicWindow",
    "TStarForm",
    "RfFloatingBar",
    "TForm1",
    "Afx:0000000000400000:0",
    "CompatWindowDesktop",
    "StartMenuSearchPane",
    "MagnifierWindow",
    "SymHTMLDialog",
    "Windows.UI.Core.CoreWindow",
    "PokkiSimpleAppClass",
    "OSKMainClass",
    "CisMainWizard",
    "OtakuSoftware",
    "Qt5QWindow",
};

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

bool ContainsIgnoringCase(const std::string& text, const std::string& part) {
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  return std::search(text.begin(), text.end(), part.begin(), part.end(),
                     [&](char a, char b) { return lower(a) == lower(b); }) != text.end() ||
         part.empty();
}

// Names are read through fixed buffers: 249 characters of a title, 99 of a class name.
std::string Truncated(std::string text, std::size_t length) {
  if (text.size() > length)
    text.resize(length);
  return text;
}

}  // namespace

std::vector<WindowHandle> WindowFinder::ListCandidateWindows() const {
  std::vector<WindowHandle> candidates;
  for (WindowHandle window : platform_.TopLevelWindows()) {
    if (!platform_.IsVisible(window) || platform_.IsMinimised(window))
      continue;
    const std::string title = Truncated(platform_.Title(window), 249);
    const std::string className = Truncated(platform_.ClassName(window), 99);
    if (title.empty() || Contains(title, "Microsoft Store"))
      continue;
    if (std::any_of(kSkippedClasses.begin(), kSkippedClasses.end(),
                    [&](const char* skipped) { return Contains(className, skipped); }))
      continue;
    Rect outer;
    if (!platform_.WindowRect(window, outer))
      continue;
    if (outer.right - outer.left > 450 && outer.bottom - outer.top > 400)
      candidates.push_back(window);
  }
  return candidates;
}

WindowHandle WindowFinder::FindDescendantByClass(WindowHandle parent,
                                                 const std::string& text) const {
  for (WindowHandle child : platform_.Descendants(parent)) {
    const std::string className = platform_.ClassName(child);
    if (!className.empty() && ContainsIgnoringCase(className, text))
      return child;
  }
  return kNoWindow;
}

WindowHandle WindowFinder::FindDescendantByTitle(WindowHandle parent,
                                                 const std::string& text) const {
  for (WindowHandle child : platform_.Descendants(parent)) {
    const std::string title = Truncated(platform_.Title(child), 16767);
    if (!title.empty() && ContainsIgnoringCase(title, text))
      return child;
  }
  return kNoWindow;
}

bool WindowFinder::IsBrowser(WindowHandle window) const {
  const std::string className = Truncated(platform_.ClassName(window), 99);
  if (Contains(className, "Chrome_WidgetWin_1"))
    return true;
  return Contains(className, "ApplicationFrameWindow") &&
         FindDescendantByTitle(window, "Microsoft Edge") != kNoWindow;
}

// Whether the game's origin point is really visible in the window: no other window lies over it.
bool WindowFinder::ShowsPoint(WindowHandle window, int originX, int originY) const {
  Rect outer;
  if (!platform_.WindowRect(window, outer))
    return false;
  WindowHandle top = platform_.WindowAt({outer.left + originX, outer.top + originY});
  const WindowHandle desktop = platform_.DesktopWindow();
  while (top != kNoWindow) {
    const WindowHandle parent = platform_.Parent(top);
    if (parent == kNoWindow || parent == desktop)
      break;
    top = parent;
  }
  return top == window;
}

WindowHandle WindowFinder::MinimisedGameWindow() const {
  return minimised_ != kNoWindow && platform_.IsWindow(minimised_) &&
                 platform_.IsMinimised(minimised_)
             ? minimised_
             : kNoWindow;
}

WindowHandle WindowFinder::FindGameWindow(int originX, int originY) {
  // A closed window's handle means nothing any more (the system may even give it to another
  // window): the loss is told once, and a new browser is then confirmed without a stale handle
  // in the way.
  if (remembered_ != kNoWindow && !platform_.IsWindow(remembered_)) {
    remembered_ = kNoWindow;
    return kNoWindow;
  }
  if (remembered_ != kNoWindow && platform_.IsMinimised(remembered_))
    minimised_ = remembered_;
  if (remembered_ != kNoWindow && platform_.IsWindow(remembered_) &&
      platform_.IsVisible(remembered_) && !platform_.IsMinimised(remembered_) &&
      remembered_ != platform_.DesktopWindow())
    return remembered_;

  const bool originKnown = originX != 0 || originY != 0;
  for (WindowHandle candidate : ListCandidateWindows()) {
    if (!IsBrowser(candidate))
      continue;
    if (originKnown && remembered_ == kNoWindow && ShowsPoint(candidate, originX, originY)) {
      remembered_ = candidate;
      minimised_ = kNoWindow;
    }
    if (originKnown && remembered_ != candidate) {
      remembered_ = kNoWindow;
      return kNoWindow;
    }
    return candidate;
  }
  return kNoWindow;
}

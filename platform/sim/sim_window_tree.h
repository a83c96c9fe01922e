#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/rgb_image.h"
#include "base/window_handle.h"
#include "platform/sim/sim_click.h"

// What a new window looks like. The rectangle is in screen pixels for child windows too.
struct SimWindowParams {
  std::string className;
  std::string title;
  Rect rect;                        // right and bottom one past the last pixel
  WindowHandle parent = kNoWindow;  // kNoWindow or the desktop window: a top-level window
  bool visible = true;
  bool minimised = false;
  Colour background = MakeColour(255, 255, 255);  // what the surface holds before painting
};

// Draws a top-level window's whole outer area, children included, into a surface of its size.
using SimPainter = std::function<void(RgbImage& surface)>;
// What the painter would draw now, as a number that changes whenever the drawing would.
using SimPaintStamp = std::function<std::uint64_t()>;
using SimClickHandler = std::function<void(const SimClick& click)>;
// Told that a window's size changed, after the change.
using SimResizeHandler = std::function<void()>;
// Told that a top-level window came onto a monitor of another DPI (old, new), after the move.
using SimDpiHandler = std::function<void(int oldDpi, int newDpi)>;

// The windows of the desktop: hierarchy, geometry, z-order and the foreground window. A window
// stores its position relative to its parent, so children follow a moved parent.
class SimWindowTree {
 public:
  explicit SimWindowTree(const Rect& desktopRect);

  WindowHandle Desktop() const { return desktop_; }
  // A new top-level window comes to the front of the z-order, a new child after its older
  // siblings. kNoWindow when the parent is no window. Handles are never reused.
  WindowHandle Create(const SimWindowParams& params);
  // Destroys the window with all its descendants. False for the desktop or no window.
  bool Destroy(WindowHandle window);
  bool Move(WindowHandle window, const Rect& screenRect);
  bool Resize(WindowHandle window, int width, int height);
  bool SetVisible(WindowHandle window, bool visible);
  bool SetMinimised(WindowHandle window, bool minimised);
  bool SetTitle(WindowHandle window, const std::string& title);
  bool SetClass(WindowHandle window, const std::string& className);
  bool SetPainter(WindowHandle window, SimPainter painter, SimPaintStamp stamp);
  bool SetClickHandler(WindowHandle window, SimClickHandler handler);
  bool SetResizeHandler(WindowHandle window, SimResizeHandler handler);
  bool SetDpiHandler(WindowHandle window, SimDpiHandler handler);
  // Moves the window's top-level ancestor (or itself) to the front of the z-order.
  bool BringToFront(WindowHandle window);

  bool Exists(WindowHandle window) const;
  bool IsVisible(WindowHandle window) const;  // itself and every ancestor
  bool IsMinimised(WindowHandle window) const;
  std::string ClassName(WindowHandle window) const;
  std::string Title(WindowHandle window) const;
  bool ScreenRect(WindowHandle window, Rect& rect) const;
  WindowHandle Parent(WindowHandle window) const;  // kNoWindow for a top-level window
  WindowHandle TopLevelOf(WindowHandle window) const;
  // A top-level window that shows on screen: visible and not minimised.
  bool IsDrawn(WindowHandle window) const;
  Colour Background(WindowHandle window) const;
  SimPainter Painter(WindowHandle window) const;
  SimPaintStamp PaintStamp(WindowHandle window) const;
  SimClickHandler ClickHandler(WindowHandle window) const;
  SimResizeHandler ResizeHandler(WindowHandle window) const;
  SimDpiHandler DpiHandler(WindowHandle window) const;

  std::vector<WindowHandle> TopLevels() const { return zOrder_; }  // front to back
  // Depth-first in creation order; the desktop's descendants are every window.
  std::vector<WindowHandle> Descendants(WindowHandle parent) const;
  // The front-most drawn top-level window containing the point, or kNoWindow.
  WindowHandle TopLevelAt(Point screenPoint) const;
  // The deepest visible window at the point; the desktop window where no window lies.
  WindowHandle WindowAt(Point screenPoint) const;

  // Changes only through SetForeground, or when the foreground window is destroyed, hidden or
  // minimised; a new window does not take the foreground by itself.
  WindowHandle Foreground() const { return foreground_; }
  // Refuses the desktop, a destroyed and a hidden window; a child brings its top-level window.
  bool SetForeground(WindowHandle window);

 private:
  struct Node {
    std::string className;
    std::string title;
    Point offset;  // from the parent's top-left corner; the screen position of a top-level one
    int width = 0;
    int height = 0;
    WindowHandle parent = kNoWindow;
    std::vector<WindowHandle> children;  // creation order, which is also front to back
    bool visible = true;
    bool minimised = false;
    Colour background = 0;
    SimPainter painter;
    SimPaintStamp stamp;
    SimClickHandler onClick;
    SimResizeHandler onResize;
    SimDpiHandler onDpi;
  };

  const Node* Find(WindowHandle window) const;
  Node* FindEditable(WindowHandle window);
  Point Origin(WindowHandle window) const;
  bool Contains(WindowHandle window, Point screenPoint) const;
  void AppendDescendants(WindowHandle parent, std::vector<WindowHandle>& out) const;
  // The foreground window left the screen: the front-most window on screen takes its place.
  void HandOnForeground();

  WindowHandle desktop_;
  WindowHandle nextHandle_;
  std::map<WindowHandle, Node> nodes_;
  std::vector<WindowHandle> zOrder_;  // top-level windows, front to back
  WindowHandle foreground_ = kNoWindow;
};

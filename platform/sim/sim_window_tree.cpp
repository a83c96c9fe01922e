#include "platform/sim/sim_window_tree.h"

#include <algorithm>

namespace {

// The handles look like the system's: small even numbers above the desktop's.
constexpr WindowHandle kDesktopHandle = 0x10010;
constexpr WindowHandle kHandleStep = 2;

}  // namespace

SimWindowTree::SimWindowTree(const Rect& desktopRect)
    : desktop_(kDesktopHandle), nextHandle_(kDesktopHandle + kHandleStep) {
  Node& desktop = nodes_[desktop_];
  desktop.className = "#32769";
  desktop.offset = {desktopRect.left, desktopRect.top};
  desktop.width = desktopRect.right - desktopRect.left;
  desktop.height = desktopRect.bottom - desktopRect.top;
}

const SimWindowTree::Node* SimWindowTree::Find(WindowHandle window) const {
  const auto it = nodes_.find(window);
  return it == nodes_.end() ? nullptr : &it->second;
}

SimWindowTree::Node* SimWindowTree::FindEditable(WindowHandle window) {
  const auto it = nodes_.find(window);
  return it == nodes_.end() ? nullptr : &it->second;
}

WindowHandle SimWindowTree::Create(const SimWindowParams& params) {
  const WindowHandle parent = params.parent == desktop_ ? kNoWindow : params.parent;
  if (parent != kNoWindow && Find(parent) == nullptr) {
    return kNoWindow;
  }
  const WindowHandle window = nextHandle_;
  nextHandle_ += kHandleStep;
  Node& node = nodes_[window];
  node.className = params.className;
  node.title = params.title;
  node.parent = parent;
  node.visible = params.visible;
  node.minimised = params.minimised;
  node.background = params.background;
  if (parent == kNoWindow) {
    zOrder_.insert(zOrder_.begin(), window);
  } else {
    nodes_[parent].children.push_back(window);
  }
  Move(window, params.rect);
  return window;
}

bool SimWindowTree::Destroy(WindowHandle window) {
  const Node* node = Find(window);
  if (node == nullptr || window == desktop_) {
    return false;
  }
  if (node->parent == kNoWindow) {
    std::erase(zOrder_, window);
  } else {
    std::erase(nodes_[node->parent].children, window);
  }
  std::vector<WindowHandle> doomed{window};
  AppendDescendants(window, doomed);
  for (WindowHandle w : doomed) {
    nodes_.erase(w);
  }
  if (foreground_ == window) {
    HandOnForeground();
  }
  return true;
}

bool SimWindowTree::Move(WindowHandle window, const Rect& screenRect) {
  Node* node = FindEditable(window);
  if (node == nullptr || window == desktop_) {
    return false;
  }
  const Point parentOrigin = node->parent == kNoWindow ? Point{0, 0} : Origin(node->parent);
  node->offset = {screenRect.left - parentOrigin.x, screenRect.top - parentOrigin.y};
  node->width = std::max(0, screenRect.right - screenRect.left);
  node->height = std::max(0, screenRect.bottom - screenRect.top);
  return true;
}

bool SimWindowTree::Resize(WindowHandle window, int width, int height) {
  Node* node = FindEditable(window);
  if (node == nullptr || window == desktop_) {
    return false;
  }
  node->width = std::max(0, width);
  node->height = std::max(0, height);
  return true;
}

bool SimWindowTree::SetVisible(WindowHandle window, bool visible) {
  Node* node = FindEditable(window);
  if (node == nullptr || window == desktop_) {
    return false;
  }
  node->visible = visible;
  if (!visible && foreground_ == window) {
    HandOnForeground();
  }
  return true;
}

bool SimWindowTree::SetMinimised(WindowHandle window, bool minimised) {
  Node* node = FindEditable(window);
  if (node == nullptr || window == desktop_) {
    return false;
  }
  node->minimised = minimised;
  if (minimised && foreground_ == window) {
    HandOnForeground();
  }
  return true;
}

bool SimWindowTree::SetTitle(WindowHandle window, const std::string& title) {
  Node* node = FindEditable(window);
  if (node == nullptr) {
    return false;
  }
  node->title = title;
  return true;
}

bool SimWindowTree::SetClass(WindowHandle window, const std::string& className) {
  Node* node = FindEditable(window);
  if (node == nullptr) {
    return false;
  }
  node->className = className;
  return true;
}

bool SimWindowTree::SetPainter(WindowHandle window, SimPainter painter, SimPaintStamp stamp) {
  Node* node = FindEditable(window);
  if (node == nullptr) {
    return false;
  }
  node->painter = std::move(painter);
  node->stamp = std::move(stamp);
  return true;
}

bool SimWindowTree::SetClickHandler(WindowHandle window, SimClickHandler handler) {
  Node* node = FindEditable(window);
  if (node == nullptr) {
    return false;
  }
  node->onClick = std::move(handler);
  return true;
}

bool SimWindowTree::SetResizeHandler(WindowHandle window, SimResizeHandler handler) {
  Node* node = FindEditable(window);
  if (node == nullptr) {
    return false;
  }
  node->onResize = std::move(handler);
  return true;
}

bool SimWindowTree::SetDpiHandler(WindowHandle window, SimDpiHandler handler) {
  Node* node = FindEditable(window);
  if (node == nullptr) {
    return false;
  }
  node->onDpi = std::move(handler);
  return true;
}

bool SimWindowTree::BringToFront(WindowHandle window) {
  const WindowHandle top = TopLevelOf(window);
  if (top == kNoWindow) {
    return false;
  }
  std::erase(zOrder_, top);
  zOrder_.insert(zOrder_.begin(), top);
  return true;
}

bool SimWindowTree::Exists(WindowHandle window) const {
  return Find(window) != nullptr;
}

bool SimWindowTree::IsVisible(WindowHandle window) const {
  const Node* node = Find(window);
  if (node == nullptr) {
    return false;
  }
  while (node != nullptr) {
    if (!node->visible) {
      return false;
    }
    node = Find(node->parent);
  }
  return true;
}

bool SimWindowTree::IsMinimised(WindowHandle window) const {
  const Node* node = Find(window);
  return node != nullptr && node->minimised;
}

std::string SimWindowTree::ClassName(WindowHandle window) const {
  const Node* node = Find(window);
  return node == nullptr ? std::string() : node->className;
}

std::string SimWindowTree::Title(WindowHandle window) const {
  const Node* node = Find(window);
  return node == nullptr ? std::string() : node->title;
}

Point SimWindowTree::Origin(WindowHandle window) const {
  Point origin{0, 0};
  for (const Node* node = Find(window); node != nullptr; node = Find(node->parent)) {
    origin.x += node->offset.x;
    origin.y += node->offset.y;
  }
  return origin;
}

bool SimWindowTree::ScreenRect(WindowHandle window, Rect& rect) const {
  const Node* node = Find(window);
  if (node == nullptr) {
    return false;
  }
  const Point origin = Origin(window);
  rect = {origin.x, origin.y, origin.x + node->width, origin.y + node->height};
  return true;
}

WindowHandle SimWindowTree::Parent(WindowHandle window) const {
  const Node* node = Find(window);
  return node == nullptr ? kNoWindow : node->parent;
}

WindowHandle SimWindowTree::TopLevelOf(WindowHandle window) const {
  if (window == desktop_ || !Exists(window)) {
    return kNoWindow;
  }
  while (Parent(window) != kNoWindow) {
    window = Parent(window);
  }
  return window;
}

bool SimWindowTree::IsDrawn(WindowHandle window) const {
  const Node* node = Find(window);
  return node != nullptr && window != desktop_ && node->parent == kNoWindow && node->visible &&
         !node->minimised;
}

Colour SimWindowTree::Background(WindowHandle window) const {
  const Node* node = Find(window);
  return node == nullptr ? 0 : node->background;
}

SimPainter SimWindowTree::Painter(WindowHandle window) const {
  const Node* node = Find(window);
  return node == nullptr ? SimPainter() : node->painter;
}

SimPaintStamp SimWindowTree::PaintStamp(WindowHandle window) const {
  const Node* node = Find(window);
  return node == nullptr ? SimPaintStamp() : node->stamp;
}

SimClickHandler SimWindowTree::ClickHandler(WindowHandle window) const {
  const Node* node = Find(window);
  return node == nullptr ? SimClickHandler() : node->onClick;
}

SimResizeHandler SimWindowTree::ResizeHandler(WindowHandle window) const {
  const Node* node = Find(window);
  return node == nullptr ? SimResizeHandler() : node->onResize;
}

SimDpiHandler SimWindowTree::DpiHandler(WindowHandle window) const {
  const Node* node = Find(window);
  return node == nullptr ? SimDpiHandler() : node->onDpi;
}

void SimWindowTree::AppendDescendants(WindowHandle parent, std::vector<WindowHandle>& out) const {
  const Node* node = Find(parent);
  if (node == nullptr) {
    return;
  }
  for (WindowHandle child : node->children) {
    out.push_back(child);
    AppendDescendants(child, out);
  }
}

std::vector<WindowHandle> SimWindowTree::Descendants(WindowHandle parent) const {
  std::vector<WindowHandle> out;
  if (parent == desktop_) {
    for (WindowHandle top : zOrder_) {
      out.push_back(top);
      AppendDescendants(top, out);
    }
  } else {
    AppendDescendants(parent, out);
  }
  return out;
}

bool SimWindowTree::Contains(WindowHandle window, Point p) const {
  Rect r;
  return ScreenRect(window, r) && p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

WindowHandle SimWindowTree::TopLevelAt(Point screenPoint) const {
  for (WindowHandle top : zOrder_) {
    if (IsDrawn(top) && Contains(top, screenPoint)) {
      return top;
    }
  }
  return kNoWindow;
}

WindowHandle SimWindowTree::WindowAt(Point screenPoint) const {
  WindowHandle window = TopLevelAt(screenPoint);
  if (window == kNoWindow) {
    return desktop_;
  }
  for (bool deeper = true; deeper;) {
    deeper = false;
    for (WindowHandle child : Find(window)->children) {
      if (Find(child)->visible && Contains(child, screenPoint)) {
        window = child;
        deeper = true;
        break;
      }
    }
  }
  return window;
}

bool SimWindowTree::SetForeground(WindowHandle window) {
  const WindowHandle top = TopLevelOf(window);
  if (top == kNoWindow || !IsVisible(window)) {
    return false;
  }
  BringToFront(top);
  foreground_ = top;
  return true;
}

void SimWindowTree::HandOnForeground() {
  foreground_ = kNoWindow;
  for (WindowHandle top : zOrder_) {
    if (IsDrawn(top)) {
      foreground_ = top;
      return;
    }
  }
}

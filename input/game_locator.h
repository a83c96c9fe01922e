#pragma once

#include <cstdint>

#include "engine/engine.h"
#include "platform/platform.h"

class GameScreen;

// Finds the game inside its window, one search region per call, and prepares the browser on
// the way: the natural zoom level, and a Chrome page area of 848 × 600. Keeps its search state
// from call to call.
class GameLocator {
 public:
  GameLocator() = default;
  virtual ~GameLocator() = default;

  // True when an origin is known after the call; sets the screen's window, origin and targets.
  bool LocateGame(GameScreen& screen);

  int OriginKind() const { return originKind_; }
  bool LeftThird() const { return leftThird_; }
  // While set, the status line says "searching" in lower case.
  bool ZoomResetPending() const { return zoomResetPending_; }
  int RegionCounter() const { return regionCounter_; }
  // The engine's click points for the stock and the KNOCK button.
  const ClickPoints& Points() const { return points_; }
  ClickPoints& Points() { return points_; }

 private:
  void PrepareBrowser(GameScreen& screen, WindowHandle window, const Rect& outer);
  void ResetZoom(Platform& platform, WindowHandle window);
  void SizeChromePage(GameScreen& screen, WindowHandle window, const Rect& outer);
  Rect SearchRegion(int width, int height);
  bool FindStripeAnchor(GameScreen& screen, const Rect& region, int width);
  bool FindOtherAnchor(GameScreen& screen, const Rect& region);
  bool Located(GameScreen& screen, int x, int y, int kind);
  bool Lost(GameScreen& screen);

  bool originKnown_ = false;
  int originKind_ = 0;
  Point anchor_{0, 0};
  int regionCounter_ = 0;
  Rect lastWindowRect_;
  WindowHandle lastWindow_ = kNoWindow;
  bool firstCall_ = true;
  std::uint32_t windowChangeTick_ = 0;
  bool zoomResetPending_ = false;
  bool houseFound_ = false;
  Point house_{0, 0};
  WindowHandle sizedChromeWindow_ = kNoWindow;
  bool leftThird_ = false;
  ClickPoints points_;
};

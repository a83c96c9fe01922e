#include "tools/win32/desktop_disturbances.h"

#include "tools/win32/desktop_driver.h"

namespace {

int Between(std::mt19937& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

// A plain top-level window of the driver's own, painted one colour: a note or a lock screen.
class Cover {
 public:
  Cover(const RECT& place, COLORREF colour, bool topmost) {
    static const char* const kClass = "TavloSoakCover";
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClass;
    RegisterClassA(&windowClass);  // a second registration fails harmlessly
    brush_ = CreateSolidBrush(colour);
    window_ = CreateWindowExA(WS_EX_TOOLWINDOW | (topmost ? WS_EX_TOPMOST : 0), kClass, "Cover",
                              WS_POPUP | WS_VISIBLE, place.left, place.top,
                              place.right - place.left, place.bottom - place.top, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    SetClassLongPtrA(window_, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(brush_));
    InvalidateRect(window_, nullptr, TRUE);
    UpdateWindow(window_);
  }
  ~Cover() {
    DestroyWindow(window_);
    DeleteObject(brush_);
  }
  Cover(const Cover&) = delete;
  Cover& operator=(const Cover&) = delete;

 private:
  HWND window_ = nullptr;
  HBRUSH brush_ = nullptr;
};

RECT ScreenRect() {
  return {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
          GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
          GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

// The browser is kept clear of Tavlo's window, which stays on top of everything.
POINT FreePlaceForGame(const DisturbanceWorld& world, std::mt19937& random, const RECT& game) {
  const RECT screen = ScreenRect();
  const RECT tavlo = ScreenRectOf(world.tavlo());
  const int left = std::max<int>(tavlo.right + 10, screen.left);
  const int right = std::max<int>(left, screen.right - (game.right - game.left));
  const int bottom = std::max<int>(0, screen.bottom - (game.bottom - game.top));
  return {Between(random, left, right), Between(random, 0, bottom)};
}

bool ChangeResolution(int width, int height) {
  DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  mode.dmPelsWidth = static_cast<DWORD>(width);
  mode.dmPelsHeight = static_cast<DWORD>(height);
  mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
  return ChangeDisplaySettingsA(&mode, 0) == DISP_CHANGE_SUCCESSFUL;
}

}  // namespace

const char* DisturbanceName(Disturbance kind) {
  switch (kind) {
    case Disturbance::kMinimiseGame:
      return "game minimised";
    case Disturbance::kMoveGame:
      return "game moved";
    case Disturbance::kResizeGame:
      return "game resized";
    case Disturbance::kCoverGame:
      return "window over the game";
    case Disturbance::kTavloOverGame:
      return "Tavlo over the game";
    case Disturbance::kRestartGame:
      return "game closed and started";
    case Disturbance::kBlackScreen:
      return "screen black";
    case Disturbance::kUserTakesPointer:
      return "user's mouse";
    case Disturbance::kRestartTavlo:
      return "Tavlo closed and started";
    case Disturbance::kDisplayResolution:
      return "resolution changed";
  }
  return "";
}

bool Disturb(Disturbance kind, const DisturbanceWorld& world, std::mt19937& random,
             std::string& note) {
  const HWND game = world.game();
  const RECT place = ScreenRectOf(game);
  switch (kind) {
    case Disturbance::kMinimiseGame:
      ShowWindow(game, SW_MINIMIZE);
      world.wait(Between(random, 10'000, 40'000));
      ShowWindow(game, SW_RESTORE);
      return true;
    case Disturbance::kMoveGame: {
      const POINT to = FreePlaceForGame(world, random, place);
      SetWindowPos(game, nullptr, to.x, to.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return true;
    }
    case Disturbance::kResizeGame: {
      const int width = place.right - place.left, height = place.bottom - place.top;
      SetWindowPos(game, nullptr, 0, 0, width + Between(random, 20, 120),
                   height + Between(random, 10, 80), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      world.wait(Between(random, 10'000, 30'000));
      SetWindowPos(game, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      return true;
    }
    case Disturbance::kCoverGame: {
      const int left = Between(random, place.left, place.left + 300);
      const int top = Between(random, place.top + 100, place.top + 400);
      Cover cover({left, top, left + 400, top + 300}, RGB(240, 240, 230), false);
      world.wait(Between(random, 10'000, 30'000));
      return true;
    }
    case Disturbance::kTavloOverGame: {
      const HWND tavlo = world.tavlo();
      const int x = Between(random, place.left, place.left + 400);
      const int y = Between(random, place.top + 100, place.top + 400);
      SetWindowPos(tavlo, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      world.wait(Between(random, 10'000, 30'000));
      SetWindowPos(tavlo, nullptr, world.tavloHome.x, world.tavloHome.y, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return true;
    }
    case Disturbance::kRestartGame:
      return world.restartGame();
    case Disturbance::kBlackScreen: {
      Cover lock(ScreenRect(), RGB(0, 0, 0), true);
      world.wait(Between(random, 10'000, 60'000));
      return true;
    }
    case Disturbance::kUserTakesPointer: {
      const RECT screen = ScreenRect();
      for (int moves = Between(random, 4, 10); moves > 0; --moves) {
        SetCursorPos(Between(random, screen.left, screen.right - 1),
                     Between(random, screen.top, screen.bottom - 1));
        world.wait(Between(random, 200, 900));
      }
      return true;
    }
    case Disturbance::kRestartTavlo:
      return world.restartTavlo();
    case Disturbance::kDisplayResolution: {
      const RECT screen = ScreenRect();
      const int width = screen.right - screen.left, height = screen.bottom - screen.top;
      if (!ChangeResolution(width - 200, height - 150)) {
        note = "this display does not change its resolution";
        return false;
      }
      world.wait(Between(random, 10'000, 30'000));
      ChangeResolution(width, height);
      return true;
    }
  }
  return false;
}

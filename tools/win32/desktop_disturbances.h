#pragma once

// What happens on a desktop to a program left alone, done to Tavlo and the game at random
// moments by the soak: each disturbance begins, lasts a while, and ends; play must go on after.
#include <windows.h>

#include <functional>
#include <random>
#include <string>

enum class Disturbance {
  kMinimiseGame,      // the browser minimised, then restored
  kMoveGame,          // the browser moved to another place
  kResizeGame,        // the browser made larger, then given its size back
  kCoverGame,         // another window over the game for a while
  kTavloOverGame,     // Tavlo's own window dragged over the game, then back
  kRestartGame,       // the browser closed and started again
  kBlackScreen,       // the screen locked: every capture black for a while
  kUserTakesPointer,  // the user's mouse moves the pointer about
  kRestartTavlo,      // tavlo.exe closed in the middle of a deal and started again
  kDisplayResolution  // the display's resolution changed, then changed back
};
inline constexpr int kDisturbanceKinds = 10;

const char* DisturbanceName(Disturbance kind);

// What a disturbance needs of the soak: the windows of the moment, where Tavlo's window lives,
// waiting that keeps watching the table, and the restarts of the two programs.
struct DisturbanceWorld {
  std::function<HWND()> game;
  std::function<HWND()> tavlo;
  POINT tavloHome{0, 0};
  std::function<void(int ms)> wait;
  std::function<bool()> restartGame;
  std::function<bool()> restartTavlo;
};

// Carries one disturbance out from its beginning to its end. False when it could not be done
// on this desktop (then `note` says why), or when a program did not come back.
bool Disturb(Disturbance kind, const DisturbanceWorld& world, std::mt19937& random,
             std::string& note);

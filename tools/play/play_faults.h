#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "tools/play/play_session.h"

// How long the game is played between faults, in virtual seconds, drawn between low and high:
// before the first, and after each one has been judged. The default gives the game a good
// stretch of plain play in between; a run that only has to bring every fault about may ask for
// less.
struct FaultPace {
  int firstLow = 10, firstHigh = 30;
  int gapLow = 20, gapHigh = 60;
};

// What a user's desktop does to a game that Tavlo plays: another window dragged over the game
// for a few seconds, the game window moved or resized, a garbled frame, the user's hand on the
// mouse button, the bug-report form opened and closed. One fault at a time, at random moments
// from a seed; after each one Tavlo must be playing again within a virtual minute.
class PlayFaults {
 public:
  enum class Kind {
    kCoverWindow,
    kMoveWindow,
    kResizeWindow,
    kGarbledFrame,
    kMouseHold,
    kBugReport
  };
  static constexpr int kKinds = 6;

  PlayFaults(PlaySession& session, unsigned seed, const FaultPace& pace = {});

  // Called after every slice of virtual time.
  void Step();

  int Injected() const { return injected_; }
  // No fault under way and none being judged.
  bool Idle() const { return !active_ && !judging_; }
  int Survived() const { return survived_; }
  // Faults whose end Tavlo did not get over within a virtual minute, by name.
  const std::string& Failures() const { return failures_; }
  // Stray clicks on the table from a fault's start to the end of its judging, by fault name.
  std::string StraysByFault() const;
  static const char* Name(Kind kind);

 private:
  void Begin(Kind kind);
  void End();
  void Judge();
  int Between(int low, int high);

  PlaySession& session_;
  FaultPace pace_;
  std::mt19937 random_;
  int firstKind_ = 0;
  std::optional<Kind> active_;
  std::uint32_t nextFaultTick_ = 0;
  std::uint32_t faultEndTick_ = 0;
  WindowHandle faultWindow_ = kNoWindow;
  Rect home_;      // the game window's place before the first fault
  Rect gameRect_;  // and at the start of the current one
  // After a fault: Tavlo is judged on the game moving on, in AutoPlay, within a minute.
  std::optional<Kind> judging_;
  std::uint32_t judgeSinceTick_ = 0;
  std::uint32_t lastPressTick_ = 0;
  std::uint64_t judgeStillMs_ = 0;
  int straysAtBegin_ = 0;
  int straysByKind_[kKinds] = {};
  int injected_ = 0;
  int survived_ = 0;
  std::string failures_;
};

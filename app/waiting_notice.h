#pragma once

#include <cstdint>
#include <string>

#include "desktop/read_doubt.h"

// Why AutoPlay is not playing, as the cycle sees it at one tick.
enum class WaitReason {
  kNone,            // play goes on: the game is located and its table reads
  kNoGameWindow,    // no browser window shows the game
  kGameMinimised,   // the window the game was found in is minimised
  kGameNotLocated,  // the game window is there, but not the table its pictures describe
  kNoKnownScreen,   // the game window is there, but only the site's frame shows of the game
  kGameZoomedAway,  // the game window shows the game, at another size: the browser is zoomed
  kReadsWithheld,   // the table is found, but its reads are withheld
};

// The words the user reads when AutoPlay waits for longer than a moment, or has stopped by
// itself for a reason the status line does not give. The status line keeps its own short texts;
// this notice says what Tavlo sees and what to do, and is gone as soon as play goes on.
class WaitingNotice {
 public:
  // Waits shorter than this are the table's own pace (the opponent thinking, a window moved) and
  // are not worth a word.
  static constexpr std::uint32_t kPatienceMs = 30'000;

  // What AutoPlay waits for at this tick; kNone ends the wait and clears its words.
  void Observe(WaitReason reason, ReadDoubt doubt, std::uint32_t now);
  // AutoPlay stopped by itself: the words stay until AutoPlay starts again.
  void Stopped(const std::string& why) { stopped_ = why; }
  // AutoPlay switched on or off by the user: whatever was said is over.
  void Reset();

  // Empty when there is nothing to say.
  std::string Text() const;

 private:
  bool waiting_ = false;
  std::uint32_t waitingSince_ = 0;
  std::uint32_t now_ = 0;
  WaitReason reason_ = WaitReason::kNone;
  ReadDoubt doubt_ = ReadDoubt::kNone;
  std::string stopped_;
};

// The words for a wait, whatever its length.
std::string WaitText(WaitReason reason, ReadDoubt doubt);

// The words when the user's still hold on the mouse button stopped AutoPlay.
inline constexpr const char* kStoppedByMouseHold =
    "AutoPlay stopped: the mouse button was held still for 3 seconds, which Tavlo takes as you "
    "taking the game back. Press AutoPlay to play on.";

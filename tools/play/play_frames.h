#pragma once

#include <string>

#include "tools/play/play_session.h"

// Pictures of a session for a person to watch: every few moves, the game window as the screen
// shows it with Tavlo's panel beside it, its arrow on the move just played, as
// DIR/frame-NNNNN.png.
class PlayFrames {
 public:
  PlayFrames(PlaySession& session, std::string folder);

  // Called after every slice of virtual time.
  void Step();
  int Written() const { return written_; }

 private:
  void Write();
  RgbImage PanelWithTheMove() const;

  PlaySession& session_;
  std::string folder_;
  int moves_ = 0;
  std::size_t clicksSeen_ = 0;
  int written_ = 0;
};

#pragma once

// The play cycle's switches that the reader, the locator and the hint executor obey.
struct PlayFlags {
  bool autoPlay = false;
  bool singleHint = false;      // AutoPlay was started by "Play Hint" for one move
  bool alwaysPlayAgain = true;  // the working copy; the play-time limit clears it
};

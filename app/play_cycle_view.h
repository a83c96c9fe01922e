#pragma once

#include <string>

#include "base/window_handle.h"
#include "engine/engine.h"
#include "engine/table_record.h"

// What the play cycle needs of the main window: the AutoPlay look of its buttons, the panel,
// and the AutoPlay button's own window (a hold on it is the user pressing Stop, not a hand
// resting on the game).
class PlayCycleView {
 public:
  virtual ~PlayCycleView() = default;

  // The AutoPlay button shows its Stop face while AutoPlay runs, and "Show Hint" and "Play Hint"
  // are disabled then.
  virtual void SetAutoPlayLook(bool autoPlay) = 0;
  virtual void ShowRecord(const TableRecord& record) = 0;
  virtual void ShowHints(const HintList& hints) = 0;
  virtual WindowHandle AutoPlayButton() const = 0;
  // Why AutoPlay waits or stopped, in words; empty takes the words away.
  virtual void ShowNotice(const std::string& text) = 0;
};

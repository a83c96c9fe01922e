#include "app/waiting_notice.h"

void WaitingNotice::Observe(WaitReason reason, ReadDoubt doubt, std::uint32_t now) {
  now_ = now;
  reason_ = reason;
  doubt_ = doubt;
  if (reason == WaitReason::kNone) {
    waiting_ = false;
    return;
  }
  if (!waiting_) {
    waiting_ = true;
    waitingSince_ = now;
  }
}

void WaitingNotice::Reset() {
  waiting_ = false;
  reason_ = WaitReason::kNone;
  stopped_.clear();
}

std::string WaitingNotice::Text() const {
  if (!stopped_.empty())
    return stopped_;
  if (!waiting_ || now_ - waitingSince_ < kPatienceMs)
    return "";
  return WaitText(reason_, doubt_);
}

std::string WaitText(WaitReason reason, ReadDoubt doubt) {
  switch (reason) {
    case WaitReason::kNoGameWindow:
      return "AutoPlay waits: no browser window shows the game. Open the game in the browser and "
             "keep its window on the screen.";
    case WaitReason::kGameMinimised:
      return "AutoPlay waits: the game window is minimised. Play goes on when it is restored.";
    case WaitReason::kGameNotLocated:
      return "AutoPlay waits: the game window is found, but the table is not where its pictures "
             "say. Set the browser's zoom to 100 % and show the whole table.";
    case WaitReason::kNoKnownScreen:
      return "AutoPlay waits: the game window is found, but nothing on it looks like a screen of "
             "the game Tavlo knows. Open the game's table; if it shows, the site may look "
             "different from what Tavlo knows: choose \"Learn this site's look\u2026\" in the "
             "Rooms menu.";
    case WaitReason::kGameZoomedAway:
      return "AutoPlay waits: the game shows at another size than the display draws it at, so "
             "the browser's zoom is not 100 %. Set it to 100 % (Ctrl+0).";
    case WaitReason::kReadsWithheld:
      return "AutoPlay waits: the cards do not read reliably (" + DoubtName(doubt) +
             "), so the display may differ from Tavlo's pictures. Nothing may cover the game; "
             "if nothing does, learn the site's look again (\"Learn this site's look\u2026\" in "
             "the "
             "Rooms menu).";
    case WaitReason::kNone:
      break;
  }
  return "";
}

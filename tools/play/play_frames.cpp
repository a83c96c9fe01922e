#include "tools/play/play_frames.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/rgb_canvas.h"
#include "vision/png_codec.h"

namespace {

constexpr int kMovesPerFrame = 6;

}  // namespace

PlayFrames::PlayFrames(PlaySession& session, std::string folder)
    : session_(session), folder_(std::move(folder)) {
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
}

void PlayFrames::Step() {
  const std::size_t clicks = session_.desktop.ClickLog().size();
  if (clicks == clicksSeen_)
    return;
  clicksSeen_ = clicks;
  if (++moves_ % kMovesPerFrame == 0)
    Write();
}

// In AutoPlay the panel shows no arrow; for the person watching, the frame's panel points at the
// move just played: the button the record offered, or the searched move.
RgbImage PlayFrames::PanelWithTheMove() const {
  const TableRecord& record = session_.window.LastRecord();
  HintList move;
  for (int position = 0; position <= kLastButtonPosition && move.empty(); ++position)
    if (IsSet(record, position))
      move = {position};
  if (move.empty() && session_.tavlo.engine.ResultPoint(0).x >= 0)
    move = {kSearchedMove};
  TavloDisplay panel(session_.panelSource, session_.tavlo.memory, session_.tavlo.screen.Points(),
                     session_.tavlo.settings, session_.pictures);
  panel.SetRecord(record);
  panel.SetHints(move);
  RgbImage picture(TavloDisplay::kWidth, TavloDisplay::kHeight);
  RgbCanvas canvas(picture);
  panel.Paint(canvas);
  return picture;
}

void PlayFrames::Write() {
  SimDesktop& desktop = session_.desktop;
  Rect game;
  RgbImage table;
  if (!desktop.WindowRect(session_.host.Window(), game) || !desktop.GrabScreen(game, table))
    return;
  const RgbImage panel = PanelWithTheMove();
  RgbImage frame(table.width + 10 + panel.width, std::max(table.height, panel.height),
                 MakeColour(40, 40, 40));
  for (int y = 0; y < table.height; ++y)
    for (int x = 0; x < table.width; ++x)
      frame.At(x, y) = table.At(x, y);
  for (int y = 0; y < panel.height; ++y)
    for (int x = 0; x < panel.width; ++x)
      frame.At(table.width + 10 + x, y) = panel.At(x, y);
  char name[32];
  std::snprintf(name, sizeof name, "frame-%05d.png", written_ + 1);
  if (WritePngFile((std::filesystem::path(folder_) / name).string(), frame))
    ++written_;
}

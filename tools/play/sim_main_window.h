#pragma once

#include <functional>
#include <string>

#include "app/play_cycle_view.h"
#include "platform/sim/sim_desktop.h"

// Tavlo's main window on the simulated desktop: a small top-level window beside the game with
// the AutoPlay button as a child window (the watchdog asks what lies under the cursor), and the
// cycle's side of the panel and the buttons' look, which the tests read back.
class SimMainWindow : public PlayCycleView {
 public:
  SimMainWindow(SimDesktop& desktop, Point topLeft);

  void SetAutoPlayLook(bool autoPlay) override { autoPlayLook_ = autoPlay; }
  void ShowRecord(const TableRecord& record) override;
  void ShowHints(const HintList& hints) override;
  WindowHandle AutoPlayButton() const override { return autoPlayButton_; }
  void ShowNotice(const std::string& text) override;

  WindowHandle Window() const { return window_; }
  // The button's centre in screen pixels, where a user presses it.
  Point AutoPlayButtonCentre() const;
  bool AutoPlayLook() const { return autoPlayLook_; }
  const TableRecord& LastRecord() const { return record_; }
  const HintList& LastHints() const { return hints_; }
  int HintsShown() const { return hintsShown_; }
  // The words the window shows the user while AutoPlay waits; empty when none.
  const std::string& Notice() const { return notice_; }

  // The panel, when one is attached, hears what the cycle shows, and paints itself.
  std::function<void(const TableRecord&)> onRecord;
  std::function<void(const HintList&)> onHints;
  std::function<void(const std::string&)> onNotice;
  std::function<RgbImage()> paintPanel;
  RgbImage PanelPicture() const { return paintPanel ? paintPanel() : RgbImage(); }

 private:
  SimDesktop& desktop_;
  WindowHandle window_ = kNoWindow;
  WindowHandle autoPlayButton_ = kNoWindow;
  bool autoPlayLook_ = false;
  TableRecord record_ = BlankRecord();
  HintList hints_;
  int hintsShown_ = 0;
  std::string notice_;
};

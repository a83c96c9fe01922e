#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "app/assistant.h"
#include "app/look_choice.h"
#include "app/panel_pictures.h"
#include "app/panel_source.h"
#include "app/play_cycle_view.h"
#include "app/tavlo_display.h"
#include "app/win32/learning_window.h"
#include "app/win32/panel_window.h"
#include "app/win32/skin_dialog.h"
#include "app/win32/tray_icon.h"
#include "platform/win32/win32_platform.h"

// The program's main window: the skinned dialog with the deck and hint panel, the statistics, the
// four buttons and the status line. It owns everything the program runs on (the assistant with
// the play cycle), answers the menus and the tray, and is the play cycle's view. The cycle's
// timers tick on the platform's own message window, so they run on even while a menu or a
// modal dialog of this window has the message loop.
class CBaseTemplateDlg : public CSkinDialog, public PlayCycleView {
 public:
  static constexpr wchar_t kLearnLookItem[] = L"Learn this site's look\u2026";
  struct Options {
    // Where a line is appended each time the games or the wins change, for whoever watches the
    // program run unattended; none when empty.
    std::string statisticsLog;
    // The looks the game can be read with, and the one the settings chose at start.
    LookChoice looks;
  };

  explicit CBaseTemplateDlg(const Options& options);
  ~CBaseTemplateDlg() override;

  void SetAutoPlayLook(bool on) override;
  void ShowRecord(const TableRecord& record) override;
  void ShowHints(const HintList& hints) override;
  WindowHandle AutoPlayButton() const override;
  void ShowNotice(const std::string& text) override;

 protected:
  BOOL OnInitDialog() override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  bool OnCommand(int id, int notifyCode, HWND control) override;
  void OnPaint() override;
  void OnClose() override;

 private:
  void OnPlatformTimer(int id);
  void KeepClearOfGame();
  void ToggleCollapse();
  void LoadStartSettings();
  void PlaceButtons();
  void ApplyHighDensity();
  void FitToBackground();
  void KeepTheSkinsHeight();
  void ApplyAlwaysOnTop(bool takeForeground);
  void PlayStartupSound() const;
  void ShowOptions();
  void SubmitBugReport();
  void OnTrayCallback(WPARAM iconId, LPARAM mouseMessage);
  void RestoreFromTray(bool takeForeground);
  void LogStatistics();
  void CreateStatusText();
  void AddLookMenu();
  void AppendLookItems();
  void ChooseLookInMenu(int index);
  void OpenLearning();
  std::string SaveLearnedLook(const Look& look);
  int LookMenuItems() const;
  void TickLookInMenu(int index);
  void MirrorStatusText();

  Options options_;
  Win32Platform platform_;
  Assistant tavlo_;
  PanelPictures pictures_ = DrawPanelPictures();
  EnginePanelSource panelSource_{tavlo_.engine};
  TavloDisplay display_{panelSource_, tavlo_.memory, tavlo_.screen.Points(), tavlo_.settings,
                        pictures_};
  PanelWindow panelWindow_{display_};
  TrayIcon tray_;
  std::unique_ptr<LearningWindow> learning_;
  WindowHandle clearedOf_ = kNoWindow;  // the game window Tavlo last moved clear of
  HICON icon_ = nullptr;
  HICON smallIcon_ = nullptr;
  HICON playSoundIcon_ = nullptr;
  HICON chooseFolderIcon_ = nullptr;
  int loggedGames_ = -1;
  int loggedWon_ = -1;
  std::string mirroredStatus_;
};

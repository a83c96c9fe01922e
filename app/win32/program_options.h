#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "app/options_form.h"
#include "settings/settings_values.h"

// The "Program options" dialog (dialog resource IDD_PROGRAM_OPTIONS, which must be linked into
// the executable). A thin shell: OptionsForm decides, this pushes its fields into the controls
// and reads them back. A new object for every opening.
class CProgramOptions {
 public:
  // `settings` are the application's values: the dialog opens on them, corrects a play speed
  // out of range in them and, on OK, writes the three standing answers into them; the caller
  // reloads the rest from the file after an OK that saved them. An OK whose save fails tells
  // the user so and puts all of the dialog's values into `settings` for this run.
  // `requestRecompute` is called on OK, as the game options may have changed. The icons (16 x 16)
  // stay owned by the caller. An empty `settingsPath` means the program's own settings file.
  CProgramOptions(HWND parent, SettingsValues& settings, std::function<void()> requestRecompute,
                  HICON playIcon, HICON folderIcon, std::string settingsPath = {});
  ~CProgramOptions();
  CProgramOptions(const CProgramOptions&) = delete;
  CProgramOptions& operator=(const CProgramOptions&) = delete;

  // IDOK or IDCANCEL.
  INT_PTR DoModal();
  // The same dialog without its own message loop, shown; for tests. OK and Cancel destroy it.
  HWND CreateModeless();

  HWND Window() const { return window_; }
  // IDOK or IDCANCEL once ended, 0 while open.
  INT_PTR Result() const { return result_; }
  // After OK: whether the settings file holds the dialog's values.
  bool Saved() const { return saved_; }

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnInitDialog();
  void OnCommand(int id, int code);
  void OnOk();
  void End(INT_PTR result);

  OptionsFields ReadControls() const;
  void PushControls();
  void ShowEnabling();
  void ShowPlaySpeedCaption();
  void PlaySoundFile();
  void ChooseSoundFile();

  HWND parent_;
  SettingsValues& settings_;
  std::function<void()> requestRecompute_;
  HICON playIcon_;
  HICON folderIcon_;
  std::string settingsPath_;

  HWND window_ = nullptr;
  bool modal_ = false;
  INT_PTR result_ = 0;
  bool saved_ = false;
  std::optional<OptionsForm> form_;
};

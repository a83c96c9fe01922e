// tavlo.exe: the application does nothing but run its main window, and ends when it closes.
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/win32/main_window.h"
#include "app/win32/resource_ids.h"
#include "settings/program_path.h"
#include "settings/settings_file.h"

namespace {

// One Tavlo a user session: two would read the same table and click against each other.
constexpr const char* kInstanceName = "Local\\Tavlo.Ruru.MainWindow";
constexpr const char* kMainWindowTitle = "Tavlo 4.1 - Ruru version";

// --statistics-log FILE: a line per change of the games or the wins, for unattended runs. The
// looks a user taught Tavlo are in the looks folder beside it, checked as they load.
CBaseTemplateDlg::Options StartOptions() {
  CBaseTemplateDlg::Options options;
  for (int i = 1; i + 1 < __argc; ++i)
    if (std::string(__argv[i]) == "--statistics-log")
      options.statisticsLog = __argv[++i];
  const TemplateStore program(ProgramPictures());
  options.looks = ChooseLook(
      LoadLookFolders(std::filesystem::path(ProgramFolder()) / kLooksFolderName, program),
      LoadSettings().look);
  return options;
}

// The Tavlo already running comes to the front, out of the tray if it is there; it may still be
// starting, so its window is looked for a little while.
void BringRunningTavloForward() {
  for (int tries = 0; tries < 50; ++tries) {
    if (const HWND running = FindWindowA("#32770", kMainWindowTitle)) {
      PostMessageA(running, WM_COMMAND, ID_TRAY_RESTORE, 0);
      SetForegroundWindow(running);
      return;
    }
    Sleep(100);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const HANDLE instance = CreateMutexA(nullptr, TRUE, kInstanceName);
  if (instance != nullptr && GetLastError() == ERROR_ALREADY_EXISTS) {
    BringRunningTavloForward();
    CloseHandle(instance);
    return 0;
  }
  CBaseTemplateDlg window(StartOptions());
  window.DoModal();
  if (instance != nullptr)
    CloseHandle(instance);
  return 0;
}

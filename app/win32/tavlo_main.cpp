// tavlo.exe: the application does nothing but run its main window, and ends when it closes.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "app/win32/main_window.h"

namespace {

// --statistics-log FILE: a line per change of the games or the wins, for unattended runs.
CBaseTemplateDlg::Options OptionsFromCommandLine() {
  CBaseTemplateDlg::Options options;
  for (int i = 1; i + 1 < __argc; ++i)
    if (std::string(__argv[i]) == "--statistics-log")
      options.statisticsLog = __argv[++i];
  return options;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  CBaseTemplateDlg window(OptionsFromCommandLine());
  window.DoModal();
  return 0;
}

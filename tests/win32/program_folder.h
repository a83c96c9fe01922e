#pragma once

// tavlo.exe as a user runs it under Wine, for the tests that play whole games with it.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "app/win32/resource_ids.h"
#include "tools/win32/program_runs.h"

// Where the whole-program tests keep their screenshots, with the tests' others.
inline std::string ScreenshotFolder() {
  return WindowsPath(SCREENSHOT_FOLDER);
}

// The status line under Tavlo's panel, as the window shows it.
inline std::string StatusText(HWND window) {
  char text[1024] = "";
  GetDlgItemTextA(window, IDC_STATUS_TEXT, text, sizeof text);
  return text;
}

// The folder and everything in it.
inline void RemoveFolder(const std::string& folder) {
  WIN32_FIND_DATAA found{};
  const HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = found.cFileName;
      if (name == "." || name == "..")
        continue;
      const std::string path = folder + "\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        RemoveFolder(path);
      else
        DeleteFileA(path.c_str());
    } while (FindNextFileA(search, &found));
    FindClose(search);
  }
  RemoveDirectoryA(folder.c_str());
}

// tavlo.exe in a folder of its own, so that its settings file is the test's.
class ProgramFolder {
 public:
  ProgramFolder() : folder_(TempPath("tavlo-e2e-" + std::to_string(GetCurrentProcessId()))) {
    CreateDirectoryA(folder_.c_str(), nullptr);
    CopyFileA(WindowsPath(TAVLO_PATH).c_str(), Program().c_str(), FALSE);
    WritePrivateProfileStringA("SPEED", "PlaySpeed:", "1", Settings().c_str());
    WritePrivateProfileStringA("GENERAL", "MinimizeToTray:", "0", Settings().c_str());
  }
  ~ProgramFolder() {
    for (const std::string& file : {Program(), Settings(), Log()})
      DeleteFileA(file.c_str());
    RemoveDirectoryA(folder_.c_str());
  }
  std::string Program() const { return folder_ + "\\tavlo.exe"; }
  std::string Settings() const { return folder_ + "\\Korvane.ini"; }
  std::string Log() const { return folder_ + "\\statistics.jsonl"; }

 private:
  std::string folder_;
};

// Games to their end, judged by the table's log, which grows with every move: a table on which
// nothing moves for a minute hangs.
inline void PlayGames(const std::string& tableLog, HWND window, int games) {
  long long lastMoves = -1;
  DWORD lastChange = GetTickCount();
  while (LastTally(tableLog).games < games) {
    Sleep(1000);
    const Tally tally = LastTally(tableLog);
    if (tally.moves != lastMoves) {
      lastMoves = tally.moves;
      lastChange = GetTickCount();
    }
    ASSERT_LT(GetTickCount() - lastChange, 60'000u)
        << "nothing moved for a minute; the table's last line: " << tally.line
        << "; Tavlo says: " << StatusText(window);
  }
}

#pragma once

// Running the project's Windows programs from a test under Wine: their paths, their logs and
// their processes.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>

// A Unix path as Wine's programs name it: on the drive that maps the whole file system.
inline std::string WindowsPath(std::string path) {
  for (char& c : path)
    if (c == '/')
      c = '\\';
  return "Z:" + path;
}

inline std::string TempPath(const std::string& name) {
  char folder[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  return std::string(folder) + name;
}

// The reference table's last log line, one per finished game: {"games":G,"wins":W,...}.
struct Tally {
  int games = 0;
  int wins = 0;
  int hands = 0;
  int strayClicks = 0;
};
inline Tally LastTally(const std::string& log) {
  std::ifstream in(log);
  std::string line, last;
  while (std::getline(in, line))
    if (!line.empty())
      last = line;
  Tally tally;
  std::sscanf(last.c_str(), "{\"games\":%d,\"wins\":%d,\"hands\":%d,\"strayClicks\":%d}",
              &tally.games, &tally.wins, &tally.hands, &tally.strayClicks);
  return tally;
}

// A program of its own for the length of a test.
class ChildProgram {
 public:
  // `program` is a Windows path.
  ChildProgram(const std::string& program, const std::string& arguments) {
    std::string command = "\"" + program + "\" " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    started_ = CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &startup, &process_);
  }
  ~ChildProgram() {
    if (!started_)
      return;
    TerminateProcess(process_.hProcess, 0);
    WaitForSingleObject(process_.hProcess, 5000);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  bool Started() const { return started_; }
  // Whether it ended by itself within `ms`.
  bool Ended(int ms) const { return WaitForSingleObject(process_.hProcess, ms) == WAIT_OBJECT_0; }

 private:
  PROCESS_INFORMATION process_{};
  BOOL started_ = FALSE;
};

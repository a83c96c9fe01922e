#pragma once

// Running the project's Windows programs from a test under Wine: their paths, their logs and
// their processes.
#include <windows.h>

#include <cstdlib>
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

// The reference table's last log line: one is written for every move, hand and game, each with
// the counts so far: {"games":G,"wins":W,"hands":H,"strayClicks":S,"event":...,"moves":M,...}.
struct Tally {
  int games = 0;
  int wins = 0;
  int hands = 0;
  int strayClicks = 0;
  long long moves = 0;
  std::string line;  // as the table wrote it
};

inline long long LogNumber(const std::string& line, const char* key) {
  const std::string quoted = std::string("\"") + key + "\":";
  const std::size_t at = line.find(quoted);
  return at == std::string::npos ? 0 : std::atoll(line.c_str() + at + quoted.size());
}

// Only the log's end is read: it grows by a line a move.
inline Tally LastTally(const std::string& log) {
  std::ifstream in(log, std::ios::binary);
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size > 4096)
    in.seekg(size - 4096);
  else
    in.seekg(0);
  std::string line, last;
  while (std::getline(in, line))
    if (line.size() > 1 && line.front() == '{')
      last = line;
  Tally tally;
  tally.games = static_cast<int>(LogNumber(last, "games"));
  tally.wins = static_cast<int>(LogNumber(last, "wins"));
  tally.hands = static_cast<int>(LogNumber(last, "hands"));
  tally.strayClicks = static_cast<int>(LogNumber(last, "strayClicks"));
  tally.moves = LogNumber(last, "moves");
  tally.line = last;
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
  // Its exit code once it has ended.
  DWORD ExitCode() const {
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
  }

 private:
  PROCESS_INFORMATION process_{};
  BOOL started_ = FALSE;
};

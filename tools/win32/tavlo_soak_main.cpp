// tavlo-soak.exe: Tavlo left alone with the game for a long while, at the table's normal pace,
// while the desktop does to them what it does to programs left alone (see Disturbance). The
// table's logs are the judge: no stray click, no wait of more than two minutes once a
// disturbance has ended, and the games and wins Tavlo counted equal the table's.
//   tavlo-soak.exe --table RURU-TABLE.EXE --tavlo TAVLO.EXE --folder FOLDER [--minutes M]
//                  [--seed S]
// FOLDER (a Windows path, made if missing) receives the logs, a copy of tavlo.exe with its
// settings, and a screenshot after each disturbance.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "reftable/screens/card_table_layout.h"
#include "reftable/screens/invitation_screen.h"
#include "tools/win32/desktop_disturbances.h"
#include "tools/win32/desktop_driver.h"
#include "tools/win32/program_runs.h"

namespace {

constexpr DWORD kLongestWaitMs = 2 * 60 * 1000;
constexpr POINT kTavloHome{0, 0};
constexpr POINT kGameHome{260, 0};

std::map<std::string, std::string> Arguments() {
  std::map<std::string, std::string> arguments;
  for (int i = 1; i + 1 < __argc; i += 2)
    arguments[__argv[i]] = __argv[i + 1];
  return arguments;
}

std::string Clock(DWORD ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%lu:%02lu", static_cast<unsigned long>(ms / 60'000),
                static_cast<unsigned long>(ms / 1000 % 60));
  return text;
}

// Tavlo's own count, the last line of its statistics log: {"games":G,"won":W}.
struct TavloCount {
  int games = 0;
  int won = 0;
};
TavloCount LastTavloCount(const std::string& log) {
  const Tally tally = LastTally(log);
  return {tally.games, static_cast<int>(LogNumber(tally.line, "won"))};
}

class Soak {
 public:
  explicit Soak(std::map<std::string, std::string> arguments)
      : arguments_(std::move(arguments)), folder_(arguments_["--folder"]) {
    random_.seed(static_cast<unsigned>(std::atoi(arguments_["--seed"].c_str())));
    CreateDirectoryA(folder_.c_str(), nullptr);
    tavloProgram_ = folder_ + "\\tavlo.exe";
    CopyFileA(arguments_["--tavlo"].c_str(), tavloProgram_.c_str(), FALSE);
    const std::string settings = folder_ + "\\Korvane.ini";
    WritePrivateProfileStringA("GENERAL", "MinimizeToTray:", "0", settings.c_str());
    WritePrivateProfileStringA("AUTO-PLAY", "AlwaysPlayAgain:", "1", settings.c_str());
    WritePrivateProfileStringA("AUTO-PLAY", "PlayTime:", "6", settings.c_str());
  }

  int Run(int minutes) {
    start_ = lastMove_ = disturbanceEnd_ = GetTickCount();
    if (!MeasureCost())
      return Finish("the programs did not start");
    start_ = lastMove_ = disturbanceEnd_ = GetTickCount();
    const DWORD end = start_ + static_cast<DWORD>(minutes) * 60'000;
    std::vector<Disturbance> order;
    while (GetTickCount() < end && failure_.empty()) {
      Watch(std::uniform_int_distribution<int>(40'000, 100'000)(random_));
      if (GetTickCount() >= end || !failure_.empty())
        break;
      if (order.empty())
        order = ShuffledKinds();
      const Disturbance kind = order.back();
      order.pop_back();
      DisturbOnce(kind);
    }
    Watch(5000);
    return Finish(failure_);
  }

 private:
  std::vector<Disturbance> ShuffledKinds() {
    std::vector<Disturbance> kinds;
    for (int k = 0; k < kDisturbanceKinds; ++k)
      kinds.push_back(static_cast<Disturbance>(k));
    std::shuffle(kinds.begin(), kinds.end(), random_);
    return kinds;
  }

  // What Tavlo costs, measured from outside by the script that runs the soak (it samples the
  // process in /proc): each phase is marked with the wall clock. Tavlo alone; watching the
  // invitation; watching the card table; in AutoPlay.
  bool MeasureCost() {
    if (!StartTavlo(false))
      return false;
    Phase("idle", 60'000);
    if (!StartGame())
      return false;
    Phase("monitoring the invitation", 60'000);
    const HWND page = FindWindowExA(game_, nullptr, "Chrome_RenderWidgetHostHWND", nullptr);
    const RECT onScreen = ScreenRectOf(page);
    const Point button =
        CentreOf(Offset(kInvitationPlayRobot, InvitationOrigin(PageLayout::kTall)));
    ClickAt({onScreen.left + button.x, onScreen.top + button.y});
    Phase("monitoring the card table", 60'000);
    if (!SwitchAutoPlay(window_, true, 90'000))
      return false;
    Phase("AutoPlay", 120'000);
    return true;
  }

  void Phase(const char* name, int ms) {
    std::printf("phase \"%s\" from %lld", name, UnixMilliseconds());
    disturbed_ = true;  // not judged: AutoPlay may be off
    Watch(ms);
    disturbed_ = false;
    std::printf(" to %lld\n", UnixMilliseconds());
  }

  static long long UnixMilliseconds() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const long long ticks = static_cast<long long>(now.dwHighDateTime) << 32 | now.dwLowDateTime;
    return ticks / 10'000 - 11'644'473'600'000LL;  // from 1601 to 1970
  }

  std::string TableLog() const { return folder_ + "\\table-" + std::to_string(tables_) + ".jsonl"; }
  std::string TavloLog() const { return folder_ + "\\tavlo-" + std::to_string(tavlos_) + ".jsonl"; }

  bool StartGame() {
    ++tables_;
    table_ = std::make_unique<ChildProgram>(
        arguments_["--table"], "--layout tall --seed " + std::to_string(random_() % 1000) +
                                   " --log \"" + TableLog() + "\"");
    game_ = WaitForWindow(nullptr, "Gin Rummy - Ruru Games - Browser", 60'000);
    if (game_ == nullptr)
      return false;
    SetWindowPos(game_, nullptr, kGameHome.x, kGameHome.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return true;
  }

  bool StartTavlo(bool autoPlay = true) {
    ++tavlos_;
    tavlo_ =
        std::make_unique<ChildProgram>(tavloProgram_, "--statistics-log \"" + TavloLog() + "\"");
    window_ = WaitForTavlo(60'000);
    if (window_ == nullptr)
      return false;
    SetWindowPos(window_, nullptr, kTavloHome.x, kTavloHome.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return !autoPlay || SwitchAutoPlay(window_, true, 90'000);
  }

  // A restart happens in the middle of a deal, never between a game's end and its count.
  void WaitForMidDeal() {
    for (int waited = 0; waited < 120'000; waited += 500) {
      if (LastTally(TableLog()).line.find("\"screen\":\"card-table\"") != std::string::npos)
        return;
      Watch(500);
    }
  }

  // The counts of a finished table or Tavlo are kept before it goes.
  bool RestartGame() {
    WaitForMidDeal();
    AddUp(LastTally(TableLog()));
    PostMessageA(game_, WM_CLOSE, 0, 0);
    table_.reset();
    Watch(5000);
    return StartGame() && SwitchAutoPlay(window_, true, 90'000);
  }

  bool RestartTavlo() {
    WaitForMidDeal();
    const TavloCount count = LastTavloCount(TavloLog());
    tavloGames_ += count.games;
    tavloWon_ += count.won;
    PostMessageA(window_, WM_CLOSE, 0, 0);
    tavlo_->Ended(10'000);
    tavlo_.reset();
    Watch(3000);
    return StartTavlo();
  }

  void AddUp(const Tally& tally) {
    games_ += tally.games;
    wins_ += tally.wins;
    hands_ += tally.hands;
    strayClicks_ += tally.strayClicks;
  }

  void DisturbOnce(Disturbance kind) {
    DisturbanceWorld world;
    world.game = [this] { return game_; };
    world.tavlo = [this] { return window_; };
    world.tavloHome = kTavloHome;
    world.wait = [this](int ms) { Pump(ms); };
    world.restartGame = [this] { return RestartGame(); };
    world.restartTavlo = [this] { return RestartTavlo(); };
    const DWORD began = GetTickCount();
    disturbed_ = true;
    std::string note;
    const bool done = Disturb(kind, world, random_, note);
    disturbed_ = false;
    disturbanceEnd_ = GetTickCount();
    const int k = static_cast<int>(kind);
    if (done)
      ++done_[k];
    else if (!note.empty())
      ++skipped_[k];
    else
      failure_ = std::string(DisturbanceName(kind)) + ": a program did not come back";
    const long long movesBefore = LastTally(TableLog()).moves;
    DWORD resumed = 0;
    for (;
         resumed < kLongestWaitMs && failure_.empty() && LastTally(TableLog()).moves == movesBefore;
         resumed += 500)
      Watch(500);
    std::printf("%s %s (%lu s)%s; the table moved %s s later\n", Clock(began - start_).c_str(),
                DisturbanceName(kind), static_cast<unsigned long>((disturbanceEnd_ - began) / 1000),
                note.empty() ? "" : (": " + note).c_str(), std::to_string(resumed / 1000).c_str());
    SaveScreenshot(folder_, "after-" + std::to_string(++disturbances_) + "-" + std::to_string(k));
  }

  // Lets time pass while the driver's own windows stay answered.
  void Pump(int ms) {
    const DWORD until = GetTickCount() + static_cast<DWORD>(ms);
    while (static_cast<int>(until - GetTickCount()) > 0) {
      MSG message;
      while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
      }
      Sleep(50);
    }
  }

  // Lets time pass and judges the table: a wait since the last move (or since a disturbance
  // ended, whichever is later) is measured while nothing disturbs play.
  void Watch(int ms) {
    const DWORD until = GetTickCount() + static_cast<DWORD>(ms);
    do {
      Pump(std::min<int>(1000, static_cast<int>(until - GetTickCount())));
      const Tally tally = LastTally(TableLog());
      if (tally.moves != lastMoves_ || tally.hands != lastHands_) {
        lastMoves_ = tally.moves;
        lastHands_ = tally.hands;
        lastMove_ = GetTickCount();
      }
      if (disturbed_)
        continue;
      const DWORD sinceMove = GetTickCount() - lastMove_;
      const DWORD sinceDisturbance = GetTickCount() - disturbanceEnd_;
      const DWORD waited = std::min(sinceMove, sinceDisturbance);
      longestWait_ = std::max(longestWait_, waited);
      if (waited > kLongestWaitMs && failure_.empty()) {
        SaveScreenshot(folder_, "stalled");
        failure_ = "nothing moved for two minutes; Tavlo says: " + TavloStatus(window_) +
                   "; the table's last line: " + tally.line;
      }
    } while (static_cast<int>(until - GetTickCount()) > 0 && failure_.empty());
  }

  int Finish(const std::string& failure) {
    if (window_ != nullptr && IsWindow(window_))
      SwitchAutoPlay(window_, false, 10'000);
    Pump(3000);
    AddUp(LastTally(TableLog()));
    const TavloCount count = LastTavloCount(TavloLog());
    tavloGames_ += count.games;
    tavloWon_ += count.won;
    std::string kinds;
    for (int k = 0; k < kDisturbanceKinds; ++k)
      kinds += std::string(k ? ", " : "") + DisturbanceName(static_cast<Disturbance>(k)) + " " +
               std::to_string(done_[k]) +
               (skipped_[k] ? " (" + std::to_string(skipped_[k]) + " could not be done)" : "");
    std::printf(
        "tavlo-soak: %s elapsed; games %d, won by Tavlo %d, hands %d, stray clicks %d; Tavlo "
        "counted games %d, won %d; longest wait after a disturbance %lu s\n"
        "disturbances: %s\n",
        Clock(GetTickCount() - start_).c_str(), games_, wins_, hands_, strayClicks_, tavloGames_,
        tavloWon_, static_cast<unsigned long>(longestWait_ / 1000), kinds.c_str());
    std::string verdict = failure;
    if (verdict.empty() && strayClicks_ != 0)
      verdict = "stray clicks";
    if (verdict.empty() && (tavloGames_ != games_ || tavloWon_ != wins_))
      verdict = "Tavlo's count differs from the table's";
    if (window_ != nullptr && IsWindow(window_))
      PostMessageA(window_, WM_CLOSE, 0, 0);
    if (verdict.empty()) {
      std::printf("tavlo-soak: passed\n");
      return 0;
    }
    std::printf("tavlo-soak: FAILED: %s\n", verdict.c_str());
    return 1;
  }

  std::map<std::string, std::string> arguments_;
  std::string folder_;
  std::string tavloProgram_;
  std::mt19937 random_;
  std::unique_ptr<ChildProgram> table_;
  std::unique_ptr<ChildProgram> tavlo_;
  HWND game_ = nullptr;
  HWND window_ = nullptr;
  int tables_ = 0, tavlos_ = 0, disturbances_ = 0;
  int games_ = 0, wins_ = 0, hands_ = 0, strayClicks_ = 0, tavloGames_ = 0, tavloWon_ = 0;
  std::array<int, kDisturbanceKinds> done_{}, skipped_{};
  DWORD start_ = 0, lastMove_ = 0, disturbanceEnd_ = 0, longestWait_ = 0;
  long long lastMoves_ = -1;
  int lastHands_ = -1;
  bool disturbed_ = false;
  std::string failure_;
};

}  // namespace

int main() {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  std::map<std::string, std::string> arguments = Arguments();
  const int minutes =
      std::atoi(arguments.count("--minutes") ? arguments["--minutes"].c_str() : "60");
  if (arguments["--table"].empty() || arguments["--tavlo"].empty() ||
      arguments["--folder"].empty() || minutes < 1) {
    std::printf(
        "usage: tavlo-soak.exe --table RURU-TABLE.EXE --tavlo TAVLO.EXE --folder FOLDER "
        "[--minutes M] [--seed S]\n");
    return 2;
  }
  Soak soak(arguments);
  return soak.Run(minutes);
}

// ruru-table.exe: the reference table as a program of its own, in a window shaped like a
// browser's, for Tavlo to find, read and play on a real (or Wine's) desktop. It starts on the
// invitation to play a robot and never clicks anything itself.
//   ruru-table [--layout site|tall] [--look classic|second] [--seed N] [--opponent-ms N]
//              [--questions-every S] [--log FILE]
//   ruru-table --help
// --look second: the same table in the second look's artwork, as a site's redesign shows it.
// --log FILE: a JSON line for every move, every hand (with how it ended) and every game, each
// with the counts so far, so a watcher sees play go on.
// --questions-every S: every S seconds the opponent leaves and a player asks to join (they are
// asked over the card table, so on the tall page only).
// A window message registered as kPlayOneMoveByHandMessage, posted to the table's window, plays
// one move of the user's seat as a user playing by hand would: for test drivers.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "reftable/baseline_opponent.h"
#include "reftable/hand_player.h"
#include "reftable/host/table_args.h"
#include "reftable/win32/table_window.h"

namespace {

void AppendLogLine(const std::string& path, const std::string& line) {
  if (path.empty())
    return;
  if (FILE* file = std::fopen(path.c_str(), "a")) {
    std::fprintf(file, "%s\n", line.c_str());
    std::fclose(file);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // Nothing on a console here: the usage and a bad command line's complaint come in a box.
  const TableCommand command =
      ParseTableCommand(std::vector<std::string>(__argv + 1, __argv + __argc));
  if (command.kind == TableCommand::kHelp) {
    MessageBoxA(nullptr, TableUsage().c_str(), "ruru-table", MB_OK | MB_ICONINFORMATION);
    return 0;
  }
  if (command.kind == TableCommand::kBad) {
    MessageBoxA(nullptr, (command.error + "\n\n" + TableUsage()).c_str(), "ruru-table",
                MB_OK | MB_ICONERROR);
    return 2;
  }
  const TableArgs* args = &command.args;
  GinGame game(GameConfig{args->seed});
  BaselineOpponent opponent(args->seed + 1, args->opponentMs);
  TableOptions options;
  options.layout = args->layout;
  options.look = args->look;
  options.feltSeed = static_cast<std::uint32_t>(args->seed);
  options.opponentThinkMs = args->opponentMs;
  options.inviteFirst = true;
  TableWindow table(game, opponent, options, {40, 30});
  table.Model().SetEventHandler([&](TableEvent event) {
    AppendLogLine(args->logPath, EventLine(table.Model(), game, event));
  });
  table.onClosed = [] { PostQuitMessage(0); };

  // A timer of the thread, not of a window: its ticks arrive in the loop below.
  const UINT_PTR questions =
      args->questionsEverySeconds > 0
          ? SetTimer(nullptr, 0, static_cast<UINT>(args->questionsEverySeconds) * 1000, nullptr)
          : 0;
  // A test driver standing in for a user who plays by hand posts this to the window: one move
  // of the user's seat on the card table.
  const UINT playOneMoveByHand = RegisterWindowMessageA(kPlayOneMoveByHandMessage);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (message.message == playOneMoveByHand && playOneMoveByHand != 0) {
      if (table.Model().Screen() == TableScreen::kCardTable && PlayOneMoveByHand(game, 0)) {
        table.Model().GameChanged();
        table.Refresh();
      }
      continue;
    }
    if (message.message == WM_TIMER && message.hwnd == nullptr && message.wParam == questions) {
      table.Model().PlayerAsksToJoin();
      table.Model().OpponentLeaves();
      table.Refresh();
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}

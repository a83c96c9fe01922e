// ruru-table.exe: the reference table as a program of its own, in a window shaped like a
// browser's, for Tavlo to find, read and play on a real (or Wine's) desktop. It starts on the
// invitation to play a robot and never clicks anything itself.
//   ruru-table [--layout site|tall] [--look classic|second] [--seed N] [--opponent-ms N]
//              [--questions-every S] [--log FILE]
// --look second: the same table in the second look's artwork, as a site's redesign shows it.
// --log FILE: a JSON line for every move, every hand (with how it ended) and every game, each
// with the counts so far, so a watcher sees play go on.
// --questions-every S: every S seconds the opponent leaves and a player asks to join (they are
// asked over the card table, so on the tall page only).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "reftable/artwork/table_look.h"
#include "reftable/baseline_opponent.h"
#include "reftable/win32/table_window.h"

namespace {

struct TableArgs {
  PageLayout layout = PageLayout::kSite;
  TableLook look = TableLook::kClassic;
  std::uint64_t seed = 1;
  int opponentMs = BaselineOpponent::kDefaultThinkMs;
  int questionsEverySeconds = 0;  // never
  std::string logPath;
};

std::optional<long long> Number(const std::string& text) {
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < 0)
    return std::nullopt;
  return value;
}

// Nothing on a console here: a bad command line says so in a message box.
std::optional<TableArgs> Parse(int argc, char** argv, std::string& error) {
  TableArgs args;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (i + 1 >= argc) {
      error = name + " needs a value";
      return std::nullopt;
    }
    const std::string value = argv[++i];
    if (name == "--layout" && (value == "site" || value == "tall")) {
      args.layout = value == "site" ? PageLayout::kSite : PageLayout::kTall;
    } else if (name == "--look") {
      const std::optional<TableLook> look = TableLookNamed(value);
      if (!look) {
        error = "no look named " + value + "; the looks are " + TableLookNames();
        return std::nullopt;
      }
      args.look = *look;
    } else if (name == "--seed" && Number(value)) {
      args.seed = static_cast<std::uint64_t>(*Number(value));
    } else if (name == "--opponent-ms" && Number(value) && *Number(value) <= 600'000) {
      args.opponentMs = static_cast<int>(*Number(value));
    } else if (name == "--questions-every" && Number(value) && *Number(value) <= 86'400) {
      args.questionsEverySeconds = static_cast<int>(*Number(value));
    } else if (name == "--log") {
      args.logPath = value;
    } else {
      error = "bad option: " + name + " " + value;
      return std::nullopt;
    }
  }
  return args;
}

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
  std::string error;
  const std::optional<TableArgs> args = Parse(__argc, __argv, error);
  if (!args) {
    MessageBoxA(nullptr,
                (error + "\n\nruru-table [--layout site|tall] [--look classic|second] [--seed N] "
                         "[--opponent-ms N] [--questions-every S] [--log FILE]")
                    .c_str(),
                "ruru-table", MB_OK | MB_ICONERROR);
    return 2;
  }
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
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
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

#include "tools/tavlo_lab/play_command.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>

#include "tools/play/play_faults.h"
#include "tools/play/play_frames.h"
#include "tools/play/play_session.h"
#include "tools/tavlo_lab/json_writer.h"
#include "tools/tavlo_lab/lab_args.h"

namespace {

constexpr std::uint64_t kGameLimitMs = 4ull * 60 * 60 * 1000;
constexpr int kMaxGames = 100'000;

PlayOptions ParseOptions(const LabArgs& args) {
  PlayOptions options;
  options.seed = args.Seed();
  const std::string layout = args.Value("--layout", "tall");
  if (layout != "site" && layout != "tall")
    throw UsageError("--layout takes site or tall");
  options.layout = layout == "site" ? PageLayout::kSite : PageLayout::kTall;
  options.scale = ScaleOption(args);
  options.playSpeed = args.Int("--speed", 1);
  if (options.playSpeed < 1 || options.playSpeed > 10)
    throw UsageError("--speed takes a number from 1 to 10");
  const std::string engine = args.Value("--engine", "standard");
  if (engine != "standard" && engine != "strong")
    throw UsageError("--engine takes standard or strong");
  options.strongEngine = engine == "strong";
  return options;
}

}  // namespace

std::string PlayCommand(const std::vector<std::string>& words) {
  const LabArgs args(
      words, {"--faults"},
      {"--games", "--seed", "--layout", "--scale", "--speed", "--engine", "--frames"});
  if (!args.Positional().empty())
    throw UsageError("unexpected " + args.Positional().front());
  const int games = args.Int("--games", 1);
  if (games < 1 || games > kMaxGames)
    throw UsageError("--games takes a number from 1 to 100000");
  const PlayOptions options = ParseOptions(args);

  const auto started = std::chrono::steady_clock::now();
  PlaySession session(options);
  std::unique_ptr<PlayFaults> faults;
  if (args.Flag("--faults"))
    faults = std::make_unique<PlayFaults>(session, options.seed + 1);
  std::unique_ptr<PlayFrames> frames;
  if (args.Has("--frames"))
    frames = std::make_unique<PlayFrames>(session, args.Value("--frames"));
  session.everySlice = [&] {
    if (faults)
      faults->Step();
    if (frames)
      frames->Step();
  };

  session.Run(1500);
  session.ClickAutoPlay();
  bool hung = false;
  for (int g = 0; g < games && !hung; ++g) {
    hung = !session.PlayGames(1, kGameLimitMs);
    const double real =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cerr << "play: game " << session.GamesFinished() << "/" << games << ", won "
              << session.GamesWon() << ", hands " << session.HandsFinished() << ", stray clicks "
              << session.host.StrayClicks() << (faults ? ", faults " : "")
              << (faults ? std::to_string(faults->Survived()) + "/" +
                               std::to_string(faults->Injected())
                         : "")
              << ", " << static_cast<int>(real) << " s" << (hung ? ", STUCK" : "") << "\n";
  }
  const double realSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  JsonObject json;
  json.Field("engine", std::string(options.strongEngine ? "strong" : "standard"))
      .Field("games", session.GamesFinished())
      .Field("wins", session.GamesWon())
      .Field("hands", session.HandsFinished())
      .Field("tavloGames", session.tavlo.statistics.Games())
      .Field("tavloWins", session.tavlo.statistics.Won())
      .Field("strayClicks", session.host.StrayClicks())
      .Field("hung", hung)
      .Field("faultsInjected", faults ? faults->Injected() : 0)
      .Field("faultsSurvived", faults ? faults->Survived() : 0)
      .Field("faultsFailed", faults ? faults->Failures() : std::string())
      .Field("straysInFaults", faults ? faults->StraysByFault() : std::string())
      .Field("framesWritten", frames ? frames->Written() : 0)
      .Field("realSeconds", static_cast<int>(realSeconds + 0.5))
      .Field("virtualSeconds", static_cast<int>(session.VirtualMs() / 1000));
  return json.Text();
}

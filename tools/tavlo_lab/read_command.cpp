#include "tools/tavlo_lab/read_command.h"

#include "engine/random_source.h"
#include "platform/sim/sim_desktop.h"
#include "screen/game_screen.h"
#include "screen/png_codec.h"
#include "tools/tavlo_lab/json_writer.h"
#include "tools/tavlo_lab/lab_args.h"

namespace {

// A full scan of the window takes six calls; the seventh would start again.
constexpr int kRegions = 6;

}  // namespace

std::string ReadCommand(const std::vector<std::string>& words) {
  const LabArgs args(words, {}, {});
  if (args.Positional().size() != 1)
    throw UsageError("read takes one screenshot");
  const auto picture = ReadPngFile(args.Positional()[0]);
  if (!picture)
    throw UsageError("cannot read " + args.Positional()[0] + " as a PNG picture");
  if (picture->width <= 450 || picture->height <= 400)
    throw UsageError("a game window is larger than 450 x 400; this picture is " +
                     std::to_string(picture->width) + " x " + std::to_string(picture->height));

  // The screenshot becomes a browser window on a desktop of its own, and the program reads it
  // as it reads the screen.
  SimDesktopConfig config;
  config.screens.primaryWidth = std::max(picture->width, 640);
  config.screens.primaryHeight = std::max(picture->height, 480);
  SimDesktop desktop(config);
  const WindowHandle window = desktop.CreateWindow(
      {"Chrome_WidgetWin_1", "screenshot", {0, 0, picture->width, picture->height}});
  desktop.SetPainter(window, [&](RgbImage& surface) { surface = *picture; });
  desktop.SetForegroundWindow(window);

  RandomSource random(FixedSeed(0));
  ScreenCapture capture;
  const TemplateStore templates(ProgramPictures());
  TableMemory memory;
  SettingsValues settings;
  PlayFlags flags;
  GameScreen screen({desktop, random, capture, templates, memory, settings, flags});
  for (int call = 1; call < kRegions && !screen.LocateGame(); ++call) {
  }
  const TableRecord record = screen.ReadTable();
  return JsonObject()
      .Field("located", screen.IsGameLocated())
      .Field("record", record)
      .Field("origin", screen.GetOrigin())
      .Field("kind", screen.Locator().OriginKind())
      .Field("hand", memory.myHand)
      .Field("upcard", memory.upcard.IsValid() ? CardText(memory.upcard) : std::string("--"))
      .Field("knockLimit", memory.knockLimit)
      .Text();
}

#include "tools/tavlo_lab/read_command.h"

#include <algorithm>

#include "desktop/game_screen.h"
#include "engine/random_source.h"
#include "platform/sim/sim_desktop.h"
#include "tools/tavlo_lab/json_writer.h"
#include "tools/tavlo_lab/lab_args.h"
#include "tools/tavlo_lab/picture_file.h"

namespace {

// A full scan of the window takes six calls; the seventh would start again.
constexpr int kRegions = 6;

RgbImage ReadScreenshot(const std::string& file) {
  RgbImage picture = LoadPictureFile(file);
  if (picture.width <= 450 || picture.height <= 400)
    throw UsageError("a game window is larger than 450 x 400; " + file + " is " +
                     std::to_string(picture.width) + " x " + std::to_string(picture.height));
  return picture;
}

}  // namespace

std::string ReadCommand(const std::vector<std::string>& words) {
  const LabArgs args(words, {}, {"--page"});
  if (args.Positional().empty())
    throw UsageError("read takes one or more screenshots");
  std::vector<RgbImage> pictures;
  for (const std::string& file : args.Positional()) {
    pictures.push_back(ReadScreenshot(file));
    if (pictures.back().width != pictures[0].width || pictures.back().height != pictures[0].height)
      throw UsageError("the screenshots of one read have one size; " + file + " differs");
  }
  const int width = pictures[0].width, height = pictures[0].height;
  ParseRect(args, "--page", width, height);  // refused before anything is read

  // The screenshots become a browser window on a desktop of their own, and the program reads
  // them one after the other as it reads the screen. With --page the browser has its page area
  // there, and the program can size it and find the site's pages by the house button on it.
  SimDesktopConfig config;
  config.screens.primaryWidth = std::max(width, 640);
  config.screens.primaryHeight = std::max(height, 480);
  SimDesktop desktop(config);
  const WindowHandle window =
      desktop.CreateWindow({"Chrome_WidgetWin_1", "screenshot", {0, 0, width, height}});
  if (args.Has("--page")) {
    const Rect page = ParseRect(args, "--page", width, height);
    desktop.CreateWindow({"Chrome_RenderWidgetHostHWND",
                          "",
                          {page.left, page.top, page.right + 1, page.bottom + 1},
                          window});
  }
  std::size_t shown = 0;
  desktop.SetPainter(window, [&](RgbImage& surface) {
    const RgbImage& picture = pictures[shown];
    for (int y = 0; y < std::min(surface.height, picture.height); ++y)
      for (int x = 0; x < std::min(surface.width, picture.width); ++x)
        surface.At(x, y) = picture.At(x, y);
  });
  desktop.SetForegroundWindow(window);

  RandomSource random(FixedSeed(0));
  ScreenCapture capture;
  const TemplateStore templates(ProgramPictures());
  TableMemory memory;
  SettingsValues settings;
  PlayFlags flags;
  GameScreen screen({desktop, random, capture, templates, memory, settings, flags});
  std::string lines;
  for (shown = 0; shown < pictures.size(); ++shown) {
    for (int call = 1; call < kRegions && !screen.LocateGame(); ++call) {
    }
    const TableRecord record = screen.ReadTable();
    lines.append(lines.empty() ? "" : "\n")
        .append(JsonObject()
                    .Field("located", screen.IsGameLocated())
                    .Field("record", record)
                    .Field("origin", screen.GetOrigin())
                    .Field("kind", screen.Locator().OriginKind())
                    .Field("hand", memory.myHand)
                    .Field("upcard",
                           memory.upcard.IsValid() ? CardText(memory.upcard) : std::string("--"))
                    .Field("knockLimit", memory.knockLimit)
                    .Text());
  }
  return lines;
}

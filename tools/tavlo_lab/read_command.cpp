#include "tools/tavlo_lab/read_command.h"

#include <optional>

#include "tools/tavlo_lab/json_writer.h"
#include "tools/tavlo_lab/lab_args.h"
#include "tools/tavlo_lab/picture_file.h"
#include "tools/tavlo_lab/screenshot_reader.h"

namespace {

RgbImage ReadScreenshot(const std::string& file) {
  RgbImage picture = LoadPictureFile(file);
  if (picture.width <= 450 || picture.height <= 400)
    throw UsageError("a game window is larger than 450 x 400; " + file + " is " +
                     std::to_string(picture.width) + " x " + std::to_string(picture.height));
  return picture;
}

}  // namespace

std::string ReadCommand(const std::vector<std::string>& words) {
  const LabArgs args(words, {}, {"--page", "--scale", "--look"});
  if (args.Positional().empty())
    throw UsageError("read takes one or more screenshots");
  std::vector<RgbImage> pictures;
  for (const std::string& file : args.Positional()) {
    pictures.push_back(ReadScreenshot(file));
    if (pictures.back().width != pictures[0].width || pictures.back().height != pictures[0].height)
      throw UsageError("the screenshots of one read have one size; " + file + " differs");
  }
  const int width = pictures[0].width, height = pictures[0].height;
  std::optional<Rect> page;  // refused before anything is read
  if (args.Has("--page"))
    page = ParseRect(args, "--page", width, height);

  std::optional<Look> look;
  if (args.Has("--look"))
    look = LoadLookOption(args.Value("--look"));
  ScreenshotReader reader(width, height, page, ScaleOption(args).dpi, nullptr,
                          look ? &*look : nullptr);
  const GameScreen& screen = reader.Screen();
  const TableMemory& memory = reader.Memory();
  std::string lines;
  for (const RgbImage& picture : pictures) {
    const TableRecord record = reader.Read(picture);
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
                    .Field("reliable", screen.LastReadReliable())
                    .Field("doubt", DoubtName(screen.LastReadDoubt()))
                    .Text());
  }
  return lines;
}

#include "tools/tavlo_lab/drift_command.h"

#include <filesystem>

#include "tools/tavlo_lab/deal_reads.h"
#include "tools/tavlo_lab/image_drift.h"
#include "tools/tavlo_lab/json_writer.h"
#include "tools/tavlo_lab/lab_args.h"
#include "vision/png_codec.h"

std::string DriftCommand(const std::vector<std::string>& words) {
  const LabArgs args(words, {}, {"--deals", "--seed", "--keep"});
  const int deals = args.Int("--deals", 40);
  if (deals < 1 || deals > 10000)
    throw UsageError("--deals takes a number from 1 to 10000");
  const unsigned firstSeed = static_cast<unsigned>(args.Int("--seed", 1));
  const std::string keep = args.Value("--keep");
  if (!keep.empty())
    std::filesystem::create_directories(keep);

  const std::vector<ImageDrift> levels = DriftLevels();
  std::vector<ReadTally> counts(levels.size());
  for (int deal = 0; deal < deals; ++deal) {
    const unsigned seed = firstSeed + static_cast<unsigned>(deal);
    const CardTableView view = DealView(seed);
    const RgbImage page = RenderCardTable(view);
    for (std::size_t level = 0; level < levels.size(); ++level) {
      const RgbImage picture = Drifted(page, levels[level], seed);
      const ReadTally::Verdict verdict = counts[level].Read(picture, view);
      if (verdict != ReadTally::Verdict::kExact && !keep.empty())
        WritePngFile(KeptName(keep, levels[level].Name(), verdict, seed), picture);
    }
  }

  std::vector<JsonObject> rows;
  for (std::size_t level = 0; level < levels.size(); ++level)
    rows.push_back(JsonObject()
                       .Field("drift", levels[level].Name())
                       .Field("exact", counts[level].exact)
                       .Field("withheld", counts[level].withheld)
                       .Field("wrong", counts[level].wrong)
                       .Field("falseAlarms", counts[level].falseAlarms));
  return JsonObject().Field("deals", deals).Field("levels", rows).Text();
}

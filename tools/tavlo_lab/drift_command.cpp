#include "tools/tavlo_lab/drift_command.h"

#include "tools/tavlo_lab/corpus_drift.h"
#include "tools/tavlo_lab/deal_reads.h"
#include "tools/tavlo_lab/image_drift.h"
#include "tools/tavlo_lab/json_writer.h"
#include "vision/png_codec.h"

std::string DriftCommand(const std::vector<std::string>& words) {
  const auto [deals, firstSeed, keep, look, readWith, corpus, threads, learn] =
      ParseCorpusOptions(words);
  if (!corpus.empty())
    return CorpusDrift(corpus, DriftLevels(), keep, threads, learn);

  const std::vector<ImageDrift> levels = DriftLevels();
  std::vector<ReadTally> counts(levels.size());
  for (int deal = 0; deal < deals; ++deal) {
    const unsigned seed = firstSeed + static_cast<unsigned>(deal);
    const CardTableView view = DealView(seed, look);
    const RgbImage page = RenderCardTable(view);
    for (std::size_t level = 0; level < levels.size(); ++level) {
      const RgbImage picture = Drifted(page, levels[level], seed);
      const ReadTally::Verdict verdict =
          counts[level].Read(picture, view, {}, nullptr, readWith ? &*readWith : nullptr);
      if (verdict != ReadTally::Verdict::kExact && !keep.empty())
        WritePngFile(KeptName(keep, levels[level].Name(), verdict, seed), picture);
    }
  }

  const std::vector<JsonObject> rows = LevelRows(levels, counts);
  return JsonObject()
      .Field("deals", deals)
      .Field("look", std::string(TableLookName(look)))
      .Field("readWith", readWith ? readWith->name : std::string(kBuiltInLookName))
      .Field("levels", rows)
      .Text();
}

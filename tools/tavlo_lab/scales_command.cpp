#include "tools/tavlo_lab/scales_command.h"

#include "draw/bilinear_scale.h"
#include "tools/tavlo_lab/corpus_drift.h"
#include "tools/tavlo_lab/deal_reads.h"
#include "tools/tavlo_lab/image_drift.h"
#include "tools/tavlo_lab/json_writer.h"
#include "tools/tavlo_lab/lab_args.h"
#include "vision/png_codec.h"

namespace {

constexpr int kDpis[] = {96, 120, 144, 168, 192};

// The display's mild drifts; the first is none.
std::vector<ImageDrift> Drifts() {
  using Kind = ImageDrift::Kind;
  return {{Kind::kNone, 0},
          {Kind::kShift, 8},
          {Kind::kShift, -8},
          {Kind::kNoise, 10},
          {Kind::kGamma, 110}};
}

std::string Percent(int dpi) {
  return std::to_string(dpi * 100 / GameScale::kNaturalDpi) + "%";
}

}  // namespace

std::string ScalesCommand(const std::vector<std::string>& words) {
  const auto [deals, firstSeed, keep, look, readWith, corpus, threads, learn] =
      ParseCorpusOptions(words);
  // The web corpus is drawn at its scales by the browser: each is read as drawn and mildly
  // drifted, with the look taught at that scale.
  if (!corpus.empty())
    return CorpusDrift(corpus, {{}, {ImageDrift::Kind::kMild, 0}}, keep, threads, learn);
  if (readWith)
    throw UsageError(
        "scales reads with the program's own sets and those it captures; --read-with "
        "goes with drift");

  const std::vector<ImageDrift> drifts = Drifts();
  constexpr std::size_t kScales = std::size(kDpis);
  std::vector<ReadTally> plain(kScales), drifted(kScales), captured(kScales);
  // The sets a user would capture at each scale other than 100 %, from the reference table.
  std::vector<CapturedResources> sets(kScales);
  for (std::size_t k = 1; k < kScales; ++k)
    sets[k] = CaptureReferenceTable({kDpis[k]});
  for (int deal = 0; deal < deals; ++deal) {
    const unsigned seed = firstSeed + static_cast<unsigned>(deal);
    const CardTableView view = DealView(seed, look);
    const RgbImage page = RenderCardTable(view);
    // Every deal is read as drawn and with one of the drifts, in turn.
    const ImageDrift& drift = drifts[1 + static_cast<std::size_t>(deal) % (drifts.size() - 1)];
    for (std::size_t k = 0; k < kScales; ++k) {
      const GameScale scale{kDpis[k]};
      const RgbImage shown =
          ScaleBilinear(page, scale.Length(page.width), scale.Length(page.height));
      for (const bool withDrift : {false, true}) {
        const RgbImage picture = withDrift ? Drifted(shown, drift, seed) : shown;
        ReadTally& tally = withDrift ? drifted[k] : plain[k];
        const ReadTally::Verdict verdict = tally.Read(picture, view, scale);
        if (verdict != ReadTally::Verdict::kExact && !keep.empty())
          WritePngFile(KeptName(keep, Percent(kDpis[k]) + "-" + (withDrift ? drift.Name() : "none"),
                                verdict, seed),
                       picture);
      }
      if (k > 0)
        captured[k].Read(shown, view, scale, &sets[k]);
    }
  }

  std::vector<JsonObject> rows;
  const auto row = [&rows](int dpi, const char* set, const char* drift, const ReadTally& tally) {
    rows.push_back(JsonObject()
                       .Field("scale", Percent(dpi))
                       .Field("set", std::string(set))
                       .Field("drift", std::string(drift))
                       .Field("exact", tally.exact)
                       .Field("withheld", tally.withheld)
                       .Field("wrong", tally.wrong)
                       .Field("falseAlarms", tally.falseAlarms));
  };
  for (std::size_t k = 0; k < kScales; ++k) {
    row(kDpis[k], "made", "none", plain[k]);
    row(kDpis[k], "made", "mild", drifted[k]);
    if (k > 0)
      row(kDpis[k], "captured", "none", captured[k]);
  }
  return JsonObject()
      .Field("deals", deals)
      .Field("look", std::string(TableLookName(look)))
      .Field("scales", rows)
      .Text();
}

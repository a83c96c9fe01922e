#include "tools/tavlo_lab/corpus_drift.h"

#include <filesystem>
#include <random>

#include "tools/tavlo_lab/deal_reads.h"
#include "tools/tavlo_lab/json_writer.h"
#include "tools/tavlo_lab/parallel_for.h"
#include "tools/tavlo_lab/picture_file.h"
#include "tools/tavlo_lab/web_corpus.h"
#include "vision/glyph_table.h"
#include "vision/png_codec.h"

namespace {

// The characters of each set the look's table lacks, as "digits 2345".
std::string Lacking(const Look& look) {
  std::string lacking;
  for (const auto& [setId, name] : {std::pair{kRankSet, "ranks"}, std::pair{kSuitSet, "suits"},
                                    std::pair{kDigitSet, "digits"}}) {
    const std::optional<GlyphSet> set = FindGlyphSet(look.glyphTable, setId);
    const std::string missing = set ? MissingCharacters(*set, setId) : SetAlphabet(setId);
    if (!missing.empty())
      lacking += (lacking.empty() ? "" : ", ") + std::string(name) + " " + missing;
  }
  return lacking;
}

// A folder of its own for the looks taught while the command runs, gone when it ends.
class WorkFolder {
 public:
  WorkFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("tavlo-corpus-" + std::to_string(std::random_device{}()))) {}
  ~WorkFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

std::string CorpusDrift(const std::vector<std::string>& folders,
                        const std::vector<ImageDrift>& levels, const std::string& keep, int threads,
                        bool learn) {
  const WorkFolder work;
  std::vector<CorpusGroup> groups = ReadWebCorpus(folders);
  std::erase_if(groups, [](const CorpusGroup& group) { return group.deals.empty(); });
  // Each group is taught and read on its own, so the groups go side by side.
  std::vector<JsonObject> rows(groups.size());
  ParallelFor(static_cast<int>(groups.size()), threads, [&](int item, int) {
    const CorpusGroup& group = groups[static_cast<std::size_t>(item)];
    const Look look = TeachCorpusLook(group, work.Path() / std::to_string(item), learn);
    std::vector<ReadTally> counts(levels.size());
    for (const CorpusPicture& deal : group.deals) {
      const RgbImage page = LoadPictureFile(deal.file.string());
      const CardTableView view = WebDealView(deal.seed);
      for (std::size_t level = 0; level < levels.size(); ++level) {
        const RgbImage picture = Drifted(page, levels[level], deal.seed);
        const ReadTally::Verdict verdict =
            counts[level].Read(picture, view, group.scale, nullptr, &look);
        if (verdict != ReadTally::Verdict::kExact && !keep.empty())
          WritePngFile(KeptName(keep, deal.file.stem().string() + "-" + levels[level].Name(),
                                verdict, deal.seed),
                       picture);
      }
    }
    rows[static_cast<std::size_t>(item)] =
        JsonObject()
            .Field("group", group.name)
            .Field("deals", static_cast<int>(group.deals.size()))
            .Field("taughtFrom", static_cast<int>(group.teaching.size()))
            .Field("lacks", Lacking(look))
            .Field("levels", LevelRows(levels, counts));
  });
  return JsonObject().Field("look", std::string("web")).Field("groups", rows).Text();
}

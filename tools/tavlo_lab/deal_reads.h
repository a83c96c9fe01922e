#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/game_scale.h"
#include "base/rgb_image.h"
#include "reftable/artwork/table_look.h"
#include "reftable/screens/card_table_screen.h"
#include "tools/tavlo_lab/capture_command.h"
#include "tools/tavlo_lab/image_drift.h"
#include "tools/tavlo_lab/json_writer.h"
#include "vision/look.h"

// The corpus the reading commands measure with: deals of the reference card table drawn from a
// seed alone (both page layouts, every moment of a turn), and how a read of one is judged.

// The corpus commands' options: --deals N (1 to 10000, 40 when absent), --seed S (the first
// deal's seed, 1 when absent), --keep DIR (made when given: where the pictures of the reads
// that are not exact go), --look classic|second (the table's artwork the deals are drawn in,
// classic when absent) and --read-with DIR (a look's folder the reader reads with, as the
// program does with a look chosen; its own pictures and glyphs when absent); --corpus DIR,...
// reads the web look's corpus folders instead, each group taught from its own teaching tables.
struct CorpusOptions {
  int deals = 40;
  unsigned firstSeed = 1;
  std::string keep;
  TableLook look = TableLook::kClassic;
  std::optional<Look> readWith;  // --read-with DIR: the look folder the reader reads with
  std::vector<std::string> corpus;
  int threads = 1;     // --threads N, 1 to 64: the corpus's groups read side by side
  bool learn = false;  // --learn: each corpus group's look learned from unlabelled screenshots
};
CorpusOptions ParseCorpusOptions(const std::vector<std::string>& words);

// One deal drawn at one moment in the look, from its seed alone.
CardTableView DealView(unsigned seed, TableLook look);
// The same deal as the web look's page shows it: always on the site's page. A browser lays a
// game out where its pixels fall alike on every screen of it; the tall page puts the table a
// fraction of a pixel elsewhere at 125 % and 175 %, which no site does.
CardTableView WebDealView(unsigned seed);

// What became of the reads of one kind of picture: exact, withheld (not located, or marked
// unreliable: nothing is acted on) or located and wrong (a card, the upcard, the knock limit,
// the record or the origin differs from what was drawn, and the read was not marked unreliable).
struct ReadTally {
  int exact = 0;
  int withheld = 0;
  int wrong = 0;
  int falseAlarms = 0;  // withheld, though every card was read right

  enum class Verdict { kExact, kWithheld, kWrong };
  // Reads the picture of the deal's page, drawn at the scale, as the program reads the screen
  // (with a set captured at that scale, when given), and counts the outcome.
  Verdict Read(const RgbImage& picture, const CardTableView& view, GameScale scale = {},
               const CapturedResources* captured = nullptr, const Look* look = nullptr);
};

// A row of the counts for each level: its drift's name, then exact, withheld, wrong and the
// false alarms.
std::vector<JsonObject> LevelRows(const std::vector<ImageDrift>& levels,
                                  const std::vector<ReadTally>& counts);

// The file a picture that was not read exactly is kept as.
std::string KeptName(const std::string& folder, const std::string& kind, ReadTally::Verdict verdict,
                     unsigned seed);

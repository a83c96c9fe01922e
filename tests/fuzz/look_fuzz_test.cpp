#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/fuzz/mutator.h"
#include "vision/glyph_table.h"
#include "vision/glyph_table_text.h"
#include "vision/look.h"

// A look folder a user taught Tavlo and then edited or damaged, one file at a time: the look
// loads or is refused with a message naming the file, never both and never neither.
TEST(LookFuzz, DamagedLooksLoadOrAreRefusedWithTheirFile) {
  constexpr int kRuns = 300;
  const TemplateStore program(ProgramPictures());
  std::map<std::string, std::string> seed{
      {"look.txt", "name second\nscale 100\nsource a screenshot\n"},
      {"glyphs.txt", GlyphTableText(ProgramGlyphTable())}};
  for (const int number : {157, 212, 988})
    for (const EmbeddedPicture& picture : ProgramPictures())
      if (picture.number == number)
        seed[std::to_string(number) + ".png"] =
            std::string(reinterpret_cast<const char*>(picture.data), picture.size);
  ASSERT_TRUE(LookFromFiles("looks/second", seed, program).look);
  Mutator mutator(19);
  for (int run = 0; run < kRuns; ++run) {
    std::map<std::string, std::string> files = seed;
    auto damaged = files.begin();
    std::advance(damaged, mutator.Below(files.size()));
    damaged->second = mutator.Mutate(damaged->second);
    const LookLoad load = LookFromFiles("looks/second", files, program);
    ASSERT_NE(load.look.has_value(), !load.error.empty()) << "run " << run;
    if (!load.look) {
      EXPECT_TRUE(load.error.starts_with("looks/second/" + damaged->first + ": "))
          << "run " << run << ": " << load.error;
    }
  }
}

// tavlo-lab render and capture: the committed pictures and glyph table are what a capture of
// the reference table makes today, and a capture from screenshots cuts at the given origin.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "draw/bilinear_scale.h"
#include "reftable/screens/page_frame.h"
#include "tests/settings/temp_folder.h"
#include "tests/tools/lab_words.h"
#include "tools/tavlo_lab/capture_command.h"
#include "tools/tavlo_lab/deal_reads.h"
#include "tools/tavlo_lab/drift_command.h"
#include "tools/tavlo_lab/image_drift.h"
#include "tools/tavlo_lab/lab_args.h"
#include "tools/tavlo_lab/read_command.h"
#include "tools/tavlo_lab/render_command.h"
#include "tools/tavlo_lab/scales_command.h"
#include "tools/tavlo_lab/screenshot_reader.h"
#include "vision/glyph_table.h"
#include "vision/glyph_table_text.h"
#include "vision/look_folder.h"
#include "vision/png_codec.h"
#include "vision/template_store.h"

namespace {

std::string EmbeddedBytes(int number) {
  for (const EmbeddedPicture& picture : ProgramPictures())
    if (picture.number == number)
      return std::string(reinterpret_cast<const char*>(picture.data), picture.size);
  return "";
}

}  // namespace

TEST(Capture, RepeatsTheCommittedPicturesAndGlyphTable) {
  TempFolder folder;
  const std::string out = folder.File("out");
  EXPECT_EQ(CaptureCommand({"--out", out}),
            R"({"pictures": 35, "2004": 26, "2005": 6, "2006": 10})");
  // Every embedded picture is written again, byte for byte, and nothing else.
  for (const EmbeddedPicture& picture : ProgramPictures()) {
    SCOPED_TRACE(picture.number);
    const std::string written =
        ReadBytes(out + "/resources/pictures/" + std::to_string(picture.number) + ".png");
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written, EmbeddedBytes(picture.number));
  }
  EXPECT_EQ(ProgramPictures().size(), 35u);
  EXPECT_EQ(ReadBytes(out + "/vision/program_glyph_table.cpp"),
            ReadBytes(TAVLO_SOURCE_DIR "/vision/program_glyph_table.cpp"));
  EXPECT_EQ(GlyphTableArray(CaptureReferenceTable().sets),
            std::vector<int>(ProgramGlyphTable().begin(), ProgramGlyphTable().end()));
}

TEST(Capture, CapturedResourcesHaveTheSizesTheReadersExpect) {
  const TemplateStore store(ProgramPictures());
  const std::map<int, std::pair<int, int>> sizes = {
      {157, {19, 19}}, {243, {19, 19}}, {212, {19, 19}}, {213, {37, 37}}, {216, {37, 10}},
      {218, {31, 31}}, {220, {57, 9}},  {230, {32, 16}}, {235, {10, 17}}, {236, {14, 16}},
      {237, {60, 6}},  {238, {26, 14}}, {239, {55, 25}}, {240, {104, 6}}, {241, {152, 6}},
      {242, {86, 8}},  {247, {19, 19}}, {248, {37, 11}}, {249, {59, 12}}, {250, {19, 19}},
      {251, {43, 9}},  {252, {43, 9}},  {253, {19, 19}}, {254, {17, 9}},  {255, {17, 9}},
      {986, {85, 8}},  {987, {85, 8}},  {988, {23, 23}}, {989, {82, 9}},  {990, {83, 9}},
      {991, {78, 9}},  {992, {83, 8}},  {996, {7, 25}},  {997, {6, 25}},  {998, {7, 23}}};
  for (const auto& [number, size] : sizes) {
    const RgbImage* picture = store.Find(number);
    ASSERT_NE(picture, nullptr) << number;
    EXPECT_EQ((std::pair{picture->width, picture->height}), size) << number;
  }
  struct SetRule {
    int id;
    std::string characters;
    int lowest, highest;
  };
  for (const SetRule& rule :
       {SetRule{kRankSet, "A123456789TJQK", 14, 19}, SetRule{kSuitSet, "CDHS", 12, 15},
        SetRule{kDigitSet, "0123456789", 8, 9}}) {
    SCOPED_TRACE(rule.id);
    const std::optional<GlyphSet> set = FindGlyphSet(ProgramGlyphTable(), rule.id);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->threshold, 75);
    std::string seen;
    for (const GlyphTemplate& glyph : set->templates) {
      const int height = static_cast<int>(glyph.image.rows.size());
      EXPECT_GE(height, rule.lowest) << glyph.character;
      EXPECT_LE(height, rule.highest) << glyph.character;
      if (seen.find(glyph.character) == std::string::npos)
        seen += glyph.character;
    }
    EXPECT_EQ(seen, rule.characters);
  }
}

TEST(Capture, FromScreenshotsCutsAtTheOriginAndAddsGlyphsToTheTable) {
  TempFolder folder;
  const std::string out = folder.File("out"), tall = folder.File("tall.png"),
                    site = folder.File("site.png");
  // A tall page puts the origin elsewhere than the reference capture; the cuts still match.
  RenderCommand({"--screen", "table", "--layout", "tall", "--seed", "9", "--hand", "AH KS TD",
                 "--knock", "--new-deal", "--knock-limit", "4", "--out", tall});
  EXPECT_EQ(CaptureCommand({"--screenshot", tall, "--origin", "88,330", "--pictures",
                            "157,212,213,218,220", "--hand", "AH KS TD", "--knock-limit", "4",
                            "--fresh", "--out", out}),
            R"({"pictures": 5, "2004": 4, "2005": 3, "2006": 1, "missing": {"ranks": )"
            R"("23456789JQ", "suits": "C", "digits": "012356789"}})");
  for (int number : {157, 212, 213, 218, 220})
    EXPECT_EQ(ReadBytes(out + "/resources/pictures/" + std::to_string(number) + ".png"),
              EmbeddedBytes(number))
        << number;
  // A second screenshot adds what it shows to the table the first one wrote.
  RenderCommand(Words("--seed 2 --hand 2C --pile 9H --out " + site));
  EXPECT_EQ(CaptureCommand({"--screenshot", site, "--origin", "62,34", "--pictures", "", "--hand",
                            "2C", "--pile", "9H", "--out", out}),
            R"({"pictures": 0, "2004": 6, "2005": 4, "2006": 1, "missing": {"ranks": )"
            R"("345678JQ", "suits": "", "digits": "012356789"}})");
  // A hand named wrongly does not fit what the corners show.
  EXPECT_THROW(CaptureCommand({"--screenshot", site, "--origin", "62,34", "--pictures", "",
                               "--hand", "TC", "--out", out}),
               UsageError);
}

TEST(Render, WritesTheSamePageForTheSameSeed) {
  TempFolder folder;
  const std::string first = folder.File("a.png"), second = folder.File("b.png"),
                    other = folder.File("c.png");
  const std::string view = "--screen table --layout tall --hand AH,2C --pile 7D --pass --out ";
  EXPECT_EQ(RenderCommand(Words("--seed 5 " + view + first)),
            R"({"width": 848, "height": 900, "origin": [88, 330], "kind": 5, "seed": 5})");
  RenderCommand(Words("--seed 5 " + view + second));
  RenderCommand(Words("--seed 6 " + view + other));
  EXPECT_EQ(ReadBytes(first), ReadBytes(second));
  EXPECT_NE(ReadBytes(first), ReadBytes(other));
  const std::optional<RgbImage> page = ReadPngFile(first);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->width, 848);
  EXPECT_EQ(page->height, 900);
}

// A display at 125 % or 150 %: the page as the browser enlarges it, the origin where it lands.
TEST(Render, WritesTheScreenshotOfADisplayAtAScale) {
  TempFolder folder;
  const std::string natural = folder.File("natural.png"), scaled = folder.File("scaled.png");
  RenderCommand(Words("--seed 5 --layout site --hand AH,2C --pile 7D --out " + natural));
  const std::optional<RgbImage> page = ReadPngFile(natural);
  ASSERT_TRUE(page);
  const struct {
    std::string options;
    std::string json;
    RgbImage picture;
  } cases[] = {
      {"--scale 1.5", R"({"width": 1272, "height": 900, "origin": [93, 51], "kind": 5, "seed": 5})",
       ScaleBilinear(*page, 1272, 900)},
      {"--scale 1.25 --browser",
       R"({"width": 1062, "height": 851, "origin": [79, 143], "kind": 5, "seed": 5})",
       InBrowserWindow(*page, GameScale{120})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    EXPECT_EQ(RenderCommand(Words("--seed 5 --layout site --hand AH,2C --pile 7D --out " + scaled +
                                  " " + c.options)),
              c.json);
    const std::optional<RgbImage> shot = ReadPngFile(scaled);
    ASSERT_TRUE(shot);
    EXPECT_TRUE(shot->pixels == c.picture.pixels);
  }
}

TEST(Render, BadCommandLinesAreRefused) {
  TempFolder folder;
  const std::string png = " --out " + folder.File("x.png");
  const char* renders[] = {
      "--screen dialog",     "--layout wide", "--knock-limit 11",    "--hand AH,AH",
      "--hand AH --pile AH", "--pile XX",     "--opponent-cards 12", "stray",
      "--scale 0.75",        "--scale 2.01",  "--scale 1,5",         "--scale 1.",
      "--scale abc",         "--look blue",   "--look Second",
  };
  for (const char* line : renders)
    EXPECT_THROW(RenderCommand(Words(line + png)), UsageError) << line;
  EXPECT_THROW(RenderCommand(Words("--seed 1")), UsageError);
  try {
    RenderCommand(Words("--look blue" + png));
    ADD_FAILURE() << "a look of no name was drawn";
  } catch (const UsageError& error) {
    EXPECT_EQ(std::string(error.what()), "--look takes one of classic, second, not 'blue'");
  }
  const std::string shot = folder.File("none.png");
  const std::string captures[] = {
      "--screen dialog",
      "--origin 1,2",
      "--fresh",
      "--screenshot " + shot + " --origin 1,2",
  };
  for (const std::string& line : captures)
    EXPECT_THROW(CaptureCommand(Words(line + png)), UsageError) << line;
  RenderCommand(Words("--seed 1 --out " + shot));
  for (const char* origin : {"--origin 5", "--origin 840,590", "--pictures 999 --origin 62,34",
                             "--origin 2147483647,2147483647"})
    EXPECT_THROW(CaptureCommand(Words("--screenshot " + shot + " " + origin)), UsageError)
        << origin;
}

TEST(Read, ARenderedScreenshotReadsAsWhatWasDrawn) {
  TempFolder folder;
  const auto shot = [&folder](const std::string& name, const std::string& options) {
    const std::string file = folder.File(name + ".png");
    RenderCommand(Words(options + " --out " + file));
    return file;
  };
  const std::string table = shot(
      "table",
      "--seed 8 --hand 2C,TD,KS,3H,4H,5H,6D,7D,8S,9S,JC --pile 9H --knock-limit 7 --knock --strip");
  EXPECT_EQ(
      ReadCommand({table}),
      R"({"located": true, "record": ".....................XXX.......", "origin": [62, 34], )"
      R"("kind": 5, "hand": ["2C", "TD", "KS", "3H", "4H", "5H", "6D", "7D", "8S", "9S", "JC"], )"
      R"("upcard": "9H", "knockLimit": 7, "reliable": true, "doubt": "none"})");
  const std::string blank = "...............................";
  const struct {
    std::vector<std::string> options;  // one screenshot after the other
    std::string record;
    std::string origin;
    int kind;
  } screens[] = {
      {{"--screen result --seed 3"}, "..X............X...............", "110, 60", 1},
      {{"--screen game-over --lost --layout tall"},
       ".................X.............",
       "150, 640",
       2},
      {{"--screen invitation --lit"}, "....X..........................", "250, 110", 3},
      {{"--screen lobby --style 1 --left-third"}, blank, "120, 250", 6},
      {{"--screen site --browser"}, blank, "824, 107", 9},
      {{"--screen site --browser", "--screen site --browser --dialog continue"},
       ".X.............................",
       "824, 107",
       10},
  };
  for (const auto& screen : screens) {
    std::vector<std::string> files;
    for (const std::string& options : screen.options)
      files.push_back(shot("shot" + std::to_string(files.size()), options));
    // The site's pages are read in a browser window, whose page area the program sizes.
    if (screen.kind >= 9)
      files.insert(files.end(), {"--page", "1,80,848,679"});
    const std::string lines = ReadCommand(files);
    const std::string last = lines.substr(lines.rfind('\n') + 1);
    EXPECT_EQ(
        last,
        R"({"located": true, "record": ")" + screen.record + R"(", "origin": [)" + screen.origin +
            R"(], "kind": )" + std::to_string(screen.kind) +
            R"(, "hand": [], "upcard": "--", "knockLimit": 0, "reliable": true, "doubt": "none"})")
        << screen.options.back();
  }
  // A dialog alone hides the house it is read from; screenshots of one read share a size.
  const std::string dialog = shot("dialog", "--screen site --browser --dialog back-to-game");
  EXPECT_NE(ReadCommand({dialog, "--page", "1,80,848,679"}).find("false"), std::string::npos);
  EXPECT_THROW(ReadCommand({dialog, "--page", "1,80,848,700"}), UsageError);
  EXPECT_THROW(ReadCommand({table, shot("tall", "--layout tall")}), UsageError);
}

TEST(Capture, RefusesCutsThatWouldTeachTheProgramAWrongCard) {
  TempFolder folder;
  const std::string out = folder.File("out"), site = folder.File("site.png");
  RenderCommand(Words("--seed 2 --hand 2C,7H --pile 9H --out " + site));
  const std::optional<RgbImage> page = ReadPngFile(site);
  ASSERT_TRUE(page);
  const auto refusal = [&](const std::vector<std::string>& words) -> std::string {
    try {
      CaptureCommand(words);
    } catch (const UsageError& error) {
      return error.what();
    }
    return "accepted";
  };
  CaptureCommand({"--screenshot", site, "--origin", "62,34", "--pictures", "", "--hand", "2C,7H",
                  "--pile", "9H", "--fresh", "--out", out});

  // Under a little noise the corners cut as they did. The 7 named a 9, which the folder holds as
  // well, is refused for what it reads like; named an 8, which it does not hold, it could be a
  // right 8 that resembles the 7, and is not held against its label.
  const std::string noisy = folder.File("noisy.png");
  ASSERT_TRUE(WritePngFile(noisy, Drifted(*page, {ImageDrift::Kind::kNoise, 10}, 1)));
  EXPECT_EQ(
      refusal({"--screenshot", noisy, "--origin", "62,34", "--pictures", "", "--hand", "2C,9H",
               "--out", out}),
      "9H (slot 2 of noisy.png) reads like the 7 taught before; show the 9 on another screen");
  EXPECT_EQ(refusal({"--screenshot", noisy, "--origin", "62,34", "--pictures", "", "--hand",
                     "2C,8H", "--out", out}),
            "accepted");
  // The very glyph taught under another name is refused, whatever the folder holds.
  EXPECT_EQ(refusal({"--screenshot", site, "--origin", "62,34", "--pictures", "", "--hand", "2C,6H",
                     "--out", out}),
            "the 6 of 6H (slot 2 of site.png) is the very glyph of the 7 taught before; "
            "show the 6 on another screen");

  // Twice the size: the corners no longer hold their glyphs.
  RgbImage doubled(page->width * 2, page->height * 2);
  for (int y = 0; y < doubled.height; ++y)
    for (int x = 0; x < doubled.width; ++x)
      doubled.At(x, y) = page->At(x / 2, y / 2);
  const std::string zoomed = folder.File("zoomed.png");
  ASSERT_TRUE(WritePngFile(zoomed, doubled));
  EXPECT_THAT(refusal({"--screenshot", zoomed, "--origin", "124,68", "--pictures", "", "--hand",
                       "2C", "--scale", "1", "--fresh", "--out", folder.File("zoom-out")}),
              ::testing::HasSubstr("the display's scaling as --scale"));
}

TEST(Capture, AScreenshotAtAnotherScaleMakesTheSetForThatScale) {
  TempFolder folder;
  const std::string out = folder.File("out"), first = folder.File("first.png"),
                    second = folder.File("second.png"), set = out + "/resources/scaled/144/";
  const std::string view = " --knock-limit 7 --knock --strip --scale 1.5 --out ";
  RenderCommand(Words("--seed 8 --hand 2C,TD,KS,3H,4H,5H,6D,7D,8S,9S,JC --pile 9H" + view + first));
  RenderCommand(Words("--seed 9 --hand AH,2H,3D,4S,QC" + view + second));
  // The scale is told by the program's pictures at the origin; the set goes to its own folder.
  EXPECT_EQ(CaptureCommand(Words("--screenshot " + first +
                                 " --origin 93,51 --pictures 157,218,220 --hand "
                                 "2C,TD,KS,3H,4H,5H,6D,7D,8S,9S,JC --pile 9H --knock-limit 7 "
                                 "--fresh --out " +
                                 out)),
            R"({"dpi": 144, "pictures": 3, "2004": 12, "2005": 4, "2006": 1, "missing": )"
            R"({"ranks": "AQ", "suits": "", "digits": "012345689"}})");
  const std::optional<RgbImage> rosette = ReadPngFile(set + "157.png");
  ASSERT_TRUE(rosette);
  EXPECT_EQ(rosette->width, 29);  // 19 page pixels at 1.5
  EXPECT_FALSE(std::filesystem::exists(out + "/resources/pictures"));
  // A second screenshot adds to the set's glyph table, which the program reads as text.
  EXPECT_EQ(CaptureCommand(Words("--screenshot " + second +
                                 " --origin 93,51 --pictures 157 --hand AH,2H,3D,4S,QC --out " +
                                 out + " --scale 1.5")),
            R"({"dpi": 144, "pictures": 1, "2004": 14, "2005": 4, "2006": 1, "missing": )"
            R"({"ranks": "", "suits": "", "digits": "012345689"}})");
  EXPECT_TRUE(ParseGlyphTableText(ReadBytes(set + "glyphs.txt")).error.empty());
  // A scale given wrongly puts the corners elsewhere: nothing is written.
  const std::string before = ReadBytes(set + "glyphs.txt");
  EXPECT_THROW(
      CaptureCommand(Words("--screenshot " + second +
                           " --origin 93,51 --pictures 157 --hand AH --scale 1.25 --out " + out)),
      UsageError);
  EXPECT_EQ(ReadBytes(set + "glyphs.txt"), before);
  // A screenshot of something else tells no scale.
  RgbImage grey(1272, 900, MakeColour(128, 128, 128));
  const std::string blank = folder.File("blank.png");
  ASSERT_TRUE(WritePngFile(blank, grey));
  EXPECT_THROW(CaptureCommand(Words("--screenshot " + blank + " --origin 93,51 --out " + out)),
               UsageError);
}

// A user teaching Tavlo a look captures into a folder of its own, which the program loads and
// reads with as it does its own pictures and glyphs.
TEST(Capture, IntoALooksFolderThatReadsAsTheProgramsOwn) {
  TempFolder folder;
  const std::string look = folder.File("looks/mine"), table = folder.File("table.png"),
                    scaled = folder.File("scaled.png");
  const std::string hand = " --hand 2C,TD,KS,3H,4H,5H,6D,7D,8S,9S,JC --pile 9H --knock-limit 7";
  RenderCommand(Words("--seed 8 --knock --strip" + hand + " --out " + table));
  EXPECT_EQ(CaptureCommand(Words("--screenshot " + table + " --origin 62,34 --pictures 157" + hand +
                                 " --look " + look)),
            R"({"pictures": 1, "2004": 12, "2005": 4, "2006": 1, "missing": {"ranks": "AQ", )"
            R"("suits": "", "digits": "012345689", "inks": ""}})");
  // The inks are learned from the labelled cards: the reds and the black the corners show.
  EXPECT_EQ(ReadBytes(look + "/look.txt"),
            "name mine\nscale 100\nsource tavlo-lab capture of table.png\n"
            "ink HD AB1111 AB1010 FFFFFF\nink SC 030303 010101 FFFFFF\ndigits FFFFFF 000000\n");
  EXPECT_TRUE(ParseGlyphTableText(ReadBytes(look + "/glyphs.txt")).error.empty());
  EXPECT_EQ(ReadCommand({table, "--look", look}), ReadCommand({table}));

  // One folder, one scale: a screenshot at another is refused and nothing is written.
  RenderCommand(Words("--seed 8 --scale 1.5" + hand + " --out " + scaled));
  const std::string before = ReadBytes(look + "/glyphs.txt");
  EXPECT_THROW(CaptureCommand(
                   Words("--screenshot " + scaled + " --origin 93,51" + hand + " --look " + look)),
               UsageError);
  EXPECT_EQ(ReadBytes(look + "/glyphs.txt"), before);
  // The reference table as a whole look: the example shipped beside the program.
  const std::string example = folder.File("looks/example");
  CaptureCommand(Words("--look " + example + " --name example"));
  const TemplateStore program(ProgramPictures());
  const LookLoad loaded = LoadLookFolder(example, "looks/example", program);
  ASSERT_TRUE(loaded.look) << loaded.error;
  EXPECT_EQ(loaded.look->name, "example");
  EXPECT_EQ(loaded.look->pictures.size(), ProgramPictures().size());
  const std::span<const int> glyphs = ProgramGlyphTable();
  EXPECT_EQ(loaded.look->glyphTable, std::vector<int>(glyphs.begin(), glyphs.end()));

  // A look that does not load is said as the program would say it.
  WriteBytes(look + "/157.png", "damaged");
  try {
    ReadCommand({table, "--look", look});
    ADD_FAILURE() << "a damaged look was read with";
  } catch (const UsageError& error) {
    EXPECT_EQ(std::string(error.what()),
              "the look is refused: " + look + "/157.png: the file is not a PNG picture");
  }
}

TEST(Drift, NoReadIsActedOnWrongAtAnyLevelOfDrift) {
  const std::string report = DriftCommand(Words("--deals 3 --seed 1"));
  int levels = 0;
  for (std::size_t at = report.find("{\"drift\": \""); at != std::string::npos;
       at = report.find("{\"drift\": \"", at + 1), ++levels) {
    char name[32] = "";
    int exact = -1, withheld = -1, wrong = -1;
    ASSERT_EQ(std::sscanf(report.c_str() + at,
                          R"({"drift": "%31[^"]", "exact": %d, "withheld": %d, "wrong": %d)", name,
                          &exact, &withheld, &wrong),
              4);
    SCOPED_TRACE(name);
    if (std::string(name) == "none") {
      EXPECT_EQ(exact, 3);
    }
    EXPECT_EQ(wrong, 0);
  }
  EXPECT_EQ(levels, static_cast<int>(DriftLevels().size()));
}

// Deals that were read wrong once: a window over the new-deal badge read as a table without
// one, a blurred stock as no stock. Now each says why it is withheld.
TEST(Drift, ACoveredTableAndAHalfSeenPictureAreWithheldSayingWhy) {
  const struct {
    unsigned seed;
    ImageDrift drift;
    ReadDoubt doubt;
  } cases[] = {
      {11, {ImageDrift::Kind::kOcclusion, 0}, ReadDoubt::kCoveredTable},
      {44, {ImageDrift::Kind::kOcclusion, 0}, ReadDoubt::kCoveredTable},
      {103, {ImageDrift::Kind::kOcclusion, 0}, ReadDoubt::kCoveredTable},
      {10, {ImageDrift::Kind::kBlur, 1}, ReadDoubt::kHalfSeenPicture},
      {22, {ImageDrift::Kind::kBlur, 1}, ReadDoubt::kHalfSeenPicture},
  };
  for (const auto& c : cases) {
    const CardTableView view = DealView(c.seed, TableLook::kClassic);
    const RgbImage picture = Drifted(RenderCardTable(view), c.drift, c.seed);
    ScreenshotReader reader(picture.width, picture.height);
    reader.Read(picture);
    EXPECT_EQ(DoubtName(reader.Screen().LastReadDoubt()), DoubtName(c.doubt))
        << c.drift.Name() << " seed " << c.seed;
  }
}

// A user teaching Tavlo the redesigned site from four screenshots of the table: every rank in
// black, in red and in the darker red, every suit, and the table's pictures in its two states.
// The deals of the second look then read as drawn with the look, and never wrong.
TEST(Capture, FourScreenshotsTeachTheSecondLook) {
  TempFolder folder;
  const std::string look = folder.File("looks/second");
  const struct {
    const char* state;
    const char* hand;
    const char* pile;  // nullptr: the empty pile
    const char* pictures;
  } screenshots[] = {
      {"--knock --new-deal", "AS,2S,3S,4S,5S,6S,7S,8S,9S,TS,JS", nullptr, "157,212,213,218,220"},
      {"--strip --pass", "AH,2H,3H,4H,5H,6H,7H,8H,9H,QS,KC", "TH", "216,243"},
      {"--dark-red", "AD,2D,3D,4D,5D,6D,7D,8D,9D,TD,JD", "QH", ""},
      {"", "JH,QD,KH,QC,KS,JC,TC,2C,3C,4C,5C", "KD", ""},
  };
  int shot = 0;
  for (const auto& s : screenshots) {
    const std::string file = folder.File("shot" + std::to_string(++shot) + ".png");
    const std::string pile = s.pile ? std::string(" --pile ") + s.pile : " --pile empty";
    RenderCommand(Words(std::string("--look second ") + s.state + " --hand " + s.hand + pile +
                        " --out " + file));
    std::vector<std::string> words = {"--screenshot", file,   "--origin",   "62,34",
                                      "--scale",      "1",    "--look",     look,
                                      "--hand",       s.hand, "--pictures", s.pictures};
    if (s.pile)
      words.insert(words.end(), {"--pile", s.pile});
    CaptureCommand(words);
  }
  const TemplateStore program(ProgramPictures());
  const LookLoad loaded = LoadLookFolder(look, look, program);
  ASSERT_TRUE(loaded.look) << loaded.error;
  ReadTally tally;
  for (unsigned seed = 1; seed <= 8; ++seed) {
    const CardTableView view = DealView(seed, TableLook::kSecond);
    EXPECT_EQ(tally.Read(RenderCardTable(view), view, {}, nullptr, &*loaded.look),
              ReadTally::Verdict::kExact)
        << "seed " << seed;
  }
}

// The same screenshots taught in one command, in one order and in the other: the same glyphs,
// and both looks read the deals as drawn.
TEST(Capture, LabelledScreenshotsTeachTheSameInAnyOrder) {
  TempFolder folder;
  const struct {
    const char* state;
    const char* hand;
    const char* pile;
    const char* pictures;
  } screenshots[] = {
      {"--knock --new-deal", "AS,2S,3S,4S,5S,6S,7S,8S,9S,TS,JS", "", "157,212,213,218,220"},
      {"--strip --pass", "AH,2H,3H,4H,5H,6H,7H,8H,9H,QS,KC", "TH", "216,243"},
      {"--dark-red", "AD,2D,3D,4D,5D,6D,7D,8D,9D,TD,JD", "QH", ""},
      {"", "JH,QD,KH,QC,KS,JC,TC,2C,3C,4C,5C", "KD", ""},
  };
  std::vector<std::string> lines;
  for (const auto& s : screenshots) {
    const std::string name = "shot" + std::to_string(lines.size()) + ".png";
    const std::string pile = *s.pile ? std::string(" --pile ") + s.pile : " --pile empty";
    RenderCommand(Words(std::string("--look second ") + s.state + " --hand " + s.hand + pile +
                        " --out " + folder.File(name)));
    lines.push_back(name + " --origin 62,34 --scale 1 --hand \"" + s.hand + "\" --pictures \"" +
                    s.pictures + "\"" + (*s.pile ? std::string(" --pile ") + s.pile : ""));
  }
  const auto teach = [&](const std::string& look, bool reversed) {
    std::string labels = "# one screenshot a line\n";
    for (std::size_t i = 0; i < lines.size(); ++i)
      labels += lines[reversed ? lines.size() - 1 - i : i] + "\n";
    const std::string file = folder.File(look + ".txt");
    std::ofstream(file) << labels;
    CaptureCommand(Words("--labels " + file + " --look " + folder.File(look)));
    const ParsedGlyphTable table =
        ParseGlyphTableText(ReadBytes(folder.File(look) + "/glyphs.txt"));
    EXPECT_TRUE(table.error.empty());
    std::vector<int> sorted = table.table;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
  };
  EXPECT_EQ(teach("forward", false), teach("backward", true));
  const TemplateStore program(ProgramPictures());
  for (const char* look : {"forward", "backward"}) {
    const LookLoad loaded = LoadLookFolder(folder.File(look), look, program);
    ASSERT_TRUE(loaded.look) << loaded.error;
    ReadTally tally;
    for (unsigned seed = 1; seed <= 4; ++seed) {
      const CardTableView view = DealView(seed, TableLook::kSecond);
      EXPECT_EQ(tally.Read(RenderCardTable(view), view, {}, nullptr, &*loaded.look),
                ReadTally::Verdict::kExact)
          << look << " seed " << seed;
    }
  }
  // A line that is not a screenshot's says which it is.
  const std::string bad = folder.File("bad.txt");
  std::ofstream(bad) << lines[0] << "\nmissing.png --origin 62,34\n";
  EXPECT_THAT(
      [&] {
        try {
          CaptureCommand(Words("--labels " + bad + " --look " + folder.File("bad")));
        } catch (const UsageError& error) {
          return std::string(error.what());
        }
        return std::string("accepted");
      }(),
      ::testing::StartsWith("--labels line 2: "));
  EXPECT_FALSE(std::filesystem::exists(folder.File("bad")));
}

// A site's redesign: the built-in pictures and glyphs, captured from the classic look, may fail
// to find the second look's table, but must never act on a wrong read of it.
TEST(Drift, TheSecondLookIsWithheldAndNeverReadWrong) {
  ReadTally tally;
  for (unsigned seed = 1; seed <= 20; ++seed) {
    const CardTableView view = DealView(seed, TableLook::kSecond);
    EXPECT_NE(tally.Read(RenderCardTable(view), view), ReadTally::Verdict::kWrong)
        << "seed " << seed;
  }
  const std::string report = DriftCommand(Words("--deals 1 --seed 3 --look second"));
  EXPECT_THAT(report, ::testing::StartsWith(R"({"deals": 1, "look": "second", )"));
  EXPECT_THAT(report, ::testing::Not(::testing::HasSubstr(R"("wrong": 1)")));
  EXPECT_THROW(DriftCommand(Words("--look blue")), UsageError);
}

TEST(Scales, EveryScaleReadsItsDealsExactlyAndNoneIsActedOnWrong) {
  const std::string report = ScalesCommand(Words("--deals 2 --seed 1"));
  int rows = 0;
  for (std::size_t at = report.find("{\"scale\": \""); at != std::string::npos;
       at = report.find("{\"scale\": \"", at + 1), ++rows) {
    char scale[16] = "", set[16] = "", drift[16] = "";
    int exact = -1, withheld = -1, wrong = -1;
    ASSERT_EQ(std::sscanf(report.c_str() + at,
                          R"({"scale": "%15[^"]", "set": "%15[^"]", "drift": "%15[^"]", )"
                          R"("exact": %d, "withheld": %d, "wrong": %d)",
                          scale, set, drift, &exact, &withheld, &wrong),
              6);
    SCOPED_TRACE(std::string(scale) + " " + set + " " + drift);
    if (std::string(drift) == "none") {
      EXPECT_EQ(exact, 2);
    }
    EXPECT_EQ(wrong, 0);
  }
  // Five scales, each as drawn and drifted, and the four above 100 % with sets captured there.
  EXPECT_EQ(rows, 14);
}

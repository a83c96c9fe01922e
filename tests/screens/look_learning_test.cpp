// Learning a look from screenshots nobody labelled: the reference table's second look drawn as a
// user's screenshots, its shapes named as a user names them on the sheet, and the look read with.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "tests/settings/temp_folder.h"
#include "tests/tools/lab_words.h"
#include "tools/tavlo_lab/drift_command.h"
#include "tools/tavlo_lab/lab_args.h"
#include "tools/tavlo_lab/learn_command.h"
#include "tools/tavlo_lab/render_command.h"
#include "tools/tavlo_lab/sheet_names.h"
#include "vision/look_folder.h"
#include "vision/look_learning.h"
#include "vision/png_codec.h"
#include "vision/screen_pictures.h"
#include "vision/template_store.h"

namespace {

using ::testing::HasSubstr;

struct Shot {
  const char* file;
  const char* render;  // render's options beside --look second
  const char* hand;    // the cards it shows, for naming shapes as the user would
  const char* pile;
};

constexpr Shot kShots[] = {
    {"a.png", "--knock --new-deal --pile empty --knock-limit 10",
     "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS", ""},
    {"b.png", "--strip --pass --pile TH --knock-limit 9", "AH 2H 3H 4H 5H 6H 7H 8H 9H QS KC", "TH"},
    {"c.png", "--dark-red --pile QH --knock-limit 8", "AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD", "QH"},
    {"d.png", "--pile KD --knock-limit 7", "JH QD KH QC KS JC TC 2C 3C 4C 5C", "KD"},
    {"e.png", "--pile 6C --knock-limit 6", "AC 7C 8C 9C JD QS KH TH 2D 3S", "6C"},
    {"r1.png", "--screen result", "", ""},
    {"r2.png", "--screen result --lit", "", ""},
    {"g1.png", "--screen game-over", "", ""},
    {"g2.png", "--screen game-over --lit", "", ""},
    {"i1.png", "--screen invitation", "", ""},
    {"i2.png", "--screen invitation --lit", "", ""},
};
constexpr const char* kStates[][2] = {
    {"a.png", "quiet-table"}, {"b.png", "turn-table"},      {"r1.png", "result"},
    {"r2.png", "result-lit"}, {"g1.png", "game-over"},      {"g2.png", "game-over-lit"},
    {"i1.png", "invitation"}, {"i2.png", "invitation-lit"},
};

class LearnSecondLook : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(Shots());
    for (const Shot& shot : kShots) {
      std::string render = std::string("--look second ") + shot.render;
      if (*shot.hand)
        render += " --hand " + Joined(shot.hand);
      RenderCommand(Words(render + " --out " + folder_.File(std::string("shots/") + shot.file)));
    }
  }

  static std::string Joined(std::string cards) {
    std::replace(cards.begin(), cards.end(), ' ', ',');
    return cards;
  }

  std::string Learn(const std::string& names = "") {
    std::string words = "--screenshots " + Shots() + " --look " + Look();
    if (!names.empty()) {
      std::ofstream(folder_.File("names.txt")) << names;
      words += " --names " + folder_.File("names.txt");
    }
    return LearnCommand(Words(words));
  }
  std::string Refusal(const std::string& names) {
    try {
      Learn(names);
    } catch (const UsageError& error) {
      return error.what();
    }
    return "accepted";
  }

  // The names a user gives every shape, by what the card or limit it was first seen on is.
  // `wrong` names one shape otherwise.
  std::string TrueNames(const std::string& wrongId = "", const std::string& wrong = "") const {
    std::map<std::string, ShownOnScreenshot> shown;
    for (const Shot& shot : kShots) {
      const std::string render = shot.render;
      const std::size_t limit = render.find("--knock-limit ");
      shown[shot.file] = {shot.hand, shot.pile,
                          limit == std::string::npos ? -1 : std::stoi(render.substr(limit + 14)),
                          ""};
    }
    for (const auto& state : kStates)
      shown[state[0]].state = state[1];
    std::ifstream sheet(Shots() + "/sheet.txt");
    const std::string names =
        NamesFromTruth(std::string(std::istreambuf_iterator<char>(sheet), {}), shown);
    if (wrongId.empty())
      return names;
    return names + wrongId + " " + wrong + "\n";  // the last line for a shape wins
  }

  std::string Shots() const { return folder_.File("shots"); }
  std::string Look() const { return folder_.File("looks/second"); }

  TempFolder folder_;
};

}  // namespace

TEST_F(LearnSecondLook, NamedShapesMakeALookThatReadsEveryDealExactly) {
  // Unnamed, the sheet shows each distinct shape once: 13 ranks, 4 suits (spades in two
  // sizes), the digits of the five limits shown; the other screens are not told.
  const std::string sheet = Learn();
  EXPECT_THAT(sheet, HasSubstr("\"unknown screens\": 6"));
  EXPECT_THAT(sheet, HasSubstr("\"shapes\": 23"));
  std::ifstream text(Shots() + "/sheet.txt");
  EXPECT_TRUE(text.good());
  EXPECT_TRUE(ReadPngFile(Shots() + "/sheet.png").has_value());

  const std::string built = Learn(TrueNames());
  EXPECT_THAT(built, HasSubstr("\"pictures\": 17"));
  EXPECT_THAT(built,
              HasSubstr(R"("missing": {"ranks": "", "suits": "", "digits": "", "inks": "")"));
  const TemplateStore program(ProgramPictures());
  const LookLoad load = LoadLookFolder(Look(), "second", program);
  ASSERT_TRUE(load.look) << load.error;

  const std::string drift =
      DriftCommand(Words("--deals 12 --seed 3 --look second --read-with " + Look()));
  EXPECT_THAT(drift, HasSubstr(R"({"drift": "none", "exact": 12, "withheld": 0, "wrong": 0)"));
  EXPECT_THAT(drift, HasSubstr(R"({"drift": "mild", "exact": 12, "withheld": 0, "wrong": 0)"));
  EXPECT_THAT(drift, Not(HasSubstr("\"wrong\": 1")));

  // Learned again from the same screens, the look it made proposes every name and state.
  EXPECT_THAT(Learn(), HasSubstr("\"to name\": 0"));
  EXPECT_THAT(Learn(), HasSubstr("\"unknown screens\": 0"));
}

TEST_F(LearnSecondLook, APictureTheSiteChangedIsNoticedAndCutAgainAlone) {
  Learn();
  Learn(TrueNames());
  const std::string rosette = Look() + "/157.png";
  const std::optional<RgbImage> learned = ReadPngFile(rosette);
  ASSERT_TRUE(learned);
  // The look was learned before the site redrew its rosette: the program's own stands there.
  const TemplateStore program(ProgramPictures());
  ASSERT_TRUE(WritePngFile(rosette, *program.Find(157)));

  EXPECT_THAT(Learn(), HasSubstr("\"to name\": 0"));
  std::ifstream sheet(Shots() + "/sheet.txt");
  const std::string text(std::istreambuf_iterator<char>(sheet), {});
  EXPECT_THAT(text, HasSubstr("screen a.png proposed quiet-table  # changed since: 157\n"));
  EXPECT_THAT(text, HasSubstr("screen b.png proposed turn-table\n"));
  // Nothing to name: an empty names file takes every proposal, and the rosette is cut again.
  EXPECT_THAT(Learn("\n"), HasSubstr("\"missing\""));
  const std::optional<RgbImage> again = ReadPngFile(rosette);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->pixels, learned->pixels);
}

TEST_F(LearnSecondLook, AContradictionNamesTheShapesThatCauseIt) {
  Learn();
  // The three of spades named a two: a.png then holds the two of spades twice.
  std::ifstream sheet(Shots() + "/sheet.txt");
  std::string three;
  for (std::string line; std::getline(sheet, line);)
    if (line.find("first slot 3 of a.png") != std::string::npos && line.rfind("rank", 0) == 0)
      three = Words(line)[1];
  ASSERT_FALSE(three.empty());
  EXPECT_THAT(
      Refusal(TrueNames(three, "2")),
      HasSubstr("slot 2 of a.png and slot 3 of a.png are both 2S: name rank shape " + three));
  EXPECT_FALSE(std::filesystem::exists(Look() + "/glyphs.txt"));
}

TEST_F(LearnSecondLook, RefusesNamesThatAnswerNothing) {
  Learn();
  const struct {
    std::string names, refusal;
  } cases[] = {
      {"1 Z\n", "Z names no rank, suit or digit"},
      {"1 H\n", "shape 1 is a rank shape, and H is no rank"},
      {"999 A\n", "names shape 999, which the sheet lacks"},
      {"zz.png result\n", "zz.png, which is not among the screenshots"},
      {"a.png lobby\n", "lobby is no state of a screen"},
      {"1\n", "a line is \"ID NAME\" or \"FILE STATE\""},
      {"2 S\n", "leaves rank shape 1 (slot 1 of a.png) unnamed"},
  };
  for (const auto& c : cases)
    EXPECT_THAT(Refusal(c.names), HasSubstr(c.refusal)) << c.names;
}

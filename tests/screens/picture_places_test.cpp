// Where the program cuts and looks for its pictures, held against where the reference table
// draws them, and the page's corner told by the house picture at a scale.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "reftable/artwork/control_art.h"
#include "reftable/artwork/table_art.h"
#include "reftable/screens/card_table_layout.h"
#include "reftable/screens/card_table_questions.h"
#include "reftable/screens/game_over_screen.h"
#include "reftable/screens/hand_result_screen.h"
#include "reftable/screens/invitation_screen.h"
#include "reftable/screens/page_frame.h"
#include "reftable/screens/site_dialog_screen.h"
#include "tests/settings/temp_folder.h"
#include "tests/tools/lab_words.h"
#include "tools/tavlo_lab/render_command.h"
#include "vision/look_learning.h"
#include "vision/png_codec.h"
#include "vision/screen_pictures.h"

namespace {

using ::testing::HasSubstr;

// The site's screens are read from the house button's centre.
constexpr Point kHouseCentre{kHouseTopLeft.x + 11, kHouseTopLeft.y + 11};

Rect Around(Point p, int left, int top, int right, int bottom) {
  return {p.x + left, p.y + top, p.x + right, p.y + bottom};
}

// A rectangle given in page pixels, made relative to the house.
Rect FromHouse(const Rect& r) {
  return {r.left - kHouseCentre.x, r.top - kHouseCentre.y, r.right - kHouseCentre.x,
          r.bottom - kHouseCentre.y};
}

std::vector<PicturePlace> TableCuts() {
  using namespace table_layout;
  const Point pass = ButtonLabelTopLeft(kPassButton, "PASS");
  const Point knock = ButtonLabelTopLeft(kKnockButton, "KNOCK");
  return {
      {157, "table", {-9, -9, 9, 9}},
      {243, "table", {-9, -9, 9, 9}},
      // The tile's teal edge and its cyan face beside it.
      {212, "table", {kNewDeal.x + 2, kNewDeal.y + 14, kNewDeal.x + 20, kNewDeal.y + 32}},
      {213, "table", {kPileCard.x + 14, kPileCard.y + 25, kPileCard.x + 50, kPileCard.y + 61}},
      {216, "table", Around(pass, -1, -1, 35, 8)},
      {218, "table", {kStockCard.x + 17, kStockCard.y + 32, kStockCard.x + 47, kStockCard.y + 62}},
      {220, "table", Around(knock, -7, 0, 49, 8)},
  };
}

std::vector<PicturePlace> QuestionCuts() {
  using namespace question_layout;
  const Rect robot = kRobotButton, replace = kReplaceButton, wait = kWaitButton;
  const Point yes = FlatLabelTopLeft(kYesButton, "YES");
  return {
      // The chips' left ends; the captions beside them answer too.
      {235,
       "questions",
       {kAllowChip.left, kAllowChip.top, kAllowChip.left + 9, kAllowChip.top + 16}},
      {236, "questions", {kDenyChip.left, kDenyChip.top, kDenyChip.left + 13, kDenyChip.top + 15}},
      // The plaque's row through both ticks.
      {237,
       "questions",
       {kTickPlaque.left + 4, kTickPlaque.top + 7, kTickPlaque.left + 63, kTickPlaque.top + 12}},
      {238, "questions", Around(yes, -1, -3, 24, 10)},
      {239, "questions", kNoButton},
      // The offer's buttons by their upper rows: plain blue, but for the label's top row.
      {240, "questions", {wait.left + 6, wait.top, wait.left + 109, wait.top + 5}},
      {241, "questions", {replace.left + 5, replace.top, replace.left + 156, replace.top + 5}},
      {242, "questions", {robot.left + 4, robot.top, robot.left + 89, robot.top + 7}},
  };
}

std::vector<PicturePlace> ScreenCuts() {
  const Point ok = FlatLabelTopLeft(kHandResultOk, "OK");
  const Point again = FlatLabelTopLeft(kGameOverPlayAgain, "PLAY AGAIN");
  const Point robot = FlatLabelTopLeft(kInvitationPlayRobot, "PLAY ROBOT");
  const auto label = [](SiteDialog dialog, const char* text) {
    const Rect button = FromHouse(SiteDialogButton(dialog));
    return FlatLabelTopLeft(button, text);
  };
  const Point next = label(SiteDialog::kContinue, "CONTINUE");
  const Point game = label(SiteDialog::kContinueGame, "CONTINUE GAME");
  const Point back = label(SiteDialog::kBackToGame, "BACK TO GAME");
  return {
      {253, "result", {-9, -9, 9, 9}},
      {230, "result", Around(ok, -8, -4, 23, 11)},
      // The word's letters below their top row.
      {254, "result", Around(ok, -1, 1, 15, 9)},
      {255, "result", Around(ok, -1, 1, 15, 9)},
      {250, "game-over", {-9, -9, 9, 9}},
      {251, "game-over", Around(again, 0, 0, 42, 8)},
      {252, "game-over", Around(again, 0, 0, 42, 8)},
      {247, "invitation", {-9, -9, 9, 9}},
      {248, "invitation", Around(robot, 39, -1, 75, 9)},
      {249, "invitation", Around(robot, 22, -2, 80, 9)},
      {998, "lobby", {-3, -11, 3, 11}},
      {997, "lobby", {-3, -12, 2, 12}},
      {996, "lobby", {-3, -12, 3, 12}},
      {988, "site", {-11, -11, 11, 11}},
      // The dialogs' words, centred where the program narrows its click around them.
      {986, "site", Around(next, -8, 0, 76, 7)},
      {987, "site", Around(next, -8, 0, 76, 7)},
      {991, "site", Around(game, 36, 0, 113, 8)},
      {992, "site", Around(game, 34, 0, 116, 7)},
      {989, "site", Around(back, 9, 0, 90, 8)},
      {990, "site", Around(back, 9, 0, 91, 8)},
  };
}

}  // namespace

TEST(ScreenPictures, PlacesAndHouseStepsAgreeWithTheReferenceTable) {
  std::vector<PicturePlace> drawn = TableCuts();
  for (const auto& part : {QuestionCuts(), ScreenCuts()})
    drawn.insert(drawn.end(), part.begin(), part.end());
  ASSERT_EQ(PicturePlaces().size(), drawn.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(PicturePlaces()[i].number, drawn[i].number);
    EXPECT_EQ(PicturePlaces()[i].screen, drawn[i].screen);
    EXPECT_EQ(PicturePlaces()[i].rect, drawn[i].rect) << drawn[i].number;
  }
  TempFolder folder;
  for (const char* screen : {"table", "result", "game-over", "invitation"}) {
    for (const char* scale : {"1", "1.5"}) {
      const std::string file = folder.File(std::string(screen) + scale + ".png");
      const std::string rendered = RenderCommand(
          Words(std::string("--screen ") + screen + " --scale " + scale + " --out " + file));
      const GameScale at{scale[1] ? 144 : 96};
      const std::optional<Point> house = FindHouse(*ReadPngFile(file), at);
      ASSERT_TRUE(house) << screen << " at " << scale;
      const Point origin = *ScreenOrigin(screen, PageCornerFromHouse(*house, at), at);
      EXPECT_THAT(rendered, HasSubstr("\"origin\": [" + std::to_string(origin.x) + ", " +
                                      std::to_string(origin.y) + "]"))
          << screen << " at " << scale;
    }
  }
}

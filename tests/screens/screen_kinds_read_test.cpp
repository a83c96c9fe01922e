// Every screen of the reference table besides the card's play, in both page layouts, read by
// the program as it ships: the kind of origin it is found by, where, and what the record says.
#include <gtest/gtest.h>

#include <functional>

#include "reftable/screens/card_table_screen.h"
#include "reftable/screens/game_over_screen.h"
#include "reftable/screens/hand_result_screen.h"
#include "reftable/screens/invitation_screen.h"
#include "reftable/screens/lobby_screen.h"
#include "reftable/screens/site_dialog_screen.h"
#include "tests/screens/table_world.h"

namespace {

// A screen as drawn, the origin the program should find it by, and the record it should read.
struct ScreenCase {
  std::string name;
  RgbImage page;
  Point origin;  // page pixels
  int kind = 0;
  TableRecord record;
  // A control the record offers, with its area on the page.
  int control = -1;
  Rect controlArea;
};

Rect OnPage(const Rect& r, Point origin) {
  return {r.left + origin.x, r.top + origin.y, r.right + origin.x, r.bottom + origin.y};
}

Rect InWindow(const Rect& r) {
  const Point topLeft = PageBrowser::InWindow({r.left, r.top});
  const Point bottomRight = PageBrowser::InWindow({r.right, r.bottom});
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

bool Holds(const Rect& r, Point p) {
  return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

// Reads until the program has the expected kind of origin; a full scan takes six reads, and
// the site's pages need a read after the one that finds the house.
TableRecord ReadUntilKind(TableWorld& world, int kind) {
  TableRecord record;
  for (int read = 0; read < 8; ++read) {
    record = world.screen.ReadTable();
    if (world.screen.IsGameLocated() && world.screen.Locator().OriginKind() == kind)
      break;
  }
  return record;
}

void ExpectScreenRead(TableWorld& world, const ScreenCase& screen) {
  SCOPED_TRACE(screen.name);
  world.browser.Show(screen.page);
  const TableRecord record = ReadUntilKind(world, screen.kind);
  ASSERT_TRUE(world.screen.IsGameLocated());
  EXPECT_EQ(world.screen.Locator().OriginKind(), screen.kind);
  EXPECT_EQ(world.screen.GetOrigin(), PageBrowser::InWindow(screen.origin));
  EXPECT_EQ(record, screen.record);
  // The program clicks anywhere in the target: all of it must lie on the control.
  if (screen.control >= 0) {
    const Rect target = world.screen.Targets()[screen.control];
    const Rect area = InWindow(ButtonHitArea(screen.controlArea));
    EXPECT_TRUE(Holds(area, {target.left, target.top}) &&
                Holds(area, {target.right, target.bottom}))
        << "target " << screen.control << " {" << target.left << ", " << target.top << ", "
        << target.right << ", " << target.bottom << "} reaches off the control {" << area.left
        << ", " << area.top << ", " << area.right << ", " << area.bottom << "}";
  }
}

std::vector<ScreenCase> GameScreens(PageLayout layout, std::uint32_t seed) {
  const std::string in = layout == PageLayout::kSite ? " on the site page" : " on the tall page";
  std::vector<ScreenCase> cases;
  // The result's OK is read by its word and by the word's lower part; the program presses the
  // first of the two.
  for (const bool gin : {false, true})
    for (const bool lit : {false, true}) {
      HandResultView view;
      view.layout = layout;
      view.feltSeed = seed;
      view.gin = gin;
      view.buttonLit = lit;
      view.points = 17;
      const Point o = HandResultOrigin(layout);
      cases.push_back(
          {std::string("hand result") + (gin ? ", gin" : "") + (lit ? ", lit" : "") + in,
           RenderHandResult(view), o, 1, MakeRecord({kResultOkButton, kResultOkButton2}),
           kResultOkButton, OnPage(kHandResultOk, o)});
    }
  for (const bool won : {true, false})
    for (const bool lit : {false, true}) {
      GameOverView view;
      view.layout = layout;
      view.feltSeed = seed;
      view.userWon = won;
      view.buttonLit = lit;
      const Point o = GameOverOrigin(layout);
      cases.push_back(
          {std::string("game over, ") + (won ? "won" : "lost") + (lit ? ", lit" : "") + in,
           RenderGameOver(view), o, 2,
           won ? MakeRecord({kWon, kPlayAgainButton}) : MakeRecord({kPlayAgainButton}),
           kPlayAgainButton, OnPage(kGameOverPlayAgain, o)});
    }
  for (const bool lit : {false, true}) {
    InvitationView view;
    view.layout = layout;
    view.buttonLit = lit;
    const Point o = InvitationOrigin(layout);
    cases.push_back({std::string("invitation") + (lit ? ", lit" : "") + in, RenderInvitation(view),
                     o, 3, MakeRecord({kPlayRobotButton}), kPlayRobotButton,
                     OnPage(kInvitationPlayRobot, o)});
  }
  for (int style = 0; style < 3; ++style)
    for (const bool left : {false, true}) {
      LobbyView view;
      view.layout = layout;
      view.logoStyle = style;
      view.leftThird = left;
      cases.push_back({"lobby, logo " + std::to_string(style) + (left ? ", left third" : "") + in,
                       RenderLobby(view),
                       LobbyOrigin(view),
                       6,
                       BlankRecord(),
                       -1,
                       {}});
    }
  return cases;
}

TEST(ScreenKindsRead, EveryGameScreenInBothLayouts) {
  for (const PageLayout layout : {PageLayout::kSite, PageLayout::kTall})
    for (const std::uint32_t seed : {3u, 4099u})
      for (const ScreenCase& screen : GameScreens(layout, seed)) {
        TableWorld world(screen.page);
        ExpectScreenRead(world, screen);
        if (screen.kind == 6) {
          EXPECT_EQ(world.screen.Locator().LeftThird(),
                    screen.name.find("left") != std::string::npos);
        }
        EXPECT_EQ(world.memory.knockLimit, 0);
      }
}

TEST(ScreenKindsRead, TheSitesPagesAreReadFromTheHouse) {
  // The home page shows the house and no game: kind 9. A dialog dims the page, house and all;
  // the program keeps the house's place and reads the dialog's button from it: kind 10.
  const Point house{kHouseTopLeft.x + 11, kHouseTopLeft.y + 11};
  const RgbImage home = RenderSiteHome(PageLayout::kSite);
  const struct {
    SiteDialog dialog;
    int position;
  } dialogs[] = {{SiteDialog::kContinue, kContinueButton},
                 {SiteDialog::kContinueGame, kContinueGameButton},
                 {SiteDialog::kBackToGame, kContinueGameButton}};
  for (const auto& [dialog, position] : dialogs)
    for (const bool lit : {false, true}) {
      TableWorld world(home);
      ExpectScreenRead(world, {"home", home, house, 9, BlankRecord(), -1, {}});
      RgbImage page = home;
      DrawSiteDialog(page, dialog, lit);
      ExpectScreenRead(
          world, {"dialog " + std::to_string(position) + (lit ? ", lit" : ""), page, house, 10,
                  MakeRecord({position}), position, SiteDialogButton(dialog)});
    }
}

TEST(ScreenKindsRead, TheQuestionsOverTheTableAnswerTheSettings) {
  using namespace question_layout;
  const Point o = CardTablePage(PageLayout::kTall).origin;
  const auto page = [](std::function<void(TableQuestions&)> ask) {
    CardTableView view;
    view.layout = PageLayout::kTall;
    view.pileTop = CardFace{'7', 'H'};
    ask(view.questions);
    return RenderCardTable(view);
  };
  const TableRecord table = MakeRecord({kStockPile});
  const auto with = [&table](std::initializer_list<int> positions) {
    TableRecord record = table;
    for (int position : positions)
      record[position] = 'X';
    return record;
  };
  const struct {
    const char* name;
    std::function<void(TableQuestions&)> ask;
    std::function<void(TableWorld&)> settings;
    TableRecord record;
    int control;
    Rect area;
  } cases[] = {
      {"the offer, robots wanted", [](TableQuestions& q) { q.missingPlayer = true; },
       [](TableWorld& w) { w.settings.missingPlayer = true; },
       with({kMissingPlayerRobot1, kMissingPlayerRobot2}), kMissingPlayerRobot2, kReplaceButton},
      {"the offer, first robot", [](TableQuestions& q) { q.missingPlayer = true; },
       [](TableWorld& w) { w.settings.missingPlayer = true; },
       with({kMissingPlayerRobot1, kMissingPlayerRobot2}), kMissingPlayerRobot1, kRobotButton},
      {"the offer, waiting", [](TableQuestions& q) { q.missingPlayer = true; },
       [](TableWorld& w) { w.settings.missingPlayer = false; }, with({kMissingPlayerWait}),
       kMissingPlayerWait, kWaitButton},
      {"joining, allowed", [](TableQuestions& q) { q.joiningPlayer = true; },
       [](TableWorld& w) { w.settings.joiningPlayer = true; }, with({kJoiningPlayerAllow}),
       kJoiningPlayerAllow, AllowAnswerArea()},
      {"joining, denied", [](TableQuestions& q) { q.joiningPlayer = true; },
       [](TableWorld& w) { w.settings.joiningPlayer = false; }, with({kJoiningPlayerDeny}),
       kJoiningPlayerDeny, DenyAnswerArea()},
      {"more time, yes", [](TableQuestions& q) { q.moreTime = true; },
       [](TableWorld& w) { w.settings.outOfTime = true; }, with({kTimeExtensionYes}),
       kTimeExtensionYes, kYesButton},
      {"more time, no", [](TableQuestions& q) { q.moreTime = true; },
       [](TableWorld& w) { w.settings.outOfTime = false; }, with({kTimeExtensionNo}),
       kTimeExtensionNo, kNoButton},
      {"the ticks", [](TableQuestions& q) { q.playAgainTicks = true; },
       [](TableWorld& w) { w.flags.alwaysPlayAgain = true; }, with({kPlayAgainTicks}),
       kPlayAgainTicks, kTickPlaque},
      {"the ticks, not wanted",
       [](TableQuestions& q) { q.playAgainTicks = true; },
       [](TableWorld& w) { w.flags.alwaysPlayAgain = false; },
       table,
       -1,
       {}},
      {"nothing asked",
       [](TableQuestions&) {},
       [](TableWorld& w) {
         w.settings.missingPlayer = w.settings.joiningPlayer = w.settings.outOfTime = true;
       },
       table,
       -1,
       {}},
  };
  for (const auto& question : cases) {
    const RgbImage shown = page(question.ask);
    TableWorld world(shown);
    question.settings(world);
    ExpectScreenRead(world, {question.name, shown, o, 5, question.record, question.control,
                             question.control >= 0 ? OnPage(question.area, o) : Rect{}});
  }
}

}  // namespace

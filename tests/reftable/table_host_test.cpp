// The reference table on the simulated desktop, played by clicks alone: every screen, every
// question and every button of the table takes the user's clicks, and nothing else does.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "draw/bilinear_scale.h"
#include "reftable/host/table_host.h"
#include "reftable/screens/card_table_layout.h"
#include "reftable/screens/invitation_screen.h"
#include "tests/reftable/table_fixtures.h"

namespace {

// The opponent's moves, laid down in advance.
class ScriptedPlayer : public TablePlayer {
 public:
  void Then(const Action& action) { moves_.push_back(action); }
  bool Done() const { return moves_.empty(); }
  std::optional<Action> Decide(const GinGame&, int) override {
    if (moves_.empty())
      return std::nullopt;
    const Action next = moves_.front();
    moves_.pop_front();
    return next;
  }

 private:
  std::deque<Action> moves_;
};

constexpr int kThinkMs = 200;
// Clicks further apart than this are two clicks, not a double click.
constexpr int kPastDoubleClick = 501;

// The user at the mouse: clicks and double clicks at page points of the table's window.
struct UserAtTable {
  explicit UserAtTable(bool inviteFirst, const SimDesktopConfig& config = {},
                       TableLook look = TableLook::kClassic)
      : desktop(config), host(desktop, game, opponent, Options(inviteFirst, look)) {}

  static TableHost::Options Options(bool inviteFirst, TableLook look) {
    TableHost::Options options;
    options.opponentThinkMs = kThinkMs;
    options.inviteFirst = inviteFirst;
    options.look = look;
    return options;
  }

  // The screen pixel that shows a page pixel's top-left corner, at the window's scale.
  Point OnScreen(Point onPage) const {
    Rect window;
    desktop.WindowRect(host.Window(), window);
    const GameScale scale = host.Scale();
    const Point offset = BrowserPageOffset(scale);
    return {window.left + offset.x + scale.Length(onPage.x),
            window.top + offset.y + scale.Length(onPage.y)};
  }
  void Click(Point onPage) {
    desktop.UserMove(OnScreen(onPage));
    desktop.UserPress(OnScreen(onPage));
    desktop.UserRelease();
    desktop.RunFor(kPastDoubleClick);
  }
  void DoubleClick(Point onPage) {
    desktop.UserMove(OnScreen(onPage));
    for (int k = 0; k < 2; ++k) {
      desktop.UserPress(OnScreen(onPage));
      desktop.UserRelease();
      desktop.RunFor(20);
    }
    desktop.RunFor(kPastDoubleClick);
  }
  // The opponent has made every move it could.
  void Wait() { desktop.RunFor(3 * kThinkMs); }

  Point OnTable(Point fromOrigin) const {
    const Point o = CardTablePage(PageLayout::kTall).origin;
    return {o.x + fromOrigin.x, o.y + fromOrigin.y};
  }
  Point Centre(const Rect& fromOrigin, Point origin) const {
    return CentreOf(Offset(fromOrigin, origin));
  }
  Point TableCentre(const Rect& fromOrigin) const {
    return Centre(fromOrigin, CardTablePage(PageLayout::kTall).origin);
  }
  // A card of the user's hand, in the part of it the next card leaves showing.
  Point HandCard(const std::string& text) const {
    const std::vector<TableCard>& hand = game.Hand(0);
    for (std::size_t k = 0; k < hand.size(); ++k)
      if (TableCardText(hand[k]) == text)
        return OnTable({table_layout::kHandCard.x + 40 * static_cast<int>(k) + 12,
                        table_layout::kHandCard.y + 20});
    ADD_FAILURE() << text << " is not in the hand";
    return {};
  }
  Point Pile() const {
    return OnTable({table_layout::kPileCard.x + 30, table_layout::kPileCard.y + 40});
  }
  Point Stock() const {
    return OnTable({table_layout::kStockCard.x + 30, table_layout::kStockCard.y + 40});
  }

  // The page as a grab of the screen shows it.
  RgbImage PageShown() {
    Rect page;
    desktop.WindowRect(host.Page(), page);
    RgbImage image;
    desktop.GrabScreen({page.left, page.top, page.right - 1, page.bottom - 1}, image);
    return image;
  }

  SimDesktop desktop;
  GinGame game;
  ScriptedPlayer opponent;
  TableHost host;
};

}  // namespace

TEST(TableHost, AGamePlayedByClicksAloneScoresAsTheRulesSay) {
  using namespace question_layout;
  UserAtTable t(/*inviteFirst=*/true);
  // The user knocks in the first deal and goes gin in the second, which ends the game.
  ASSERT_EQ(t.game.StackNextDeal(Stack("AH 2H 3H 5S 5D 5C 9C 9D AC KS",
                                       "6D 7D 8D TS TC TH 4H KD QH JH", "7C", "2C 9S")),
            GameError::kNone);
  t.game.NewGame(1);
  t.opponent.Then(Action::Pass());
  t.opponent.Then(Action::DrawStock());
  t.opponent.Then(Action::Discard(C("9S")));

  // The invitation to play a robot leads to the card table.
  EXPECT_EQ(t.host.Screen(), TableScreen::kInvitation);
  t.Click(t.Centre(kInvitationPlayRobot, InvitationOrigin(PageLayout::kTall)));
  ASSERT_EQ(t.host.Screen(), TableScreen::kCardTable);

  // The questions take their answers while the deal goes on.
  ASSERT_TRUE(t.host.AskForMoreTime());
  t.Click(t.TableCentre(kYesButton));
  ASSERT_TRUE(t.host.PlayerAsksToJoin());
  t.Click(t.OnTable({AllowAnswerArea().left + 6, AllowAnswerArea().top + 8}));
  ASSERT_TRUE(t.host.OfferPlayAgainTicks());
  t.Click(t.TableCentre(kTickPlaque));
  EXPECT_TRUE(t.host.PlayAgainBooked());
  EXPECT_FALSE(t.host.Questions().moreTime || t.host.Questions().joiningPlayer ||
               t.host.Questions().playAgainTicks);

  t.Click(t.TableCentre(table_layout::kPassButton));  // pass the first upcard
  t.Wait();                                           // the dealer passes too
  ASSERT_EQ(t.game.GetPhase(), Phase::kDraw);
  // The opponent leaves before the user draws; nobody plays for them until the user answers.
  ASSERT_TRUE(t.host.OpponentLeaves());
  t.DoubleClick(t.Stock());  // draws 2C
  t.DoubleClick(t.HandCard("KS"));
  t.Wait();
  EXPECT_EQ(t.game.ToMove(), 1);
  t.Click(t.TableCentre(kWaitButton));
  t.Wait();  // draws 9S and throws it
  ASSERT_EQ(TableCardText(*t.game.PileTop()), "9S");
  t.DoubleClick(t.Pile());  // takes 9S
  t.DoubleClick(t.TableCentre(table_layout::kKnockButton));
  t.DoubleClick(t.HandCard("2C"));  // knocks, keeping AC: 1 against 30 once 4H is laid off

  ASSERT_EQ(t.host.Screen(), TableScreen::kHandResult);
  EXPECT_EQ(t.game.Score(0), 29);
  ASSERT_EQ(t.game.StackNextDeal(
                Stack("AD 3D 6S 8S TD JS 9H QD KH 4C", "2S 3S 4S 7H 7D 7C JC QC KC 5H", "5S")),
            GameError::kNone);
  t.opponent.Then(Action::Pass());
  t.Click(t.Centre(kHandResultOk, HandResultOrigin(PageLayout::kTall)));
  ASSERT_EQ(t.host.Screen(), TableScreen::kCardTable);
  ASSERT_EQ(t.game.Dealer(), 0);

  // The site's dialogs come and go over the table.
  for (const SiteDialog dialog :
       {SiteDialog::kContinue, SiteDialog::kContinueGame, SiteDialog::kBackToGame}) {
    t.host.ShowDialog(dialog);
    t.Click(CentreOf(SiteDialogButton(dialog)));
    EXPECT_FALSE(t.host.Dialog().has_value());
  }
  ASSERT_TRUE(t.host.AskForMoreTime());
  t.Click(t.TableCentre(kNoButton));
  ASSERT_TRUE(t.host.PlayerAsksToJoin());
  t.Click(t.OnTable({DenyAnswerArea().left + 4, DenyAnswerArea().top + 8}));
  for (const Rect& robot : {kRobotButton, kReplaceButton}) {
    ASSERT_TRUE(t.host.OpponentLeaves());
    t.Click(t.TableCentre(robot));
  }
  t.Wait();                         // the opponent passes the upcard to the user
  t.DoubleClick(t.Pile());          // takes 5S: 2S to 5S
  t.DoubleClick(t.HandCard("5H"));  // gin: 25 and the opponent's 71

  ASSERT_EQ(t.host.Screen(), TableScreen::kHandResult);
  EXPECT_EQ(t.game.GetPhase(), Phase::kGameOver);
  EXPECT_EQ(t.game.Score(0), 29 + 96);
  EXPECT_EQ(t.game.Score(1), 0);
  t.Click(t.Centre(kHandResultOk, HandResultOrigin(PageLayout::kTall)));
  ASSERT_EQ(t.host.Screen(), TableScreen::kGameOver);
  t.Click(t.Centre(kGameOverPlayAgain, GameOverOrigin(PageLayout::kTall)));
  EXPECT_EQ(t.host.Screen(), TableScreen::kCardTable);
  EXPECT_EQ(t.game.Score(0), 0);
  EXPECT_TRUE(t.opponent.Done());
  EXPECT_EQ(t.host.StrayClicks(), 0);
}

// The window is drawn anew only when something changed; every change shows at the next grab.
TEST(TableHost, EveryChangeShowsAtTheNextGrab) {
  UserAtTable t(/*inviteFirst=*/true);
  const auto invitation = [](bool lit) {
    InvitationView view;
    view.layout = PageLayout::kTall;
    view.buttonLit = lit;
    return RenderInvitation(view);
  };
  const auto table = [&t] { return RenderCardTable(t.host.View()); };
  const auto tableUnder = [&t](SiteDialog dialog, bool lit) {
    RgbImage page = RenderCardTable(t.host.View());
    DrawSiteDialog(page, dialog, lit);
    return page;
  };
  const Point robot = t.Centre(kInvitationPlayRobot, InvitationOrigin(PageLayout::kTall));
  const struct {
    const char* change;
    std::function<void()> make;
    std::function<RgbImage()> shows;
  } steps[] = {
      {"nothing yet", [] {}, [&] { return invitation(false); }},
      {"pointer on the button", [&] { t.desktop.UserMove(t.OnScreen(robot)); },
       [&] { return invitation(true); }},
      {"pointer off it",
       [&] {
         t.desktop.UserMove(t.OnScreen({5, 5}));
       },
       [&] { return invitation(false); }},
      {"button clicked", [&] { t.Click(robot); }, table},
      {"question asked", [&] { t.host.AskForMoreTime(); }, table},
      {"dialog shown", [&] { t.host.ShowDialog(SiteDialog::kContinue); },
       [&] { return tableUnder(SiteDialog::kContinue, false); }},
      {"pointer on its button",
       [&] { t.desktop.UserMove(t.OnScreen(CentreOf(SiteDialogButton(SiteDialog::kContinue)))); },
       [&] { return tableUnder(SiteDialog::kContinue, true); }},
      {"back to a new game",
       [&] {
         t.game.NewGame(0);
         t.host.ReturnToGame();
       },
       table},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.change);
    step.make();
    EXPECT_TRUE(t.PageShown().pixels == step.shows().pixels);
  }
}

TEST(TableHost, DrawsInTheLookItWasGiven) {
  UserAtTable t(/*inviteFirst=*/true, {}, TableLook::kSecond);
  InvitationView invitation;
  invitation.layout = PageLayout::kTall;
  invitation.look = TableLook::kSecond;
  EXPECT_TRUE(t.PageShown().pixels == RenderInvitation(invitation).pixels);
  t.Click(t.Centre(kInvitationPlayRobot, InvitationOrigin(PageLayout::kTall)));
  EXPECT_EQ(t.host.View().look, TableLook::kSecond);
  EXPECT_TRUE(t.PageShown().pixels == RenderCardTable(t.host.View()).pixels);
}

TEST(TableHost, ClicksOnNothingAreCountedAsStray) {
  UserAtTable t(/*inviteFirst=*/false);
  const int before = t.host.StrayClicks();
  t.Click({5, 5});  // the page's corner
  t.host.ShowLobby(0, false);
  t.Click(t.Stock());  // the lobby has no stock
  t.host.ShowSiteHome();
  t.Click({400, 300});
  t.host.ReturnToGame();
  // The questions fit on the tall page only; a button that is not shown takes no click.
  t.Click(t.TableCentre(question_layout::kYesButton));
  EXPECT_EQ(t.host.StrayClicks(), before + 4);
}

TEST(TableHost, ThePageFollowsTheWindowsSize) {
  UserAtTable t(/*inviteFirst=*/false);
  Rect window, page;
  ASSERT_TRUE(t.desktop.WindowRect(t.host.Window(), window));
  t.desktop.ResizeWindow(t.host.Window(), 700, 500);
  ASSERT_TRUE(t.desktop.WindowRect(t.host.Page(), page));
  EXPECT_EQ(page.left, window.left + TableHost::kPageOffset.x);
  EXPECT_EQ(page.right - page.left, 700 - 2 * TableHost::kPageOffset.x);
  EXPECT_EQ(page.bottom - page.top, 500 - TableHost::kPageOffset.y - 1);
}

// A monitor at 150 %: the browser enlarges the page the table draws at 100 %, and every click
// and the pointer land on the page pixel the user sees under them.
TEST(TableHost, AtItsMonitorsScaleThePageIsTheHundredPercentPageEnlarged) {
  SimDesktopConfig config;
  config.screens.primaryDpi = 144;
  config.screens.primaryHeight = 1600;  // the whole window on the screen
  UserAtTable t(/*inviteFirst=*/true, config);
  ASSERT_EQ(t.game.StackNextDeal(Stack("AH 2H 3H 5S 5D 5C 9C 9D AC KS",
                                       "6D 7D 8D TS TC TH 4H KD QH JH", "7C", "2C 9S")),
            GameError::kNone);
  t.game.NewGame(1);
  Rect window, page;
  ASSERT_TRUE(t.desktop.WindowRect(t.host.Window(), window));
  ASSERT_TRUE(t.desktop.WindowRect(t.host.Page(), page));
  EXPECT_EQ((Rect{page.left - window.left, page.top - window.top, page.right - page.left,
                  page.bottom - page.top}),
            (Rect{1, 120, 1272, 1350}));
  ASSERT_EQ(CardTablePage(PageLayout::kTall).origin, (Point{88, 330}));
  EXPECT_EQ(t.host.Origin(), (Point{1 + 132, 120 + 495}));  // (88, 330) by 3/2

  const auto invitation = [](bool lit) {
    InvitationView view;
    view.layout = PageLayout::kTall;
    view.buttonLit = lit;
    return ScaleBilinear(RenderInvitation(view), 1272, 1350);
  };
  EXPECT_TRUE(t.PageShown().pixels == invitation(false).pixels);
  const Point robot = t.Centre(kInvitationPlayRobot, InvitationOrigin(PageLayout::kTall));
  t.desktop.UserMove(t.OnScreen(robot));
  EXPECT_TRUE(t.PageShown().pixels == invitation(true).pixels);

  // The button, then the upcard taken and a card thrown, where the enlarged page shows them.
  t.Click(robot);
  ASSERT_EQ(t.host.Screen(), TableScreen::kCardTable);
  EXPECT_TRUE(t.PageShown().pixels ==
              ScaleBilinear(RenderCardTable(t.host.View()), 1272, 1350).pixels);
  t.DoubleClick(t.Pile());          // takes 7C
  t.DoubleClick(t.HandCard("KS"));  // and throws KS
  EXPECT_EQ(MaskOf(t.game.Hand(0)), Mask("AH 2H 3H 5S 5D 5C 9C 9D AC 7C"));
  EXPECT_EQ(t.game.ToMove(), 1);
  EXPECT_EQ(t.host.StrayClicks(), 0);
}

// Dragged onto a monitor of another DPI, the window takes the size the system proposes and
// draws at that DPI from its next paint, its page below a bar of that monitor's height, and takes
// clicks at that scale; back on the first monitor it is what it was.
TEST(TableHost, AWindowMovedOntoAMonitorOfAnotherDpiDrawsAtIt) {
  SimDesktopConfig config;
  config.screens.secondWidth = 1920;
  config.screens.secondHeight = 1600;  // the enlarged window's height
  config.screens.secondDpi = 144;
  UserAtTable t(/*inviteFirst=*/true, config);
  InvitationView view;
  view.layout = PageLayout::kTall;
  const RgbImage atHundred = RenderInvitation(view);
  EXPECT_TRUE(t.PageShown().pixels == atHundred.pixels);

  Rect before, after, page;
  ASSERT_TRUE(t.desktop.WindowRect(t.host.Window(), before));
  const int width = before.right - before.left, height = before.bottom - before.top;
  t.desktop.MoveWindow(t.host.Window(), {1960, 30, 1960 + width, 30 + height});
  ASSERT_TRUE(t.desktop.WindowRect(t.host.Window(), after));
  ASSERT_TRUE(t.desktop.WindowRect(t.host.Page(), page));
  EXPECT_EQ((Rect{after.left, after.top, after.right - after.left, after.bottom - after.top}),
            (Rect{1960, 30, 1275, 1472}));  // 850 × 981, by 3/2
  EXPECT_EQ((Rect{page.left, page.top, page.right - page.left, page.bottom - page.top}),
            (Rect{1961, 150, 1273, 1351}));
  // The enlarged page, with the browser's grey in the pixel the proposed size has to spare.
  const RgbImage enlarged = ScaleBilinear(atHundred, 1272, 1350);
  const RgbImage shown = t.PageShown();
  bool same = true;
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x)
      same = same && shown.At(x, y) == (x < 1272 && y < 1350 ? enlarged.At(x, y) : kBrowserBar);
  EXPECT_TRUE(same);

  t.Click(t.Centre(kInvitationPlayRobot, InvitationOrigin(PageLayout::kTall)));
  EXPECT_EQ(t.host.Screen(), TableScreen::kCardTable);
  EXPECT_EQ(t.host.StrayClicks(), 0);

  t.desktop.MoveWindow(t.host.Window(),
                       {before.left, before.top, before.left + 1275, before.top + 1472});
  ASSERT_TRUE(t.desktop.WindowRect(t.host.Window(), after));
  EXPECT_EQ(after, before);
  EXPECT_TRUE(t.PageShown().pixels == RenderCardTable(t.host.View()).pixels);
}

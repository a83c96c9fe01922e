// A user teaches Tavlo the redesigned site by playing on it by hand, the learning watching: the
// shapes named as the user names them, the screens between hands answered as the user answers,
// each button's lit face seen under the user's pointer. Then Tavlo plays on the look it learned.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "desktop/look_watch.h"
#include "reftable/screens/page_frame.h"
#include "tests/e2e/play_budget.h"
#include "tests/settings/temp_folder.h"
#include "tools/play/play_session.h"
#include "vision/look_folder.h"

namespace {

// The user: plays the hand by hand (takes the upcard in every other deal and passes it in the
// others, draws from the stock and throws what it drew), and on the screens between hands looks
// at the screen, then rests the pointer on the button before pressing it.
class HandPlayer {
 public:
  explicit HandPlayer(PlaySession& session) : session_(session) {}

  void Step() {
    GinGame& game = session_.game;
    switch (session_.host.Screen()) {
      case TableScreen::kCardTable:
        if (game.ToMove() != 0)
          return;
        if (++pause_ < 3)  // a user takes a moment, and the watch sees the table meanwhile
          return;
        pause_ = 0;
        // Now and then the upcard is taken, which leaves the pile empty.
        if (game.GetPhase() == Phase::kOfferToNonDealer || game.GetPhase() == Phase::kOfferToDealer)
          game.DealNumber() % 2 ? game.TakeUpcard(0) : game.Pass(0);
        else if (game.GetPhase() == Phase::kDraw)
          game.DrawStock(0);
        else if (game.GetPhase() == Phase::kDiscard)
          game.Discard(0, game.DrawnFromPile() ? game.Hand(0).front() == *game.DrawnCard()
                                                     ? game.Hand(0)[1]
                                                     : game.Hand(0).front()
                                               : *game.DrawnCard());
        session_.host.GameChanged();
        return;
      case TableScreen::kHandResult:
        return Press(255, "result");
      case TableScreen::kGameOver:
        return Press(252, "game-over");
      case TableScreen::kInvitation:
        return Press(249, "invitation");
      default:
        return;
    }
  }

 private:
  // The button under the lit picture's place: hovered for a while, then pressed.
  void Press(int litPicture, const char* screen) {
    Rect window;
    session_.desktop.WindowRect(session_.host.Window(), window);
    const Point page = BrowserPageOffset({});
    const Point origin =
        *ScreenOrigin(screen, {window.left + page.x, window.top + page.y}, GameScale{});
    const Point centre = CentreOf(GameScale{}.Around(origin, PlaceOfPicture(litPicture)->rect));
    // The screen is looked at first, then the pointer goes to the button and rests there.
    if (++pause_ < 4)
      return;
    session_.desktop.UserMove(centre);
    if (pause_ < 8)
      return;
    pause_ = 0;
    session_.desktop.UserPress(centre);
    session_.desktop.UserRelease();
    session_.desktop.UserMove({window.left + 5, window.bottom - 5});
  }

  PlaySession& session_;
  int pause_ = 0;
};

// The name a user gives each new shape: the card it shows, read off the table.
void NameNewShapes(LookWatch& watch, const PlaySession& session, std::size_t& namedScreens) {
  const LookLearning& learning = watch.Learning();
  for (; namedScreens < learning.Screens().size(); ++namedScreens) {
    for (const CardSight& card : learning.Cards(static_cast<int>(namedScreens))) {
      const std::optional<TableCard> shown =
          card.slot == kPileSlot ? session.game.PileTop()
                                 : std::optional(session.game.Hand(0).at(card.slot));
      if (!shown)
        continue;
      if (!watch.NameOf(card.rankShape))
        watch.Name(card.rankShape, "A23456789TJQK"[shown->rank - 1]);
      if (!watch.NameOf(card.suitShape))
        watch.Name(card.suitShape, "HSDC"[shown->suit]);
    }
  }
  for (const Shape& shape : learning.Shapes())
    if (shape.kind == ShapeKind::kDigit && !watch.NameOf(shape.id) && shape.proposal)
      watch.Name(shape.id, *shape.proposal);
}

bool AnswerIsYes(const std::string& question, TableScreen screen) {
  return (question == FindScreenState("result")->question && screen == TableScreen::kHandResult) ||
         (question == FindScreenState("game-over")->question && screen == TableScreen::kGameOver) ||
         (question == FindScreenState("invitation")->question &&
          screen == TableScreen::kInvitation);
}

}  // namespace

TEST(LearnLook, AUserTeachesTheRedesignedSiteByPlayingAndTavloPlaysIt) {
  PlaySession session(PlayOptions{.seed = 31,
                                  .layout = PageLayout::kSite,
                                  .look = TableLook::kSecond,
                                  .alwaysHint = false,
                                  .opponentThinkMs = 1500,
                                  .targetScore = 30});
  session.Run(1500);
  LookWatch watch(session.desktop, session.host.Window(), GameScale{});
  const std::optional<Point> origin = watch.ProposedOrigin();
  ASSERT_TRUE(origin);
  watch.SetOrigin(*origin);

  HandPlayer user(session);
  std::size_t namedScreens = 0;
  int questions = 0;
  TableScreen asked = TableScreen::kCardTable;  // what the screen asked about showed
  for (int step = 0; step < 4000 && !watch.StillToSee().empty(); ++step) {
    session.Run(250);
    const bool wasAsking = !watch.Question().empty();
    watch.Watch();
    NameNewShapes(watch, session, namedScreens);
    if (!watch.Question().empty()) {
      if (!wasAsking)
        asked = session.host.Screen();
      ++questions;
      watch.Answer(AnswerIsYes(watch.Question(), asked));
      continue;  // the user answers before playing on
    }
    user.Step();
  }
  EXPECT_TRUE(watch.StillToSee().empty()) << ::testing::PrintToString(watch.StillToSee());
  EXPECT_TRUE(watch.CardTableLearned());
  EXPECT_EQ(watch.ProgressPercent(), 100);
  EXPECT_LE(questions, 6);
  EXPECT_EQ(session.host.StrayClicks(), 0);

  const Look look = watch.LearnedLook("second");
  TempFolder folder;
  const std::filesystem::path saved = folder.File("looks/second");
  EXPECT_EQ(WriteLookFolder(saved, watch.ManifestOf(look), look.pictures, look.glyphTable), "");
  const TemplateStore program(ProgramPictures());
  const LookLoad load = LoadLookFolder(saved, "second", program);
  ASSERT_TRUE(load.look) << load.error;

  // Read with at once: two whole games on the redesigned table, no stray click.
  session.tavlo.UseLook(&*load.look);
  session.ClickAutoPlay();
  session.Run(600);
  ASSERT_TRUE(session.tavlo.cycle.IsAutoPlay());
  EXPECT_TRUE(session.PlayGames(2, 3'600'000))
      << session.tavlo.panes.Text(StatusPanes::kStatusLine);
  EXPECT_EQ(session.host.StrayClicks(), 0);
}

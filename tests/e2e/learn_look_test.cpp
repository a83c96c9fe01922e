// A user teaches Tavlo the redesigned site by playing on it by hand, the learning watching: the
// shapes named as the user names them, the screens between hands answered as the user answers,
// each button's lit face seen under the user's pointer. Then Tavlo plays on the look it learned.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "app/learning_form.h"
#include "desktop/look_watch.h"
#include "reftable/hand_player.h"
#include "reftable/screens/page_frame.h"
#include "tests/e2e/play_budget.h"
#include "tests/settings/temp_folder.h"
#include "tools/play/play_session.h"
#include "vision/look_folder.h"

namespace {

// The user: plays the hand by hand, and on the screens between hands looks at the screen, then
// rests the pointer on the button before pressing it.
class HandPlayer {
 public:
  explicit HandPlayer(PlaySession& session) : session_(session) {}

  void Step() {
    GinGame& game = session_.game;
    switch (session_.host.Screen()) {
      case TableScreen::kCardTable:
        if (game.ToMove() != 0 || ++pause_ < 3)  // a user takes a moment
          return;
        pause_ = 0;
        if (PlayOneMoveByHand(game, 0))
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

// What the user sees each new shape to be: the card or knock limit it shows, read off the table
// as the screens it was seen on are taken.
void NoteWhatShapesShow(const LookWatch& watch, const PlaySession& session, std::size_t& screens,
                        std::map<int, char>& truth) {
  const LookLearning& learning = watch.Learning();
  for (; screens < learning.Screens().size(); ++screens) {
    const int screen = static_cast<int>(screens);
    for (const CardSight& card : learning.Cards(screen)) {
      const std::optional<TableCard> shown =
          card.slot == kPileSlot ? session.game.PileTop()
                                 : std::optional(session.game.Hand(0).at(card.slot));
      if (!shown)
        continue;
      truth.emplace(card.rankShape, "A23456789TJQK"[shown->rank - 1]);
      truth.emplace(card.suitShape, "HSDC"[shown->suit]);
    }
    const std::string limit = std::to_string(session.game.KnockLimit());
    const std::vector<int>& digits = learning.LimitDigits(screen);
    for (std::size_t i = 0; i < digits.size() && digits.size() == limit.size(); ++i)
      truth.emplace(digits[i], limit[i]);
  }
}

bool AnswerIsYes(const std::string& question, TableScreen screen) {
  return (question == FindScreenState("result")->question && screen == TableScreen::kHandResult) ||
         (question == FindScreenState("game-over")->question && screen == TableScreen::kGameOver) ||
         (question == FindScreenState("invitation")->question &&
          screen == TableScreen::kInvitation);
}

bool Shows(const LearningForm& form, int id) {
  for (const FormItem& item : form.Items())
    if (item.kind == FormItemKind::kButton && item.id == id && item.enabled)
      return true;
  return false;
}

// The user's one click in the learning window at this moment, if there is one to make: confirm
// the emblem, answer the question, take the proposed names when they are all right, name the
// shape shown, save once the table is learned.
bool ClickInTheForm(LearningForm& form, const std::map<int, char>& truth, TableScreen asked) {
  const LookWatch* watch = form.Watch();
  if (!watch || !watch->Origin())
    return Shows(form, LearningForm::kYes) && (form.Press(LearningForm::kYes), true);
  if (!watch->Question().empty()) {
    form.Press(AnswerIsYes(watch->Question(), asked) ? LearningForm::kYes : LearningForm::kNo);
    return true;
  }
  if (const Shape* shape = watch->NextUnnamed()) {
    const auto known = truth.find(shape->id);
    if (known == truth.end())
      return false;
    bool proposalsRight = Shows(form, LearningForm::kAcceptProposals);
    for (const Shape& s : watch->Learning().Shapes())
      if (s.proposal && !watch->NameOf(s.id))
        proposalsRight = proposalsRight && truth.count(s.id) && truth.at(s.id) == *s.proposal;
    form.Press(proposalsRight ? LearningForm::kAcceptProposals
                              : LearningForm::kNameFirst + known->second);
    return true;
  }
  if (Shows(form, LearningForm::kSave)) {
    form.Press(LearningForm::kSave);
    return true;
  }
  return false;
}

}  // namespace

TEST(LearnLook, AUserTeachesTheRedesignedSiteByPlayingAndTavloPlaysIt) {
  PlaySession session(PlayOptions{.seed = 31,
                                  .layout = PageLayout::kSite,
                                  .look = TableLook::kSecond,
                                  .alwaysHint = false,
                                  .opponentThinkMs = 1500,
                                  .targetScore = 30});
  TempFolder folder;
  std::optional<Look> saved;
  LearningForm form({session.desktop, [&] { return session.host.Window(); }, [] { return nullptr; },
                     [&](const Look& look) {
                       const std::filesystem::path where = folder.File("looks/learned");
                       const std::string problem = WriteLookFolder(
                           where, LookManifestText(look.name, look.scale, look.source, look.inks),
                           look.pictures, look.glyphTable);
                       const TemplateStore program(ProgramPictures());
                       LookLoad load = LoadLookFolder(where, "learned", program);
                       if (!load.look)
                         return problem.empty() ? load.error : problem;
                       saved = std::move(load.look);
                       session.tavlo.UseLook(&*saved);
                       return std::string();
                     }});
  session.Run(1500);

  HandPlayer user(session);
  std::size_t screens = 0;
  std::map<int, char> truth;
  TableScreen asked = TableScreen::kCardTable;  // what the screen asked about showed
  for (int step = 0; step < 4000 && !form.Saved(); ++step) {
    session.Run(LearningForm::kTickMs);
    const bool wasAsking = form.Watch() && !form.Watch()->Question().empty();
    form.Tick();
    if (!form.Watch())
      continue;
    NoteWhatShapesShow(*form.Watch(), session, screens, truth);
    if (!wasAsking && !form.Watch()->Question().empty())
      asked = session.host.Screen();
    // The user clicks in the window when it asks something, and plays on otherwise.
    if (!ClickInTheForm(form, truth, asked))
      user.Step();
  }
  ASSERT_TRUE(form.Saved()) << ::testing::PrintToString(form.Watch()->StillToSee());
  EXPECT_TRUE(form.Watch()->CardTableLearned());
  EXPECT_LE(form.Presses(), 30);
  EXPECT_EQ(session.host.StrayClicks(), 0);
  RecordProperty("presses", form.Presses());

  // Read with at once: Tavlo plays on the redesigned table, and the screens it has not seen are
  // learned as they show.
  session.ClickAutoPlay();
  session.Run(600);
  ASSERT_TRUE(session.tavlo.cycle.IsAutoPlay());
  for (int step = 0; step < 20'000 && session.GamesFinished() < 2; ++step) {
    session.Run(LearningForm::kTickMs);
    const bool wasAsking = !form.Watch()->Question().empty();
    form.Tick();
    if (!wasAsking && !form.Watch()->Question().empty())
      asked = session.host.Screen();
    ClickInTheForm(form, truth, asked);
  }
  EXPECT_GE(session.GamesFinished(), 2) << session.tavlo.panes.Text(StatusPanes::kStatusLine);
  EXPECT_EQ(session.host.StrayClicks(), 0);
  // Everything showed and was learned but the invitation, which shows while no opponent sits at
  // the table: at the start, before the learning looked, and not since.
  EXPECT_EQ(form.Watch()->StillToSee(),
            (std::vector<std::string>{"the invitation",
                                      "the invitation with the pointer on its button"}));
  EXPECT_LE(form.Presses(), 30);
}

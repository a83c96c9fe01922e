// Tavlo whole (play cycle, reader, engine, clicks) plays the reference table on the simulated
// desktop in virtual time, as a user would run it: one click on AutoPlay, then game after game,
// and every way AutoPlay stops.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/play_budget.h"
#include "tools/play/play_faults.h"
#include "tools/play/play_session.h"
#include "vision/card_geometry.h"

namespace {

constexpr std::uint64_t kGameLimitMs = 60ull * 60 * 1000;
constexpr int kHourMs = 3'600'000;
// In short play the faults come close after one another: every kind still comes about and is
// judged, with less plain play in between.
constexpr FaultPace kFaultPace = kShortPlay ? FaultPace{5, 10, 5, 15} : FaultPace{};
// In short play all but the last minute of the play-time hour passes with the game minimised:
// a paused game is not read, and the limit's timer runs on all the same.
constexpr int kHourPausedMs = kShortPlay ? kHourMs - 60'000 : 0;

// A session's options, with its games played to this build's target score.
PlayOptions Play(PlayOptions options) {
  options.targetScore = kTargetScore;
  return options;
}

std::string StatusLine(const PlaySession& session) {
  return session.tavlo.panes.Text(StatusPanes::kStatusLine);
}

// A session whose user has switched AutoPlay on with a click on the button.
void StartAutoPlay(PlaySession& session) {
  session.Run(1500);
  session.ClickAutoPlay();
  session.Run(600);
  ASSERT_TRUE(session.tavlo.cycle.IsAutoPlay());
}

// Runs until Tavlo's own play has moved the game on (a card or a button), at most `ms`.
bool RunUntilPlayed(PlaySession& session, int ms) {
  const std::size_t clicks = session.desktop.ClickLog().size();
  session.Run(ms, [&] { return session.desktop.ClickLog().size() != clicks; });
  return session.desktop.ClickLog().size() != clicks;
}

}  // namespace

namespace {

// One test a page, so that the two can run side by side.
void PlaysGameAfterGameFromTheInvitation(unsigned seed, PageLayout layout) {
  PlaySession session(Play({.seed = seed, .layout = layout}));
  session.Run(1500);
  EXPECT_EQ(StatusLine(session), "Monitoring game...");
  EXPECT_FALSE(session.window.AutoPlayLook());
  session.ClickAutoPlay();
  session.Run(600);
  ASSERT_TRUE(session.tavlo.cycle.IsAutoPlay());
  EXPECT_TRUE(session.window.AutoPlayLook());
  EXPECT_EQ(StatusLine(session), "Playing...");

  ASSERT_TRUE(session.PlayGames(2, kGameLimitMs)) << "stuck for a minute: " << StatusLine(session);
  EXPECT_EQ(session.host.StrayClicks(), 0);
  EXPECT_EQ(session.tavlo.statistics.Games(), session.GamesFinished());
  EXPECT_EQ(session.tavlo.statistics.Won(), session.GamesWon());
  EXPECT_EQ(session.tavlo.panes.Text(StatusPanes::kGames),
            "Games: " + std::to_string(session.GamesFinished()));
  EXPECT_TRUE(session.tavlo.cycle.IsAutoPlay());
  // Pane 1 shows the play time once the window has been open a minute.
  EXPECT_EQ(session.tavlo.panes.Text(StatusPanes::kElapsed).size(), 8u);
}

}  // namespace

TEST(AutoPlay, PlaysGameAfterGameFromTheInvitationOnTheTallPage) {
  PlaysGameAfterGameFromTheInvitation(11, PageLayout::kTall);
}

TEST(AutoPlay, PlaysGameAfterGameFromTheInvitationOnTheSitePage) {
  PlaysGameAfterGameFromTheInvitation(12, PageLayout::kSite);
}

TEST(AutoPlay, StopsAtTheGamesEndWhenNotToPlayAgain) {
  PlaySession session(Play({.seed = 13, .alwaysPlayAgain = false}));
  StartAutoPlay(session);
  ASSERT_TRUE(session.PlayGames(1, kGameLimitMs));
  EXPECT_FALSE(session.tavlo.cycle.IsAutoPlay());
  EXPECT_FALSE(session.window.AutoPlayLook());
  session.Run(10'000);
  EXPECT_EQ(session.game.GetPhase(), Phase::kGameOver);  // PLAY AGAIN was not pressed
  EXPECT_EQ(session.host.StrayClicks(), 0);
  EXPECT_EQ(session.tavlo.statistics.Games(), 1);
}

TEST(AutoPlay, TheStopFaceStopsAtOnceEvenWhileTheSearchIsAwaited) {
  PlaySession session(Play({.seed = 14, .layout = PageLayout::kSite}));
  // The user presses Stop in the moment after a step has handed the table to the search.
  bool pressed = false;
  session.afterTimer = [&](int id) {
    if (id == kAutoPlayTimer && !session.tavlo.cycle.IsStepReady() && !pressed) {
      pressed = true;
      session.ClickAutoPlay();
    }
  };
  StartAutoPlay(session);
  session.Run(60'000, [&] { return pressed && !session.tavlo.cycle.IsAutoPlay(); });
  ASSERT_TRUE(pressed);
  EXPECT_FALSE(session.tavlo.cycle.IsAutoPlay());
  EXPECT_FALSE(session.window.AutoPlayLook());
  const std::size_t clicks = session.desktop.ClickLog().size();
  session.Run(20'000);
  EXPECT_EQ(session.desktop.ClickLog().size(), clicks) << "a move was played after Stop";
  EXPECT_TRUE(session.tavlo.cycle.IsStepReady());  // the wait ended and freed the buttons
}

TEST(AutoPlay, PlayTimeLimitFinishesTheGameThenStopsAndAFreshStartGivesAFullPeriod) {
  // The slowest speed: an hour of play in fewer ticks.
  PlaySession session(
      Play({.seed = 15, .layout = PageLayout::kSite, .playSpeed = 10, .playTime = 0}));
  StartAutoPlay(session);
  EXPECT_EQ(session.desktop.TimerPeriod(kPlayTimeLimitTimer), kHourMs);
  if (kHourPausedMs > 0) {  // short play: most of the hour passes paused, mid-game
    ASSERT_TRUE(RunUntilPlayed(session, 30'000));
    session.desktop.SetMinimised(session.host.Window(), true);
    session.Run(kHourPausedMs);
    session.desktop.SetMinimised(session.host.Window(), false);
  }
  session.Run(kHourMs, [&] { return !session.tavlo.flags.alwaysPlayAgain; });
  ASSERT_FALSE(session.tavlo.flags.alwaysPlayAgain);
  const int gamesAtLimit = session.GamesFinished();
  ASSERT_TRUE(session.PlayGames(1, kGameLimitMs));
  EXPECT_FALSE(session.tavlo.cycle.IsAutoPlay());
  EXPECT_EQ(session.GamesFinished(), gamesAtLimit + 1);
  EXPECT_EQ(session.game.GetPhase(), Phase::kGameOver);

  session.ClickAutoPlay();
  session.Run(600);
  EXPECT_TRUE(session.tavlo.cycle.IsAutoPlay());
  EXPECT_TRUE(session.tavlo.flags.alwaysPlayAgain);
  EXPECT_EQ(session.desktop.TimerPeriod(kPlayTimeLimitTimer), kHourMs);
  EXPECT_TRUE(session.PlayGames(1, kGameLimitMs));
  EXPECT_TRUE(session.tavlo.cycle.IsAutoPlay());  // on into the next game
  EXPECT_EQ(session.host.StrayClicks(), 0);
}

TEST(AutoPlay, WatchdogStopsOnAStillHoldButNotOnTheButtonOrAMovingHold) {
  PlaySession session(Play({.seed = 16, .layout = PageLayout::kSite}));
  StartAutoPlay(session);
  const Point free{1500, 1000};

  // Held on the Stop face: the button's own click decides, not the watchdog.
  session.desktop.UserPress(session.window.AutoPlayButtonCentre());
  session.Run(5000);
  EXPECT_TRUE(session.tavlo.cycle.IsAutoPlay());
  session.desktop.UserRelease();

  // A hold that moves more than 15 pixels between ticks starts its 3 s again. Nothing is played
  // while the user holds the button.
  const std::size_t inputBeforeHold = session.desktop.InputLog().size();
  session.desktop.UserPress(free);
  for (int step = 1; step <= 6; ++step) {
    session.Run(900);
    session.desktop.UserMove({free.x - 40 * step, free.y});
  }
  EXPECT_TRUE(session.tavlo.cycle.IsAutoPlay());

  // Held still: stopped once the hold is 3 s old.
  session.Run(2500);
  EXPECT_TRUE(session.tavlo.cycle.IsAutoPlay());
  session.Run(1500);
  EXPECT_FALSE(session.tavlo.cycle.IsAutoPlay());
  EXPECT_EQ(session.desktop.InputLog().size(), inputBeforeHold);
  session.desktop.UserRelease();
  EXPECT_EQ(session.host.StrayClicks(), 0);
  // The status line only says "Monitoring game...": the notice says why AutoPlay stopped, until
  // it is switched on again.
  session.Run(2000);
  EXPECT_EQ(session.window.Notice(), kStoppedByMouseHold);
  session.ClickAutoPlay();
  session.Run(600);
  EXPECT_TRUE(session.tavlo.cycle.IsAutoPlay());
  EXPECT_EQ(session.window.Notice(), "");
}

TEST(AutoPlay, AMinimisedGameIsAPauseThatIsExplainedAndPlayGoesOnWhenRestored) {
  PlaySession session(Play({.seed = 19, .layout = PageLayout::kSite}));
  StartAutoPlay(session);
  ASSERT_TRUE(RunUntilPlayed(session, 30'000));
  session.desktop.SetMinimised(session.host.Window(), true);
  session.Run(20'000);
  EXPECT_TRUE(session.tavlo.cycle.IsAutoPlay());
  EXPECT_EQ(session.window.Notice(), "");  // a short wait is not worth a word
  session.Run(15'000);
  EXPECT_TRUE(session.tavlo.cycle.IsAutoPlay());
  EXPECT_EQ(session.window.Notice(), WaitText(WaitReason::kGameMinimised, ReadDoubt::kNone));
  EXPECT_TRUE(session.desktop.IsMinimised(session.host.Window()));

  session.desktop.SetMinimised(session.host.Window(), false);
  EXPECT_TRUE(RunUntilPlayed(session, 30'000));
  session.Run(1000);
  EXPECT_EQ(session.window.Notice(), "");
  ASSERT_TRUE(session.PlayGames(1, kGameLimitMs)) << StatusLine(session);
  EXPECT_EQ(session.host.StrayClicks(), 0);
}

TEST(AutoPlay, ASiteThatLooksDifferentIsSaidWithinHalfAMinuteAndNothingIsClicked) {
  // The redesigned table under the built-in look: only the site's frame is as Tavlo knows it.
  PlaySession session(Play({.seed = 23, .layout = PageLayout::kSite, .look = TableLook::kSecond}));
  StartAutoPlay(session);
  const std::size_t clicks = session.desktop.ClickLog().size();
  session.Run(WaitingNotice::kPatienceMs + 2000);
  EXPECT_TRUE(session.tavlo.cycle.IsAutoPlay());
  EXPECT_EQ(session.window.Notice(), WaitText(WaitReason::kNoKnownScreen, ReadDoubt::kNone));
  EXPECT_EQ(session.desktop.ClickLog().size(), clicks);
  EXPECT_EQ(session.host.StrayClicks(), 0);
}

TEST(AutoPlay, StopsWhenTheGameWindowIsClosed) {
  PlaySession session(Play({.seed = 17, .layout = PageLayout::kSite}));
  StartAutoPlay(session);
  session.Run(5000);
  session.desktop.DestroyWindow(session.host.Window());
  session.Run(4000);
  EXPECT_FALSE(session.tavlo.cycle.IsAutoPlay());
  EXPECT_FALSE(session.window.AutoPlayLook());
  EXPECT_EQ(StatusLine(session), "Game Not Found");
  // Nothing to switch on now.
  session.ClickAutoPlay();
  session.Run(1000);
  EXPECT_FALSE(session.tavlo.cycle.IsAutoPlay());
}

TEST(AutoPlay, BringsTheGameBackToTheFrontAfterTheGrace) {
  PlaySession session(Play({.seed = 18, .layout = PageLayout::kSite}));
  StartAutoPlay(session);
  const WindowHandle other =
      session.desktop.CreateWindow({"Notepad", "Untitled - Notepad", {1200, 500, 1700, 900}});
  session.desktop.SetForegroundWindow(other);
  session.Run(2500);
  EXPECT_EQ(session.desktop.ForegroundWindow(), other);  // the user has 3 s there
  session.Run(2000);
  EXPECT_EQ(session.desktop.ForegroundWindow(), session.host.Window());
  EXPECT_TRUE(RunUntilPlayed(session, 30'000));
}

TEST(AutoPlay, PausesWhileTheBugReportFormIsOpen) {
  PlaySession session(Play({.seed = 19, .layout = PageLayout::kSite}));
  session.Run(1500);
  const WindowHandle form =
      session.desktop.CreateWindow({"libBRDlg", "Send Bug Report", {1300, 600, 1700, 900}});
  session.tavlo.panes.SetStatusText(StatusPanes::kStatusLine, "", false);
  session.Run(3000);
  EXPECT_EQ(StatusLine(session), "");  // no tick read or searched
  session.desktop.DestroyWindow(form);
  session.Run(1000);
  EXPECT_EQ(StatusLine(session), "Monitoring game...");
}

TEST(AutoPlay, PressesTheSitesPromptsAndLeavesTheLobbyAlone) {
  PlaySession session(Play({.seed = 20, .layout = PageLayout::kSite}));
  StartAutoPlay(session);
  for (const SiteDialog dialog :
       {SiteDialog::kContinue, SiteDialog::kContinueGame, SiteDialog::kBackToGame}) {
    SCOPED_TRACE(static_cast<int>(dialog));
    session.host.ShowDialog(dialog);
    session.Run(15'000, [&] { return !session.host.Dialog(); });
    EXPECT_FALSE(session.host.Dialog().has_value());
  }
  session.host.ShowLobby(0, false);
  const std::size_t clicks = session.desktop.ClickLog().size();
  session.Run(10'000);
  EXPECT_EQ(session.desktop.ClickLog().size(), clicks);
  EXPECT_EQ(session.window.LastRecord(), BlankRecord());
  session.host.ReturnToGame();
  EXPECT_TRUE(RunUntilPlayed(session, 30'000));
  EXPECT_EQ(session.host.StrayClicks(), 0);
}

TEST(Monitoring, AlwaysHintShowsTheEnginesMoveWithoutPlayingIt) {
  PlaySession session(Play({.seed = 23, .layout = PageLayout::kSite}));
  session.Run(1500);  // the invitation: its button is the hint
  EXPECT_EQ(session.window.LastHints(), HintList{kPlayRobotButton});
  session.PressPlayHint();  // one move: PLAY ROBOT
  session.Run(3000);
  EXPECT_FALSE(session.tavlo.cycle.IsAutoPlay());
  EXPECT_EQ(session.host.Screen(), TableScreen::kCardTable);
  const std::size_t clicks = session.desktop.ClickLog().size();
  session.Run(20'000, [&] { return session.game.ToMove() == 0; });
  session.Run(2000);
  const HintList shown = session.window.LastHints();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown, session.tavlo.engine.GetHints(session.window.LastRecord()));
  // The panel's arrow is on the hinted place, shown at every other tick.
  EXPECT_NE(session.panel.Pointer(1), (Point{-1, -1}));
  bool shownAtTick[4];
  for (bool& arrow : shownAtTick) {
    session.Run(500);
    arrow = session.panel.BlinkShown();
  }
  EXPECT_NE(shownAtTick[0], shownAtTick[1]);
  EXPECT_NE(shownAtTick[1], shownAtTick[2]);
  EXPECT_NE(shownAtTick[2], shownAtTick[3]);
  EXPECT_EQ(session.desktop.ClickLog().size(), clicks);  // monitoring never clicks
}

TEST(Monitoring, ShowHintAndPlayHintOnDemand) {
  // A slow opponent: its turns are long enough to press "Play Hint" in.
  PlaySession session(Play(
      {.seed = 24, .layout = PageLayout::kSite, .alwaysHint = false, .opponentThinkMs = 10'000}));
  session.Run(1500);
  session.PressPlayHint();  // PLAY ROBOT
  session.Run(30'000, [&] { return session.game.ToMove() == 0; });
  session.Run(1000);
  const int shownBefore = session.window.HintsShown();
  session.PressShowHint();
  session.Run(200);
  EXPECT_GT(session.window.HintsShown(), shownBefore);
  EXPECT_FALSE(session.window.LastHints().empty());

  // One move a press, then AutoPlay is off again; the user's turn ends after two.
  for (int press = 0; press < 3 && session.game.ToMove() == 0; ++press) {
    const std::size_t clicks = session.desktop.ClickLog().size();
    session.PressPlayHint();
    EXPECT_TRUE(session.tavlo.cycle.IsAutoPlay());
    session.Run(3000, [&] { return !session.tavlo.cycle.IsAutoPlay(); });
    EXPECT_FALSE(session.tavlo.cycle.IsAutoPlay());
    EXPECT_GT(session.desktop.ClickLog().size(), clicks);
    session.Run(1000);
  }
  ASSERT_EQ(session.game.ToMove(), 1);

  // The opponent's turn: nothing to play, and after 3 s "Play Hint" gives up.
  const std::size_t clicks = session.desktop.ClickLog().size();
  session.PressPlayHint();
  session.Run(2500);
  EXPECT_TRUE(session.tavlo.cycle.IsAutoPlay());
  session.Run(1000);
  EXPECT_FALSE(session.tavlo.cycle.IsAutoPlay());
  EXPECT_EQ(session.desktop.ClickLog().size(), clicks);
  EXPECT_EQ(session.host.StrayClicks(), 0);
}

namespace {

// One test a page, so that the two can run side by side.
void SurvivesFaultsInjectedAtRandom(unsigned seed, PageLayout layout) {
  PlaySession session(Play({.seed = seed, .layout = layout}));
  PlayFaults faults(session, seed, kFaultPace);
  session.everySlice = [&] { faults.Step(); };
  StartAutoPlay(session);
  session.Run(kGameLimitMs,
              [&] { return faults.Injected() >= PlayFaults::kKinds && faults.Idle(); });
  EXPECT_EQ(faults.Injected(), PlayFaults::kKinds);
  EXPECT_EQ(faults.Survived(), PlayFaults::kKinds);
  EXPECT_EQ(faults.Failures(), "");
  EXPECT_LT(session.StillMs(), 60'000u) << StatusLine(session);
  EXPECT_EQ(session.host.StrayClicks(), 0);
}

}  // namespace

TEST(AutoPlay, SurvivesFaultsInjectedAtRandomOnTheTallPage) {
  SurvivesFaultsInjectedAtRandom(21, PageLayout::kTall);
}

TEST(AutoPlay, SurvivesFaultsInjectedAtRandomOnTheSitePage) {
  SurvivesFaultsInjectedAtRandom(22, PageLayout::kSite);
}

TEST(AutoPlay, PlaysNothingFromAReadItDoubtsAndPlaysOnOnceTheCardsReadAgain) {
  PlaySession session(Play({.seed = 25, .layout = PageLayout::kSite, .opponentThinkMs = 4000}));
  StartAutoPlay(session);
  // Wait for the opponent's turn, then lay a note over the rank of the user's third card.
  ASSERT_TRUE(RunUntilPlayed(session, 30'000));
  session.Run(30'000, [&] { return session.game.ToMove() == 1; });
  ASSERT_EQ(session.game.ToMove(), 1);
  Rect window;
  ASSERT_TRUE(session.desktop.WindowRect(session.host.Window(), window));
  const Point origin = session.tavlo.screen.GetOrigin();
  const Rect corner = HandRankCorner(window.left + origin.x, window.top + origin.y, 2);
  const WindowHandle note = session.desktop.CreateWindow(
      {"Static", "", {corner.left, corner.top, corner.right + 1, corner.bottom + 1}});
  session.desktop.SetPainter(note, [](RgbImage& surface) {
    for (Colour& pixel : surface.pixels)
      pixel = MakeColour(255, 255, 255);
  });

  // The user's turn comes, but the hand cannot be read whole: nothing is played.
  session.Run(30'000, [&] { return session.game.ToMove() == 0; });
  ASSERT_EQ(session.game.ToMove(), 0);
  const std::size_t clicks = session.desktop.ClickLog().size();
  session.Run(5000);
  EXPECT_EQ(session.desktop.ClickLog().size(), clicks);
  EXPECT_EQ(session.tavlo.screen.LastReadDoubt(), ReadDoubt::kUnreadCard);
  EXPECT_TRUE(session.tavlo.cycle.IsAutoPlay());
  // Withheld for half a minute: the user is told what Tavlo sees, laid over the panel.
  session.Run(WaitingNotice::kPatienceMs);
  EXPECT_EQ(session.desktop.ClickLog().size(), clicks);
  EXPECT_EQ(session.window.Notice(), WaitText(WaitReason::kReadsWithheld, ReadDoubt::kUnreadCard));
  EXPECT_EQ(session.panel.Notice(), session.window.Notice());

  session.desktop.DestroyWindow(note);
  EXPECT_TRUE(RunUntilPlayed(session, 5000));
  EXPECT_TRUE(session.tavlo.screen.LastReadReliable());
  session.Run(1000);
  EXPECT_EQ(session.window.Notice(), "");
  ASSERT_TRUE(session.PlayGames(1, kGameLimitMs)) << StatusLine(session);
  EXPECT_EQ(session.host.StrayClicks(), 0);
}

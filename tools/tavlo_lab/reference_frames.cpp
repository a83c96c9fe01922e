#include "tools/tavlo_lab/reference_frames.h"

#include "reftable/screens/card_table_screen.h"
#include "reftable/screens/game_over_screen.h"
#include "reftable/screens/hand_result_screen.h"
#include "reftable/screens/invitation_screen.h"
#include "reftable/screens/lobby_screen.h"
#include "reftable/screens/site_dialog_screen.h"

namespace {

// The site's screens are read from the house button's centre.
constexpr Point kHouseCentre{kHouseTopLeft.x + 11, kHouseTopLeft.y + 11};

RgbImage SiteDialogPage(SiteDialog dialog, bool lit) {
  RgbImage page = RenderSiteHome(PageLayout::kSite);
  DrawSiteDialog(page, dialog, lit);
  return page;
}

}  // namespace

std::vector<ReferenceFrame> ReferenceFrames() {
  std::vector<ReferenceFrame> frames;
  const Point table = CardTablePage(PageLayout::kSite).origin;
  // The table between turns: the stock, the empty pile's tray, a new deal, KNOCK offered.
  CardTableView quiet;
  quiet.knockButton = quiet.newDeal = true;
  frames.push_back({RenderCardTable(quiet), table, {157, 212, 213, 218, 220}});
  // The user's turn on the first upcard: the rosette glows and PASS covers the stock.
  CardTableView turn;
  turn.turnStrip = turn.passButton = true;
  frames.push_back({RenderCardTable(turn), table, {216, 243}});
  // The questions over the table fit on the tall page only.
  CardTableView asking;
  asking.layout = PageLayout::kTall;
  asking.questions.missingPlayer = asking.questions.moreTime = true;
  asking.questions.playAgainTicks = true;
  const Point tall = CardTablePage(PageLayout::kTall).origin;
  frames.push_back({RenderCardTable(asking), tall, {237, 238, 239, 240, 241, 242}});
  asking.questions = TableQuestions();
  asking.questions.joiningPlayer = true;
  frames.push_back({RenderCardTable(asking), tall, {235, 236}});

  // The second renderings of buttons are lit: the pointer rests on them.
  const Point result = HandResultOrigin(PageLayout::kSite);
  HandResultView ok;
  frames.push_back({RenderHandResult(ok), result, {253, 230, 254}});
  ok.buttonLit = true;
  frames.push_back({RenderHandResult(ok), result, {255}});
  const Point over = GameOverOrigin(PageLayout::kSite);
  GameOverView again;
  frames.push_back({RenderGameOver(again), over, {250, 251}});
  again.buttonLit = true;
  frames.push_back({RenderGameOver(again), over, {252}});
  const Point invitation = InvitationOrigin(PageLayout::kSite);
  InvitationView robot;
  frames.push_back({RenderInvitation(robot), invitation, {247, 248}});
  robot.buttonLit = true;
  frames.push_back({RenderInvitation(robot), invitation, {249}});
  for (int style = 0; style < 3; ++style) {
    LobbyView lobby;
    lobby.logoStyle = style;
    frames.push_back({RenderLobby(lobby), LobbyOrigin(lobby), {998 - style}});
  }
  frames.push_back({RenderSiteHome(PageLayout::kSite), kHouseCentre, {988}});
  frames.push_back({SiteDialogPage(SiteDialog::kContinue, false), kHouseCentre, {986}});
  frames.push_back({SiteDialogPage(SiteDialog::kContinue, true), kHouseCentre, {987}});
  frames.push_back({SiteDialogPage(SiteDialog::kContinueGame, false), kHouseCentre, {991}});
  frames.push_back({SiteDialogPage(SiteDialog::kContinueGame, true), kHouseCentre, {992}});
  frames.push_back({SiteDialogPage(SiteDialog::kBackToGame, false), kHouseCentre, {989}});
  frames.push_back({SiteDialogPage(SiteDialog::kBackToGame, true), kHouseCentre, {990}});
  return frames;
}

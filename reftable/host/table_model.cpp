#include "reftable/host/table_model.h"

#include <algorithm>

#include "desktop/click_targets.h"
#include "reftable/artwork/card_art.h"
#include "reftable/screens/card_table_layout.h"
#include "reftable/screens/invitation_screen.h"

namespace {

constexpr int kCardSlotPitch = 40;

bool Inside(Point p, const Rect& r) {
  return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

Rect CardRect(Point topLeft, int width) {
  return {topLeft.x, topLeft.y, topLeft.x + width - 1, topLeft.y + kCardHeight - 1};
}

CardFace FaceOf(const TableCard& card) {
  const std::string text = TableCardText(card);
  return {text[0], text[1]};
}

const char* Headline(HandEnd end) {
  switch (end) {
    case HandEnd::kGin:
      return "GIN";
    case HandEnd::kKnock:
      return "KNOCK";
    case HandEnd::kUndercut:
      return "UNDERCUT";
    case HandEnd::kVoid:
      break;
  }
  return "VOID HAND";
}

// The site's pages are read from the house button's centre.
constexpr Point kHouseCentre{kHouseTopLeft.x + 11, kHouseTopLeft.y + 11};

}  // namespace

TableModel::TableModel(TableScheduler& scheduler, GinGame& game, TablePlayer& opponent,
                       const TableOptions& options)
    : scheduler_(scheduler), game_(game), opponent_(opponent), options_(options) {
  lobby_.layout = options.layout;
  if (options.inviteFirst)
    screen_ = gameScreen_ = TableScreen::kInvitation;
  GameChanged();
}

CardTableView TableModel::View() const {
  CardTableView view;
  view.layout = options_.layout;
  view.look = options_.look;
  for (const TableCard& card : game_.Hand(0))
    view.hand.push_back(FaceOf(card));
  if (const auto top = game_.PileTop())
    view.pileTop = FaceOf(*top);
  const Phase phase = game_.GetPhase();
  const bool userToMove = game_.ToMove() == 0;
  const bool offer = phase == Phase::kOfferToNonDealer || phase == Phase::kOfferToDealer;
  view.stock = game_.StockSize() > 0;
  view.passButton = offer && userToMove;
  view.knockButton = phase == Phase::kDiscard && userToMove && game_.KnockLimit() > 0;
  view.turnStrip = userToMove;
  view.knockLimit = game_.KnockLimit();
  view.newDeal = offer && game_.DiscardsThisHand() == 0;
  view.darkRed = options_.darkRed;
  view.opponentCards = static_cast<int>(game_.Hand(1).size());
  view.feltSeed = options_.feltSeed;
  view.questions = questions_;
  return view;
}

HandResultView TableModel::ResultView() const {
  HandResultView view;
  view.layout = options_.layout;
  view.look = options_.look;
  view.feltSeed = options_.feltSeed;
  if (const auto& result = game_.LastResult()) {
    view.headline = Headline(result->end);
    view.verdict = result->winner == 0   ? "YOU WIN THE HAND"
                   : result->winner == 1 ? "YOUR OPPONENT WINS THE HAND"
                                         : "NOBODY SCORES";
    view.points = result->points;
    view.gin = result->end == HandEnd::kGin;
  }
  view.userScore = game_.Score(0);
  view.opponentScore = game_.Score(1);
  return view;
}

GameOverView TableModel::EndView() const {
  GameOverView view;
  view.layout = options_.layout;
  view.look = options_.look;
  view.feltSeed = options_.feltSeed;
  view.userWon = game_.GameWinner() == 0;
  view.userScore = game_.Score(0);
  view.opponentScore = game_.Score(1);
  return view;
}

// A button under the pointer is drawn lit, as the site's buttons are.
PageLights TableModel::Lights() const {
  if (!pointer_)
    return {};
  const Point cursor = *pointer_;
  const PageLayout layout = options_.layout;
  PageLights lights;
  switch (screen_) {
    case TableScreen::kInvitation:
      lights.screenButton = Inside(cursor, Offset(kInvitationPlayRobot, InvitationOrigin(layout)));
      break;
    case TableScreen::kHandResult:
      lights.screenButton = Inside(cursor, Offset(kHandResultOk, HandResultOrigin(layout)));
      break;
    case TableScreen::kGameOver:
      lights.screenButton = Inside(cursor, Offset(kGameOverPlayAgain, GameOverOrigin(layout)));
      break;
    default:
      break;
  }
  lights.dialogButton = dialog_ && Inside(cursor, SiteDialogButton(*dialog_));
  return lights;
}

void TableModel::Paint(RgbImage& page) const {
  const PageLights lights = Lights();
  switch (screen_) {
    case TableScreen::kInvitation: {
      InvitationView view;
      view.layout = options_.layout;
      view.look = options_.look;
      view.buttonLit = lights.screenButton;
      page = RenderInvitation(view);
      break;
    }
    case TableScreen::kCardTable:
      page = RenderCardTable(View());
      break;
    case TableScreen::kHandResult: {
      HandResultView view = ResultView();
      view.buttonLit = lights.screenButton;
      page = RenderHandResult(view);
      break;
    }
    case TableScreen::kGameOver: {
      GameOverView view = EndView();
      view.buttonLit = lights.screenButton;
      page = RenderGameOver(view);
      break;
    }
    case TableScreen::kLobby:
      page = RenderLobby(lobby_);
      break;
    case TableScreen::kSiteHome:
      page = RenderSiteHome(options_.layout);
      break;
  }
  if (dialog_)
    DrawSiteDialog(page, *dialog_, lights.dialogButton);
}

std::uint64_t TableModel::Stamp() const {
  const PageLights lights = Lights();
  return pageSerial_ << 2 | std::uint64_t{lights.screenButton} << 1 | lights.dialogButton;
}

bool TableModel::Apply(const Action& action) {
  if (game_.Apply(0, action) != GameError::kNone)
    return false;
  GameChanged();
  return true;
}

// The buttons of the screens between hands and of the site's dialogs.
bool TableModel::PressScreenButton(Point onPage) {
  const PageLayout layout = options_.layout;
  if (dialog_) {
    if (!Inside(onPage, ButtonHitArea(SiteDialogButton(*dialog_))))
      return false;
    dialog_.reset();
    return true;
  }
  switch (screen_) {
    case TableScreen::kInvitation:
      if (!Inside(onPage, ButtonHitArea(Offset(kInvitationPlayRobot, InvitationOrigin(layout)))))
        return false;
      screen_ = gameScreen_ = TableScreen::kCardTable;
      GameChanged();
      return true;
    case TableScreen::kHandResult:
      if (!Inside(onPage, ButtonHitArea(Offset(kHandResultOk, HandResultOrigin(layout)))))
        return false;
      if (game_.GetPhase() == Phase::kGameOver) {
        screen_ = gameScreen_ = TableScreen::kGameOver;
        return true;
      }
      game_.NextHand();
      screen_ = gameScreen_ = TableScreen::kCardTable;
      GameChanged();
      return true;
    case TableScreen::kGameOver:
      if (!Inside(onPage, ButtonHitArea(Offset(kGameOverPlayAgain, GameOverOrigin(layout)))))
        return false;
      game_.NewGame();
      playAgainBooked_ = false;
      screen_ = gameScreen_ = TableScreen::kCardTable;
      GameChanged();
      return true;
    default:
      return false;
  }
}

bool TableModel::AnswerQuestion(Point at) {
  using namespace question_layout;
  TableQuestions& q = questions_;
  const auto on = [&at](const Rect& button) { return Inside(at, ButtonHitArea(button)); };
  if (q.missingPlayer && (on(kRobotButton) || on(kReplaceButton) || on(kWaitButton))) {
    q.missingPlayer = false;
    GameChanged();
    return true;
  }
  if (q.joiningPlayer && !q.missingPlayer && (on(AllowAnswerArea()) || on(DenyAnswerArea()))) {
    q.joiningPlayer = false;
    return true;
  }
  if (q.moreTime && (on(kYesButton) || on(kNoButton))) {
    q.moreTime = false;
    ++turnSerial_;
    WatchTheClock();
    return true;
  }
  if (q.playAgainTicks && on(kTickPlaque)) {
    q.playAgainTicks = false;
    playAgainBooked_ = true;
    return true;
  }
  return false;
}

// A card or pile double-clicked, a button pressed, or the first click of such a double click.
bool TableModel::PlayCards(const PageClick& click, Point at) {
  if (game_.ToMove() != 0)
    return false;
  const CardTableView view = View();
  // A button answers anywhere in its hit area, which is a little larger than its face.
  const ClickTargets hitAreas = LayOutTargets(0, 0);
  if (view.passButton && Inside(at, hitAreas[kPassButton]))
    return click.doubleClick || Apply(Action::Pass());
  if (view.knockButton && Inside(at, hitAreas[kKnockButton])) {
    knockArmed_ = knockArmed_ || click.doubleClick;
    return true;
  }
  if (view.pileTop && Inside(at, CardRect(table_layout::kPileCard, kCardWidth)))
    return !click.doubleClick || Apply(Action::TakeUpcard());
  if (view.stock && Inside(at, CardRect(table_layout::kStockCard, kCardWidth)))
    return !click.doubleClick || Apply(Action::DrawStock());
  const std::vector<TableCard>& hand = game_.Hand(0);
  for (int k = static_cast<int>(hand.size()) - 1; k >= 0; --k) {
    // Each card shows its left 40 pixels under the next one; the last one shows whole.
    const Point topLeft{table_layout::kHandCard.x + kCardSlotPitch * k, table_layout::kHandCard.y};
    const int visible = k + 1 == static_cast<int>(hand.size()) ? kCardWidth : kCardSlotPitch;
    if (!Inside(at, CardRect(topLeft, visible)))
      continue;
    if (!click.doubleClick)
      return game_.GetPhase() == Phase::kDiscard;
    const bool knock = knockArmed_;
    knockArmed_ = false;
    return Apply(knock ? Action::Knock(hand[k]) : Action::Discard(hand[k]));
  }
  return false;
}

bool TableModel::Expected(const PageClick& click) {
  if (!click.primary)
    return false;
  const Point onPage = click.at;
  // The second half of a double click on a button that has done its work already.
  if (click.doubleClick && pressedAt_ && *pressedAt_ == onPage)
    return true;
  pressedAt_.reset();
  if (PressScreenButton(onPage)) {
    pressedAt_ = onPage;
    return true;
  }
  if (dialog_ || screen_ != TableScreen::kCardTable)
    return false;
  const Point origin = CardTablePage(options_.layout).origin;
  const Point at{onPage.x - origin.x, onPage.y - origin.y};
  if (AnswerQuestion(at)) {
    pressedAt_ = onPage;
    return true;
  }
  return PlayCards(click, at);
}

void TableModel::Click(const PageClick& click) {
  ++pageSerial_;
  if (Expected(click))
    return;
  ++strayClicks_;
  lastStray_ = click;
  if (onEvent_)
    onEvent_(TableEvent::kStrayClick);
}

void TableModel::GameChanged() {
  ++turnSerial_;
  ++pageSerial_;
  const Phase phase = game_.GetPhase();
  if (screen_ == TableScreen::kCardTable &&
      (phase == Phase::kHandOver || phase == Phase::kGameOver)) {
    screen_ = gameScreen_ = TableScreen::kHandResult;
    questions_.moreTime = false;
    HandOver();
    return;
  }
  if (onEvent_)
    onEvent_(TableEvent::kMove);
  WatchTheClock();
  if (game_.ToMove() != 1 || opponentDue_ || questions_.missingPlayer ||
      screen_ != TableScreen::kCardTable)
    return;
  opponentDue_ = true;
  scheduler_.RunAt(scheduler_.NowTick() + options_.opponentThinkMs, [this] { OpponentMoves(); });
}

void TableModel::HandOver() {
  ++handsFinished_;
  const bool gameOver = game_.GetPhase() == Phase::kGameOver;
  if (gameOver) {
    ++gamesFinished_;
    gamesWon_ += game_.GameWinner() == 0;
  }
  if (!onEvent_)
    return;
  onEvent_(TableEvent::kHandOver);
  if (gameOver)
    onEvent_(TableEvent::kGameOver);
}

void TableModel::OpponentMoves() {
  opponentDue_ = false;
  if (game_.ToMove() != 1 || questions_.missingPlayer || screen_ != TableScreen::kCardTable)
    return;
  opponent_.Observe(game_, 1);
  if (const auto action = opponent_.Decide(game_, 1))
    game_.Apply(1, *action);
  GameChanged();
}

// The user's turn has a time limit: when it passes, the table asks whether they need more.
void TableModel::WatchTheClock() {
  if (options_.moreTimeAfterMs <= 0 || game_.ToMove() != 0)
    return;
  const std::uint64_t turn = turnSerial_;
  scheduler_.RunAt(scheduler_.NowTick() + options_.moreTimeAfterMs, [this, turn] {
    if (turn == turnSerial_ && game_.ToMove() == 0 && screen_ == TableScreen::kCardTable)
      AskForMoreTime();
  });
}

void TableModel::ShowLobby(int logoStyle, bool leftThird) {
  lobby_.logoStyle = logoStyle;
  lobby_.leftThird = leftThird;
  screen_ = TableScreen::kLobby;
  ++pageSerial_;
}

void TableModel::ShowSiteHome() {
  screen_ = TableScreen::kSiteHome;
  ++pageSerial_;
}

void TableModel::ShowDialog(SiteDialog dialog) {
  dialog_ = dialog;
  ++pageSerial_;
}

void TableModel::ReturnToGame() {
  dialog_.reset();
  screen_ = gameScreen_;
  GameChanged();
}

bool TableModel::Ask(bool TableQuestions::*question) {
  if (options_.layout != PageLayout::kTall)
    return false;
  questions_.*question = true;
  ++pageSerial_;
  return true;
}

bool TableModel::OpponentLeaves() {
  return Ask(&TableQuestions::missingPlayer);
}

bool TableModel::PlayerAsksToJoin() {
  return Ask(&TableQuestions::joiningPlayer);
}

bool TableModel::AskForMoreTime() {
  return Ask(&TableQuestions::moreTime);
}

bool TableModel::OfferPlayAgainTicks() {
  return !playAgainBooked_ && Ask(&TableQuestions::playAgainTicks);
}

std::string TallyLine(const TableModel& model) {
  return "{\"games\":" + std::to_string(model.GamesFinished()) +
         ",\"wins\":" + std::to_string(model.GamesWon()) +
         ",\"hands\":" + std::to_string(model.HandsFinished()) +
         ",\"strayClicks\":" + std::to_string(model.StrayClicks()) + "}";
}

namespace {

const char* EventName(TableEvent event) {
  switch (event) {
    case TableEvent::kMove:
      return "move";
    case TableEvent::kHandOver:
      return "hand";
    case TableEvent::kGameOver:
      return "game";
    case TableEvent::kStrayClick:
      return "stray-click";
  }
  return "";
}

const char* HandEndName(HandEnd end) {
  switch (end) {
    case HandEnd::kGin:
      return "gin";
    case HandEnd::kKnock:
      return "knock";
    case HandEnd::kUndercut:
      return "undercut";
    case HandEnd::kVoid:
      return "void";
  }
  return "";
}

// How the last hand ended, as the user's seat (0) sees it.
std::string HandFields(const GinGame& game) {
  const std::optional<HandResult>& result = game.LastResult();
  if (!result)
    return "";
  const char* winner = result->winner == 0 ? "user" : result->winner == 1 ? "opponent" : "none";
  return ",\"end\":\"" + std::string(HandEndName(result->end)) + "\",\"winner\":\"" + winner +
         "\",\"points\":" + std::to_string(result->points) + ",\"score\":[" +
         std::to_string(game.Score(0)) + "," + std::to_string(game.Score(1)) + "]";
}

// What the user's seat shows on the card table: its hand slot by slot, the pile's top card, the
// knock limit.
std::string ShownFields(const GinGame& game) {
  std::string hand;
  for (const TableCard& card : game.Hand(0))
    hand += (hand.empty() ? "" : " ") + TableCardText(card);
  const std::optional<TableCard> top = game.PileTop();
  return ",\"hand\":\"" + hand + "\",\"pile\":\"" + (top ? TableCardText(*top) : "") +
         "\",\"knockLimit\":" + std::to_string(game.KnockLimit());
}

}  // namespace

std::string EventLine(const TableModel& model, const GinGame& game, TableEvent event) {
  std::string line = TallyLine(model);
  line.pop_back();
  line += ",\"event\":\"" + std::string(EventName(event)) +
          "\",\"moves\":" + std::to_string(model.Moves()) + ",\"screen\":\"" +
          ScreenName(model.Screen()) + "\"" + ShownFields(game);
  if (event == TableEvent::kHandOver)
    line += HandFields(game);
  if (event == TableEvent::kStrayClick) {
    const PageClick& click = model.LastStrayClick();
    line += ",\"at\":[" + std::to_string(click.at.x) + "," + std::to_string(click.at.y) +
            "],\"doubleClick\":" + (click.doubleClick ? "true" : "false") +
            ",\"primary\":" + (click.primary ? "true" : "false");
  }
  return line + "}";
}

const char* ScreenName(TableScreen screen) {
  switch (screen) {
    case TableScreen::kInvitation:
      return "invitation";
    case TableScreen::kCardTable:
      return "card-table";
    case TableScreen::kHandResult:
      return "hand-result";
    case TableScreen::kGameOver:
      return "game-over";
    case TableScreen::kLobby:
      return "lobby";
    case TableScreen::kSiteHome:
      return "site";
  }
  return "";
}

#include "reftable/host/table_host.h"

#include "input/click_targets.h"
#include "reftable/artwork/card_art.h"
#include "reftable/screens/card_table_layout.h"

namespace {

constexpr Colour kBrowserBar = MakeColour(222, 225, 230);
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

}  // namespace

TableHost::TableHost(SimDesktop& desktop, GinGame& game, TablePlayer& opponent,
                     const Options& options)
    : desktop_(desktop), game_(game), opponent_(opponent), options_(options) {
  const PageGeometry page = CardTablePage(options.layout);
  const Point at = options.screenTopLeft;
  window_ = desktop.CreateWindow({"Chrome_WidgetWin_1",
                                  "Ruru Gin Rummy",
                                  {at.x, at.y, at.x + page.width + 2 * kPageOffset.x,
                                   at.y + page.height + kPageOffset.y + 1}});
  page_ =
      desktop.CreateWindow({"Chrome_RenderWidgetHostHWND",
                            "",
                            {at.x + kPageOffset.x, at.y + kPageOffset.y,
                             at.x + kPageOffset.x + page.width, at.y + kPageOffset.y + page.height},
                            window_});
  desktop.SetPainter(window_, [this](RgbImage& surface) { Paint(surface); });
  desktop.SetClickHandler(window_, [this](const SimClick& click) { OnClick(click); });
  desktop.SetForegroundWindow(window_);
  GameChanged();
}

Point TableHost::Origin() const {
  const Point origin = CardTablePage(options_.layout).origin;
  return {origin.x + kPageOffset.x, origin.y + kPageOffset.y};
}

CardTableView TableHost::View() const {
  CardTableView view;
  view.layout = options_.layout;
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
  return view;
}

// The page follows the window, as a browser's page area does: a resized window shows more or
// less of the page, which keeps its layout.
void TableHost::FollowWindowSize() {
  Rect outer, page;
  if (!desktop_.WindowRect(window_, outer) || !desktop_.WindowRect(page_, page))
    return;
  const Rect wanted{outer.left + kPageOffset.x, outer.top + kPageOffset.y,
                    outer.right - kPageOffset.x, outer.bottom - 1};
  if (!(wanted == page))
    desktop_.MoveWindow(page_, wanted);
}

void TableHost::Paint(RgbImage& surface) const {
  for (Colour& pixel : surface.pixels)
    pixel = kBrowserBar;
  const RgbImage page = RenderCardTable(View());
  for (int y = 0; y < page.height && y + kPageOffset.y < surface.height; ++y)
    for (int x = 0; x < page.width && x + kPageOffset.x < surface.width; ++x)
      surface.At(x + kPageOffset.x, y + kPageOffset.y) = page.At(x, y);
}

bool TableHost::Apply(const Action& action) {
  if (game_.Apply(0, action) != GameError::kNone)
    return false;
  GameChanged();
  return true;
}

// Whether a click means something now: a button press, a card or pile double-clicked, or the
// first click of such a double click.
bool TableHost::Expected(const SimClick& click, Point at) {
  if (click.button != SimButton::kPrimary || game_.ToMove() != 0)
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

void TableHost::OnClick(const SimClick& click) {
  FollowWindowSize();
  const Point origin = Origin();
  const Point at{click.point.x - origin.x, click.point.y - origin.y};
  if (!Expected(click, at))
    ++strayClicks_;
}

void TableHost::GameChanged() {
  if (game_.ToMove() != 1 || opponentDue_)
    return;
  opponentDue_ = true;
  desktop_.PostAt(desktop_.TickCount() + options_.opponentThinkMs, [this] { OpponentMoves(); });
}

void TableHost::OpponentMoves() {
  opponentDue_ = false;
  if (game_.ToMove() != 1)
    return;
  opponent_.Observe(game_, 1);
  if (const auto action = opponent_.Decide(game_, 1))
    game_.Apply(1, *action);
  GameChanged();
}

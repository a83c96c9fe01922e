#include "reftable/screens/card_table_screen.h"

#include <algorithm>
#include <tuple>

#include "draw/pixel_font.h"
#include "reftable/artwork/card_art.h"
#include "reftable/artwork/table_art.h"
#include "reftable/screens/card_table_layout.h"
#include "reftable/screens/drawn_pages.h"
#include "vision/card_geometry.h"

namespace {

using namespace table_layout;

void DrawStock(RgbImage& page, Point origin, TableLook look) {
  const Point top = Offset(kStockCard, origin);
  // Two cards peek out below the top one, so it reads as a pile.
  DrawCardBack(page, top.x + 2, top.y + 2, look);
  DrawCardBack(page, top.x + 1, top.y + 1, look);
  DrawCardBack(page, top.x, top.y, look);
}

void DrawOpponentHand(RgbImage& page, Point origin, int cards, TableLook look) {
  const Point first = Offset(kOpponentCard, origin);
  for (int k = 0; k < std::min(cards, kHandSlots); ++k)
    DrawCardBack(page, first.x + kOpponentPitch * k, first.y, look);
}

// The table up to its stock: that changes only with the turn and the opponent's count of cards,
// so a deal's frames share a few of them.
RgbImage TableWithStock(const CardTableView& view, Point origin) {
  using Key = std::tuple<PageLayout, TableLook, std::uint32_t, bool, bool, int, bool>;
  static DrawnPages<Key> pages(16);
  const Key key{view.layout,  view.look,          view.feltSeed, view.turnStrip,
                view.newDeal, view.opponentCards, view.stock};
  return pages.Get(key, [&] {
    RgbImage page = TablePage(view.layout, Offset(kCloth, origin), view.feltSeed, view.look);
    DrawRosette(page, origin, view.turnStrip ? RosetteLook::kLit : RosetteLook::kIdle, view.look);
    const Point title = Offset(kTitle, origin);
    DrawLabel(page, title.x, title.y, "GIN RUMMY", MakeColour(222, 186, 96));
    if (view.newDeal) {
      const Point badge = Offset(kNewDeal, origin);
      DrawNewDealBadge(page, badge.x, badge.y, view.look);
    }
    DrawOpponentHand(page, origin, view.opponentCards, view.look);
    const Point stock = Offset(kStockCard, origin);
    if (view.stock)
      DrawStock(page, origin, view.look);
    else
      DrawPileMark(page, stock.x, stock.y);
    return page;
  });
}

}  // namespace

PageGeometry CardTablePage(PageLayout layout) {
  // The site page leaves room for the frame's bar on the right; the tall page puts the origin
  // low enough for the questions, 283 pixels above it.
  const PageSize size = PageSizeOf(layout);
  return {size.width, size.height, layout == PageLayout::kSite ? Point{62, 34} : Point{88, 330}};
}

RgbImage RenderCardTable(const CardTableView& view) {
  const Point origin = CardTablePage(view.layout).origin;
  RgbImage page = TableWithStock(view, origin);
  const Colour red = CardRed(view.look, view.darkRed);
  const Point pile = Offset(kPileCard, origin);
  if (view.pileTop)
    DrawCardFace(page, pile.x, pile.y, *view.pileTop, red, view.look);
  else
    DrawEmptyPile(page, pile.x, pile.y);
  if (view.passButton)
    DrawButton(page, Offset(kPassButton, origin), "PASS", view.look);

  const Point hand = Offset(kHandCard, origin);
  for (int k = 0; k < std::min(static_cast<int>(view.hand.size()), kHandSlots); ++k)
    DrawCardFace(page, hand.x + kHandSlotPitch * k, hand.y, view.hand[k], red, view.look);
  DrawHandRack(page, Offset(kRack, origin), view.turnStrip, view.look);

  if (view.knockButton)
    DrawButton(page, Offset(kKnockButton, origin), "KNOCK", view.look);
  DrawKnockLimitBox(page, Offset(kKnockBox, origin), view.knockLimit);
  DrawTableQuestions(page, origin, view.questions);
  return page;
}

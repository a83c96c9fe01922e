#include "reftable/screens/lobby_screen.h"

#include "draw/pixel_font.h"
#include "reftable/artwork/control_art.h"
#include "reftable/artwork/emblem_art.h"
#include "reftable/screens/card_table_layout.h"

namespace {

constexpr Colour kBar = MakeColour(33, 33, 33);
constexpr Colour kOrange = MakeColour(255, 150, 0);

}  // namespace

Point LobbyOrigin(const LobbyView& view) {
  const int y = view.layout == PageLayout::kSite ? 250 : 400;
  return {view.leftThird ? 120 : 420, y};
}

RgbImage RenderLobby(const LobbyView& view) {
  RgbImage page = BlankPage(view.layout);
  const Point origin = LobbyOrigin(view);
  DrawGameTile(page, {40, origin.y + 80, 250, origin.y + 150}, "HEARTS");
  DrawGameTile(page, {280, origin.y + 80, 490, origin.y + 150}, "SPADES");
  // The third style has its tab above the bar, the others below it.
  const bool tabAbove = view.logoStyle == 2;
  FillRect(page, Offset(tabAbove ? Rect{-14, -6, 300, 20} : Rect{-14, -14, 300, 14}, origin), kBar);
  FillRect(page, Offset(tabAbove ? Rect{19, -20, 31, -9} : Rect{19, 16, 31, 26}, origin), kOrange);
  const int width = view.logoStyle == 1 ? 6 : 7;
  const int height = view.logoStyle == 0 ? 23 : 25;
  DrawStripeLogo(page, {origin.x - width / 2, origin.y - height / 2}, view.logoStyle);
  DrawLabel(page, origin.x + 44, origin.y - 4, "GIN RUMMY IS LOADING", MakeColour(240, 240, 240));
  return page;
}

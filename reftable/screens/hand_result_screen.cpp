#include "reftable/screens/hand_result_screen.h"

#include "draw/pixel_font.h"
#include "reftable/artwork/control_art.h"
#include "reftable/artwork/table_art.h"
#include "reftable/screens/card_table_layout.h"

namespace {

constexpr Rect kBoard{-10, -10, 460, 372};
constexpr Colour kGold = MakeColour(222, 186, 96);
constexpr Colour kChalk = MakeColour(236, 240, 232);

void Line(RgbImage& page, Point origin, int x, int y, const std::string& text, Colour c) {
  DrawLabel(page, origin.x + x, origin.y + y, text, c);
}

}  // namespace

Point HandResultOrigin(PageLayout layout) {
  return layout == PageLayout::kSite ? Point{110, 60} : Point{110, 210};
}

RgbImage RenderHandResult(const HandResultView& view) {
  const Point origin = HandResultOrigin(view.layout);
  RgbImage page = TablePage(view.layout, Offset(kBoard, origin), view.feltSeed, view.look);
  DrawRosette(page, origin, RosetteLook::kResult, view.look);
  Line(page, origin, 22, -4, "HAND OVER", kGold);
  const int headlineTop = view.gin ? 70 : 50;
  if (view.gin)
    FillRect(page, Offset(Rect{40, 56, 400, 92}, origin), MakeColour(120, 28, 32));
  Line(page, origin, 60, headlineTop, view.headline, kChalk);
  Line(page, origin, 60, headlineTop + 40, view.verdict, kChalk);
  if (view.points > 0) {
    Line(page, origin, 60, headlineTop + 70, "POINTS", kChalk);
    DrawDigits(page, origin.x + 180, origin.y + headlineTop + 69, std::to_string(view.points),
               kChalk);
  }
  DrawScores(page, {origin.x + 60, origin.y + 220}, view.userScore, view.opponentScore, kChalk);
  DrawFlatButton(page, Offset(kHandResultOk, origin), "OK", PeachOrMint(view.look, view.buttonLit));
  return page;
}

// The table's second look: the same screens at the same geometry, in other artwork; the classic
// look is held to its committed pictures elsewhere.
#include <gtest/gtest.h>

#include <functional>

#include "reftable/screens/card_table_layout.h"
#include "reftable/screens/card_table_screen.h"
#include "reftable/screens/game_over_screen.h"
#include "reftable/screens/hand_result_screen.h"
#include "reftable/screens/invitation_screen.h"
#include "vision/card_geometry.h"

namespace {

constexpr Colour kWhite = MakeColour(255, 255, 255);

CardTableView Deal(TableLook look) {
  CardTableView view;
  view.look = look;
  view.hand = {{'A', 'H'}, {'7', 'D'}, {'K', 'S'}, {'T', 'C'}};
  view.pileTop = CardFace{'Q', 'H'};
  view.knockButton = view.turnStrip = view.newDeal = true;
  return view;
}

bool Shows(const RgbImage& page, const Rect& area, Colour colour) {
  for (int y = area.top; y <= area.bottom; ++y)
    for (int x = area.left; x <= area.right; ++x)
      if (page.At(x, y) == colour)
        return true;
  return false;
}

}  // namespace

TEST(TableLooks, EveryScreenOfTheGameIsRedrawnAndRepeatsItself) {
  const struct {
    const char* screen;
    std::function<RgbImage(TableLook)> render;
  } screens[] = {
      {"table", [](TableLook look) { return RenderCardTable(Deal(look)); }},
      {"result",
       [](TableLook look) {
         HandResultView view;
         view.look = look;
         return RenderHandResult(view);
       }},
      {"game over",
       [](TableLook look) {
         GameOverView view;
         view.look = look;
         return RenderGameOver(view);
       }},
      {"invitation",
       [](TableLook look) {
         InvitationView view;
         view.look = look;
         return RenderInvitation(view);
       }},
  };
  for (const auto& s : screens) {
    SCOPED_TRACE(s.screen);
    const RgbImage second = s.render(TableLook::kSecond);
    EXPECT_FALSE(second.pixels == s.render(TableLook::kClassic).pixels);
    EXPECT_TRUE(second.pixels == s.render(TableLook::kSecond).pixels);
  }
}

// The cloth turns blue and the hearts another red, while the cards stand where they stood.
TEST(TableLooks, TheSecondDyesTheClothAndInksTheHeartsAnewOnCardsInTheSamePlaces) {
  const Point origin = CardTablePage(PageLayout::kSite).origin;
  const RgbImage classic = RenderCardTable(Deal(TableLook::kClassic));
  const RgbImage second = RenderCardTable(Deal(TableLook::kSecond));
  const Colour clothBefore = classic.At(origin.x + 60, origin.y + 150);
  const Colour clothAfter = second.At(origin.x + 60, origin.y + 150);
  EXPECT_GT(GreenOf(clothBefore), BlueOf(clothBefore));
  EXPECT_GT(BlueOf(clothAfter), GreenOf(clothAfter));

  const Point ace = Offset(table_layout::kHandCard, origin);
  const Rect index{ace.x + kIndexLeft, ace.y + kRankTop, ace.x + kIndexLeft + kIndexWidth - 1,
                   ace.y + kSuitTop + 14};
  EXPECT_TRUE(Shows(classic, index, kCardRed));
  EXPECT_TRUE(Shows(second, index, kSecondCardRed));
  EXPECT_FALSE(Shows(second, index, kCardRed));
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const Point body{ace.x + kHandSlotPitch * k + 34, ace.y + 40};
    EXPECT_EQ(classic.At(body.x, body.y), kWhite);
    EXPECT_EQ(second.At(body.x, body.y), kWhite);
  }
}

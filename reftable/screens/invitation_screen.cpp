#include "reftable/screens/invitation_screen.h"

#include "draw/pixel_font.h"
#include "reftable/artwork/control_art.h"
#include "reftable/artwork/emblem_art.h"
#include "reftable/screens/card_table_layout.h"

namespace {

// The button is black, blue under the pointer; in the second look plum, lighter under it.
const ButtonColours& InvitationButton(TableLook look, bool lit) {
  if (look == TableLook::kClassic)
    return lit ? kBlueButton : kBlackButton;
  return lit ? kPlumButtonLit : kPlumButton;
}

}  // namespace

Point InvitationOrigin(PageLayout layout) {
  return layout == PageLayout::kSite ? Point{250, 110} : Point{250, 250};
}

RgbImage RenderInvitation(const InvitationView& view) {
  RgbImage page = BlankPage(view.layout);
  const Point origin = InvitationOrigin(view.layout);
  DrawPanel(page, Offset(Rect{-130, -40, 190, 270}, origin), MakeColour(52, 64, 80));
  DrawRobotBadge(page, origin, view.look);
  const Colour chalk = MakeColour(226, 232, 240);
  DrawLabel(page, origin.x - 100, origin.y + 50, "NO OPPONENT YET", chalk);
  DrawLabel(page, origin.x - 100, origin.y + 80, "A ROBOT CAN PLAY", chalk);
  DrawLabel(page, origin.x - 100, origin.y + 100, "WHILE YOU WAIT", chalk);
  DrawFlatButton(page, Offset(kInvitationPlayRobot, origin), "PLAY ROBOT",
                 InvitationButton(view.look, view.buttonLit));
  return page;
}

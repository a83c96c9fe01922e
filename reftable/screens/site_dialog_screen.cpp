#include "reftable/screens/site_dialog_screen.h"

#include "draw/pixel_font.h"
#include "reftable/artwork/control_art.h"

namespace {

constexpr Colour kDialog = MakeColour(244, 246, 250);
constexpr Colour kInk = MakeColour(36, 44, 56);

const char* ButtonLabel(SiteDialog dialog) {
  switch (dialog) {
    case SiteDialog::kContinue:
      return "CONTINUE";
    case SiteDialog::kContinueGame:
      return "CONTINUE GAME";
    case SiteDialog::kBackToGame:
      break;
  }
  return "BACK TO GAME";
}

}  // namespace

RgbImage RenderSiteHome(PageLayout layout) {
  RgbImage page = BlankPage(layout);
  DrawLabel(page, 40, 60, "WELCOME TO RURU GAMES", MakeColour(236, 240, 244));
  const char* games[] = {"GIN RUMMY", "HEARTS", "SPADES", "BACKGAMMON"};
  for (int k = 0; k < 4; ++k) {
    const int left = 40 + (k % 2) * 360, top = 110 + (k / 2) * 110;
    DrawGameTile(page, {left, top, left + 330, top + 90}, games[k]);
  }
  return page;
}

Rect SiteDialogButton(SiteDialog dialog) {
  return dialog == SiteDialog::kContinue ? Rect{359, 385, 499, 415} : Rect{290, 135, 430, 165};
}

void DrawSiteDialog(RgbImage& page, SiteDialog dialog, bool buttonLit) {
  DimPage(page);
  const Rect button = SiteDialogButton(dialog);
  const Rect panel{button.left - 90, button.top - 90, button.right + 90, button.bottom + 24};
  DrawPanel(page, panel, kDialog);
  const char* message = dialog == SiteDialog::kContinue       ? "YOU WERE AWAY FOR A WHILE"
                        : dialog == SiteDialog::kContinueGame ? "THE GAME IS PAUSED"
                                                              : "YOU LEFT THE TABLE";
  DrawLabel(page, panel.left + 24, panel.top + 26, message, kInk);
  // Leaving for the table is the navy button, staying on the site the blue one.
  const bool navy = dialog == SiteDialog::kBackToGame;
  DrawFlatButton(page, button, ButtonLabel(dialog),
                 navy ? (buttonLit ? kNavyButtonLit : kNavyButton)
                      : (buttonLit ? kBlueButtonLit : kBlueButton));
}

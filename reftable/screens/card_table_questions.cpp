#include "reftable/screens/card_table_questions.h"

#include "draw/pixel_font.h"
#include "reftable/artwork/control_art.h"
#include "reftable/screens/card_table_layout.h"

namespace {

using namespace question_layout;

constexpr Colour kPanel = MakeColour(236, 228, 212);
constexpr Colour kInk = MakeColour(60, 40, 28);
constexpr Colour kAllowBlue = MakeColour(52, 124, 226);
constexpr Colour kDenyBlue = MakeColour(22, 60, 138);

void Caption(RgbImage& page, Point origin, const Rect& panel, const std::string& text) {
  const Rect at = Offset(panel, origin);
  DrawLabel(page, at.left + 14, at.top + 10, text, kInk);
}

void DrawOffer(RgbImage& page, Point origin) {
  DrawPanel(page, Offset(kOfferPanel, origin), kPanel);
  Caption(page, origin, kOfferPanel, "YOUR OPPONENT LEFT THE TABLE");
  DrawFlatButton(page, Offset(kRobotButton, origin), "PLAY ROBOT", kBlueButton);
  DrawFlatButton(page, Offset(kReplaceButton, origin), "REPLACE WITH ROBOT", kBlueButton);
  DrawFlatButton(page, Offset(kWaitButton, origin), "KEEP WAITING", kPaleBlueButton);
}

void DrawAnswer(RgbImage& page, Point origin, const Rect& chip, const char* caption, Colour blue) {
  const Rect at = Offset(chip, origin);
  DrawLabel(page, at.left - 4 - LabelWidth(caption), at.top + (at.bottom - at.top + 1 - 8) / 2,
            caption, kInk);
  DrawAnswerChip(page, at, blue);
}

void DrawJoining(RgbImage& page, Point origin) {
  DrawPanel(page, Offset(kOfferPanel, origin), kPanel);
  Caption(page, origin, kOfferPanel, "A PLAYER WANTS TO JOIN");
  DrawAnswer(page, origin, kAllowChip, "ALLOW", kAllowBlue);
  DrawAnswer(page, origin, kDenyChip, "DENY", kDenyBlue);
}

void DrawMoreTime(RgbImage& page, Point origin) {
  DrawPanel(page, Offset(kTimePanel, origin), kPanel);
  Caption(page, origin, kTimePanel, "MORE TIME?");
  DrawFlatButton(page, Offset(kYesButton, origin), "YES", kTanButton);
  DrawFlatButton(page, Offset(kNoButton, origin), "NO", kTanButton);
}

}  // namespace

Rect AllowAnswerArea() {
  return {kAllowChip.left - kAllowCaptionReach, kAllowChip.top - 3, kAllowChip.right,
          kAllowChip.bottom + 3};
}

Rect DenyAnswerArea() {
  return {kDenyChip.left - kDenyCaptionReach, kDenyChip.top - 3, kDenyChip.right,
          kDenyChip.bottom + 4};
}

void DrawTableQuestions(RgbImage& page, Point origin, const TableQuestions& questions) {
  // One panel holds either the offer or the joining question; the offer comes first.
  if (questions.missingPlayer)
    DrawOffer(page, origin);
  else if (questions.joiningPlayer)
    DrawJoining(page, origin);
  if (questions.moreTime)
    DrawMoreTime(page, origin);
  if (questions.playAgainTicks)
    DrawTickPlaque(page, Offset(kTickPlaque, origin));
}

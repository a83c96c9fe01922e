#pragma once

#include <string>

#include "draw/paint.h"
#include "reftable/artwork/table_look.h"

// The site's flat controls: buttons, answer chips, the play-again plaque and dialog panels.
// Rectangles are inclusive pixel rectangles.

struct ButtonColours {
  Colour face;  // the upper face; it darkens a little toward the foot
  Colour ink;
};

inline constexpr ButtonColours kBlueButton{MakeColour(44, 108, 200), MakeColour(255, 255, 255)};
inline constexpr ButtonColours kBlueButtonLit{MakeColour(72, 140, 230), MakeColour(255, 255, 255)};
inline constexpr ButtonColours kNavyButton{MakeColour(22, 44, 112), MakeColour(255, 255, 255)};
inline constexpr ButtonColours kNavyButtonLit{MakeColour(40, 66, 140), MakeColour(255, 255, 255)};
inline constexpr ButtonColours kPaleBlueButton{MakeColour(104, 160, 226),
                                               MakeColour(255, 255, 255)};
inline constexpr ButtonColours kBlackButton{MakeColour(22, 22, 24), MakeColour(255, 255, 255)};
inline constexpr ButtonColours kTanButton{MakeColour(218, 190, 142), MakeColour(84, 44, 22)};
inline constexpr ButtonColours kPeachButton{MakeColour(252, 208, 162), MakeColour(84, 44, 22)};
inline constexpr ButtonColours kPeachButtonLit{MakeColour(255, 226, 190), MakeColour(84, 44, 22)};
// The second look's buttons: mint where the classic ones are peach, plum where they are black.
inline constexpr ButtonColours kMintButton{MakeColour(150, 216, 186), MakeColour(18, 52, 38)};
inline constexpr ButtonColours kMintButtonLit{MakeColour(186, 236, 212), MakeColour(18, 52, 38)};
inline constexpr ButtonColours kPlumButton{MakeColour(92, 30, 82), MakeColour(255, 255, 255)};
inline constexpr ButtonColours kPlumButtonLit{MakeColour(150, 56, 132), MakeColour(255, 255, 255)};

// The buttons between hands and after a game: peach in the classic look, mint in the second;
// lighter under the pointer.
const ButtonColours& PeachOrMint(TableLook look, bool lit);

// A rounded button with its label centred; the label's top-left corner is returned by
// FlatLabelTopLeft for the same rectangle and label.
void DrawFlatButton(RgbImage& image, const Rect& button, const std::string& label,
                    const ButtonColours& colours);
Point FlatLabelTopLeft(const Rect& button, const std::string& label);

// A dialog's panel: a rounded card with a darker rim and a soft shadow.
void DrawPanel(RgbImage& image, const Rect& panel, Colour fill);

// An answer chip: a small rounded blue button with a white tick, as the answers of the table's
// questions end in.
void DrawAnswerChip(RgbImage& image, const Rect& chip, Colour blue);

// A game's tile in the site's lists: a slate panel with the game's name.
void DrawGameTile(RgbImage& image, const Rect& tile, const std::string& name);

// The two scores, the user's above the opponent's, each a caption with its number 120 pixels
// to the right; the rows are 30 pixels apart.
void DrawScores(RgbImage& image, Point topLeft, int userScore, int opponentScore, Colour ink);

// The play-again plaque: a tan strip with two dark ticks.
void DrawTickPlaque(RgbImage& image, const Rect& plaque);

#pragma once

#include <cstdint>
#include <string>

#include "draw/paint.h"

// The furniture of the card table. Rectangles are inclusive pixel rectangles.

// The wooden rail with the cloth inside it; `cloth` is the felt's area, the rail lies around it.
void DrawTable(RgbImage& image, const Rect& cloth, std::uint32_t feltSeed);

// The medallion at the table's corner: a dark rosette of twelve petals around a peach centre,
// 29 pixels across, centred on pixel `centre`. Lit, its petals glow while the user is to play;
// on the result of a hand its centre is brown.
enum class RosetteLook { kIdle, kLit, kResult };
void DrawRosette(RgbImage& image, Point centre, RosetteLook look);

// The new-deal picture: a teal tile with a cyan face and two fanned cards, 48 × 48.
inline constexpr int kNewDealSize = 48;
void DrawNewDealBadge(RgbImage& image, int left, int top);

// A peach button with its label in dark brown, centred.
void DrawButton(RgbImage& image, const Rect& button, const std::string& label);
Point ButtonLabelTopLeft(const Rect& button, const std::string& label);

// The knock limit: white digits centred on the black box, with a caption to its left.
void DrawKnockLimitBox(RgbImage& image, const Rect& box, int limit);
Point KnockDigitsTopLeft(const Rect& box, int limit);

// The rack the user's cards stand in, drawn over their lower part; the strip along its lip
// shines near-white while the user is to play.
void DrawHandRack(RgbImage& image, const Rect& rack, bool strip);
// The rows of the strip: from the rack's second row below its top, 6 rows.
inline constexpr int kStripOffset = 2;
inline constexpr int kStripRows = 6;

// The site's home button: a white house outline on a dark slate square, 23 × 23.
inline constexpr int kHouseSize = 23;
void DrawHouseIcon(RgbImage& image, int left, int top);
// The site's other small buttons beside it, 23 × 23: 0 a speaker, 1 a question mark.
void DrawSiteIcon(RgbImage& image, int left, int top, int which);

#pragma once

#include <cstdint>
#include <string>

#include "draw/paint.h"
#include "reftable/artwork/table_look.h"

// The furniture of the card table. Rectangles are inclusive pixel rectangles.

// The rail with the cloth inside it; `cloth` is the felt's area, the rail lies around it. The
// classic rail is brown wood, the second look's a red lacquer.
void DrawTable(RgbImage& image, const Rect& cloth, std::uint32_t feltSeed, TableLook look);

// The medallion at the table's corner, 29 pixels across, centred on pixel `centre`: classic, a
// dark rosette of twelve petals around a peach centre; in the second look six broad slate petals
// around a silver one. Lit, its petals glow while the user is to play; on the result of a hand its
// centre is dark.
enum class RosetteLook { kIdle, kLit, kResult };
void DrawRosette(RgbImage& image, Point centre, RosetteLook state, TableLook look);

// The new-deal picture: a tile with a lighter face and two fanned cards, 48 × 48; teal and cyan
// in the classic look, plum and pink in the second.
inline constexpr int kNewDealSize = 48;
void DrawNewDealBadge(RgbImage& image, int left, int top, TableLook look);

// A button with its label centred: classic peach with dark brown ink, second mint with dark green.
void DrawButton(RgbImage& image, const Rect& button, const std::string& label, TableLook look);
Point ButtonLabelTopLeft(const Rect& button, const std::string& label);

// The knock limit: white digits centred on the black box, with a caption to its left.
void DrawKnockLimitBox(RgbImage& image, const Rect& box, int limit);
Point KnockDigitsTopLeft(const Rect& box, int limit);

// The rack the user's cards stand in, drawn over their lower part, of the rail's wood; the strip
// along its lip shines near-white while the user is to play.
void DrawHandRack(RgbImage& image, const Rect& rack, bool strip, TableLook look);
// The rows of the strip: from the rack's second row below its top, 6 rows.
inline constexpr int kStripOffset = 2;
inline constexpr int kStripRows = 6;

// The site's home button: a white house outline on a dark slate square, 23 × 23.
inline constexpr int kHouseSize = 23;
void DrawHouseIcon(RgbImage& image, int left, int top);
// The site's other small buttons beside it, 23 × 23: 0 a speaker, 1 a question mark.
void DrawSiteIcon(RgbImage& image, int left, int top, int which);

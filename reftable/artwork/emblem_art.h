#pragma once

#include "draw/paint.h"
#include "reftable/artwork/table_look.h"

// The small emblems the site's screens are recognised by.

// A wooden corner bracket with a green inlay, 25 × 25, centred on `centre`. `corner` says
// which corner of a board it fits: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
void DrawCornerPiece(RgbImage& image, Point centre, int corner);

// The robot's badge: a rounded head with a face plate and two eyes, 27 × 27, centred on
// `centre`; classic white with a grey plate, second pale gold with a plum plate.
void DrawRobotBadge(RgbImage& image, Point centre, TableLook look);

// The lobby's logo: vertical orange and yellow stripes. Style 0 is 7 × 23, style 1 is
// 6 × 25 and style 2 is 7 × 25 with the yellow outside. Returns the logo's rectangle.
Rect DrawStripeLogo(RgbImage& image, Point topLeft, int style);

// A round medal of one colour with a lighter rim, `radius` pixels.
void DrawMedal(RgbImage& image, Point centre, int radius, Colour colour);

#include "reftable/artwork/second_card_designs.h"

namespace {

// Strokes are 1.8 pixels wide: a lighter face than the classic one.
constexpr int kHalf = Sub(0.9);

SubPoint P(double x, double y) {
  return {Sub(x), Sub(y)};
}

}  // namespace

Shape SecondRankDesign(char glyph) {
  Shape s;
  switch (glyph) {
    case 'A':
      s.Polyline({P(1.2, 15.75), P(4.2, 1.3), P(6.8, 1.3), P(9.8, 15.75)}, kHalf);
      s.Stroke(P(2.8, 10.4), P(8.2, 10.4), kHalf);
      s.Stroke(P(0.2, 15.75), P(2.8, 15.75), kHalf).Stroke(P(8.2, 15.75), P(10.8, 15.75), kHalf);
      break;
    case '1':
      s.Stroke(P(5.0, 1.3), P(5.0, 15.75), kHalf).Stroke(P(5.0, 1.3), P(2.2, 3.8), kHalf);
      s.Stroke(P(2.4, 15.75), P(7.6, 15.75), kHalf);
      break;
    case '2':
      s.Polyline({P(1.3, 4.2), P(3.2, 1.3), P(7.8, 1.3), P(9.6, 3.4), P(9.6, 6.4), P(1.3, 15.75),
                  P(9.8, 15.75)},
                 kHalf);
      break;
    case '3':
      s.Polyline({P(1.3, 1.3), P(9.4, 1.3), P(5.0, 7.6), P(7.4, 7.6), P(9.6, 9.8), P(9.6, 13.6),
                  P(7.6, 15.75), P(3.0, 15.75), P(1.2, 13.8)},
                 kHalf);
      break;
    case '4':
      s.Polyline({P(7.6, 15.75), P(7.6, 1.3), P(1.3, 11.0), P(9.9, 11.0)}, kHalf);
      s.Stroke(P(5.6, 15.75), P(9.6, 15.75), kHalf);
      break;
    case '5':
      s.Polyline({P(9.4, 1.3), P(2.2, 1.3), P(1.8, 7.2), P(7.2, 7.2), P(9.6, 9.6), P(9.6, 13.6),
                  P(7.6, 15.75), P(1.3, 15.75)},
                 kHalf);
      break;
    case '6':
      s.Polyline({P(8.6, 1.3), P(4.0, 1.3), P(1.4, 4.4), P(1.4, 13.6), P(3.4, 15.75), P(7.6, 15.75),
                  P(9.6, 13.6), P(9.6, 10.0), P(7.6, 8.0), P(1.4, 8.0)},
                 kHalf);
      break;
    case '7':
      s.Polyline({P(1.3, 3.6), P(1.3, 1.3), P(9.7, 1.3), P(9.7, 3.6), P(4.6, 15.75)}, kHalf);
      break;
    case '8':
      s.Polyline({P(3.2, 1.3), P(7.8, 1.3), P(9.2, 3.0), P(9.2, 6.0), P(7.4, 7.8), P(3.6, 7.8),
                  P(1.8, 6.0), P(1.8, 3.0), P(3.2, 1.3)},
                 kHalf);
      s.Polyline({P(3.6, 7.8), P(1.3, 10.0), P(1.3, 13.8), P(3.0, 15.75), P(8.0, 15.75),
                  P(9.7, 13.8), P(9.7, 10.0), P(7.4, 7.8)},
                 kHalf);
      break;
    case '9':
      s.Polyline({P(2.4, 15.75), P(7.0, 15.75), P(9.6, 12.6), P(9.6, 3.4), P(7.6, 1.3), P(3.4, 1.3),
                  P(1.4, 3.4), P(1.4, 7.0), P(3.4, 9.0), P(9.6, 9.0)},
                 kHalf);
      break;
    case '0':
      s.Polyline({P(3.0, 1.3), P(6.0, 1.3), P(7.7, 3.2), P(7.7, 13.8), P(6.0, 15.75), P(3.0, 15.75),
                  P(1.3, 13.8), P(1.3, 3.2), P(3.0, 1.3)},
                 kHalf);
      break;
    case 'J':
      s.Stroke(P(3.6, 1.3), P(9.8, 1.3), kHalf);
      s.Polyline(
          {P(7.6, 1.3), P(7.6, 13.6), P(5.6, 15.75), P(3.0, 15.75), P(1.3, 13.6), P(1.3, 11.4)},
          kHalf);
      break;
    case 'Q':
      s.Polyline({P(3.4, 1.3), P(7.6, 1.3), P(9.7, 3.6), P(9.7, 13.4), P(7.6, 15.75), P(3.4, 15.75),
                  P(1.3, 13.4), P(1.3, 3.6), P(3.4, 1.3)},
                 kHalf);
      s.Stroke(P(6.4, 11.8), P(10.6, 17.0), kHalf);
      break;
    case 'K':
      s.Stroke(P(1.6, 1.3), P(1.6, 15.75), kHalf).Stroke(P(9.6, 1.3), P(1.8, 9.6), kHalf);
      s.Stroke(P(4.4, 6.8), P(9.8, 15.75), kHalf);
      s.Stroke(P(0.2, 1.3), P(3.2, 1.3), kHalf).Stroke(P(0.2, 15.75), P(3.2, 15.75), kHalf);
      break;
  }
  return s;
}

Shape SecondSuitDesign(char suit) {
  Shape s;
  switch (suit) {
    case 'H':
      // Two slanted halves meeting down the middle: a heart with shoulders and no round lobes.
      s.Polygon({P(3.0, 0.4), P(6.5, 3.6), P(6.5, 13.8), P(0.3, 6.6), P(0.3, 2.6)});
      s.Polygon({P(10.0, 0.4), P(12.7, 2.6), P(12.7, 6.6), P(6.5, 13.8), P(6.5, 3.6)});
      break;
    case 'D':
      s.Polygon({P(6.5, 0.2), P(10.4, 7.0), P(6.5, 13.8), P(2.6, 7.0)});
      break;
    case 'S':
      s.Polygon({P(6.5, 0.2), P(12.6, 6.6), P(12.6, 8.6), P(6.5, 10.4), P(0.4, 8.6), P(0.4, 6.6)});
      s.Polygon({P(6.5, 7.4), P(9.4, 13.8), P(3.6, 13.8)});
      break;
    case 'C':
      s.Ellipse(P(6.5, 3.4), Sub(3.2), Sub(3.2)).Ellipse(P(3.2, 8.6), Sub(3.1), Sub(3.1));
      s.Ellipse(P(9.8, 8.6), Sub(3.1), Sub(3.1));
      s.Polygon({P(6.5, 6.4), P(9.0, 13.8), P(4.0, 13.8)});
      break;
  }
  return s;
}

#pragma once

#include <string>

#include "draw/paint.h"

// Pixel fonts drawn crisp without smoothing: capitals for the reference table's button labels
// and captions (8 rows, 2-pixel strokes, 2 columns between letters), the digits of its knock
// limit box (9 rows, 2 clear columns between digits), and a small font for the program's own
// panel (7 rows, 1-pixel strokes, 1 clear column between characters).

inline constexpr int kLabelHeight = 8;
inline constexpr int kDigitHeight = 9;
inline constexpr int kSmallTextHeight = 7;

// Width of a text in pixels; characters the font lacks are drawn as spaces.
int LabelWidth(const std::string& text);
void DrawLabel(RgbImage& image, int left, int top, const std::string& text, Colour c);

// Digits only: anything else is drawn as a 0.
int DigitsWidth(const std::string& digits);
void DrawDigits(RgbImage& image, int left, int top, const std::string& digits, Colour c);

// Digits, '-', and the few letters the panel writes (d, w, K, N); anything else is drawn as a
// space.
int SmallTextWidth(const std::string& text);
void DrawSmallText(RgbImage& image, int left, int top, const std::string& text, Colour c);

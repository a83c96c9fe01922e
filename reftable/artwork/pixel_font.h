#pragma once

#include <string>

#include "reftable/artwork/paint.h"

// The table's own pixel fonts, drawn crisp without smoothing: capitals for button labels and
// captions (8 rows, 2-pixel strokes, 2 columns between letters), and the digits of the knock
// limit box (9 rows, 2 clear columns between digits).

inline constexpr int kLabelHeight = 8;
inline constexpr int kDigitHeight = 9;

// Width of a text in pixels; characters the font lacks are drawn as spaces.
int LabelWidth(const std::string& text);
void DrawLabel(RgbImage& image, int left, int top, const std::string& text, Colour c);

// Digits only: anything else is drawn as a 0.
int DigitsWidth(const std::string& digits);
void DrawDigits(RgbImage& image, int left, int top, const std::string& digits, Colour c);

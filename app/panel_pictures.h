#pragma once

#include <map>

#include "base/geometry.h"
#include "base/rgb_image.h"

// The pictures of the main window's deck and hint panel, drawn by code and kept by number.
// Pure white is transparent wherever a picture is laid over the panel.
using PanelPictures = std::map<int, RgbImage>;

enum PanelPicture : int {
  kPanelBackground = 156,  // the whole main window's skin; the panel shows a part of it
  kHintArrow = 158,
  kSpadeSymbol = 176,
  kHeartSymbol = 177,
  kDiamondSymbol = 178,
  kClubSymbol = 179,
  kBlackRankFirst = 182,  // A, K, Q, J, 10, 9 ... 2 in black, then the same in red
  kRedRankFirst = 195,
  kWhiteCard = 208,
  kCardBack = 222,
  kGreyCardOpponentDiscard = 224,
  kGreyCardMyDiscard = 225,
  kGreenCard = 226,
  kYellowCard = 227,
  kBlueCard = 228,
  kKnockCard = 233,
};

// Rank letters in the order of the rank glyph pictures.
inline constexpr char kPanelRankOrder[] = "AKQJT98765432";

// Where the panel sits on the background: its top-left corner and the panel's size, kept
// clear of the statistics panes painted below it.
inline constexpr int kPanelLeftOnBackground = 8;
inline constexpr int kPanelTopOnBackground = 11;
inline constexpr int kPanelWidth = 211;
inline constexpr int kPanelHeight = 172;
// The light chip the deadwood is written on, in panel pixels, its dark frame included.
inline constexpr Rect kDeadwoodChip{156, 133, 176, 152};

PanelPictures DrawPanelPictures();

// The picture of that number, or an empty one (which draws nothing) when there is none.
const RgbImage& PanelPictureOf(const PanelPictures& pictures, int number);

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/game_scale.h"
#include "base/geometry.h"

// Where each of the program's pictures shows on the game's screens: a screen by name, and a
// rectangle (inclusive) relative to that screen's origin, the point the program reads it from,
// in page pixels that the scale turns into screen pixels.
struct PicturePlace {
  int number = 0;
  std::string_view screen;
  Rect rect;
};

// Every picture, in the order of the screens: table, questions, result, game-over, invitation,
// lobby, site.
const std::vector<PicturePlace>& PicturePlaces();
// The screens' names, each once, in that order.
std::vector<std::string_view> PictureScreens();
std::optional<PicturePlace> PlaceOfPicture(int number);

// What a screen of the game shows when a look is learned from it, and so which pictures are cut
// from it: the card table with cards alone, between turns (the rosette, the empty pile, a new
// deal, KNOCK, the stock) or on the user's turn (the lit rosette, PASS), and the screens between
// hands and games, plain or with the pointer on their button.
struct ScreenState {
  std::string_view name;    // "quiet-table", as a names file gives it
  std::string_view screen;  // the screen its pictures are placed on
  std::vector<int> pictures;
  std::string_view question;  // as the learning asks it of the user
};
const std::vector<ScreenState>& ScreenStates();
const ScreenState* FindScreenState(std::string_view name);
inline bool IsCardTable(const ScreenState& state) {
  return state.screen == "table";
}

// Every screen of the game lies at a fixed place on the site's page, and the page is enlarged as
// a whole, so a screen's origin is measured from the page's corner: from where the house picture
// (at the right of the site's frame) or the card table's origin shows, to the origin of `screen`
// (none for a screen not read from the page).
Point PageCornerFromHouse(Point houseTopLeft, GameScale scale);
Point PageCornerFromTableOrigin(Point tableOrigin, GameScale scale);
std::optional<Point> ScreenOrigin(std::string_view screen, Point pageCorner, GameScale scale);
inline constexpr int kHousePicture = 988;

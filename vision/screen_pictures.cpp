#include "vision/screen_pictures.h"

#include <algorithm>

namespace {

// Where each screen's origin lies on the site's page, the card table's first, and the house
// picture's top-left corner.
struct PageOrigin {
  std::string_view screen;
  Point origin;
};
constexpr PageOrigin kPageOrigins[] = {
    {"table", {62, 34}},
    {"result", {110, 60}},
    {"game-over", {150, 440}},
    {"invitation", {250, 110}},
};
constexpr Point kHouseTopLeftOnPage{812, 16};

}  // namespace

const std::vector<PicturePlace>& PicturePlaces() {
  static const std::vector<PicturePlace> places = {
      {157, "table", {-9, -9, 9, 9}},
      {243, "table", {-9, -9, 9, 9}},
      {212, "table", {166, 64, 184, 82}},
      {213, "table", {452, 212, 488, 248}},
      {216, "table", {344, 236, 380, 245}},
      {218, "table", {348, 229, 378, 259}},
      {220, "table", {614, 503, 670, 511}},
      {235, "questions", {140, -240, 149, -224}},
      {236, "questions", {300, -240, 313, -225}},
      {237, "questions", {48, -151, 107, -146}},
      {238, "questions", {156, -150, 181, -137}},
      {239, "questions", {200, -155, 254, -131}},
      {240, "questions", {26, -222, 129, -217}},
      {241, "questions", {129, -252, 280, -247}},
      {242, "questions", {24, -252, 109, -245}},
      {253, "result", {-9, -9, 9, 9}},
      {230, "result", {358, 323, 389, 338}},
      {254, "result", {365, 328, 381, 336}},
      {255, "result", {365, 328, 381, 336}},
      {250, "game-over", {-9, -9, 9, 9}},
      {251, "game-over", {91, -35, 133, -27}},
      {252, "game-over", {91, -35, 133, -27}},
      {247, "invitation", {-9, -9, 9, 9}},
      {248, "invitation", {2, 226, 38, 236}},
      {249, "invitation", {-15, 225, 43, 236}},
      {998, "lobby", {-3, -11, 3, 11}},
      {997, "lobby", {-3, -12, 2, 12}},
      {996, "lobby", {-3, -12, 3, 12}},
      {988, "site", {-11, -11, 11, 11}},
      {986, "site", {-436, 369, -352, 376}},
      {987, "site", {-436, 369, -352, 376}},
      {991, "site", {-482, 119, -405, 127}},
      {992, "site", {-484, 119, -402, 126}},
      {989, "site", {-503, 119, -422, 127}},
      {990, "site", {-503, 119, -421, 127}},
  };
  return places;
}

std::vector<std::string_view> PictureScreens() {
  std::vector<std::string_view> screens;
  for (const PicturePlace& place : PicturePlaces())
    if (screens.empty() || screens.back() != place.screen)
      screens.push_back(place.screen);
  return screens;
}

std::optional<PicturePlace> PlaceOfPicture(int number) {
  for (const PicturePlace& place : PicturePlaces())
    if (place.number == number)
      return place;
  return std::nullopt;
}

const std::vector<ScreenState>& ScreenStates() {
  static const std::vector<ScreenState> states = {
      {"table", "table", {}, "Is this the card table?"},
      {"quiet-table",
       "table",
       {157, 212, 213, 218, 220},
       "Is this the card table between turns (the pile empty, a new deal and KNOCK showing)?"},
      {"turn-table", "table", {216, 243}, "Is this the card table on your turn (PASS showing)?"},
      {"result", "result", {253, 230, 254}, "Is this the result of a hand?"},
      {"result-lit", "result", {255}, "Is this the result of a hand, the pointer on its button?"},
      {"game-over", "game-over", {250, 251}, "Is this the game's end?"},
      {"game-over-lit", "game-over", {252}, "Is this the game's end, the pointer on its button?"},
      {"invitation", "invitation", {247, 248}, "Is this the invitation to play?"},
      {"invitation-lit",
       "invitation",
       {249},
       "Is this the invitation to play, the pointer on its button?"},
  };
  return states;
}

const ScreenState* FindScreenState(std::string_view name) {
  const std::vector<ScreenState>& states = ScreenStates();
  const auto found = std::find_if(states.begin(), states.end(),
                                  [name](const ScreenState& s) { return s.name == name; });
  return found == states.end() ? nullptr : &*found;
}

Point PageCornerFromHouse(Point houseTopLeft, GameScale scale) {
  return {houseTopLeft.x - scale.Length(kHouseTopLeftOnPage.x),
          houseTopLeft.y - scale.Length(kHouseTopLeftOnPage.y)};
}

Point PageCornerFromTableOrigin(Point tableOrigin, GameScale scale) {
  const Point table = kPageOrigins[0].origin;
  return {tableOrigin.x - scale.Length(table.x), tableOrigin.y - scale.Length(table.y)};
}

std::optional<Point> ScreenOrigin(std::string_view screen, Point pageCorner, GameScale scale) {
  for (const PageOrigin& at : kPageOrigins)
    if (at.screen == screen)
      return Point{pageCorner.x + scale.Length(at.origin.x),
                   pageCorner.y + scale.Length(at.origin.y)};
  return std::nullopt;
}

#pragma once

#include <cstdint>
#include <string>

#include "reftable/artwork/table_look.h"
#include "reftable/screens/page_frame.h"

// The result of a hand, shown on the table between hands until the user presses OK. Its
// origin is the brown-hearted rosette at the board's corner.
struct HandResultView {
  PageLayout layout = PageLayout::kSite;
  TableLook look = TableLook::kClassic;
  std::string headline = "KNOCK";  // GIN, KNOCK, UNDERCUT or VOID HAND
  std::string verdict;             // who won the hand, as the table says it
  int points = 0;
  int userScore = 0;
  int opponentScore = 0;
  bool gin = false;        // a gin gets a red banner
  bool buttonLit = false;  // the pointer is over OK
  std::uint32_t feltSeed = 1;
};

Point HandResultOrigin(PageLayout layout);
// The OK button, relative to the origin: a large one, which the program reads by its word and
// by the word's lower part alike.
inline constexpr Rect kHandResultOk{341, 311, 406, 351};

RgbImage RenderHandResult(const HandResultView& view);

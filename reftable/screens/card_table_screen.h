#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/rgb_image.h"
#include "reftable/artwork/card_art.h"
#include "reftable/artwork/table_look.h"
#include "reftable/screens/card_table_questions.h"
#include "reftable/screens/page_frame.h"

struct PageGeometry {
  int width = 0;
  int height = 0;
  Point origin;  // the card table's game origin, in page pixels
};

PageGeometry CardTablePage(PageLayout layout);

// Everything the card table shows at one moment. Plain data: the game decides, the picture
// follows.
struct CardTableView {
  PageLayout layout = PageLayout::kSite;
  TableLook look = TableLook::kClassic;
  std::vector<CardFace> hand;       // slot k shows hand[k]; slots past the eleventh are not drawn
  std::optional<CardFace> pileTop;  // none: the empty pile's tray
  bool stock = true;
  bool passButton = false;  // drawn over the stock, which it hides
  bool knockButton = false;
  bool turnStrip = false;  // the user is to play: the strip shines and the rosette glows
  int knockLimit = 10;     // 0 to 10
  bool newDeal = false;
  bool darkRed = false;  // hearts and diamonds in the darker red
  int opponentCards = 10;
  std::uint32_t feltSeed = 1;
  TableQuestions questions;  // over the table; they fit on the tall page only
};

// The page with the card table on it.
RgbImage RenderCardTable(const CardTableView& view);

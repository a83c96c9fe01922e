#pragma once

#include "reftable/screens/page_frame.h"

// The site's lobby while a game loads: a dark bar with the striped logo at its left and an
// orange tab beside the logo. The origin is the logo's centre.
struct LobbyView {
  PageLayout layout = PageLayout::kSite;
  int logoStyle = 0;       // 0, 1 or 2: the logo's three renderings
  bool leftThird = false;  // the bar starts in the left third of the page
};

Point LobbyOrigin(const LobbyView& view);

RgbImage RenderLobby(const LobbyView& view);

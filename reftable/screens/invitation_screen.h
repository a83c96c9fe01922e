#pragma once

#include <cstdint>

#include "reftable/artwork/table_look.h"
#include "reftable/screens/page_frame.h"

// The table waiting for an opponent: an invitation to play a robot instead. The origin is the
// robot's badge; the button turns from black to blue under the pointer.
struct InvitationView {
  PageLayout layout = PageLayout::kSite;
  TableLook look = TableLook::kClassic;
  bool buttonLit = false;
};

Point InvitationOrigin(PageLayout layout);
// PLAY ROBOT, relative to the origin.
inline constexpr Rect kInvitationPlayRobot{-62, 210, 70, 252};

RgbImage RenderInvitation(const InvitationView& view);

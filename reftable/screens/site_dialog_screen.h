#pragma once

#include "reftable/screens/page_frame.h"

// The site's own pages around the game: its home page, and the dialogs it lays over whatever
// page is showing, dimming it (the frame's house button included).
enum class SiteDialog { kContinue, kContinueGame, kBackToGame };

RgbImage RenderSiteHome(PageLayout layout);

// The dialog's button on the page; every dialog has one.
Rect SiteDialogButton(SiteDialog dialog);

void DrawSiteDialog(RgbImage& page, SiteDialog dialog, bool buttonLit);

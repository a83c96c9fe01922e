#include "app/status_panes.h"

#include <gtest/gtest.h>

#include <vector>

TEST(StatusPanes, TextsAreSetForFivePanesAndRepaintTheirPlace) {
  StatusPanes panes;
  panes.Resize(400, 300);
  std::vector<Rect> invalidated;
  panes.invalidate = [&](const Rect& rect) { invalidated.push_back(rect); };

  EXPECT_TRUE(panes.SetStatusText(StatusPanes::kStatusLine, "Monitoring game...", true));
  EXPECT_TRUE(panes.SetStatusText(StatusPanes::kWon, "Won: 3", true));
  EXPECT_TRUE(panes.SetStatusText(StatusPanes::kScreen, " ", false));
  EXPECT_EQ(panes.Text(0), "Monitoring game...");
  EXPECT_EQ(panes.Text(4), "Won: 3");
  EXPECT_EQ(panes.Text(3), " ");
  EXPECT_EQ(invalidated, (std::vector<Rect>{panes.PaneRect(0), panes.PaneRect(4)}));

  EXPECT_FALSE(panes.SetStatusText(5, "Games: 9", true));
  EXPECT_EQ(panes.Text(5), "");
  EXPECT_EQ(invalidated.size(), 2u);
  for (unsigned pane = 0; pane < StatusPanes::kPaneCount; ++pane)
    EXPECT_NE(panes.Text(pane), "Games: 9");
}

TEST(StatusPanes, PlacesFollowTheClientArea) {
  StatusPanes panes;
  panes.Resize(400, 300);
  const Rect expected[] = {
      {9, 279, 325, 298},   {341, 279, 400, 298}, {182, 166, 284, 179},
      {285, 166, 395, 179}, {182, 182, 395, 197},
  };
  for (unsigned pane = 0; pane < 5; ++pane)
    EXPECT_EQ(panes.PaneRect(pane), expected[pane]);

  // Minimised: the client area has no height, and the panes stay where they were.
  panes.Resize(0, 0);
  EXPECT_EQ(panes.PaneRect(0), expected[0]);
  // Collapsed to a lower window.
  panes.Resize(400, 150);
  EXPECT_EQ(panes.PaneRect(0), (Rect{9, 129, 325, 148}));
  EXPECT_EQ(panes.PaneRect(4), (Rect{182, 32, 395, 47}));

  EXPECT_EQ(StatusPanes::PaneColour(0), MakeColour(0, 0, 0));
  EXPECT_EQ(StatusPanes::PaneColour(1), MakeColour(0, 0, 0));
  for (unsigned pane = 2; pane < 5; ++pane)
    EXPECT_EQ(StatusPanes::PaneColour(pane), MakeColour(255, 255, 255));
}

TEST(StatusPanes, ElapsedTimeIsATimeOfDay) {
  const struct Case {
    std::int64_t seconds;
    const char* text;
  } cases[] = {
      {0, "00:00:00"},
      {59, "00:00:59"},
      {61, "00:01:01"},
      {3600 * 10 + 5, "10:00:05"},
      {86399, "23:59:59"},
      {86400, "00:00:00"},
      {86400 + 3661, "01:01:01"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ElapsedText(c.seconds), c.text) << c.seconds;
}

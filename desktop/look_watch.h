#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/game_scale.h"
#include "base/window_handle.h"
#include "platform/platform.h"
#include "vision/look_learning.h"
#include "vision/screen_capture.h"
#include "vision/template_store.h"

// Learning the look of the game's site while the user plays by hand. Once told where the card
// table's emblem is, each look at the game's window takes what it shows that is not known yet:
// a card table with shapes not seen before, and each of the table's pictures from a moment that
// must show it (the pile empty, eleven cards in the hand on the user's turn, a new deal that
// shows something at its badge's place the deal's later frames do not), the
// screens between hands and games, and their buttons with the user's pointer on them. What it
// cannot tell by itself (which screen between hands it is) it asks, one question at a time, and
// never of the same screen twice.
class LookWatch {
 public:
  // `earlier` is the look that stopped matching, when there is one: what still matches of it is
  // taken without a question, and its names are proposed.
  LookWatch(Platform& platform, WindowHandle game, GameScale scale, const Look* earlier = nullptr);

  WindowHandle Game() const { return game_; }
  GameScale Scale() const { return scale_; }
  // Where the card table's emblem is, in the game window's coordinates: proposed from the site
  // frame's house picture (none when it does not show), then given.
  std::optional<Point> ProposedOrigin();
  void SetOrigin(Point tableOrigin);
  std::optional<Point> Origin() const { return origin_; }

  // One look at the game's window; true when it took something or asks something.
  bool Watch();

  // The question the last looks raised ("Is this the result of a hand?"), empty when none.
  std::string Question() const;
  void Answer(bool yes);

  const LookLearning& Learning() const { return learning_; }
  void Name(int shapeId, char name);
  // Every shape proposed a name takes it; named ones keep theirs.
  void AcceptProposals();
  std::optional<char> NameOf(int shapeId) const;
  // The first shape without a name, none when all have one.
  const Shape* NextUnnamed() const;

  // What the look still lacks, as a user reads it: "a red 9", "the result of a hand".
  std::vector<std::string> StillToSee() const;
  int ProgressPercent() const;
  // The card table can be read and played: every rank of either colour and every suit named,
  // and every picture of the table taken.
  bool CardTableLearned() const;
  // The pictures taken so far: a look saved before more were taken lacks some.
  std::size_t PicturesTaken() const { return taken_.size(); }
  // A shape named again: its name is taken away.
  void Unname(int shapeId) { names_.erase(shapeId); }

  // The look as learned so far, checked: a TeachingRefusal names the shapes that contradict.
  // Its manifest names it `name`.
  Look LearnedLook(const std::string& name) const;
  std::string ManifestOf(const Look& look) const;

 private:
  struct Asked {
    RgbImage frame;
    std::vector<const ScreenState*> candidates;  // the first is the one asked about
  };
  void TakeCardTable(const RgbImage& frame);
  void TakeOtherScreen(const RgbImage& frame, Point cursor);
  // Takes the frame as a screen of `state`, cutting `pictures` from it (the state's, when empty);
  // the cards it shows.
  std::vector<CardSight> Take(const RgbImage& frame, const ScreenState& state,
                              std::vector<int> pictures = {});
  bool Known(int picture) const { return taken_.count(picture) != 0; }
  bool KnownState(const ScreenState& state) const;
  bool ShowsKnown(const RgbImage& frame, Point origin, int picture) const;
  bool Rejected(const RgbImage& frame) const;
  Point PageCorner() const;

  Platform& platform_;
  WindowHandle game_;
  GameScale scale_;
  ScreenCapture capture_;
  TemplateStore known_;  // the pictures taken, over the earlier look's or the program's
  LookLearning learning_;
  std::optional<Point> origin_;
  RgbImage last_;
  std::set<int> taken_;                         // the pictures cut from a screen that shows them
  std::vector<std::pair<int, int>> lastHand_;   // the shapes of the last table's hand, by slot
  std::vector<std::pair<int, int>> dealtHand_;  // the hand as the last new deal dealt it
  std::optional<RgbImage> dealFrame_;           // its first frame, while its badge is unsure
  std::optional<Asked> asked_;
  std::vector<RgbImage> rejected_;  // screens the user said are none of those asked about
  std::map<int, char> names_;
};

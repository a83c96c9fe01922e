#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/game_scale.h"
#include "base/geometry.h"
#include "base/rgb_image.h"
#include "vision/glyph_image.h"
#include "vision/look.h"
#include "vision/look_teaching.h"
#include "vision/screen_pictures.h"

// Learning a look from screens of the game nobody labelled: each card table's corners and knock
// limit are cut into shapes, equal shapes (by the reader's own margin) are grouped and shown
// once, a shape a known reading names clearly has that name proposed, and once the user has named
// them the screens teach the look as if every card had been labelled, and are read back with it.

// One screen as the learning takes it: where the game's origin lies on it, and what it shows.
struct LearningScreen {
  std::string name;  // "b.png", "screen 4"
  RgbImage frame;
  Point origin;
  GameScale scale;
  const ScreenState* state = nullptr;
  // The pictures cut from it, when only some of its state's show; the state's when empty.
  std::vector<int> pictures;
};

// The site frame's house picture on a frame at a scale, by its top-left corner: the page part a
// proposed origin is measured from.
std::optional<Point> FindHouse(const RgbImage& frame, GameScale scale);

// What shows of the cards of a card table at `origin`: how many at the hand's slots, and whether
// one lies on the pile.
struct CardsShown {
  int hand = 0;
  bool pile = false;
  // A card table shows most of a hand where the hand's cards are.
  bool OfACardTable() const { return hand + pile >= 10; }
};
CardsShown CardsOnTable(const RgbImage& frame, Point origin, GameScale scale);

enum class ShapeKind { kRank, kSuit, kDigit };

// A distinct shape, named with one character: a rank letter (T for the ten, whose corner holds
// two glyphs), a suit letter or a digit.
struct Shape {
  int id = 0;  // from 1, in the order first seen
  ShapeKind kind = ShapeKind::kRank;
  std::vector<GlyphImage> glyphs;
  std::optional<char> proposal;
  bool programsOwn = false;  // the proposal is the program's own glyph's name
  int seen = 0;
  std::string firstSeen;  // "slot 3 of b.png", "the pile of b.png", "digit 1 of the knock limit
                          // of b.png"
};
// The characters a shape of a kind may be named: "A23456789TJQK", "HSDC", "0123456789".
std::string ShapeAlphabet(ShapeKind kind);
std::string ShapeKindName(ShapeKind kind);  // "rank", "suit", "digit"

// A card seen on a card table: its corners' shapes.
struct CardSight {
  int slot = 0;  // 0 to 10 in the hand, kPileSlot for the pile
  int rankShape = 0;
  int suitShape = 0;
};
inline constexpr int kPileSlot = -1;

class LookLearning {
 public:
  // Names are proposed where a shape reads clearly with the look that stopped matching, when
  // there is one, or else with the program's own.
  explicit LookLearning(std::optional<LookReading> earlier = std::nullopt);

  // A card table's shapes are cut at once; the screen's index.
  int AddScreen(LearningScreen screen);
  // As AddScreen, but a card table with cards alone that shows no card not seen before (by the
  // shapes of its two corners) is not kept: false then. The cards it showed, kept or not, go to
  // `cards` when given.
  bool AddScreenIfNew(LearningScreen screen, std::vector<CardSight>* cards = nullptr);
  const std::vector<LearningScreen>& Screens() const { return screens_; }
  const std::vector<Shape>& Shapes() const { return shapes_; }
  // The cards and knock limit digits seen on a screen (none for a screen that is no card table).
  const std::vector<CardSight>& Cards(int screen) const { return cards_[screen]; }
  const std::vector<int>& LimitDigits(int screen) const { return limits_[screen]; }

  // The screens taught as if labelled with the names (by shape id; a shape not named takes its
  // proposal), then checked. Knock limits drawn in the program's own digits teach none: its set
  // has them all, where the screens show a few. on every card table the cards are distinct and
  // whole, the pile is not in the hand, and all of them read back with the look taught. A
  // contradiction is a TeachingRefusal naming the shapes that cause it.
  TaughtLook Teach(const std::map<int, char>& names, const TeachingStart& start) const;

 private:
  void CutCardTable(int screen);
  // A name proposed, and whether the program's own reading proposed it.
  struct Proposal {
    std::optional<char> name;
    bool programsOwn = false;
  };
  int ShapeOf(ShapeKind kind, std::vector<GlyphImage> glyphs, GameScale scale,
              const std::string& where, Proposal proposal);
  // What a known reading reads clearly in the rectangle, `glyphs` characters; empty for none.
  std::string Read(ShapeKind kind, const LearningScreen& screen, const Rect& rect,
                   const InkPair& ink, std::size_t glyphs, bool& programsOwn) const;
  Proposal Propose(ShapeKind kind, const LearningScreen& screen, const Rect& rect,
                   const InkPair& ink, std::size_t glyphs) const;

  std::vector<LookReading> known_;
  std::vector<LearningScreen> screens_;
  std::vector<std::vector<CardSight>> cards_;
  std::vector<std::vector<int>> limits_;
  std::vector<Shape> shapes_;
};

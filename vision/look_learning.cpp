#include "vision/look_learning.h"

#include <algorithm>
#include <set>

#include "vision/card_geometry.h"
#include "vision/glyph_table.h"
#include "vision/ink_learning.h"
#include "vision/pixel_probes.h"
#include "vision/screen_capture.h"
#include "vision/teaching_refusal.h"
#include "vision/template_store.h"
#include "vision/text_recog.h"

namespace {

// The house is searched as the locator searches it.
constexpr int kHouseTolerance = 45;
constexpr int kHouseAllowancePercent = 15;
// A corner shows a card when its face covers at least this share of it.
constexpr int kFaceSharePercent = 40;

int SetOf(ShapeKind kind) {
  return kind == ShapeKind::kRank ? kRankSet : kind == ShapeKind::kSuit ? kSuitSet : kDigitSet;
}

int FaceShare(const RgbImage& frame, const Rect& rect, Colour face) {
  int near = 0, all = 0;
  for (int y = std::max(rect.top, 0); y <= std::min(rect.bottom, frame.height - 1); ++y)
    for (int x = std::max(rect.left, 0); x <= std::min(rect.right, frame.width - 1); ++x) {
      ++all;
      near += InkDistance(frame.At(x, y), face) <= kSameInk;
    }
  return all == 0 ? 0 : near * 100 / all;
}

// The glyphs of one ink in a rectangle, none when any would fill it from top to bottom (the
// rectangle is not a corner of a card).
std::vector<GlyphImage> CornerGlyphs(const RgbImage& frame, const Rect& rect, const InkPair& ink,
                                     std::size_t most) {
  std::vector<GlyphImage> glyphs = LabelledGlyphs(frame, rect, {InkGroup{ink}}, 0, most);
  for (const GlyphImage& glyph : glyphs)
    if (static_cast<int>(glyph.rows.size()) >= rect.bottom - rect.top)
      return {};
  return glyphs;
}

bool SameGlyphs(const std::vector<GlyphImage>& a, const std::vector<GlyphImage>& b, int lead) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (MatchGlyph(PackedGlyph(a[i]), PackedGlyph(b[i])).mismatch >= lead)
      return false;
  return true;
}

// A candidate card on a table: its corners' inks and glyphs.
struct CornerCut {
  int slot = 0;
  Rect rankRect, suitRect;
  InkPair rankInk, suitInk;
  std::vector<GlyphImage> rank, suit;
};

std::optional<CornerCut> CutCorners(const RgbImage& frame, int slot, const Rect& rankRect,
                                    const Rect& suitRect) {
  const std::optional<InkPair> rankInk = SampleInk(frame, rankRect);
  const std::optional<InkPair> suitInk = SampleInk(frame, suitRect);
  if (!rankInk || !suitInk || InkDistance(rankInk->face, suitInk->face) > kSameInk ||
      FaceShare(frame, rankRect, rankInk->face) < kFaceSharePercent ||
      FaceShare(frame, suitRect, suitInk->face) < kFaceSharePercent)
    return std::nullopt;
  CornerCut cut{slot,
                rankRect,
                suitRect,
                *rankInk,
                *suitInk,
                CornerGlyphs(frame, rankRect, *rankInk, 2),
                CornerGlyphs(frame, suitRect, *suitInk, 1)};
  if (cut.rank.empty() || cut.suit.size() != 1)
    return std::nullopt;
  return cut;
}

// The colour most of the cards' corners show as their face.
Colour CommonFace(const std::vector<CornerCut>& cuts) {
  Colour best = 0;
  std::size_t most = 0;
  for (const CornerCut& a : cuts) {
    const auto alike =
        static_cast<std::size_t>(std::count_if(cuts.begin(), cuts.end(), [&](const CornerCut& b) {
          return InkDistance(a.rankInk.face, b.rankInk.face) <= kSameInk;
        }));
    if (alike > most) {
      most = alike;
      best = a.rankInk.face;
    }
  }
  return best;
}

std::string SlotName(int slot, const std::string& screen) {
  return slot == kPileSlot ? "the pile of " + screen
                           : "slot " + std::to_string(slot + 1) + " of " + screen;
}

std::string ShapeName(const Shape& shape) {
  return ShapeKindName(shape.kind) + " shape " + std::to_string(shape.id);
}

}  // namespace

std::optional<Point> FindHouse(const RgbImage& frame, GameScale scale) {
  static const TemplateStore store(ProgramPictures(), ProgramScaledSets());
  const RgbImage* house = store.Find(kHousePicture, scale);
  Point centre{0, 0};
  const Rect whole{0, 0, frame.width - 1, frame.height - 1};
  if (!house ||
      !FindTemplateTolerant(frame, *house, whole, kHouseTolerance, kHouseAllowancePercent, centre))
    return std::nullopt;
  // The first place within the allowance may lie a pixel beside the best one.
  SettleMatch(frame, *house, whole, centre);
  return Point{centre.x - house->width / 2, centre.y - house->height / 2};
}

std::string ShapeAlphabet(ShapeKind kind) {
  return kind == ShapeKind::kRank   ? "A23456789TJQK"
         : kind == ShapeKind::kSuit ? "HSDC"
                                    : "0123456789";
}

std::string ShapeKindName(ShapeKind kind) {
  return kind == ShapeKind::kRank ? "rank" : kind == ShapeKind::kSuit ? "suit" : "digit";
}

CardsShown CardsOnTable(const RgbImage& frame, Point o, GameScale scale) {
  CardsShown shown;
  for (int slot = 0; slot < kHandSlots; ++slot)
    shown.hand += CutCorners(frame, slot, HandRankCorner(o.x, o.y, slot, scale),
                             HandSuitCorner(o.x, o.y, slot, scale))
                      .has_value();
  shown.pile =
      CutCorners(frame, kPileSlot, PileRankCorner(o.x, o.y, scale), PileSuitCorner(o.x, o.y, scale))
          .has_value();
  return shown;
}

LookLearning::LookLearning(std::optional<LookReading> earlier) {
  if (earlier)
    known_.push_back(std::move(*earlier));
  static const TemplateStore program(ProgramPictures());
  known_.push_back(ReadingUnder(BuiltInLook(program)));
}

int LookLearning::AddScreen(LearningScreen screen) {
  screens_.push_back(std::move(screen));
  cards_.emplace_back();
  limits_.emplace_back();
  const int index = static_cast<int>(screens_.size()) - 1;
  if (screens_[index].state && IsCardTable(*screens_[index].state))
    CutCardTable(index);
  return index;
}

bool LookLearning::AddScreenIfNew(LearningScreen screen, std::vector<CardSight>* cards) {
  const bool cardsAlone = screen.state && screen.state->pictures.empty() && screen.pictures.empty();
  AddScreen(std::move(screen));
  if (cards)
    *cards = cards_.back();
  // A card seen before, by the shapes of both its corners, adds nothing.
  const auto seenBefore = [this](const CardSight& card) {
    for (std::size_t i = 0; i + 1 < cards_.size(); ++i)
      for (const CardSight& earlier : cards_[i])
        if (earlier.rankShape == card.rankShape && earlier.suitShape == card.suitShape)
          return true;
    return false;
  };
  if (!cardsAlone || !std::all_of(cards_.back().begin(), cards_.back().end(), seenBefore))
    return true;
  const auto unsee = [this](int id) { --shapes_[static_cast<std::size_t>(id - 1)].seen; };
  for (const CardSight& card : cards_.back()) {
    unsee(card.rankShape);
    unsee(card.suitShape);
  }
  for (int digit : limits_.back())
    unsee(digit);
  screens_.pop_back();
  cards_.pop_back();
  limits_.pop_back();
  return false;
}

void LookLearning::CutCardTable(int index) {
  const LearningScreen& screen = screens_[index];
  const Point o = screen.origin;
  std::vector<CornerCut> cuts;
  for (int slot = 0; slot < kHandSlots; ++slot)
    if (auto cut = CutCorners(screen.frame, slot, HandRankCorner(o.x, o.y, slot, screen.scale),
                              HandSuitCorner(o.x, o.y, slot, screen.scale)))
      cuts.push_back(std::move(*cut));
  if (auto pile = CutCorners(screen.frame, kPileSlot, PileRankCorner(o.x, o.y, screen.scale),
                             PileSuitCorner(o.x, o.y, screen.scale)))
    cuts.push_back(std::move(*pile));
  // The rack or the cloth in a slot no card fills is no face of a card.
  const Colour face = CommonFace(cuts);
  for (const CornerCut& cut : cuts) {
    if (InkDistance(cut.rankInk.face, face) > kSameInk)
      continue;
    const std::string where = SlotName(cut.slot, screen.name);
    const std::size_t rankGlyphs = cut.rank.size();
    const int rank =
        ShapeOf(ShapeKind::kRank, cut.rank, screen.scale, where,
                Propose(ShapeKind::kRank, screen, cut.rankRect, cut.rankInk, rankGlyphs));
    const int suit = ShapeOf(ShapeKind::kSuit, cut.suit, screen.scale, where,
                             Propose(ShapeKind::kSuit, screen, cut.suitRect, cut.suitInk, 1));
    cards_[index].push_back({cut.slot, rank, suit});
  }
  const Rect box = KnockLimitBox(o.x, o.y, screen.scale);
  if (const std::optional<InkPair> digits = SampleInk(screen.frame, box)) {
    const std::vector<GlyphImage> glyphs = CornerGlyphs(screen.frame, box, *digits, 2);
    bool programsOwn = false;
    const std::string read =
        Read(ShapeKind::kDigit, screen, box, *digits, glyphs.size(), programsOwn);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      Proposal proposal;
      if (!read.empty())
        proposal = {read[i], programsOwn};
      const std::string where =
          "digit " + std::to_string(i + 1) + " of the knock limit of " + screen.name;
      limits_[index].push_back(
          ShapeOf(ShapeKind::kDigit, {glyphs[i]}, screen.scale, where, proposal));
    }
  }
}

int LookLearning::ShapeOf(ShapeKind kind, std::vector<GlyphImage> glyphs, GameScale scale,
                          const std::string& where, Proposal proposal) {
  const int lead = scale.Length(SetMargin(SetOf(kind)));
  for (Shape& shape : shapes_) {
    if (shape.kind != kind || !SameGlyphs(shape.glyphs, glyphs, lead))
      continue;
    ++shape.seen;
    if (!shape.proposal) {
      shape.proposal = proposal.name;
      shape.programsOwn = proposal.programsOwn;
    }
    return shape.id;
  }
  Shape shape;
  shape.id = static_cast<int>(shapes_.size()) + 1;
  shape.kind = kind;
  shape.glyphs = std::move(glyphs);
  shape.proposal = proposal.name;
  shape.programsOwn = proposal.programsOwn;
  shape.seen = 1;
  shape.firstSeen = where;
  shapes_.push_back(std::move(shape));
  return shapes_.back().id;
}

std::string LookLearning::Read(ShapeKind kind, const LearningScreen& screen, const Rect& rect,
                               const InkPair& ink, std::size_t glyphs, bool& programsOwn) const {
  const ScreenCapture capture{screen.frame};
  const InkGroup group{ink};
  for (const LookReading& reading : known_) {
    programsOwn = &reading == &known_.back();
    TextRecog recog(capture, reading.natural, reading.scaled);
    recog.SetScale(screen.scale);
    recog.SetContext(kNoWindow, screen.origin.x, screen.origin.y, SetOf(kind));
    const std::string text = recog.ReadText(rect, {&group, 1});
    if (text.size() == glyphs && text.find('.') == std::string::npos)
      return text;
  }
  return {};
}

LookLearning::Proposal LookLearning::Propose(ShapeKind kind, const LearningScreen& screen,
                                             const Rect& rect, const InkPair& ink,
                                             std::size_t glyphs) const {
  bool programsOwn = false;
  const std::string text = Read(kind, screen, rect, ink, glyphs, programsOwn);
  if (kind == ShapeKind::kRank && text == "1T")
    return {'T', programsOwn};
  if (text.size() == 1 && text != "T" && ShapeAlphabet(kind).find(text[0]) != std::string::npos)
    return {text[0], programsOwn};
  return {};
}

TaughtLook LookLearning::Teach(const std::map<int, char>& names, const TeachingStart& start) const {
  const auto nameOf = [&](int id) -> std::optional<char> {
    const auto named = names.find(id);
    if (named != names.end())
      return named->second;
    return shapes_[static_cast<std::size_t>(id - 1)].proposal;
  };
  const auto shape = [&](int id) { return ShapeName(shapes_[static_cast<std::size_t>(id - 1)]); };
  const bool programsDigits = std::all_of(shapes_.begin(), shapes_.end(), [&](const Shape& shape) {
    return shape.kind != ShapeKind::kDigit ||
           (shape.programsOwn && nameOf(shape.id) == shape.proposal);
  });
  std::vector<TaughtScreen> taught;
  for (std::size_t i = 0; i < screens_.size(); ++i) {
    const LearningScreen& screen = screens_[i];
    if (!screen.state)
      continue;
    TaughtScreen t{screen.name, screen.frame, screen.origin, screen.scale, {}, {}, std::nullopt};
    for (int number : screen.pictures.empty() ? screen.state->pictures : screen.pictures) {
      const Rect rect = screen.scale.Around(screen.origin, PlaceOfPicture(number)->rect);
      if (rect.left < 0 || rect.top < 0 || rect.right >= screen.frame.width ||
          rect.bottom >= screen.frame.height)
        throw TeachingRefusal("picture " + std::to_string(number) + " lies outside " + screen.name +
                              start.advice);
      t.pictures[number] = CutRect(screen.frame, rect);
    }
    std::map<std::string, const CardSight*> seen;
    int handCards = 0;
    for (const CardSight& card : cards_[i]) {
      const std::optional<char> rank = nameOf(card.rankShape), suit = nameOf(card.suitShape);
      if (!rank || !suit)
        continue;
      const Point o = screen.origin;
      const bool pile = card.slot == kPileSlot;
      LabelledCard labelled{*rank, *suit,
                            pile ? PileRankCorner(o.x, o.y, screen.scale)
                                 : HandRankCorner(o.x, o.y, card.slot, screen.scale),
                            pile ? PileSuitCorner(o.x, o.y, screen.scale)
                                 : HandSuitCorner(o.x, o.y, card.slot, screen.scale),
                            SlotName(card.slot, screen.name)};
      const auto twice = seen.find(labelled.Label());
      if (twice != seen.end())
        throw TeachingRefusal(SlotName(twice->second->slot, screen.name) + " and " +
                              labelled.place + " are both " + labelled.Label() + ": name " +
                              shape(card.rankShape) + " or " + shape(card.suitShape) + " again");
      seen[labelled.Label()] = &card;
      handCards += !pile;
      t.cards.push_back(labelled);
    }
    if (IsCardTable(*screen.state) && handCards != 10 && handCards != 11)
      throw TeachingRefusal(screen.name + " shows a hand of " + std::to_string(handCards) +
                            " named cards where a hand holds 10 or 11: name every shape of it");
    std::string limit;
    for (int digit : limits_[i])
      if (const std::optional<char> name = nameOf(digit))
        limit += *name;
    if (!limits_[i].empty() && limit.size() == limits_[i].size()) {
      const int value = std::stoi(limit);
      if (value > 10 || limit.size() != std::to_string(value).size())
        throw TeachingRefusal("the knock limit of " + screen.name + " reads " + limit +
                              ", no limit from 0 to 10: name " + shape(limits_[i][0]) + " again");
      if (!programsDigits)
        t.knockLimit = value;
    }
    taught.push_back(std::move(t));
  }
  return TeachLook(taught, start);
}

#include "vision/look_teaching.h"

#include <algorithm>
#include <limits>

#include "vision/card_geometry.h"
#include "vision/card_reader.h"
#include "vision/glyph_table.h"
#include "vision/ink_learning.h"
#include "vision/screen_capture.h"
#include "vision/symbol_reader.h"
#include "vision/teaching_refusal.h"
#include "vision/text_recog.h"

namespace {

// The screen as the program reads it with `table` and the inks.
class ScreenReader {
 public:
  ScreenReader(const TaughtScreen& screen, const std::vector<int>& table, const LookInks& inks)
      : capture_{screen.frame},
        scaledTables_(ScaledTablesFor(screen.scale, table)),
        recog_(capture_, table, scaledTables_),
        symbols_(recog_, inks) {
    symbols_.SetPlace(kNoWindow, screen.origin.x, screen.origin.y, screen.scale);
  }

  std::optional<std::string> Card(const LabelledCard& card) {
    const CardList cards = CornerCards(symbols_.ReadRankText(card.rankCorner),
                                       symbols_.ReadSuitText(card.suitCorner), {0, 0});
    if (cards.size() != 1 || !cards[0].IsValid())
      return std::nullopt;
    return CardText(cards[0]);
  }
  std::optional<int> KnockLimit() { return symbols_.ReadKnockLimit(); }

 private:
  // At a scale the table is the one captured there, read as it is.
  static ScaledGlyphTables ScaledTablesFor(GameScale scale, const std::vector<int>& table) {
    ScaledGlyphTables tables;
    if (!scale.IsNatural())
      tables[scale.dpi] = table;
    return tables;
  }

  ScreenCapture capture_;
  ScaledGlyphTables scaledTables_;
  TextRecog recog_;
  SymbolReader symbols_;
};

// How far a glyph is from each character of a set: the fewest pixels it differs in from one of
// the character's templates, and where that template was taught.
struct CharacterDistance {
  int mismatch = std::numeric_limits<int>::max();
  std::string taught;
};

std::map<char, CharacterDistance> Distances(const std::vector<CapturedGlyphSet>& sets, int setId,
                                            const GlyphImage& glyph) {
  std::map<char, CharacterDistance> distances;
  const auto set = std::find_if(sets.begin(), sets.end(),
                                [setId](const CapturedGlyphSet& s) { return s.setId == setId; });
  if (set == sets.end())
    return distances;
  const std::vector<int> table = GlyphTableArray({*set});
  const std::optional<GlyphSet> templates = FindGlyphSet(table, setId);
  if (!templates)
    return distances;
  const PackedGlyph packed(glyph);
  for (std::size_t i = 0; i < templates->templates.size(); ++i) {
    const GlyphTemplate& t = templates->templates[i];
    const int mismatch = MatchGlyph(packed, t.packed).mismatch;
    CharacterDistance& d = distances[t.character];
    if (mismatch < d.mismatch) {
      const std::string& note = set->glyphs[i].note;
      d = {mismatch, note.empty() ? "taught before" : "taught from " + note};
    }
  }
  return distances;
}

// The other character nearest the glyph labelled `character`, as "7 taught from a.png": within
// `lead` pixels of the glyph's own (a close call), or with `clearly`, nearer than the glyph's own
// by that much; none otherwise.
std::optional<std::string> Rival(const std::map<char, CharacterDistance>& distances, char character,
                                 int lead, bool clearly) {
  const auto own = distances.find(character);
  if (own == distances.end())
    return std::nullopt;
  const std::pair<const char, CharacterDistance>* nearest = nullptr;
  for (const auto& entry : distances)
    if (entry.first != character && (!nearest || entry.second.mismatch < nearest->second.mismatch))
      nearest = &entry;
  if (!nearest)
    return std::nullopt;
  const bool near = clearly ? nearest->second.mismatch + lead <= own->second.mismatch
                            : nearest->second.mismatch - own->second.mismatch < lead;
  if (!near)
    return std::nullopt;
  return std::string(1, nearest->first) + " " + nearest->second.taught;
}

// A card whose rank or suit glyph comes near another character of `sets`: the message that says
// so, or nothing.
std::optional<std::string> NearAnother(const TaughtScreen& screen, const LabelledCard& card,
                                       const std::vector<CapturedGlyphSet>& sets,
                                       const LookInks& inks, bool clearly) {
  const CornerGroups ranks = CornerInkGroups(inks, true), suits = CornerInkGroups(inks, false);
  const std::string rankCharacters = RankCharacters(card.rank);
  const std::vector<GlyphImage> rankGlyphs = LabelledGlyphs(
      screen.frame, card.rankCorner, ranks.groups, ranks.GroupOf(card.suit), rankCharacters.size());
  const int rankLead = screen.scale.Length(SetMargin(kRankSet));
  for (std::size_t i = 0; i < rankGlyphs.size() && i < rankCharacters.size(); ++i)
    if (const auto rival =
            Rival(Distances(sets, kRankSet, rankGlyphs[i]), rankCharacters[i], rankLead, clearly))
      return card.Label() + " (" + card.place + ") reads like the " + *rival + "; show the " +
             std::string(1, card.rank) + " on another screen";
  const int suitLead = screen.scale.Length(SetMargin(kSuitSet));
  for (const GlyphImage& glyph :
       LabelledGlyphs(screen.frame, card.suitCorner, suits.groups, suits.GroupOf(card.suit), 1))
    if (const auto rival = Rival(Distances(sets, kSuitSet, glyph), card.suit, suitLead, clearly))
      return card.Label() + " (" + card.place + ") reads like the " + *rival + "; show the " +
             std::string(1, card.suit) + " on another screen";
  return std::nullopt;
}

// What the look already holds can tell a card wrong only where it holds the card's character
// too: a glyph of a character it lacks is nearest one it has, and says nothing about its name.
void CheckAgainstKnown(const std::vector<TaughtScreen>& screens,
                       const std::vector<CapturedGlyphSet>& known, const LookInks& inks) {
  for (const TaughtScreen& screen : screens)
    for (const LabelledCard& card : screen.cards)
      if (const auto message = NearAnother(screen, card, known, inks, true))
        throw TeachingRefusal(*message);
}

// Every card and limit must read back as it is with everything taught; a card that does not is
// refused with what it comes too close to, never with a blame on its name.
void CheckReadsBack(const std::vector<TaughtScreen>& screens,
                    const std::vector<CapturedGlyphSet>& sets, const LookInks& inks,
                    const std::string& advice) {
  const std::vector<int> table = GlyphTableArray(sets);
  for (const TaughtScreen& screen : screens) {
    for (const LabelledCard& card : screen.cards) {
      const std::optional<std::string> read = ReadBackCard(screen, card, table, inks);
      if (read == card.Label())
        continue;
      if (const auto message = NearAnother(screen, card, sets, inks, false))
        throw TeachingRefusal(*message);
      throw TeachingRefusal("with the glyphs just cut, " + card.place + " reads as " +
                            read.value_or("no card") + ", not " + card.Label() + advice);
    }
    if (screen.knockLimit && ReadBackKnockLimit(screen, table, inks) != screen.knockLimit)
      throw TeachingRefusal("the knock limit " + std::to_string(*screen.knockLimit) + " of " +
                            screen.name +
                            " does not read back: its digits come too close to others taught; "
                            "show it on another screen");
  }
}

}  // namespace

Rect TaughtScreen::KnockBox() const {
  return KnockLimitBox(origin.x, origin.y, scale);
}

std::optional<std::string> ReadBackCard(const TaughtScreen& screen, const LabelledCard& card,
                                        const std::vector<int>& table, const LookInks& inks) {
  return ScreenReader(screen, table, inks).Card(card);
}

std::optional<int> ReadBackKnockLimit(const TaughtScreen& screen, const std::vector<int>& table,
                                      const LookInks& inks) {
  return ScreenReader(screen, table, inks).KnockLimit();
}

LookInks LearnInks(const std::vector<TaughtScreen>& screens, const TeachingStart& start) {
  if (!start.learnInks)
    return BuiltInInks();
  const bool known = start.knownInks && *start.knownInks != BuiltInInks();
  LookInks inks = known ? *start.knownInks : LookInks{{}, BuiltInInks().digits, std::nullopt};
  std::vector<CornerInks> corners;
  for (const TaughtScreen& screen : screens) {
    for (const LabelledCard& card : screen.cards) {
      const std::optional<InkPair> rank = SampleInk(screen.frame, card.rankCorner);
      const std::optional<InkPair> suit = SampleInk(screen.frame, card.suitCorner);
      if (!rank || !suit)
        throw TeachingRefusal("the corners of " + card.Label() + " in " + card.place +
                              " show no symbol" + start.advice);
      corners.push_back({card.suit, *rank, *suit});
    }
    if (screen.knockLimit) {
      const std::optional<InkPair> box = SampleInk(screen.frame, screen.KnockBox());
      if (!box)
        throw TeachingRefusal("the knock limit box of " + screen.name + " shows no number" +
                              start.advice);
      inks.digits = *box;
    }
  }
  inks.cards = MergeSuitInks(inks.cards, GroupSuitInks(corners));
  return inks;
}

TaughtLook TeachLook(const std::vector<TaughtScreen>& screens, const TeachingStart& start) {
  TaughtLook look;
  for (const TaughtScreen& screen : screens)
    for (const auto& [number, picture] : screen.pictures)
      look.pictures[number] = picture;
  look.inks = LearnInks(screens, start);
  const bool labelled = std::any_of(screens.begin(), screens.end(), [](const TaughtScreen& s) {
    return !s.cards.empty() || s.knockLimit;
  });
  if (!labelled)
    return look;
  CheckAgainstKnown(screens, start.knownGlyphs, look.inks);
  GlyphCollector collector =
      start.knownGlyphs.empty() ? GlyphCollector() : GlyphCollector(start.knownGlyphs);
  for (const TaughtScreen& screen : screens) {
    for (const LabelledCard& card : screen.cards)
      CollectCard(collector, screen.frame, card, look.inks, screen.name, start.advice);
    if (screen.knockLimit)
      CollectKnockLimit(collector, screen.frame, screen.KnockBox(), look.inks.digits,
                        *screen.knockLimit, screen.name, screen.name, start.advice);
  }
  look.glyphs = collector.Sorted();
  CheckReadsBack(screens, look.glyphs, look.inks, start.advice);
  return look;
}

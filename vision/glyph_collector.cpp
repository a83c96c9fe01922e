#include "vision/glyph_collector.h"

#include <algorithm>

#include "vision/glyph_splitter.h"
#include "vision/glyph_table.h"
#include "vision/look_inks.h"
#include "vision/teaching_refusal.h"

namespace {

std::string Where(const std::string& note) {
  return note.empty() ? "taught before" : "taught from " + note;
}

}  // namespace

GlyphCollector::GlyphCollector() {
  for (int id : {kRankSet, kSuitSet, kDigitSet})
    sets_.push_back({id, {}});
}

GlyphCollector::GlyphCollector(std::vector<CapturedGlyphSet> sets) : sets_(std::move(sets)) {
  for (int id : {kRankSet, kSuitSet, kDigitSet})
    Set(id);
}

void GlyphCollector::Add(int setId, const GlyphImage& glyph, char character,
                         const GlyphSource& source) {
  CapturedGlyphSet& set = Set(setId);
  const std::vector<int> runs = EncodeRuns(glyph);
  for (const CapturedGlyph& known : set.glyphs) {
    if (known.runs != runs)
      continue;
    if (known.character != character)
      throw TeachingRefusal(std::string("the ") + character + " of " + source.label + " (" +
                            source.place + ") is the very glyph of the " + known.character + " " +
                            Where(known.note) + "; show the " + character + " on another screen");
    return;
  }
  set.glyphs.push_back({runs, character, source.note});
}

std::vector<CapturedGlyphSet> GlyphCollector::Sorted() const {
  std::vector<CapturedGlyphSet> sorted = sets_;
  for (CapturedGlyphSet& set : sorted) {
    const std::string order = SetAlphabet(set.setId);
    std::stable_sort(set.glyphs.begin(), set.glyphs.end(),
                     [&](const CapturedGlyph& a, const CapturedGlyph& b) {
                       return order.find(a.character) < order.find(b.character);
                     });
  }
  return sorted;
}

CapturedGlyphSet& GlyphCollector::Set(int setId) {
  for (CapturedGlyphSet& set : sets_)
    if (set.setId == setId)
      return set;
  return sets_.emplace_back(CapturedGlyphSet{setId, {}});
}

std::vector<GlyphImage> LabelledGlyphs(const RgbImage& frame, const Rect& rect,
                                       const std::vector<InkGroup>& groups, int group,
                                       std::size_t expected) {
  const std::vector<InkMask> masks = InkMasksInRect(frame, rect, groups);
  if (group < 0 || group >= static_cast<int>(masks.size()))
    return {};
  const InkMask& mask = masks[static_cast<std::size_t>(group)];
  std::vector<GlyphSpan> spans = GlyphSpans(mask);
  while (spans.size() > expected) {
    std::size_t narrowest = 0;
    for (std::size_t i = 1; i + 1 < spans.size(); ++i)
      if (spans[i + 1].first - spans[i].last < spans[narrowest + 1].first - spans[narrowest].last)
        narrowest = i;
    if (spans[narrowest + 1].first - spans[narrowest].last >= kThinGlyphGap)
      break;
    spans[narrowest].last = spans[narrowest + 1].last;
    spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(narrowest) + 1);
  }
  std::vector<GlyphImage> glyphs;
  for (const GlyphSpan& span : spans)
    glyphs.push_back(mask.Cut(span.first, span.last));
  return glyphs;
}

std::string RankCharacters(char rank) {
  return rank == 'T' ? "1T" : std::string(1, rank);
}

namespace {

void CollectGlyphs(GlyphCollector& collector, int setId, const std::vector<GlyphImage>& glyphs,
                   const std::string& expected, const Rect& rect, const std::string& what,
                   const GlyphSource& source, const std::string& advice) {
  if (glyphs.size() != expected.size())
    throw TeachingRefusal(what + " shows " + std::to_string(glyphs.size()) + " glyphs where " +
                          expected + " should be" + advice);
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    // A glyph as tall as its corner runs over it: the picture is larger than the screen the
    // corners were measured on.
    if (static_cast<int>(glyphs[i].rows.size()) >= rect.bottom - rect.top)
      throw TeachingRefusal("a glyph fills " + what + " from top to bottom" + advice);
    collector.Add(setId, glyphs[i], expected[i], source);
  }
}

}  // namespace

void CollectCard(GlyphCollector& collector, const RgbImage& frame, const LabelledCard& card,
                 const LookInks& inks, const std::string& note, const std::string& advice) {
  const GlyphSource source{card.Label(), card.place, note};
  const CornerGroups ranks = CornerInkGroups(inks, true), suits = CornerInkGroups(inks, false);
  const std::string rankCharacters = RankCharacters(card.rank);
  CollectGlyphs(collector, kRankSet,
                LabelledGlyphs(frame, card.rankCorner, ranks.groups, ranks.GroupOf(card.suit),
                               rankCharacters.size()),
                rankCharacters, card.rankCorner,
                "the rank corner of " + card.Label() + " in " + card.place, source, advice);
  CollectGlyphs(collector, kSuitSet,
                LabelledGlyphs(frame, card.suitCorner, suits.groups, suits.GroupOf(card.suit), 1),
                std::string(1, card.suit), card.suitCorner,
                "the suit corner of " + card.Label() + " in " + card.place, source, advice);
}

void CollectKnockLimit(GlyphCollector& collector, const RgbImage& frame, const Rect& box,
                       const InkPair& digits, int limit, const std::string& place,
                       const std::string& note, const std::string& advice) {
  const std::string expected = std::to_string(limit);
  const GlyphSource source{"the knock limit " + expected, place, note};
  const InkGroup group{digits};
  CollectGlyphs(collector, kDigitSet, LabelledGlyphs(frame, box, {group}, 0, expected.size()),
                expected, box, "the knock limit box in " + place, source, advice);
}

std::vector<CapturedGlyphSet> SetsOfTable(const std::vector<int>& values) {
  std::vector<CapturedGlyphSet> sets;
  for (std::size_t i = 0; i + 2 < values.size();) {
    CapturedGlyphSet set{values[i], {}};
    i += 3;
    std::vector<int> runs;
    for (; i < values.size() && values[i] != kGlyphSectionEnd; ++i) {
      if (values[i] >= 0) {
        runs.push_back(values[i]);
        continue;
      }
      set.glyphs.push_back({runs, GlyphCharacter(values[i]), ""});
      runs.clear();
    }
    sets.push_back(std::move(set));
    ++i;
  }
  return sets;
}

std::vector<int> GlyphTableArray(const std::vector<CapturedGlyphSet>& sets) {
  std::vector<int> table;
  for (const CapturedGlyphSet& set : sets) {
    // A set nothing was captured for is left out, so that the reader takes the one it has.
    if (set.glyphs.empty())
      continue;
    table.insert(table.end(), {set.setId, kCapturedThreshold, 0});
    for (const CapturedGlyph& glyph : set.glyphs) {
      table.insert(table.end(), glyph.runs.begin(), glyph.runs.end());
      table.push_back(GlyphCode(glyph.character));
    }
    table.push_back(kGlyphSectionEnd);
  }
  return table;
}

#include "vision/text_recog.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <limits>

#include "vision/scaled_glyphs.h"

void TextRecog::UseTables(std::span<const int> glyphTable, const ScaledGlyphTables& scaledTables) {
  glyphTable_ = glyphTable;
  scaledTables_ = &scaledTables;
  sets_.clear();
}

void TextRecog::SetContext(WindowHandle window, int originX, int originY, int setId) {
  window_ = window;
  originX_ = originX;
  originY_ = originY;
  setId_ = setId;
}

namespace {

constexpr int kCardSymbolSlack = 3;

// How a glyph reads: its best character and that character's score, and how many pixels it
// differs in from that character and from the nearest other one (each at its best alignment).
struct GlyphRead {
  char character = '.';
  int score = 0;
  int mismatch = 0;
  int rivalMismatch = std::numeric_limits<int>::max();
  int ink = 0;

  // Every other character must differ in the margin more pixels than this one does; and once
  // drift or damage has moved a glyph from its own character by more than an eighth of its
  // ink, by as much more again: a glyph far from every template must stand far apart to be
  // named (a spade half lost to noise is no club). A set lacking characters asks more: every
  // other character twice as far as its best one, and the margin. A glyph of a character it
  // lacks lies about as far from the two nearest it has, and is unread.
  bool Clear(const GlyphSet& set) const {
    const int damage = std::max(0, mismatch - ink / 8);
    return character != '.' && score >= set.threshold &&
           rivalMismatch - mismatch >= set.lead + damage &&
           (set.complete || rivalMismatch >= 2 * mismatch + set.lead);
  }
};

GlyphRead Best(const GlyphSet& set, const GlyphImage& image) {
  const PackedGlyph glyph(image);
  struct Character {
    int score = 0;
    int mismatch = std::numeric_limits<int>::max();
    bool seen = false;
  };
  std::array<Character, 256> characters{};
  for (const GlyphTemplate& candidate : set.templates) {
    Character& c = characters[static_cast<unsigned char>(candidate.character)];
    // A template can differ in no fewer pixels than its ink count differs from the glyph's,
    // and score no more than the smaller count over the larger (a point more, for the rounding
    // of the score): one that could improve on neither of its character's bests is passed over,
    // the reads unchanged.
    const int g = glyph.Ink(), t = candidate.packed.Ink();
    const int larger = std::max(g, t);
    if (c.seen && std::abs(g - t) >= c.mismatch &&
        (larger == 0 || std::min(g, t) * 100 / larger + 1 <= c.score))
      continue;
    const GlyphMatch match = MatchGlyph(glyph, candidate.packed);
    c.score = std::max(c.score, match.score);
    c.mismatch = std::min(c.mismatch, match.mismatch);
    c.seen = true;
  }
  GlyphRead read;
  read.ink = glyph.Ink();
  // Among equal scores the character of the earlier template wins.
  for (const GlyphTemplate& candidate : set.templates) {
    const Character& c = characters[static_cast<unsigned char>(candidate.character)];
    if (c.score > read.score) {
      read.score = c.score;
      read.character = candidate.character;
      read.mismatch = c.mismatch;
    }
  }
  for (std::size_t character = 0; character < characters.size(); ++character)
    if (characters[character].seen && static_cast<char>(character) != read.character)
      read.rivalMismatch = std::min(read.rivalMismatch, characters[character].mismatch);
  return read;
}

}  // namespace

const GlyphSet* TextRecog::Set(const SetKey& key) const {
  auto it = sets_.find(key);
  if (it != sets_.end())
    return it->second ? &*it->second : nullptr;
  const bool natural = key.dpi == GameScale::kNaturalDpi;
  const auto captured = natural ? scaledTables_->end() : scaledTables_->find(key.dpi);
  std::optional<GlyphSet> set;
  if (captured != scaledTables_->end())
    set = FindGlyphSet(captured->second, key.setId);
  // A set captured at the scale is read as it is; one that was not is made from the 100 % one.
  const bool made = !natural && !set;
  if (!set)
    set = FindGlyphSet(glyphTable_, key.setId);
  if (set && made) {
    set = ScaleGlyphSet(*set, {key.dpi}, {key.ink, key.face});
    // The card symbols are anti-aliased art, whose enlarged outline the made templates only
    // approach: their threshold gives a few points. A hand is then still checked against
    // itself (its count, no card twice) and the pile. The knock limit's digits are a crisp
    // font that enlarges cleanly and have nothing to be checked against: they keep theirs.
    if (key.setId != kDigitSet)
      set->threshold -= kCardSymbolSlack;
  }
  if (set) {
    // Glyphs as large as the screen's drift along edges as much longer as they are.
    set->lead = GameScale{key.dpi}.Length(SetMargin(key.setId));
    set->complete = MissingCharacters(*set, key.setId).empty();
  }
  it = sets_.emplace(key, std::move(set)).first;
  return it->second ? &*it->second : nullptr;
}

std::string TextRecog::ReadGroup(const InkMask& mask, const GlyphSet* set) const {
  const std::vector<GlyphSpan> spans = GlyphSpans(mask);
  if (!set)
    return std::string(spans.size(), '.');
  std::vector<GlyphRead> reads;
  for (const GlyphSpan& span : spans)
    reads.push_back(Best(*set, mask.Cut(span.first, span.last)));
  std::string text;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    if (i + 1 < spans.size() && spans[i + 1].first - spans[i].last < kThinGlyphGap) {
      const GlyphRead joined = Best(*set, mask.Cut(spans[i].first, spans[i + 1].last));
      if (joined.Clear(*set) && joined.score > std::max(reads[i].score, reads[i + 1].score)) {
        text += joined.character;
        ++i;
        continue;
      }
    }
    text += reads[i].Clear(*set) ? reads[i].character : '.';
  }
  return text;
}

std::string TextRecog::ReadText(const Rect& rect, std::span<const InkGroup> groups) const {
  // A set is made for a scale in the first ink it is read in: whether a pixel half way between
  // ink and face rounds to text depends on which of the two is the lighter.
  const InkPair first = groups.empty() || groups[0].empty() ? InkPair{} : groups[0][0];
  const GlyphSet* set = scale_.IsNatural() ? Set({setId_, scale_.dpi, 0, 0})
                                           : Set({setId_, scale_.dpi, first.ink, first.face});
  std::string text;
  for (const InkMask& mask : InkMasksInRect(capture_.image, rect, groups))
    text += ReadGroup(mask, set);
  return text;
}

int TextRecog::ParseNumber(const std::string& text) {
  long long value = 0;
  for (char c : text)
    if (c >= '0' && c <= '9')
      value = std::min<long long>(value * 10 + (c - '0'), INT_MAX);
  return static_cast<int>(!text.empty() && text[0] == '-' ? -value : value);
}

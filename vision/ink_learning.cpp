#include "vision/ink_learning.h"

#include <algorithm>
#include <map>

namespace {

// The pixels at least this share of the farthest one's distance from the face make the ink.
constexpr int kFullCoverPercent = 85;

int Channel(Colour c, int shift) {
  return static_cast<int>(c >> shift & 0xFF);
}

Colour Mean(const std::vector<Colour>& colours) {
  long long sum[3] = {0, 0, 0};
  for (Colour c : colours)
    for (int k = 0; k < 3; ++k)
      sum[k] += Channel(c, 8 * k);
  const long long n = std::max<long long>(1, static_cast<long long>(colours.size()));
  return MakeColour(static_cast<int>((sum[0] + n / 2) / n), static_cast<int>((sum[1] + n / 2) / n),
                    static_cast<int>((sum[2] + n / 2) / n));
}

// The colour most of the rectangle shows, to a few levels: the pixels of the busiest bucket of
// colours 16 levels wide, averaged.
Colour Face(const std::vector<Colour>& pixels) {
  std::map<Colour, std::vector<Colour>> buckets;
  for (Colour c : pixels)
    buckets[c & 0xF0F0F0u].push_back(c);
  const auto busiest = std::max_element(buckets.begin(), buckets.end(), [](auto& a, auto& b) {
    return a.second.size() < b.second.size();
  });
  return Mean(busiest->second);
}

int SquaredDistance(Colour a, Colour b) {
  int sum = 0;
  for (int shift : {0, 8, 16}) {
    const int d = Channel(a, shift) - Channel(b, shift);
    sum += d * d;
  }
  return sum;
}

bool IsRedSuit(char suit) {
  return suit == 'H' || suit == 'D';
}

int SuitOrder(char suit) {
  return static_cast<int>(std::string("HDSC").find(suit));
}

// One suit's corners, grouped by colour.
struct SuitColour {
  std::string suits;
  std::vector<Colour> ranks, symbols, faces;
  Colour Rank() const { return Mean(ranks); }
};

}  // namespace

int InkDistance(Colour a, Colour b) {
  int largest = 0;
  for (int shift : {0, 8, 16})
    largest = std::max(largest, std::abs(Channel(a, shift) - Channel(b, shift)));
  return largest;
}

std::optional<InkPair> SampleInk(const RgbImage& frame, const Rect& rect) {
  std::vector<Colour> pixels;
  for (int y = std::max(rect.top, 0); y <= std::min(rect.bottom, frame.height - 1); ++y)
    for (int x = std::max(rect.left, 0); x <= std::min(rect.right, frame.width - 1); ++x)
      pixels.push_back(frame.At(x, y));
  if (pixels.empty())
    return std::nullopt;
  const Colour face = Face(pixels);
  int farthest = 0;
  for (Colour c : pixels)
    farthest = std::max(farthest, SquaredDistance(c, face));
  if (farthest < kSameInk * kSameInk)
    return std::nullopt;
  std::vector<Colour> ink;
  for (Colour c : pixels)
    if (SquaredDistance(c, face) * 100 * 100 >= farthest * kFullCoverPercent * kFullCoverPercent)
      ink.push_back(c);
  return InkPair{Mean(ink), face};
}

std::vector<SuitInks> GroupSuitInks(const std::vector<CornerInks>& corners) {
  // Step 1: each suit's corners by colour.
  std::vector<SuitColour> colours;
  for (const CornerInks& corner : corners) {
    const std::string suit(1, corner.suit);
    auto it = std::find_if(colours.begin(), colours.end(), [&](const SuitColour& c) {
      return c.suits == suit && InkDistance(c.Rank(), corner.rank.ink) <= kSameInk;
    });
    if (it == colours.end())
      it = colours.insert(colours.end(), SuitColour{suit, {}, {}, {}});
    it->ranks.push_back(corner.rank.ink);
    it->symbols.push_back(corner.suitSymbol.ink);
    it->faces.push_back(corner.rank.face);
  }
  std::stable_sort(colours.begin(), colours.end(), [](const SuitColour& a, const SuitColour& b) {
    return SuitOrder(a.suits[0]) < SuitOrder(b.suits[0]);
  });
  // Step 2: suits of one colour (as the two reds and the two blacks of most decks) share it.
  std::vector<SuitInks> entries;
  for (const SuitColour& colour : colours) {
    const SuitInks inks{colour.suits, colour.Rank(), Mean(colour.symbols), Mean(colour.faces)};
    auto same = std::find_if(entries.begin(), entries.end(), [&](const SuitInks& e) {
      return IsRedSuit(e.suits[0]) == IsRedSuit(inks.suits[0]) &&
             e.suits.find(inks.suits) == std::string::npos &&
             InkDistance(e.rank, inks.rank) <= kSameInk &&
             InkDistance(e.suit, inks.suit) <= kSameInk &&
             InkDistance(e.face, inks.face) <= kSameInk;
    });
    if (same == entries.end())
      entries.push_back(inks);
    else
      same->suits += inks.suits;
  }
  return entries;
}

std::vector<SuitInks> MergeSuitInks(const std::vector<SuitInks>& known,
                                    const std::vector<SuitInks>& learned) {
  std::vector<SuitInks> merged = known;
  for (const SuitInks& entry : learned) {
    const auto alike = std::find_if(merged.begin(), merged.end(), [&](const SuitInks& k) {
      return IsRedSuit(k.suits[0]) == IsRedSuit(entry.suits[0]) &&
             InkDistance(k.rank, entry.rank) <= kSameInk &&
             InkDistance(k.suit, entry.suit) <= kSameInk &&
             InkDistance(k.face, entry.face) <= kSameInk;
    });
    if (alike == merged.end()) {
      merged.push_back(entry);
      continue;
    }
    for (char suit : entry.suits)
      if (alike->suits.find(suit) == std::string::npos)
        alike->suits += suit;
  }
  return merged;
}

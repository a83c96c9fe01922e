#include "tools/tavlo_lab/lab_args.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <sstream>

#include "engine/random_source.h"

LabArgs::LabArgs(const std::vector<std::string>& words, const std::vector<std::string>& flags,
                 const std::vector<std::string>& valued) {
  for (const std::string& f : flags)
    flags_[f] = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word.rfind("--", 0) != 0) {
      positional_.push_back(word);
    } else if (flags_.count(word)) {
      flags_[word] = true;
    } else if (std::find(valued.begin(), valued.end(), word) != valued.end()) {
      if (i + 1 >= words.size())
        throw UsageError(word + " needs a value");
      values_[word] = words[++i];
    } else {
      throw UsageError("unknown option " + word);
    }
  }
}

bool LabArgs::Flag(const std::string& name) const {
  const auto it = flags_.find(name);
  return it != flags_.end() && it->second;
}

std::string LabArgs::Value(const std::string& name, const std::string& fallback) const {
  const auto it = values_.find(name);
  return it == values_.end() ? fallback : it->second;
}

int LabArgs::Int(const std::string& name, int fallback) const {
  return Has(name) ? ParseInt(Value(name), name) : fallback;
}

unsigned LabArgs::Seed() const {
  if (!Has("--seed"))
    return CurrentTimeSeconds();
  const int seed = ParseInt(Value("--seed"), "--seed");
  if (seed < 0)
    throw UsageError("--seed takes a number from 0 up");
  return static_cast<unsigned>(seed);
}

int ParseInt(const std::string& text, const std::string& what) {
  std::size_t used = 0;
  long long value = 0;
  try {
    value = std::stoll(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used == 0 || used != text.size() || value < INT_MIN || value > INT_MAX)
    throw UsageError(what + " takes a whole number, not '" + text + "'");
  return static_cast<int>(value);
}

Point ParsePoint(const std::string& text, const std::string& what) {
  // Screen coordinates are 16-bit, and the places laid out around a point stay far from overflow.
  constexpr int kLowest = -32768, kHighest = 32767;
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos)
    throw UsageError(what + " takes X,Y");
  const Point point{ParseInt(text.substr(0, comma), what), ParseInt(text.substr(comma + 1), what)};
  if (point.x < kLowest || point.x > kHighest || point.y < kLowest || point.y > kHighest)
    throw UsageError(what + " takes coordinates from -32768 to 32767");
  return point;
}

CCard ParseCard(const std::string& text) {
  if (text.size() == 2) {
    const CCard card(static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))),
                     static_cast<char>(std::toupper(static_cast<unsigned char>(text[1]))));
    if (DeckIndex(card) >= 0)
      return card;
  }
  throw UsageError("bad card '" + text + "': write rank then suit, e.g. TH, AS, 7C");
}

CardList ParseCards(const std::vector<std::string>& words) {
  CardList cards;
  for (const std::string& word : words) {
    std::string spaced = word;
    std::replace(spaced.begin(), spaced.end(), ',', ' ');
    std::istringstream parts(spaced);
    for (std::string part; parts >> part;) {
      const CCard card = ParseCard(part);
      for (const CCard& seen : cards)
        if (seen.IsSameCard(card))
          throw UsageError("card " + CardText(card) + " given twice");
      cards.push_back(card);
    }
  }
  return cards;
}

CardList ParseCardList(const std::string& text) {
  return ParseCards({text});
}

Rect ParseRect(const LabArgs& args, const std::string& name, int width, int height) {
  if (!args.Has(name))
    return {0, 0, width - 1, height - 1};
  std::istringstream in(args.Value(name));
  int values[4];
  for (int& value : values) {
    std::string part;
    if (!std::getline(in, part, ','))
      throw UsageError(name + " takes L,T,R,B");
    value = ParseInt(part, name);
  }
  if (in.rdbuf()->in_avail() > 0)
    throw UsageError(name + " takes L,T,R,B");
  const Rect rect{values[0], values[1], values[2], values[3]};
  if (rect.left > rect.right || rect.top > rect.bottom)
    throw UsageError(name + " is empty: left must not exceed right, nor top bottom");
  if (rect.left < 0 || rect.top < 0 || rect.right >= width || rect.bottom >= height)
    throw UsageError(name + " lies outside the " + std::to_string(width) + " x " +
                     std::to_string(height) + " picture");
  return rect;
}

GameScale ScaleOption(const LabArgs& args) {
  const std::string text = args.Value("--scale", "1");
  const std::size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  const auto digits = [](const std::string& part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const bool decimal = !whole.empty() && whole.size() <= 3 && digits(whole) &&
                       (point == std::string::npos || (!fraction.empty() && digits(fraction)));
  if (!decimal)
    throw UsageError("--scale takes a decimal number from 1 to 2, such as 1.25");
  // The DPI's halves fall on scales of six decimals at most (odd 64ths), so digits beyond the
  // ninth cannot move it; they only tell 2 from a hair above it.
  const std::string kept = fraction.substr(0, 9);
  std::int64_t denominator = 1, numerator = std::stoll(whole);
  for (const char digit : kept) {
    numerator = numerator * 10 + (digit - '0');
    denominator *= 10;
  }
  const bool beyondKept = fraction.find_first_not_of('0', kept.size()) != std::string::npos;
  if (numerator < denominator || numerator > 2 * denominator ||
      (numerator == 2 * denominator && beyondKept))
    throw UsageError("--scale takes a number from 1 to 2, not " + text);
  const std::int64_t dpi =
      (2 * numerator * GameScale::kNaturalDpi + denominator) / (2 * denominator);
  return {static_cast<int>(dpi)};
}

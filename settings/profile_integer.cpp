#include "settings/profile_integer.h"

#include <cstdint>
#include <limits>

namespace {

int DigitValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'z')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z')
    return c - 'A' + 10;
  return -1;
}

bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

}  // namespace

int ProfileStringToInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i]))
    ++i;

  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  // Only lower-case prefixes count: "0X1F" is a zero followed by junk.
  std::uint32_t base = 10;
  if (text.size() - i >= 2 && text[i] == '0') {
    const char marker = text[i + 1];
    if (marker == 'x')
      base = 16;
    if (marker == 'o')
      base = 8;
    if (marker == 'b')
      base = 2;
    if (base != 10)
      i += 2;
  }

  // Unsigned arithmetic gives the platform's wrap-around without signed overflow.
  std::uint32_t total = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i]);
    if (digit < 0 || static_cast<std::uint32_t>(digit) >= base)
      break;
    total = total * base + static_cast<std::uint32_t>(digit);
  }
  if (negative)
    total = 0u - total;
  return static_cast<int>(total);
}

std::optional<int> ProfileWholeNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back()))
    text.remove_suffix(1);

  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty())
    return std::nullopt;

  // One past int's largest value, so that the most negative one still fits.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<int>::max()} + 1;
  std::int64_t total = 0;
  for (const char c : text) {
    if (c < '0' || c > '9')
      return std::nullopt;
    total = total * 10 + (c - '0');
    if (total > kLimit)
      return std::nullopt;
  }
  if (negative)
    total = -total;
  if (total >= kLimit)
    return std::nullopt;
  return static_cast<int>(total);
}

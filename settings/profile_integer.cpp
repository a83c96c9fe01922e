#include "settings/profile_integer.h"

#include <cstdint>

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

}  // namespace

int ProfileStringToInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ')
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

#pragma once

#include <algorithm>
#include <string_view>

// Text compared as the platform's profile functions compare names: ASCII letters without regard
// to case, every other byte as it is.
inline bool SameAsciiNoCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

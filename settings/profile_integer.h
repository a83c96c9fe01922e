#pragma once

#include <optional>
#include <string_view>

// A profile value read as a number the way the platform's profile reader does it: leading
// blanks, an optional sign, an optional "0x", "0o" or "0b" prefix, then as many digits as there
// are. Text without digits reads 0; anything after the digits is ignored; the result wraps
// modulo 2^32 instead of saturating.
int ProfileStringToInt(std::string_view text);

// A profile value read as a number only when it is one: decimal digits with an optional sign
// and blanks around them, within the range of int. Nothing for anything else, where the
// platform's reader would make 0 of text and wrap a number too large.
std::optional<int> ProfileWholeNumber(std::string_view text);

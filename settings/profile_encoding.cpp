#include "settings/profile_encoding.h"

#include <cstdint>
#include <utility>

namespace {

constexpr std::string_view kUtf16Mark = "\xFF\xFE";

void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

void AppendUnit(std::string& out, std::uint32_t unit) {
  out += static_cast<char>(unit & 0xFF);
  out += static_cast<char>(unit >> 8);
}

bool IsHighSurrogate(std::uint32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(std::uint32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The code point of the UTF-8 sequence at `at`, moving past it; nothing for a byte that starts
// no shortest-form sequence. A lone surrogate is taken, as DecodeProfileText writes one.
std::optional<std::uint32_t> NextCodePoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(at);
  const int length = lead < 0x80                    ? 1
                     : lead >= 0xC2 && lead <= 0xDF ? 2
                     : lead >= 0xE0 && lead <= 0xEF ? 3
                     : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                    : 0;
  if (length == 0 || text.size() - at < static_cast<std::size_t>(length))
    return std::nullopt;
  std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80)
      return std::nullopt;
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  constexpr std::uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kShortest[length] || code > 0x10FFFF)
    return std::nullopt;
  at += static_cast<std::size_t>(length);
  return code;
}

}  // namespace

std::optional<ProfileText> DecodeProfileText(std::string bytes) {
  if (!std::string_view(bytes).starts_with(kUtf16Mark))
    return ProfileText{ProfileEncoding::kBytes, std::move(bytes)};
  if (bytes.size() % 2 != 0)
    return std::nullopt;
  ProfileText decoded{ProfileEncoding::kUtf16, {}};
  const auto unit = [&bytes](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[i]) |
                                      static_cast<std::uint8_t>(bytes[i + 1]) << 8);
  };
  for (std::size_t i = kUtf16Mark.size(); i < bytes.size(); i += 2) {
    const std::uint32_t first = unit(i);
    if (IsHighSurrogate(first) && i + 2 < bytes.size() && IsLowSurrogate(unit(i + 2))) {
      AppendUtf8(decoded.text, 0x10000 + ((first - 0xD800) << 10) + (unit(i + 2) - 0xDC00));
      i += 2;
    } else {
      AppendUtf8(decoded.text, first);
    }
  }
  return decoded;
}

std::optional<std::string> EncodeProfileText(std::string_view text, ProfileEncoding encoding) {
  if (encoding == ProfileEncoding::kBytes)
    return std::string(text);
  std::string bytes(kUtf16Mark);
  for (std::size_t at = 0; at < text.size();) {
    const std::optional<std::uint32_t> code = NextCodePoint(text, at);
    if (!code)
      return std::nullopt;
    if (*code < 0x10000) {
      AppendUnit(bytes, *code);
    } else {
      AppendUnit(bytes, 0xD800 + ((*code - 0x10000) >> 10));
      AppendUnit(bytes, 0xDC00 + ((*code - 0x10000) & 0x3FF));
    }
  }
  return bytes;
}

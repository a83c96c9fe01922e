#pragma once

#include <optional>
#include <string>
#include <string_view>

// How a settings file's bytes are text. The platform reads a file that starts with the UTF-16
// little-endian byte-order mark as UTF-16 and writes it back the same way; any other file is
// bytes as they are.
enum class ProfileEncoding { kBytes, kUtf16 };

struct ProfileText {
  ProfileEncoding encoding = ProfileEncoding::kBytes;
  std::string text;  // UTF-8 for a UTF-16 file, without its byte-order mark
};

// Nothing when the file claims UTF-16 but holds an odd number of bytes: no text fits it, and
// writing a guess back would change the rest of the file. Unpaired surrogates are kept as
// three-byte sequences of their own, so that every other file comes back byte for byte.
std::optional<ProfileText> DecodeProfileText(std::string bytes);

// The file's bytes for `text`; nothing when a UTF-16 file is to hold text that is not UTF-8.
std::optional<std::string> EncodeProfileText(std::string_view text, ProfileEncoding encoding);

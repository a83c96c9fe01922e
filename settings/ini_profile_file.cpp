#include "settings/ini_profile_file.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "settings/ini_document.h"
#include "settings/profile_integer.h"

namespace {

// Numbers are read through a 30-character buffer, so digits beyond the 29th never count.
constexpr std::size_t kIntegerBufferSize = 30;

enum class FileState { kMissing, kRead, kUnreadable };

FileState ReadWholeFile(const std::string& path, std::string& text) {
  text.clear();
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found)
    return FileState::kMissing;
  if (error || !std::filesystem::is_regular_file(status))
    return FileState::kUnreadable;

  const std::uintmax_t size = std::filesystem::file_size(path, error);
  std::ifstream in(path, std::ios::binary);
  if (error || !in)
    return FileState::kUnreadable;
  text.resize(static_cast<std::size_t>(size));
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad())
    return FileState::kUnreadable;
  text.resize(static_cast<std::size_t>(in.gcount()));  // the file may have shrunk meanwhile
  return FileState::kRead;
}

// Writes the whole text to a temporary file beside `path` and renames it over `path`: the file
// is either the old one or the new one, never half written.
bool ReplaceFile(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out)
      return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  return true;
}

// How the platform copies a value into the caller's buffer: a value wrapped in a matching pair
// of double or single quotes loses them, and the rest is cut to the buffer.
std::string CopyOut(std::string_view value, std::size_t bufferSize) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value.substr(0, bufferSize - 1));
}

}  // namespace

std::optional<std::string> IniProfileFile::ReadValue(const std::string& section,
                                                     const std::string& key,
                                                     std::size_t bufferSize) const {
  std::string text;
  if (ReadWholeFile(path_, text) != FileState::kRead)
    return std::nullopt;
  const std::optional<std::string> value = IniDocument(std::move(text)).Find(section, key);
  if (!value)
    return std::nullopt;
  return CopyOut(*value, bufferSize);
}

int IniProfileFile::GetInt(const std::string& section, const std::string& key,
                           int defaultValue) const {
  const std::optional<std::string> value = ReadValue(section, key, kIntegerBufferSize);
  if (!value || value->empty())
    return defaultValue;
  return ProfileStringToInt(*value);
}

std::string IniProfileFile::GetString(const std::string& section, const std::string& key,
                                      const std::string& defaultValue) const {
  if (std::optional<std::string> value = ReadValue(section, key, kMaxStringLength + 1)) {
    return *std::move(value);
  }
  // The platform drops trailing spaces of the default (all but its first character) before
  // handing it out like a value.
  std::string_view fallback = defaultValue;
  while (fallback.size() > 1 && fallback.back() == ' ')
    fallback.remove_suffix(1);
  return CopyOut(fallback, kMaxStringLength + 1);
}

bool IniProfileFile::WriteString(const std::string& section, const std::string& key,
                                 const std::string& value) {
  std::string original;
  const FileState state = ReadWholeFile(path_, original);
  // Writing without having read the file would throw away everything else in it.
  if (state == FileState::kUnreadable)
    return false;

  IniDocument document(original);
  if (!document.Set(section, key, value))
    return false;
  if (state == FileState::kRead && document.Text() == original)
    return true;
  return ReplaceFile(path_, document.Text());
}

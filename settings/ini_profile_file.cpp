#include "settings/ini_profile_file.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/file_facts.h"
#include "settings/ini_document.h"
#include "settings/profile_integer.h"

namespace {

// Numbers are read through a 30-character buffer, so digits beyond the 29th never count.
constexpr std::size_t kIntegerBufferSize = 30;

// The whole file, or nothing when it is not a regular file that can be read.
std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  std::ifstream in(path, std::ios::binary);
  if (error || !in)
    return std::nullopt;
  std::string text(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad())
    return std::nullopt;
  text.resize(static_cast<std::size_t>(in.gcount()));  // the file may have shrunk meanwhile
  return text;
}

// The file a write replaces: the target of a link, so that the link stays a link.
std::filesystem::path WriteTarget(const std::string& path) {
  std::error_code error;
  const std::filesystem::path target = std::filesystem::canonical(path, error);
  return error ? std::filesystem::path(path) : target;
}

// Writes the whole text to a temporary file beside `path` and renames it over `path`: the file
// is either the old one or the new one, never half written, and keeps its permissions.
bool ReplaceFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  std::error_code ignored;
  const std::filesystem::file_status old = std::filesystem::status(path, ignored);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out)
      return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  if (std::filesystem::exists(old))
    std::filesystem::permissions(temporary, old.permissions(), error);
  if (!error)
    std::filesystem::rename(temporary, path, error);
  if (error) {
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

IniProfileFile::IniProfileFile(std::string path) : path_(std::move(path)) {}

IniProfileFile::~IniProfileFile() = default;

IniProfileFile::Loaded& IniProfileFile::Load() const {
  if (loaded_)
    return *loaded_;
  // Not emplace(): clang decides whether the nested struct is default-constructible while the
  // class is still incomplete, and remembers "no".
  loaded_ = Loaded{};
  Loaded& loaded = *loaded_;
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path_, error);
  std::optional<ProfileText> text;
  if (status.type() == std::filesystem::file_type::not_found) {
    loaded.state = FileState::kMissing;
    text.emplace();
  } else if (!error && std::filesystem::is_regular_file(status)) {
    if (std::optional<std::string> bytes = ReadWholeFile(path_))
      text = DecodeProfileText(*std::move(bytes));
    loaded.state = text ? FileState::kRead : FileState::kUnreadable;
  } else {
    loaded.state = FileState::kUnreadable;
  }
  if (text)
    loaded.encoding = text->encoding;
  loaded.document = std::make_unique<IniDocument>(text ? std::move(text->text) : std::string());
  return loaded;
}

std::optional<std::string> IniProfileFile::ReadValue(const std::string& section,
                                                     const std::string& key,
                                                     std::size_t bufferSize) const {
  const Loaded& file = Load();
  if (file.state != FileState::kRead)
    return std::nullopt;
  const std::optional<std::string> value = file.document->Find(section, key);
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
  Loaded& file = Load();
  // Writing without having read the file would throw away everything else in it.
  if (file.state == FileState::kUnreadable)
    return false;
  const std::filesystem::path target = WriteTarget(path_);
  if (const std::optional<FileFacts> facts = LookAtFile(target.string()); facts && facts->readOnly)
    return false;

  const std::string before = file.document->Text();
  if (!file.document->Set(section, key, value))
    return false;
  if (file.state == FileState::kRead && file.document->Text() == before)
    return true;
  const std::optional<std::string> bytes = EncodeProfileText(file.document->Text(), file.encoding);
  if (!bytes || !ReplaceFile(target, *bytes)) {
    loaded_.reset();  // the document no longer says what the file holds
    return false;
  }
  file.state = FileState::kRead;
  return true;
}

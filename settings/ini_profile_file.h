#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/profile_file.h"
#include "settings/profile_encoding.h"

class IniDocument;

// The settings file away from Windows: our own reader and writer with the platform's rules
// (see IniDocument). A write changes only the line concerned and replaces the file in one step,
// through a temporary file beside it, so that a failed or interrupted save leaves the old file.
// As on Windows, a read-only file is not written, a symbolic link stays a link to the file it
// names, and a UTF-16 file stays UTF-16.
//
// The file is read once, on first use, and every later read and write works on that document:
// a load of many keys costs one pass over the file, and sees one version of it. The object is
// meant to live for one load or one save.
class IniProfileFile : public ProfileFile {
 public:
  explicit IniProfileFile(std::string path);
  ~IniProfileFile() override;

  int GetInt(const std::string& section, const std::string& key, int defaultValue) const override;
  std::string GetString(const std::string& section, const std::string& key,
                        const std::string& defaultValue) const override;
  bool WriteString(const std::string& section, const std::string& key,
                   const std::string& value) override;

  const std::string& Path() const { return path_; }

 private:
  // The value as the platform hands it out through a buffer of `bufferSize` characters.
  std::optional<std::string> ReadValue(const std::string& section, const std::string& key,
                                       std::size_t bufferSize) const;

  enum class FileState { kMissing, kRead, kUnreadable };
  struct Loaded {
    FileState state = FileState::kMissing;
    ProfileEncoding encoding = ProfileEncoding::kBytes;
    std::unique_ptr<IniDocument> document;
  };
  Loaded& Load() const;

  std::string path_;
  mutable std::optional<Loaded> loaded_;
};

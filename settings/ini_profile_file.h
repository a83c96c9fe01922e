#pragma once

#include <optional>
#include <string>

#include "platform/profile_file.h"

// The settings file away from Windows: our own reader and writer with the platform's rules
// (see IniDocument). A write changes only the line concerned and replaces the file in one step,
// through a temporary file beside it, so that a failed or interrupted save leaves the old file.
class IniProfileFile : public ProfileFile {
 public:
  explicit IniProfileFile(std::string path) : path_(std::move(path)) {}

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

  std::string path_;
};

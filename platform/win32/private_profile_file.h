#pragma once

#include <string>

#include "platform/profile_file.h"

// The settings file through the Windows private-profile functions themselves.
class PrivateProfileFile : public ProfileFile {
 public:
  explicit PrivateProfileFile(std::string path) : path_(std::move(path)) {}

  int GetInt(const std::string& section, const std::string& key, int defaultValue) const override;
  std::string GetString(const std::string& section, const std::string& key,
                        const std::string& defaultValue) const override;
  // WritePrivateProfileString rewrites the file in place, so a crash in the middle would leave it
  // cut short: the write goes to a copy beside it, which then replaces the original and takes
  // on its attributes. A read-only file is not written; no copy outlives a failed write.
  bool WriteString(const std::string& section, const std::string& key,
                   const std::string& value) override;

 private:
  // True when the key reads as `value` already, so that writing it would change nothing.
  bool Holds(const std::string& section, const std::string& key, const std::string& value) const;

  std::string path_;
};

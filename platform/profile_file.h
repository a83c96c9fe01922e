#pragma once

#include <cstddef>
#include <string>

// One private-profile (INI) file: sections of "key=value" lines. Reads never fail: whatever
// cannot be read gives the caller's default.
class ProfileFile {
 public:
  // The platform reads strings into a 32767-character buffer, so no value comes back longer.
  static constexpr std::size_t kMaxStringLength = 32766;

  virtual ~ProfileFile() = default;

  virtual int GetInt(const std::string& section, const std::string& key,
                     int defaultValue) const = 0;
  virtual std::string GetString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const = 0;
  // False when the file could not be updated; the file is then as it was before the call.
  virtual bool WriteString(const std::string& section, const std::string& key,
                           const std::string& value) = 0;
};

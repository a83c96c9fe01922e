#pragma once

#include <memory>
#include <string>

class ProfileFile;

// Access to the settings file "Korvane.ini" beside the executable. Short-lived: the load and the
// save each make one.
class CConfig {
 public:
  static constexpr const char* kFileName = "Korvane.ini";

  CConfig();
  // A settings file elsewhere, for tests and tools.
  explicit CConfig(std::string path);
  virtual ~CConfig();

  CConfig(const CConfig&) = delete;
  CConfig& operator=(const CConfig&) = delete;

  const std::string& Path() const { return path_; }

  int GetInt(const std::string& section, const std::string& key, int defaultValue) const;
  std::string GetString(const std::string& section, const std::string& key,
                        const std::string& defaultValue) const;
  // False when the file could not be written; it is then unchanged.
  bool WriteInt(const std::string& section, const std::string& key, int value);
  bool WriteString(const std::string& section, const std::string& key, const std::string& text);

 private:
  std::string path_;
  std::unique_ptr<ProfileFile> file_;
};

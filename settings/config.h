#pragma once

#include <cstdint>
#include <memory>
#include <string>

class ProfileFile;

// Access to the settings file "Korvane.ini" beside the executable. Short-lived: the load and the
// save each make one.
//
// A file larger than any settings file can sensibly be is left alone from the start: it reads
// as every default and is never written, since the platform's reader and writer hold and copy
// the whole of it for every key.
class CConfig {
 public:
  static constexpr const char* kFileName = "Korvane.ini";
  // The program's own file stays under 1 KB.
  static constexpr std::uint64_t kMaxFileBytes = 1024 * 1024;

  CConfig();
  // A settings file elsewhere, for tests and tools.
  explicit CConfig(std::string path);
  virtual ~CConfig();

  CConfig(const CConfig&) = delete;
  CConfig& operator=(const CConfig&) = delete;

  const std::string& Path() const { return path_; }
  // Why the file is left alone, in words for the user that name it; empty when it is used.
  const std::string& Problem() const { return problem_; }

  int GetInt(const std::string& section, const std::string& key, int defaultValue) const;
  std::string GetString(const std::string& section, const std::string& key,
                        const std::string& defaultValue) const;
  // False when the file could not be written; it is then unchanged.
  bool WriteInt(const std::string& section, const std::string& key, int value);
  bool WriteString(const std::string& section, const std::string& key, const std::string& text);
  // After a write that failed: why, in words for the user that name the file.
  std::string WriteProblem() const;

 private:
  std::string path_;
  std::string problem_;
  std::unique_ptr<ProfileFile> file_;  // none for a file left alone
};

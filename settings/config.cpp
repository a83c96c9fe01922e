#include "settings/config.h"

#include <optional>
#include <string>

#include "platform/file_facts.h"
#include "platform/module_file.h"
#include "settings/program_path.h"

#ifdef _WIN32
#include "platform/win32/private_profile_file.h"
#else
#include "settings/ini_profile_file.h"
#endif

namespace {

std::unique_ptr<ProfileFile> OpenProfileFile(const std::string& path) {
#ifdef _WIN32
  return std::make_unique<PrivateProfileFile>(path);
#else
  return std::make_unique<IniProfileFile>(path);
#endif
}

bool IsOversized(const std::string& path) {
  const std::optional<FileFacts> facts = LookAtFile(path);
  return facts && facts->regularFile && facts->size > CConfig::kMaxFileBytes;
}

std::string SizeLimitText() {
  return std::to_string(CConfig::kMaxFileBytes / (1024 * 1024)) + " MB";
}

}  // namespace

CConfig::CConfig() : CConfig(PathWithFileName(ModuleFileName(), kFileName)) {}

CConfig::CConfig(std::string path) : path_(std::move(path)) {
  if (IsOversized(path_)) {
    problem_ = "The settings file " + path_ + " is larger than " + SizeLimitText() +
               ", far beyond any settings Tavlo keeps, so it was not read. Tavlo uses the " +
               "default settings and will not write over that file.";
  } else {
    file_ = OpenProfileFile(path_);
  }
}

CConfig::~CConfig() = default;

int CConfig::GetInt(const std::string& section, const std::string& key, int defaultValue) const {
  return file_ ? file_->GetInt(section, key, defaultValue) : defaultValue;
}

std::string CConfig::GetString(const std::string& section, const std::string& key,
                               const std::string& defaultValue) const {
  return file_ ? file_->GetString(section, key, defaultValue) : defaultValue;
}

bool CConfig::WriteInt(const std::string& section, const std::string& key, int value) {
  return WriteString(section, key, std::to_string(value));
}

bool CConfig::WriteString(const std::string& section, const std::string& key,
                          const std::string& text) {
  return file_ && file_->WriteString(section, key, text);
}

std::string CConfig::WriteProblem() const {
  const std::string start = "The settings could not be saved to " + path_ + ": ";
  if (!file_)
    return start + "the file is larger than " + SizeLimitText() + ", so Tavlo leaves it alone.";
  const std::optional<FileFacts> facts = LookAtFile(path_);
  if (facts && facts->readOnly)
    return start + "the file is read-only.";
  return start + "the file could not be written.";
}

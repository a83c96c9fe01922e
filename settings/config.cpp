#include "settings/config.h"

#include <string>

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

}  // namespace

CConfig::CConfig() : CConfig(PathWithFileName(ModuleFileName(), kFileName)) {}

CConfig::CConfig(std::string path) : path_(std::move(path)), file_(OpenProfileFile(path_)) {}

CConfig::~CConfig() = default;

int CConfig::GetInt(const std::string& section, const std::string& key, int defaultValue) const {
  return file_->GetInt(section, key, defaultValue);
}

std::string CConfig::GetString(const std::string& section, const std::string& key,
                               const std::string& defaultValue) const {
  return file_->GetString(section, key, defaultValue);
}

bool CConfig::WriteInt(const std::string& section, const std::string& key, int value) {
  return file_->WriteString(section, key, std::to_string(value));
}

bool CConfig::WriteString(const std::string& section, const std::string& key,
                          const std::string& text) {
  return file_->WriteString(section, key, text);
}

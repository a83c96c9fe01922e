#include "platform/win32/private_profile_file.h"

#include <windows.h>

#include <vector>

namespace {

// The documented cache flush: the system keeps parsed profiles and must not answer the next
// read from a copy of a file we have since replaced behind its back.
void ForgetCachedProfile(const std::string& path) {
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
}

}  // namespace

int PrivateProfileFile::GetInt(const std::string& section, const std::string& key,
                               int defaultValue) const {
  return static_cast<int>(
      GetPrivateProfileIntA(section.c_str(), key.c_str(), defaultValue, path_.c_str()));
}

std::string PrivateProfileFile::GetString(const std::string& section, const std::string& key,
                                          const std::string& defaultValue) const {
  std::vector<char> buffer(kMaxStringLength + 1);
  const DWORD length =
      GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(), buffer.data(),
                               static_cast<DWORD>(buffer.size()), path_.c_str());
  return std::string(buffer.data(), length);
}

bool PrivateProfileFile::WriteString(const std::string& section, const std::string& key,
                                     const std::string& value) {
  const std::string temporary = path_ + ".tmp";
  DeleteFileA(temporary.c_str());  // left over from an interrupted save
  ForgetCachedProfile(temporary);

  if (GetFileAttributesA(path_.c_str()) != INVALID_FILE_ATTRIBUTES) {
    if (!CopyFileA(path_.c_str(), temporary.c_str(), FALSE))
      return false;
  } else {
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND)
      return false;
  }

  const bool written =
      WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), temporary.c_str()) &&
      MoveFileExA(temporary.c_str(), path_.c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!written)
    DeleteFileA(temporary.c_str());
  ForgetCachedProfile(temporary);
  ForgetCachedProfile(path_);
  return written;
}

#include "platform/win32/private_profile_file.h"

#include <windows.h>

#include <vector>

namespace {

// The attributes a file keeps through a save; the others are the file system's own.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The documented cache flush: the system keeps parsed profiles and must not answer the next
// read from a copy of a file we have since replaced behind its back.
void ForgetCachedProfile(const std::string& path) {
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
}

// A copy carries the read-only attribute with it, and a read-only file can be neither written
// nor deleted, so the attribute goes first.
void RemoveTemporary(const std::string& temporary) {
  SetFileAttributesA(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileA(temporary.c_str());
  ForgetCachedProfile(temporary);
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

bool PrivateProfileFile::Holds(const std::string& section, const std::string& key,
                               const std::string& value) const {
  // A default that cannot be the value tells a missing key from one that holds it.
  return GetString(section, key, value == "0" ? "1" : "0") == value;
}

bool PrivateProfileFile::WriteString(const std::string& section, const std::string& key,
                                     const std::string& value) {
  const DWORD attributes = GetFileAttributesA(path_.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (!exists && GetLastError() != ERROR_FILE_NOT_FOUND)
    return false;
  // Read-only is the user's word that the file stays as it is.
  if (exists && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0)
    return false;
  if (exists && Holds(section, key, value))
    return true;  // a save of many keys copies the file only for those that change

  const std::string temporary = path_ + ".tmp";
  RemoveTemporary(temporary);  // left over from an interrupted save
  bool written = !exists || (CopyFileA(path_.c_str(), temporary.c_str(), FALSE) &&
                             SetFileAttributesA(temporary.c_str(), FILE_ATTRIBUTE_NORMAL));
  written = written && WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(),
                                                  temporary.c_str());
  // The file keeps its own attributes (hidden, archive ...), not those its copy was given.
  const DWORD kept = exists ? attributes & kKeptAttributes : 0;
  written = written && (kept == 0 || SetFileAttributesA(temporary.c_str(), kept));
  written = written && MoveFileExA(temporary.c_str(), path_.c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!written)
    RemoveTemporary(temporary);
  ForgetCachedProfile(temporary);
  ForgetCachedProfile(path_);
  return written;
}

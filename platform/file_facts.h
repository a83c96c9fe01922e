#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the file system says about a file without opening it, so that a file can be judged before
// a byte of it is read.
struct FileFacts {
  bool regularFile = false;  // not a folder or a device
  std::uint64_t size = 0;
  // Marked as not to be written: the read-only attribute on Windows; elsewhere no write
  // permission for its owner, or none for this process.
  bool readOnly = false;
};

// Nothing when there is no file at `path` or the system will not say. A symbolic link is
// followed.
std::optional<FileFacts> LookAtFile(const std::string& path);

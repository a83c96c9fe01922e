#include "platform/module_file.h"

#include <windows.h>

#include <vector>

std::string ModuleFileName() {
  // MAX_PATH is only the usual length: grow until the name fits, up to the longest path Windows
  // allows.
  for (DWORD size = MAX_PATH; size <= 32768; size *= 2) {
    std::vector<char> buffer(size);
    const DWORD length = GetModuleFileNameA(nullptr, buffer.data(), size);
    if (length == 0)
      return std::string();
    if (length < size)
      return std::string(buffer.data(), length);
  }
  return std::string();
}

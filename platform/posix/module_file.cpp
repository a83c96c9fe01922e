#include "platform/module_file.h"

#include <filesystem>
#include <system_error>

std::string ModuleFileName() {
  std::error_code error;
  const std::filesystem::path target = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : target.string();
}

#include "settings/program_path.h"

#include "platform/module_file.h"

namespace {

std::size_t LastSeparator(const std::string& path) {
  return path.find_last_of("\\/");
}

bool HasDriveLetter(const std::string& name) {
  return name.size() >= 2 && name[1] == ':';
}

}  // namespace

std::string PathFolder(const std::string& path) {
  const std::size_t separator = LastSeparator(path);
  return separator == std::string::npos ? std::string() : path.substr(0, separator);
}

std::string PathWithFileName(const std::string& path, const std::string& fileName) {
  const std::size_t separator = LastSeparator(path);
  return (separator == std::string::npos ? std::string() : path.substr(0, separator + 1)) +
         fileName;
}

std::string ProgramFolder() {
  return PathFolder(ModuleFileName());
}

std::string ResolveProgramPath(const std::string& folder, const std::string& name) {
  if (HasDriveLetter(name))
    return name;

  std::string base = folder;
  for (char& c : base) {
    if (c == '/')
      c = '\\';
  }
  base += '\\';
  // Pair by pair from the left: "\\\\" becomes "\\", and a run of three keeps two.
  std::string collapsed;
  for (std::size_t i = 0; i < base.size(); ++i) {
    collapsed += base[i];
    if (base[i] == '\\' && i + 1 < base.size() && base[i + 1] == '\\')
      ++i;
  }

  // Splitting `collapsed` into drive and directory and `name` into directory, file name and
  // extension, then joining the five parts again, gives back exactly these two strings one after
  // the other: `collapsed` ends in a separator, so it has no file name part of its own.
  return collapsed + name;
}

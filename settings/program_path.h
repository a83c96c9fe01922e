#pragma once

#include <string>

// Paths beside the executable. The string work is Windows-style (drive letters, backslashes) but
// portable; a forward slash counts as a separator wherever a separator is looked for.

// `path` up to, not including, its last separator; empty when it has none.
std::string PathFolder(const std::string& path);

// `path` with everything after its last separator replaced by `fileName`.
std::string PathWithFileName(const std::string& path, const std::string& fileName);

// The folder of the running executable.
std::string ProgramFolder();

// A file name as the program means it: a name with a drive letter stands as it is; any other
// name is taken relative to `folder`, whose slashes become backslashes and whose doubled
// backslashes are collapsed. Used for the start-up sound file.
std::string ResolveProgramPath(const std::string& folder, const std::string& name);

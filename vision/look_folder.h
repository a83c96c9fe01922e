#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "vision/look.h"

// The looks a user has taught Tavlo: each folder in the looks folder is one, read and checked
// as it loads. A refused look leaves a message naming its file and the fault; the others load.
struct LookFolders {
  std::vector<Look> looks;  // by folder name
  std::vector<std::string> refusals;
};

// One look's folder; its messages name it as `shownName`.
LookLoad LoadLookFolder(const std::filesystem::path& folder, const std::string& shownName,
                        const TemplateStore& builtIn);

// A looks folder that does not exist holds no looks. Only regular files are read, each after
// its size is checked; a look's name must differ from the built-in look's and every other's.
LookFolders LoadLookFolders(const std::filesystem::path& looksFolder, const TemplateStore& builtIn);

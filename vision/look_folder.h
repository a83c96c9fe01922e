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

// Writes a look's folder whole: its manifest, pictures and glyph table go to a folder beside it
// first and take its place only once all are written, so a failed write leaves the look that was
// there. The error that stopped it ("cannot write ..."), or empty.
std::string WriteLookFolder(const std::filesystem::path& folder, const std::string& manifest,
                            const std::map<int, RgbImage>& pictures,
                            const std::vector<int>& glyphTable);

// A looks folder that does not exist holds no looks. Only regular files are read, each after
// its size is checked; a look's name must differ from the built-in look's and every other's.
LookFolders LoadLookFolders(const std::filesystem::path& looksFolder, const TemplateStore& builtIn);

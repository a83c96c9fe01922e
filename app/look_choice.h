#pragma once

#include <string>
#include <vector>

#include "vision/look_folder.h"

// The looks Tavlo can read the game's site with: its built-in one, and those a user taught it in
// the looks folder beside the program. The settings choose one by name; the built-in look is
// read with when they choose none, or one that is not there.
struct LookChoice {
  std::vector<Look> looks;           // the taught ones, by folder
  int chosen = -1;                   // an index into looks; -1 for the built-in look
  std::vector<std::string> notices;  // the refused looks, and a chosen one that is missing

  const Look* Chosen() const { return chosen < 0 ? nullptr : &looks[chosen]; }
  // The built-in look's name, then each taught look's.
  std::vector<std::string> Names() const;
};

LookChoice ChooseLook(LookFolders folders, const std::string& chosenName);

// Where the looks are kept, beside the program: "<folder>/looks".
inline constexpr char kLooksFolderName[] = "looks";

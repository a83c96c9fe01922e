#include "app/look_choice.h"

#include <utility>

std::vector<std::string> LookChoice::Names() const {
  std::vector<std::string> names{kBuiltInLookName};
  for (const Look& look : looks)
    names.push_back(look.name);
  return names;
}

LookChoice ChooseLook(LookFolders folders, const std::string& chosenName) {
  LookChoice choice;
  choice.looks = std::move(folders.looks);
  for (const std::string& refusal : folders.refusals)
    choice.notices.push_back("Look refused: " + refusal);
  if (chosenName.empty() || chosenName == kBuiltInLookName)
    return choice;
  for (std::size_t i = 0; i < choice.looks.size(); ++i)
    if (choice.looks[i].name == chosenName)
      choice.chosen = static_cast<int>(i);
  if (choice.chosen < 0)
    choice.notices.push_back("The look '" + chosenName +
                             "' is not in the looks folder: reading with the built-in look");
  return choice;
}

#pragma once

#include <sstream>
#include <string>
#include <vector>

// A command line written as one string, split at spaces.
inline std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;)
    words.push_back(word);
  return words;
}

#pragma once

#include <string>
#include <vector>

// Each command takes the words after its name and returns its JSON answer; a bad command line
// throws UsageError.
std::string ScanCommand(const std::vector<std::string>& words);
std::string EvaluateCommand(const std::vector<std::string>& words);
std::string SearchCommand(const std::vector<std::string>& words);

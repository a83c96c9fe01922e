#pragma once

#include <string>
#include <string_view>
#include <vector>

// Whether a command's words ask for its usage rather than for the command.
bool AsksForHelp(const std::vector<std::string>& words);

// One command's part of the general usage text: its entries (a line of two spaces and the
// command's name, and the deeper indented lines that continue it) and the closing notes.
std::string CommandUsage(std::string_view usage, std::string_view command);

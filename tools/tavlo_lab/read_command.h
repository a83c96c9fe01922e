#pragma once

#include <string>
#include <vector>

// tavlo-lab read SCREENSHOT.png: the whole table read on one picture of the game window.
std::string ReadCommand(const std::vector<std::string>& words);

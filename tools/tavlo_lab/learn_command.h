#pragma once

#include <string>
#include <vector>

// tavlo-lab learn --screenshots DIR --look DIR [--names FILE] [--scale S] [--origin X,Y]
// [--fresh] [--name NAME]: a look learned from screenshots of the game that nobody labelled, in any
// order. Writes the distinct shapes as DIR/sheet.png and DIR/sheet.txt; with the names file
// (its answers to the sheet), builds the look, checks it and writes its folder.
std::string LearnCommand(const std::vector<std::string>& words);

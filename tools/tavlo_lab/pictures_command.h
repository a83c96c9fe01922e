#pragma once

#include <map>
#include <string>
#include <vector>

// tavlo-lab pictures [--out DIR] [--panel FILE.png] [--icons DIR]
// Writes the main window's pictures, drawn by code (panel, background, button faces, and the
// icons over white), as DIR/NNN.png; with --panel, paints a sample deck and hint panel with them
// onto the window's background, for a person to look at; with --icons, writes the program's
// icon files that the Windows resource script takes (resources/windows/icons/).
std::string PicturesCommand(const std::vector<std::string>& words);

// The icon files by icon number.
const std::map<int, std::string>& ProgramIconFiles();

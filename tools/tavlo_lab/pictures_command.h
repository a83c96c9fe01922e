#pragma once

#include <string>
#include <vector>

// tavlo-lab pictures [--out DIR] [--panel FILE.png]
// Writes the main window's panel pictures, drawn by code, as DIR/NNN.png; with --panel, paints
// a sample deck and hint panel with them onto the window's background, for a person to look at.
std::string PicturesCommand(const std::vector<std::string>& words);

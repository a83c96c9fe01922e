#pragma once

#include <string>
#include <vector>

// tavlo-lab glyphs IMAGE.png --rect L,T,R,B --text RRGGBB --background RRGGBB --tolerance N
std::string GlyphsCommand(const std::vector<std::string>& words);
// tavlo-lab find IMAGE.png TEMPLATE.png --rect L,T,R,B [--tolerance N] [--allowance P]
std::string FindCommand(const std::vector<std::string>& words);

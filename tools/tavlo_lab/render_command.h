#pragma once

#include <string>
#include <vector>

// tavlo-lab render [--screen table] [--layout site|tall] [--seed N] [--hand "CARDS"]
//     [--pile C|empty] [--knock-limit N] [--pass] [--knock] [--strip] [--new-deal] [--dark-red]
//     [--no-stock] [--opponent-cards N] [--questions missing,joining,time,ticks] --out FILE.png
// tavlo-lab render --screen result [--layout L] [--seed N] [--headline TEXT] [--verdict TEXT]
//     [--points N] [--scores YOURS,THEIRS] [--gin] [--lit] --out FILE.png
// tavlo-lab render --screen game-over [--layout L] [--seed N] [--lost] [--scores Y,T] [--lit] ...
// tavlo-lab render --screen invitation [--layout L] [--seed N] [--lit] --out FILE.png
// tavlo-lab render --screen lobby [--layout L] [--seed N] [--style 0|1|2] [--left-third] ...
// tavlo-lab render --screen site [--seed N] [--dialog none|continue|continue-game|back-to-game]
// [--lit] ... Every screen takes --browser: the page inside a browser window, as a screenshot shows
// it; and --scale S, S from 1 to 2: a screenshot of a display at that scale (DPI 96 × S,
// rounded), the page enlarged by bilinear filtering as the browser shows the game's canvas.
// Prints the picture's size, the origin the program reads it from and the origin's kind.
std::string RenderCommand(const std::vector<std::string>& words);

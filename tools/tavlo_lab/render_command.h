#pragma once

#include <string>
#include <vector>

// tavlo-lab render --screen table [--layout site|tall] [--seed N] [--hand "CARDS"]
//     [--pile C|empty] [--knock-limit N] [--pass] [--knock] [--strip] [--new-deal] [--dark-red]
//     [--no-stock] [--opponent-cards N] --out FILE.png
std::string RenderCommand(const std::vector<std::string>& words);

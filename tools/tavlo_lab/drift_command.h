#pragma once

#include <string>
#include <vector>

// tavlo-lab drift [--deals N] [--seed S] [--keep DIR]: the drift corpus. N deals of the
// reference card table (from seeds S, S+1, ...; both page layouts, every moment of a turn) are
// drawn, drifted at each level (colour shifts, noise, gamma, blur, a window over the game) and
// read as the program reads the screen. Each level counts the reads that are exact, those
// withheld (not located, or marked unreliable: nothing is acted on) and those located and
// wrong (a card, the upcard, the knock limit, the record or the origin differs from what was
// drawn, and the read was not marked unreliable). --keep writes the pictures of the reads that
// are not exact into DIR.
std::string DriftCommand(const std::vector<std::string>& words);

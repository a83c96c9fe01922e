#pragma once

#include <string>
#include <vector>

// play --games N [--seed S] [--layout site|tall] [--speed K] [--faults] [--frames DIR]: Tavlo,
// whole, plays the reference table on the simulated desktop in virtual time, from the
// invitation on, with AutoPlay and "Always play again" on. A line per game on standard error;
// one JSON object of results. A bad command line throws UsageError.
std::string PlayCommand(const std::vector<std::string>& words);

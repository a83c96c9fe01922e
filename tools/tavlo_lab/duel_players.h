#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "reftable/table_player.h"
#include "tools/tavlo_lab/decision_times.h"

// The players a duel can seat, by their command-line words.
enum class DuelPlayer { kStandard, kStrong, kBaseline, kGinChaser };

// The player a word names; a word naming none throws UsageError, which names the option.
DuelPlayer ParseDuelPlayer(const std::string& word, const std::string& option);
std::string DuelPlayerName(DuelPlayer player);
bool IsEngine(DuelPlayer player);

// A fresh player for one game. The engines take the strong engine's thinking time and, when
// given, add the time of each search to `times`; the others ignore both.
std::unique_ptr<TablePlayer> MakeDuelPlayer(DuelPlayer player, std::uint64_t seed, int budgetMs,
                                            DecisionTimes* times);

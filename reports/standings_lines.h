// What the two halves of the standings share: the leaders and the players'
// profiles with their job titles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/game_state.h"

namespace tess {

// The richest honest player and the richest player who cheated, each with
// a positive net worth or 0; W the leader (the honest one when there is
// one) and V the leader's net worth.
struct Leaders {
  int32_t honest = 0, cheat = 0, W = 0;
  double honest_worth = 0, cheat_worth = 0, V = 0;
};

namespace standings {

bool IsOut(const GameState& g, int32_t p);

// The mock job title of player p, whose net worth is `worth`.
std::string JobTitle(GameState& g, int32_t p, double worth);

// Appends the key information of every player; true when a line links to
// a company.
bool KeyInformation(GameState& g, std::vector<std::string>& lines);

}  // namespace standings
}  // namespace tess

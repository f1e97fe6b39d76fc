// Exchange-traded funds added by later versions of the game.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// In a game saved before the cryptocurrency trusts existed (neither 1579 nor
// 1580 in use), opens the trusts and the newer funds 1581..1585.
void ETFUpgrade(GameState& g);

// The investment strategy of fund slot 1579..1600 in one line; "" for any
// other number.
std::string FundDescription(const GameState& g, int32_t fund);

// Gives the first active fund that `adviser` advises a new adviser; mode 1
// when the adviser is dismissed, 0 when its slot is vacated.
void ReadviseFund(GameState& g, int32_t adviser, int32_t mode);

// The fund invests spare cash in its stock positions, keeping `amount` for
// its distribution; not 0 when it invested.
int32_t ETFAddToPositions(GameState& g, int32_t fund, double amount);

// With candidate 0: a random active company whose industry fits the fund;
// else 0.
int32_t PickFundStock(GameState& g, int32_t fund, int32_t candidate);

// The entity's smallest stock holding of positive value when all 15 slots
// are used, else 0.
int32_t SmallestHolding(GameState& g, int32_t entity);

// Dismisses the fund's adviser and hires another (a company of industry 2
// or 37 advising no fund), sets the fee and posts a headline.
void ReplaceFundAdviser(GameState& g, int32_t fund, int32_t exclude, int32_t mode);

// Moves the fund management contracts of a liquidated adviser to the
// company that acquired it.
void TransferAdvisory(GameState& g, int32_t acquirer, int32_t adviser);

}  // namespace tess

// Option positions as the rest of the game asks about and closes them.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// Recounts the option ledger and refreshes OptListed(company). Holder 0 only
// refreshes and returns 0; with a holder it returns a non-zero position code
// when the holder has options on the company (0: on any company).
int32_t FindOptionPositions(GameState& g, int32_t holder, int32_t company, int32_t type,
                            int32_t mode);

// The holder's stock slot of |company| when it lies in the direction of the
// sign (+k long for a positive company, -k short for a negative one), else
// 0; leaves in PassVal1 the contracts of the holder's first option record on
// the company that bets the same way (bought calls or written puts for a
// positive company, written calls or bought puts for a negative one),
// negated for a negative company, else 0.
int32_t FindOptionRecord(GameState& g, int32_t holder, int32_t company);

// Holder 0: closes every option on the company for all holders; returns 1
// when at least one position was settled, else 0 (also for a company below 11).
int32_t CloseOptions(GameState& g, int32_t holder, int32_t company, int32_t value, int32_t mode);

// Buys back what the entity's adjusted net worth does not carry of the
// naked options it has written.
void CheckNakedOptions(GameState& g, int32_t entity);

// The liability of the entity's naked written options.
double GetNakedOptionLiab(GameState& g, int32_t entity, int32_t a, int32_t b);

// With a slot above 0, empties that element of OptionLedger and lowers the
// record count.
void ContractsUpdate(GameState& g, const std::string& record, int32_t slot);

// Reminds the players of their contracts that expire this month.
void ExpiryReminder(GameState& g);
// Settles the options that expire this month.
void OptionExpire(GameState& g);

}  // namespace tess

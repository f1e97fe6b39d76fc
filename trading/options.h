// Option positions as the rest of the game asks about and closes them.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// The option position code of the holder: on one company (11..1600) for
// calls (mode 1: 1 bought, -1 written, 2 both), puts (mode 2: 31, -31, 32) or
// both (mode 0: 51, -51, 52); company 0 asks about every company (11, 21 and
// 41 with the same signs); 0 when the holder has no such position. On the way
// it corrects the record count in entry 0 of OptionLedger and sets
// OptListed(company) to whether any record names the company; holder 0 asks
// only for that refresh. Companies 1..10 and -10..-1 (players) give 0; an
// unknown mode or a company below -10 is shown as an error box and gives 0.
// The fourth argument is not read.
int32_t FindOptionPositions(GameState& g, int32_t holder, int32_t company, int32_t mode,
                            int32_t spare);

// The holder's stock slot of |company| when it lies in the direction of the
// sign (+k long for a positive company, -k short for a negative one), else
// 0; leaves in PassVal1 the contracts of the holder's first option record on
// the company that bets the same way (bought calls or written puts for a
// positive company, written calls or bought puts for a negative one),
// negated for a negative company, else 0.
int32_t FindOptionRecord(GameState& g, int32_t holder, int32_t company);

// The contracts (absolute, summed) the holder has on the company: with
// written_type 1 or 2 only the written calls or puts, otherwise with type 1
// or 2 all calls or puts, with both 0 every record.
int64_t OptionContractsHeld(GameState& g, int32_t holder, int32_t company, int32_t written_type,
                            int32_t type);

// Adds a newly opened position to the holder's record of the same series
// (company, type, strike, month, year) that bets the same way: contracts and
// money summed, the money to whole cents. 1 when merged; 0 when the caller
// must insert the record.
int32_t MergeOptionRecord(GameState& g, const std::string& record);

// Slot 0 inserts the record into the first free entry (nothing when all
// 1,000 are used); a slot above 0 deletes the record there. Either way the
// holder's and the company's positions are recounted.
void ContractsUpdate(GameState& g, const std::string& record, int32_t slot);

// Compacts the ledgers (PakArray) and sorts the option records by expiry,
// earliest first, within 9,999 comparisons.
void PackOptionLedger(GameState& g);

// Holder 0: closes every option on the company for all holders; returns 1
// when at least one position was settled, else 0 (also for a company below 11).
int32_t CloseOptions(GameState& g, int32_t holder, int32_t company, int32_t value, int32_t mode);

// Buys back what the entity's adjusted net worth does not carry of the
// naked options it has written.
void CheckNakedOptions(GameState& g, int32_t entity);

// The liability of the entity's naked written options.
double GetNakedOptionLiab(GameState& g, int32_t entity, int32_t a, int32_t b);

// Reminds the players of their contracts that expire this month.
void ExpiryReminder(GameState& g);
// Settles the options that expire this month.
void OptionExpire(GameState& g);

}  // namespace tess

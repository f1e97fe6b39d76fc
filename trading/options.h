// Option positions as the rest of the game asks about and closes them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// The elements of the option records on the company, ascending, over the
// whole ledger: a list kept beside the ledger, valid until it is written.
const std::vector<long>& OptionRecordsOn(GameState& g, int32_t company);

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

// Whether MergeOptionRecord would add `added` to the record `held`, and
// whether it would find a record in the ledger to add it to.
bool OptionRecordsMerge(const std::string& held, const std::string& added);
bool OptionRecordMerges(const GameState& g, const std::string& record);

// Slot 0 inserts the record into the first free entry (nothing when all
// 1,000 are used); a slot above 0 deletes the record there. Either way the
// holder's and the company's positions are recounted.
void ContractsUpdate(GameState& g, const std::string& record, int32_t slot);

// Compacts the ledgers (PakArray) and sorts the option records by expiry,
// earliest first, within 9,999 comparisons.
void PackOptionLedger(GameState& g);

// Closes option positions their holders did not choose to close.
// Holder 0: every option on the company (11..1600) for all holders; mode 1
// settles each at the current price (SettleOption), any other mode closes
// them as if the stock were worthless and posts each holder's gain or loss.
// Returns 1 when a record was settled (mode 1) or closed with a gain or loss
// other than 0, else 0. Holder above 0: closes a tenth (at least one
// contract) of one of the holder's positions, on the company or, with
// company 0, on any; bought options only while the holder's cash is
// negative, written ones only as far as they are uncovered on the company
// named (so never with company 0). Kind 3 closes only written calls, 4 only
// written puts (in the single-screen edition 2 only bought calls, 1 only
// bought puts and written calls), 0 any. Returns the company of the closed
// position (1 for a company of 10 or less), 0 when nothing was closed.
int32_t CloseOptions(GameState& g, int32_t holder, int32_t company, int32_t mode, int32_t kind);

// The maintenance margin of the entity's naked written options: when its
// adjusted net worth is no more than 30 % of their buy-back value (and no
// rating of A or better with a net worth above half of it carries them),
// naked puts and calls are bought back by force, company by company, until
// the margin is met; 5 is charged for each written record processed. The
// player at the screen gets a letter the first time, headlines after that.
void CheckNakedOptions(GameState& g, int32_t entity);

// The buy-back value of the entity's naked written options: on one company
// or (company 0) on all, calls (type 1), puts (2) or both (0). Stock held
// long covers written calls and stock held short written puts in proportion
// to the shares; a company counts the larger of its two sides. Each written
// share is valued at no less than 0.001. Below 0.01 the total is 0.
double GetNakedOptionLiab(GameState& g, int32_t entity, int32_t company, int32_t type);

// The holder's written contracts of the type (1 call, 2 put) on the company
// less the whole hundreds of shares that cover them (held long for calls,
// short for puts); 0 when he has written none, negative when the cover
// exceeds them.
int64_t NakedOptionCount(GameState& g, int32_t holder, int32_t company, int32_t type);

// Settles the record in the slot at the current share price and deletes
// it: in the money the holder gets (or, for a written record, pays) the
// intrinsic value; a player's capital gains take the gain. 1 when the holder
// gained, 2 when he lost, 3 for neither, 0 after an error.
int32_t SettleOption(GameState& g, int32_t slot);

// Exercises the record in the slot for its holder, a player: mode 0 at
// expiry (as the player's setting allows, only in the money), mode 1 on
// the player's order for `count` contracts. Stock moves at the strike within
// the holdings table's 15 positions, the odd lot, the public float, the 5 %
// ownership limit and the buying power. 0 nothing exercised; 1 all of it
// (the caller removes the record); 2 part of it, the record holds the rest;
// 3 (mode 1) exactly `count`, the record holds the rest.
int32_t ExerciseOption(GameState& g, int32_t slot, int32_t mode, int64_t count);

// Reminds the players of their contracts that expire this month.
void ExpiryReminder(GameState& g);
// Expires every record of this month or earlier: exercised where the
// holder's setting and the price allow, otherwise settled, with a headline.
void OptionExpire(GameState& g);

}  // namespace tess

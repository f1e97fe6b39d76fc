// The exchange-traded funds in slots 1579..1600: their set-up at a new game
// and in games saved before some of them existed, the strategy of each
// slot, their advisers, and how a fund adds to its stock positions.
//
// Slots: 1579 and 1580 the Bitcoin and Ethereum trusts, 1581..1583 bond
// funds, 1584 and 1585 leveraged long and inverse index funds, 1586..1600
// stock-sector funds (1593 by country, 1595 financials, 1600 also trading
// commodity futures). FundAdviser and FundFee (percent a year) belong to
// each slot.
#pragma once

#include <cstdint>
#include <string>

#include "shell/game_state.h"

namespace tess {

// ---- Set-up and strategies (ETFSetup: trading/market_setup.h) ----

// In a game saved before the cryptocurrency trusts existed (1579 and 1580
// both free slots, status 0; a trust that has gone keeps status 2), tells
// the player, opens the missing funds and names the funds 1581..1585 anew.
void ETFUpgrade(GameState& g);

// The strategy text of a fund slot; "" outside 1579..1600.
std::string FundDescription(int32_t fund);

// A company for sector fund `fund` (1586..1600): with a candidate above 10,
// the candidate when a holding company or when it fits the fund's sectors,
// else 0; with candidate 0, a random active company that fits, has 15 % or
// more in public hands and for which the fund has a free slot; 0 when none.
int32_t PickFundStock(GameState& g, int32_t fund, int32_t candidate);

// The slot (1..15) of the entity's most valuable holding of a company; the
// first on ties; 0 when none.
int32_t LargestHoldingSlot(GameState& g, int32_t entity);

// ---- Advisers ----

// The fund gets a new adviser (an investment firm or an insurer advising
// no fund yet) and a new fee; `exclude` is the adviser being replaced (0
// none), mode 1 a dismissal. The fund may be left without an adviser.
void ReplaceFundAdviser(GameState& g, int32_t fund, int32_t exclude, int32_t mode);

// How many active funds the adviser advises when two or more; the fund's
// number when exactly one; 0 when none.
int32_t FundsAdvised(GameState& g, int32_t adviser);

// Gives the first active fund that `adviser` advises a new adviser; mode 1
// when the adviser is dismissed, 0 when its slot is vacated.
void ReadviseFund(GameState& g, int32_t adviser, int32_t mode);

// The fee rate as the fund reports print it: "0" and the fee's number
// text without its leading zero ("0.5" for one half, "0.7" rather than the
// single's long decimal form), or "1.0" for a fee of exactly 1.
std::string FundFeeText(float fee);

// Moves the fund management contracts of a liquidated adviser to the
// company that acquired it.
void TransferAdvisory(GameState& g, int32_t acquirer, int32_t adviser);

// ---- Fund trading ----

// The fund invests spare cash in its stock positions, keeping `amount` for
// its distribution; not 0 when it invested.
int32_t ETFAddToPositions(GameState& g, int32_t fund, double amount);

// The entity's smallest stock holding of positive value when all 15 slots
// are used, else 0.
int32_t SmallestHolding(GameState& g, int32_t entity);

}  // namespace tess

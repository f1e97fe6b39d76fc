// The initial financials of a new game: balance sheets, profit histories,
// bond issues, dividends and first prices of the world the data file built.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

// Fills in the world's finances in one pass and converts it into the game
// currency.
void NumberCrunch(GameState& g);
// Gives one of the eight designated company slots its starting cash and price.
void SpecialTickers(GameState& g, int32_t& n);
// Draws earnings histories from the projected earnings and settles first prices.
void InitEarnings(GameState& g);
// The steps of NumberCrunch for one entity n.
// A bank's deposits, government bonds and consumer, mortgage and subprime
// books, sized on its business loans; cash beyond 6.5 % of the loan book is
// drawn again.
void BankBooks(GameState& g, int32_t n);
// Deposits added to a bank until its liabilities reach the share of its
// assets the difficulty asks.
void FundBankDeposits(GameState& g, int32_t n);
// A well-rated corporation's first bond issue, none below 100 x ExchRate.
void NewBondIssue(GameState& g, int32_t n);
// Bonds and capital: a new issue, a later maturity, a dear stock's shares
// multiplied by five, and capital for banks and insurers in steps of 500.
void BondsAndCapital(GameState& g, int32_t n);
// Turns some bond issues into convertibles.
void InitBonds(GameState& g);

}  // namespace tess

// Corporate taxes and cash-flow outlooks, as the market model asks for them.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

struct ValuationReceipt;

// The quarter's special levies on corporation N; 0 below 11, for an
// inactive corporation and for a fund.
double SpecialLevy(GameState& g, int32_t N);

// Whether the industry burns enough carbon to owe the carbon tax.
bool CarbonUser(int32_t industry);

// The subprime loss that bank or insurer N books this quarter: a bank
// charges its BadDebtReserve and returns the loss; an insurer draws on its
// ContingencyReserve and returns the part the reserve does not cover.
double SubprimeLosses(GameState& g, int32_t N);

// The three-month cash-flow projection of corporation N. Mode 0 shows it in
// the report window and returns 0; modes 1 and 2 return its status code, 1
// (cash grows) to 8 (cash turns negative, no credit line). Mode 1 leaves
// -99 in PassVal1 when the flow before debt repayments is positive while
// the code is above 1, else 0; the caller clears it. Mode 2, for the
// quarter close of a company just valued, takes a whole-number margin in
// PassVal1 and lets a troubled company cut its growth rate and dividend.
// Banks, players and inactive slots give 0; a bank's report is refused with
// a notice. Leaves the rounded cash in BorrowPower.
int32_t CashFlowProj(GameState& g, int32_t N, int32_t mode);
// The same, for N just valued: with that valuation's receipt, mode 1
// values N again from it (see CorpInfoItemsAgain).
int32_t CashFlowProj(GameState& g, int32_t N, int32_t mode, const ValuationReceipt* receipt);

// Corporate income tax of N for the period, on the taxable income in
// PassVal1: pays it from Cash, finds the consolidated parent (left in
// TaxParent) and leaves PassVal1 = the tax saved through loss
// carryforwards, PassVal2 = the tax payable and PassVal3 = the group's
// benefit of a loss (only above 10). Funds pay no tax.
void CorpTaxCalc(GameState& g, int32_t N);

}  // namespace tess

// Corporate taxes and cash-flow outlooks, as the market model asks for them.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace tess {

// The quarter's special levies on corporation N; 0 below 11, for an
// inactive corporation and for a fund.
double SpecialLevy(GameState& g, int32_t N);

// The subprime loss that bank or insurer N books this quarter: a bank
// charges its BadDebtReserve and returns the loss; an insurer draws on its
// ContingencyReserve and returns the part the reserve does not cover.
double SubprimeLosses(GameState& g, int32_t N);

// With mode 1: the three-month cash-flow outlook code of corporation N, 1
// (flow positive, cash stays positive) to 8 (cash negative, no credit line);
// PassVal1 is -99 when the flow before debt repayments is positive while
// the code is above 1, else 0. The caller clears PassVal1.
int32_t CashFlowProj(GameState& g, int32_t N, int32_t mode);

// Corporate income tax of N for the period, on the taxable income in
// PassVal1: pays it from Cash, finds the consolidated parent (left in
// TaxParent) and leaves PassVal1 = the tax saved through loss
// carryforwards, PassVal2 = the tax payable and PassVal3 = the group's
// benefit of a loss (only above 10). Funds pay no tax.
void CorpTaxCalc(GameState& g, int32_t N);

}  // namespace tess

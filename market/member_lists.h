// The borrowers of each bank and the active companies of each industry, kept
// so that valuing one entity reads a few dozen entities instead of surveying
// all 1,600. ST, BA and IndNum are tracked tables (core/table.h): a lookup
// compares their versions with those the lists were built from and rebuilds
// the lists when any has been written since, so they are never stale,
// whoever wrote those tables. Entities are listed in ascending order, so
// sums over a list add up exactly as a survey in entity order does.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/game_state.h"

namespace tess {

// Active entities above 85 whose lender BA is `lender`, ascending.
const std::vector<int16_t>& Borrowers(GameState& g, int32_t lender);

// Active entities from 131 up of industry `industry`, ascending.
const std::vector<int16_t>& IndustryMembers(GameState& g, int32_t industry);

// The business loans of `lender`'s borrowers, summed in entity order. Kept
// and summed again only when Loan, ST or BA has been written since.
BorrowerLoanSums BorrowerLoans(GameState& g, int32_t lender);

// True when the lists, the kept loan sums and the record of negative loans
// agree with a survey of the tables. Otherwise all are dropped, to be made
// again on next use, and the answer is false.
bool MemberListsHold(GameState& g);

// Sets to 0 every negative loan of an active entity from 11 up other than
// `keep`. While no negative can have been written since the loan table was
// last seen free of them (the usual case) it reads nothing.
void ClearNegativeLoans(GameState& g, int32_t keep);

}  // namespace tess

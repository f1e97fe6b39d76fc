// Bank loan books and borrowing capacity: two steps of entity valuation.
#pragma once

#include <cstdint>

#include "shell/game_state.h"

namespace tess {

struct LoanBookTotals {
  double book = 0;      // consumer, business, mortgage, subprime and interbank loans
  double business = 0;  // loans to the bank's corporate borrowers
  double largest = 0;   // the largest of them
};

// Adds up the book of bank X, or of X's lender when X is not a bank. On
// the way it clears negative loans of every active entity from 11 up and
// names in BankFlag the borrower above the bank's lending limit. For a
// bank's own valuation it also collects its borrowers' positive cash into
// CDsExtra(X) and moves the bank's cash by the change.
LoanBookTotals BankLoanBook(GameState& g, int32_t X);

// How much more X (not a bank) may borrow, into CreditAvail. Expects the
// valuation cells AdjNetWorth, TotalDebt, LoanOwed and CurLender of X; may
// copy its lender's lending freeze into CreditLine(X) or lift it.
void BorrowingCapacity(GameState& g, int32_t X);

}  // namespace tess

#include "market/loan_books.h"

#include <algorithm>

#include "core/industry_codes.h"
#include "engine/scenarios/story.h"
#include "market/member_lists.h"

namespace tess {
namespace {


bool LendsAsBank(GameState& g, int32_t n) { return n >= kFirstCorp && g.IndNum(n) == kBankIndustry; }

// A single borrower may take at most this much of a bank's book before the
// bank flags it, and even a small bank lends this much to one borrower.
double SmallLoan(GameState& g) { return 10000.0 * g.ExchRate; }

// The positive cash of the bank's borrowers, which it holds as deposits.
double Deposits(GameState& g, int32_t B) {
  double deposits = 0;
  for (const int32_t j : Borrowers(g, B))
    if (j != B && g.Cash(j) > 0) deposits += g.Cash(j);
  return deposits;
}

}  // namespace

LoanBookTotals BankLoanBook(GameState& g, int32_t X) {
  const int32_t B = LendsAsBank(g, X) ? X : g.BA(X);
  const bool own = X == B;
  const double old_deposits = own ? g.CDsExtra(X) : 0;
  LoanBookTotals t;
  ClearNegativeLoans(g, B);
  const BorrowerLoanSums loans = BorrowerLoans(g, B);
  t.business = loans.total;
  t.largest = loans.largest;
  if (own) {
    const double deposits = Deposits(g, B);
    g.CDsExtra(X) = deposits;
    g.Cash(X) += deposits - old_deposits;
  }
  t.book = static_cast<double>(g.ConsumerLoans(B)) + t.business +
           static_cast<double>(g.MortgageLoans(B)) + static_cast<double>(g.Subprime(B));
  if (B < kLastBank) t.book += g.Loan(B + 1);
  const bool over_limit = t.largest > 0.25 * t.book && t.largest > SmallLoan(g);
  g.BankFlag(B) = over_limit ? loans.largest_borrower : 0;
  return t;
}

namespace {

// The borrower's copy of its lender's lending freeze. A lender under a
// player's control leaves the borrower's flag alone; lender and borrower
// under one corporate controller never freeze each other.
void CopyLendingFreeze(GameState& g, int32_t X, int32_t lender) {
  const int32_t o = g.Owner(lender);
  if (o == 0 || o >= kFirstCorp) {
    if (g.CredRating(lender) > 6) g.CreditLine(lender) = 0;
    g.CreditLine(X) = g.CreditLine(lender);
  }
  if (o >= kFirstCorp && g.Owner(X) == o) g.CreditLine(X) = 0;
}

double CapacityBase(GameState& g, int32_t X) {
  if (X < kFirstCorp) return g.AdjNetWorth;
  if (X > kLastCompany && g.IndNum(X) == kFundIndustry) return 0.333 * g.AdjNetWorth;
  return g.CreditMultiple * g.AdjNetWorth;
}

// The lender's size limits what one corporation may borrow from it.
void LimitByLender(GameState& g, int32_t X, double K) {
  const double book = BankLoanBook(g, X).book;
  double h = 0.25 * book;
  if (h >= SmallLoan(g)) h = (book - g.LoanOwed) / 3;
  h = std::max(h, SmallLoan(g));
  if (K > h) g.CreditAvail = std::min(g.CreditAvail, h - g.LoanOwed);
  g.CreditAvail = std::max(g.CreditAvail, 0.0);
}

}  // namespace

void BorrowingCapacity(GameState& g, int32_t X) {
  g.CreditAvail = 0;
  if (g.AdjNetWorth < 0.3333 * g.TotalDebt) return;
  const bool player = X < kFirstCorp;
  // Margin credit comes with the first trading privilege.
  if (player && g.TradingLevel(X) == 0) return;
  if (!player) CopyLendingFreeze(g, X, g.CurLender);
  if (g.CreditLine(X) == 1) return;
  if (g.CreditMultiple == 0 && g.COCNT > 6) CreditLimits(g);
  const double K = CapacityBase(g, X);
  g.CreditAvail = std::max(K - g.TotalDebt, 0.0);
  if (player || g.CreditAvail == 0) return;
  LimitByLender(g, X, K);
}

}  // namespace tess

/*
 * Moves a borrower's loan from one bank to another at a price set by the borrower's credit rating.
 * LoanAcq asks GetLoanPrice for the percentage, turns the gap to 100 into a discount, settles cash
 * and reserves, and only then changes the lender and writes the headline. SmallBank is a separate
 * test of whether a bank may sell at all.
 */
#include "market/loan_trading.h"

#include <string>

#include "market/valuation.h"
#include "shell/play/headlines.h"

namespace tess {
namespace {

// A bank needs more borrowers than this before it sells loans.
constexpr int32_t kFewBorrowers = 5;

int32_t ActiveBorrowers(GameState& g, int32_t N) {
  int32_t count = 0;
  // Starts above the banks, so interbank loans do not count.
  for (int32_t i = kLastBank + 1; i <= kMaxEntity; ++i)
    if (g.ST(i) == 1 && g.BA(i) == N && g.Loan(i) > 0) ++count;
  return count;
}

// Rating 2 gives 92 and rating 8 gives 104, or 105 with the bonus. For ratings 1 and 0 the
// remainder of B spreads prices over 17 points yet stays fixed per borrower: B = 100 has remainder
// 15, so rating 1 gives 50, or 55 when profitable.
int32_t PriceByRating(GameState& g, int32_t B) {
  const int32_t rating = g.CredRating(B);
  int32_t bonus = B > kLastBank && g.ProjEarn(B) > 0 ? 1 : 0;
  if (rating > 8) bonus = 0;
  if (rating >= 2) return 88 + 2 * rating + bonus;
  if (rating == 1) return 65 - B % 17 + 5 * bonus;
  return 35 - B % 17 + bonus;
}

// A reserve driven below zero is refilled to a minimum; the bank's results
// bear both the shortfall and the refill.
void RefillReserve(GameState& g, int32_t bank) {
  if (g.BadDebtReserve(bank) >= 0) return;
  const double minimum = 250.0 * g.ExchRate;
  // Charged before the reserve is overwritten: at ExchRate 1 a reserve of -100 costs PL 100 and
  // then 250, and ends at 250.
  g.PL(bank) += g.BadDebtReserve(bank);
  g.BadDebtReserve(bank) = minimum;
  g.PL(bank) -= minimum;
}

// A face of 1000 at 92 % moves 920 in cash and 80 between the reserves. Above 100 % the discount
// is negative, so the buyer's reserve falls instead; hence both reserves are checked for a refill.
void SettlePurchase(GameState& g, int32_t A, int32_t S, double face, double discount) {
  g.Cash(S) += face - discount;
  g.Cash(A) -= face - discount;
  if (discount == 0) return;
  g.BadDebtReserve(S) -= discount;
  RefillReserve(g, S);
  g.BadDebtReserve(A) += discount;
  RefillReserve(g, A);
}

void ComposeHeadline(GameState& g, int32_t A, int32_t S, int32_t B, int32_t price) {
  g.Headline = g.Sym(A) + " has acquired " + g.Sym(B) + " loan from " + g.Sym(S);
  if (2 * g.rng.Rnd() > 1) g.Headline = g.Sym(S) + " has sold " + g.Sym(B) + " loan to " + g.Sym(A);
  g.Headline += " at " + std::to_string(price) + "% of face value";
}

}  // namespace

int32_t SmallBank(GameState& g, int32_t N) {
  int32_t result = 1;
  Trap(
      g, "SmallBank",
      [&] {
        if (N < kFirstBank || N > kLastBank || g.ST(N) != 1) return;
        CorpInfoItems(g, N);
        // BizLoanPort is one shared cell, not a value per bank, so it is read right after
        // CorpInfoItems has run for N.
        if (5000.0 * g.ExchRate > g.BizLoanPort) return;
        result = ActiveBorrowers(g, N) > kFewBorrowers ? 0 : 1;
      },
      [] { return std::string(); }, [&] { return N; });
  return result;
}

int32_t GetLoanPrice(GameState& g, int32_t B) {
  int32_t price = 0;
  const bool ok = Trap(
      g, "GetLoanPrice",
      [&] {
        CorpInfoItems(g, B);
        price = PriceByRating(g, B);
      },
      [&] { return "TGT= " + std::to_string(B); }, [&] { return B; });
  return ok ? price : 0;
}

void LoanAcq(GameState& g, int32_t A, int32_t S, int32_t B) {
  Trap(
      g, "LoanAcq",
      [&] {
        if (S == A) return;
        const double face = g.Loan(B);
        const int32_t price = GetLoanPrice(g, B);
        const double discount = face * 0.01 * (100 - price);
        SettlePurchase(g, A, S, face, discount);
        // Has to come before ComposeHeadline, which overwrites Headline.
        if (!g.Headline.empty()) AddNews(g, 0, 0);
        g.BA(B) = ToInt16(A);
        ComposeHeadline(g, A, S, B, price);
      },
      [&] { return "Seller= " + std::to_string(S); }, [&] { return B; });
}

}  // namespace tess

// The bank-loan principal a corporation repays in a quarter, with the
// covenant test under which the bank calls part of a weak borrower's loan.
#include <algorithm>

#include "core/industry_codes.h"
#include "engine/finance/corporate_services.h"
#include "shell/play/headlines.h"

namespace tess {
namespace {

// Entities below this are players and banks, which owe no loan principal.
constexpr int32_t kFirstBorrower = 86;

// Composes the pending covenant headline; an older pending one goes out first.
void CovenantHeadline(GameState& g, int32_t N, bool projection) {
  if (!g.Headline.empty()) AddNews(g, 0, 0);
  if (g.Seed % 3 != 1) return;
  std::string text = " loan partially called -- loan covenants violated.";
  if (2 * g.rng.Rnd() > 1) text = " net worth falls below minimum; debt repayment accelerated.";
  if (projection) return;
  g.Headline = g.Sym(N) + text;
  const bool told = (g.Headline.find("coven") != std::string::npos && HeadlineListed(g, "covenants") != 0) ||
                    (g.Headline.find("accel") != std::string::npos && HeadlineListed(g, "accelerated") != 0);
  if (told) g.Headline.clear();
}

// The share of the loan due: by rating, or 15 % with cash to spare, 20 % in
// default, 15 % when a weak borrower breaks its covenants.
double LoanShare(GameState& g, int32_t N, double r, bool projection) {
  double f = (11 - r) * 0.005;
  const bool spare_cash = g.Cash(N) > 0.35 * g.Loan(N);
  if (spare_cash) f = 0.15;
  g.CurLender = g.BA(N);
  if (r < 2) return 0.2;
  if (!spare_cash && g.CredRating(N) < 5 && g.Loan(N) >= 350 * g.ExchRate) {
    f = 0.15;
    CovenantHeadline(g, N, projection);
  }
  return f;
}

// The payment adjusted for cash, small loans and funds, in that order.
double Adjusted(GameState& g, int32_t N, double r, double p) {
  const double cash = g.Cash(N), loan = g.Loan(N), x = g.ExchRate;
  if (r < 2 && cash > 0 && p > cash) p = cash;
  if (cash > 1500 * x && loan > 850 * x && cash > loan) p += 500 * x;
  else if (r < 2 && cash > 500 * x && p < 0.8 * cash && g.JBOS(N) == 0) p = 0.8 * cash;
  if (loan < 5 * x && cash > 0.6 * loan) p = cash;
  if (p > loan) p = loan;
  if (loan > 0 && loan < 0.1 * cash) p = loan;
  if (g.IndNum(N) == kFundIndustry) {
    if (cash > 0.5 * loan) p = 0.5 * loan;
    if (cash > 1.3 * loan) p = loan;
  }
  return p;
}

double Principal(GameState& g, int32_t N, int32_t rating) {
  // A negative loan (a bad entry) owes nothing either.
  if (g.Loan(N) <= 0 || N < kFirstBorrower) return 0;
  const bool projection = rating == -1;
  const double r = projection ? g.CredRating(N) : rating;
  const double p = g.Loan(N) * LoanShare(g, N, r, projection);
  return Adjusted(g, N, r, p);
}

}  // namespace

double LoanPrin(GameState& g, int32_t N, int32_t rating) {
  double p = 0;
  if (!Trap(g, "LoanPrin", [&] { p = Principal(g, N, rating); }, [&] { return std::to_string(N); },
            [&] { return N; }))
    return 0;
  return p;
}

}  // namespace tess

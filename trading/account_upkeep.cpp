/*
 * Changes Cash, Loan and PL in place for the players still in the game, and works out one player's
 * income tax. PL is part of the income that PlayerIncomeTax adds up, so the interest booked by
 * PayPlayerInterest raises or lowers that income. AutoSweepCash only moves principal between Cash
 * and Loan and leaves PL alone.
 */
#include "trading/account_upkeep.h"

#include "market/valuation.h"
#include "text/numbers.h"
#include "text/single.h"

namespace tess {
namespace {

bool InGame(GameState& g, int32_t p) { return g.PlayerStatus(p) != "...OUT..."; }

// A month's net interest of player p, valued just now.
double MonthlyInterest(GameState& g, int32_t p) {
  // With 120,000 in cash and PrimeRate 5, the yearly rate is 0.005 and the month brings 50.
  const double on_cash = g.Cash(p) > 0 ? g.Cash(p) * (g.PrimeRate * 0.001_sgl) / 12 : 0;
  const double on_loan = g.Loan(p) > 0 ? g.Loan(p) * (0.01_sgl * g.LoanRate) / 12 : 0;
  return on_cash - on_loan;
}

// The part of a capital loss that may be set against ordinary income:
// at most 3,000 dollars, and nothing when there is no ordinary income.
double LossAllowance(GameState& g, double ordinary, double gains) {
  const double cap = -3000.0 * g.ExchRate;
  if (ordinary <= 0 || gains >= 0) return 0;
  // The result is zero or negative: at ExchRate 1, gains of -5,000 give -3,000 and gains of -2,000
  // give -2,000.
  return gains < cap ? cap : gains;
}

}  // namespace

void PayPlayerInterest(GameState& g) {
  Trap(g, "PayPlayerInterest", [&] {
    for (int32_t p = 1; p <= g.NumPlayers; ++p) {
      if (!InGame(g, p)) continue;
      CorpInfoItems(g, p);  // sets the player's LoanRate
      const double net = MonthlyInterest(g, p);
      g.Cash(p) += net;
      g.PL(p) += net;
    }
  });
}

double PlayerIncomeTax(GameState& g, int32_t player, int32_t mode) {
  double tax = 0;
  const bool ok = Trap(
      g, "PlayerIncomeTax",
      [&] {
        const double gains = static_cast<double>(g.CapGains(player));
        const double ordinary =
            static_cast<double>(g.XORD(player)) + g.PL(player) + g.DV1(player) + g.DV2(player);
        const double allowance = LossAllowance(g, ordinary, gains);
        const double net = ordinary + allowance;
        double taxable = gains > 0 ? net + gains : net;
        if (net >= 0) {
          if (net > 0) tax = net * (5 + g.CorpTaxRate) / 100;
          if (gains > 0) tax += gains * g.IndivTaxRate / 100;
        } else if (gains > 0 && taxable > 0) {
          // Ordinary income is negative here and offsets the gains: -4,000 against gains of 10,000
          // leaves 6,000, taxed at IndivTaxRate.
          tax = taxable * g.IndivTaxRate / 100;
        }
        // Subtracting the negative allowance moves the loss towards zero: -5,000 becomes -2,000.
        if (mode == 1) g.CapGains(player) -= allowance;
        g.PassVal1 = taxable;
      },
      {}, [&] { return player; });
  return ok ? tax : 0;
}

void AutoSweepCash(GameState& g) {
  Trap(g, "AutoSweepCash", [&] {
    for (int32_t p = 1; p <= g.NumPlayers; ++p) {
      if (!InGame(g, p) || g.AutoSweep(p) == 0 || g.Cash(p) <= 0 || g.Loan(p) <= 0) continue;
      const double amount = g.Cash(p) >= g.Loan(p) ? g.Loan(p) : g.Cash(p);
      g.Loan(p) -= amount;
      g.Cash(p) -= amount;
    }
  });
}

}  // namespace tess

// The liquidity pass of the banks: interbank loans settled, government
// bonds sold, interbank credit repaid or drawn up to the ceiling, and a bank
// still short handed to the deficit remedies.
#include <algorithm>

#include "core/entity_ranges.h"
#include "engine/banks/bank_liquidity.h"
#include "engine/banks/govt_bonds.h"
#include "engine/deals/new_entities.h"
#include "engine/finance/corporate_services.h"

namespace tess {
namespace {

constexpr double kHeavyDebt = 1000;
constexpr int64_t kLot = 1000;

// Bank B+1's interbank loan from B is cut back to the ceiling.
void SettleInterbank(GameState& g, int32_t B) {
  if (B >= kLastBank || g.Loan(B + 1) <= kInterbankCeiling) return;
  const double x = g.Loan(B + 1) - kInterbankCeiling;
  g.Cash(B + 1) -= x;
  g.Loan(B + 1) -= x;
  g.Cash(B) += x;
}

// Sells lots of one bond while cash is short; stops when a call sells
// nothing.
void SellWhileShort(GameState& g, int32_t B, Table<int64_t>& face) {
  while (g.Cash(B) < 0 && face(B) >= kLot) {
    const int64_t before = g.LongBondFace(B) + g.ShortBondFace(B);
    ManageTBonds(g, B);
    if (g.LongBondFace(B) + g.ShortBondFace(B) >= before) return;
  }
}

void RepayLender(GameState& g, int32_t B, double x) {
  g.Cash(B) -= x;
  g.Loan(B) -= x;
  if (g.BA(B) > 10) g.Cash(g.BA(B)) += x;
}

void BorrowShortfall(GameState& g, int32_t B) {
  const double x = std::min(-g.Cash(B) + 50 * g.rng.Rnd(), kInterbankCeiling - g.Loan(B));
  RepayLender(g, B, -x);
}

// One bank's pass; true when it ends heavily indebted.
bool BankPass(GameState& g, int32_t B) {
  SettleInterbank(g, B);
  SellWhileShort(g, B, g.LongBondFace);
  SellWhileShort(g, B, g.ShortBondFace);
  if (g.Cash(B) > 0 && g.Loan(B) > 0) RepayLender(g, B, std::min<double>(g.Cash(B), g.Loan(B)));
  if (g.CreditLine(B) == 0 || g.CredRating(B) >= 7 || g.Cash(B) > 5 * g.MktValue(B)) ManageTBonds(g, B);
  if (g.Cash(B) < 0 && g.Loan(B) < kInterbankCeiling) BorrowShortfall(g, B);
  if (g.Cash(B) < 0 && g.Loan(B) >= kInterbankCeiling) BankDeficit(g, B);
  return g.Loan(B) > kHeavyDebt;
}

// With many banks deep in interbank debt a new bank may be founded to buy
// their loans.
void MaybeNewBank(GameState& g, int32_t indebted) {
  if (indebted > 20 && g.Seed % 7 == 3) {
    if (g.ST(kLastBank) != 1) BuyLoans(g);
    return;
  }
  if (g.Quarter != 4 || g.Year <= g.StartYear + 10 || g.COCNT <= 1450 || g.Seed % 3 != 1) return;
  if ((g.ST(80) != 1 && indebted > 5) || g.ST(65) != 1) BuyLoans(g);
}

}  // namespace

void BankLiq(GameState& g, int32_t bank) {
  int32_t indebted = 0;
  int32_t B = 0;
  Trap(
      g, "BankLiq",
      [&] {
        if (bank > 10 && !IsBank(bank)) return;
        const int32_t first = bank > 10 ? bank : kFirstBank;
        const int32_t last = bank > 10 ? bank : kLastBank;
        for (B = first; B <= last; ++B)
          if (g.ST(B) == 1 && BankPass(g, B)) ++indebted;
        MaybeNewBank(g, indebted);
      },
      {}, [&] { return B; });
}

}  // namespace tess

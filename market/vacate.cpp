/*
 * Resets an entity slot so that another entity can start in it. The slot number alone decides the
 * type: a table of range starts gives the industry, and the same number picks which bank, insurer
 * or company cells are zeroed beside the common ones. Holdings, history and the option records
 * that name the slot as holder follow. The newcomer path runs this same reset first, then zeroes
 * the government bonds as well.
 */
#include "market/vacate.h"

#include <algorithm>
#include <array>
#include <string>

#include "market/model_utils.h"
#include "reports/history.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/funds.h"

namespace tess {
namespace {

// First slot of each entity type 1..71; every type runs up to the slot
// before the next one's.
constexpr std::array<int32_t, 71> kFirstSlot = {
    kFirstBank, kFirstInsurer, kFirstCompany,
    144,  181,  200,  221,  266,  296,  321,  346,  359,  385,  401,  427,
    442,  476,  496,  513,  529,  548,  576,  601,  618,  641,  656,  691,  716,  734,  754,
    791,  803,  823,  851,  865,  898,  906,  935,  950,  976,  993,  1011, 1026, 1040, 1047,
    1057, 1078, 1092, 1107, 1120, 1141, 1166, 1176, 1186, 1197, 1211, 1231, 1256, 1281, 1309,
    1323, 1341, 1349, 1365, 1383, 1396, 1408, 1430, 1450,
    kFirstHoldingSlot, kFirstFund};

void ClearCommonCells(GameState& g, int32_t N) {
  g.Loan(N) = 0;
  for (double* c : {&g.Cash(N), &g.PL(N), &g.DV1(N), &g.DV2(N), &g.EarnYTD(N), &g.DV(N),
                    &g.ProjEarn(N), &g.MktValue(N), &g.TaxLossCarry(N)})
    *c = 0;
  g.Owner(N) = 0;
  g.XORD(N) = 0;
  g.PricePremium(N) = 0;
  g.MgmtQuality(N) = 0;
  g.JBOS(N) = 0;
  g.BCOUP(N).clear();
  g.BondPrice(N) = 0;
  for (double* c : {&g.EQN(N), &g.EQX(N), &g.TaxAccrued(N), &g.TaxCred(N), &g.PL1(N), &g.PL2(N),
                    &g.PL3(N), &g.PL4(N)})
    *c = 0;
  g.SpendRate(N) = 0;
  // One share rather than none, because valuing a player's stocks divides market value by this
  // count.
  g.Shares(N) = 1;
  g.CreditLine(N) = 0;
  g.SubsidSince(N) = 0;
  g.LastNetWorth(N) = 0;
  g.ContingencyReserve(N) = 0;
  g.PendingCharge(N) = 0;
}

void ClearBankCells(GameState& g, int32_t N) {
  g.DemandDeposits(N) = g.BadDebtReserve(N) = g.CDs(N) = g.CDsExtra(N) = 0;
  g.ConsumerLoans(N) = g.MortgageLoans(N) = g.Subprime(N) = 0;
  g.BankFlag(N) = 0;
}

void ClearCompanyCells(GameState& g, int32_t N) {
  g.WorkingCapital(N) = g.BusinessAssets(N) = g.Goodwill(N) = 0;
  g.CommodMargin(N) = 0;
  ReadviseFund(g, N, 0);
  g.SummaryAux(N) = 0;
  // Operating companies stop here; the adviser and fee cells below are reset for holding companies
  // and funds.
  if (N <= kLastCompany) return;
  g.FundAdviser(N) = 0;
  g.FundFee(N) = 0;
}

void ClearHoldings(GameState& g, int32_t N) {
  // Starts at row 0, although valuation reads holdings from row 1, so that row is emptied too.
  for (int32_t k = 0; k <= kHoldSlots; ++k) {
    g.HoldCorp(k, N) = 0;
    g.HoldShares(k, N) = 0;
    g.HoldCost(k, N) = 0;
    g.BondHoldIssuer(k, N) = 0;
    g.BondHoldFace(k, N) = 0;
    g.BondHoldCost(k, N) = 0;
  }
}

// Drops N's option records as holder (field 3). The ledger is not packed;
// the count falls by the records dropped, even when it was too high.
void DropOptionsHeldBy(GameState& g, int32_t N) {
  // Record 0 holds the count. With a count of 5 and two records of N, the scan runs to the end and
  // leaves 3; with a count of 2, it stops at the second match.
  auto n = static_cast<int64_t>(text::Val(g.OptionLedger(0)));
  for (int32_t j = 1; j <= kLedgerSize && n != 0; ++j) {
    if (text::Val(text::ParseField(g.OptionLedger(j), "|", 3)) != N) continue;
    g.OptionLedger(j).clear();
    --n;
  }
  g.OptionLedger(0) = std::to_string(n);
}

void Vacate(GameState& g, int32_t N) {
  g.IndNum(N) = SlotIndustry(N);
  ClearCommonCells(g, N);
  if (N <= kLastBank) ClearBankCells(g, N);
  if (N > kLastBank) g.GR(N) = 0;
  if (N > kLastBank && N <= kLastInsurer) {
    g.InsInForce(N) = g.PolicyReserves(N) = 0;
    ReadviseFund(g, N, 0);
  }
  if (N > kLastInsurer) ClearCompanyCells(g, N);
  ClearHoldings(g, N);
  ClearHistoryRows(g, N);
  DropOptionsHeldBy(g, N);
  // The single-screen edition keeps a vacated slot on the recent-issuer list.
  if (g.SingleScreen != 1) RecentIssuerDrop(g, N);
}

}  // namespace

int16_t SlotIndustry(int32_t N) {
  if (N <= kMaxPlayers) return 0;
  // The number of range starts at or below N is the type: slot 150 lies past the starts of types 1
  // to 4 but before 181, giving 4.
  const auto after = std::upper_bound(kFirstSlot.begin(), kFirstSlot.end(), N);
  return static_cast<int16_t>(after - kFirstSlot.begin());
}

void CleanCo(GameState& g, int32_t N) {
  Trap(
      g, "CleanCo",
      [&] {
        if (N < kFirstCorp) return;
        Vacate(g, N);
      },
      [] { return std::string(); }, [&] { return N; });
}

void CleanSlotForNewcomer(GameState& g, int32_t N) {
  CleanCo(g, N);
  // The guard inside CleanCo ends just that call, so player slots must be turned away again here.
  if (N < kFirstCorp) return;
  // Face and cost both go, since banks value these bonds at cost and others by face.
  g.LongBondFace(N) = g.ShortBondFace(N) = 0;
  g.LongBondCost(N) = g.ShortBondCost(N) = 0;
}

}  // namespace tess

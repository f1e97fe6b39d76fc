/*
 * Checks the routine that empties an entity's slot for a new occupant, together with the lookup
 * that derives an industry type from a slot number. Most tests fill the state with non-zero
 * values, call CleanCo once per case and then read back both what must be gone and what must
 * survive. The type found for the slot decides which groups of cells are cleared, so the reset
 * cases take one slot from each kind of range. The remaining tests cover traces of the slot held
 * elsewhere: option records, recent issuers and advised funds.
 */
#include "engine/tick/corp_summary.h"
#include "market/vacate.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tests/market/fixture.h"

namespace tess::testing::vacate_test {
namespace {

// The pairs sit on both sides of a range boundary: 85 is the last slot of type 1 and 86 the first
// of type 2. Numbers up to 10, negative ones included, give 0, and numbers past 1600 keep giving
// 71 instead of failing.
TEST(SlotIndustryTest, EachSlotCarriesTheTypeOfItsRange) {
  const struct {
    int32_t slot;
    int16_t type;
  } cases[] = {
      {-3, 0},   {0, 0},     {1, 0},     {10, 0},    {11, 1},    {85, 1},    {86, 2},
      {130, 2},  {131, 3},   {143, 3},   {144, 4},   {905, 36},  {906, 37},  {1470, 69},
      {1471, 70}, {1578, 70}, {1579, 71}, {1600, 71}, {1601, 71}, {99999, 71},
  };
  for (const auto& c : cases) EXPECT_EQ(SlotIndustry(c.slot), c.type) << c.slot;
}

class VacateTest : public MarketTest {
 protected:
  // Gives N a former occupant: every cell the reset clears and every cell
  // it keeps is made non-zero.
  void Occupy(int32_t N) {
    g.ST(N) = 1;
    g.IndNum(N) = 40;
    g.CorpName(N) = "Old Co";
    g.Sym(N) = "OLD";
    g.Country(N) = 4;
    g.CredRating(N) = 7;
    SetSummary(g, N, "1|2|3");
    g.BA(N) = 12;
    g.OptListed(N) = 1;
    g.LongBondFace(N) = 5;
    g.LongBondCost(N) = 6;
    g.ShortBondFace(N) = 7;
    g.ShortBondCost(N) = 8;
    g.Loan(N) = 9;
    // The list takes pointers to double only; cells of other types are set one by one. The common
    // value 9 lets the checks work on sums: two kept cells give 18, three give 27.
    for (double* c : {&g.Cash(N), &g.PL(N), &g.DV1(N), &g.DV2(N), &g.EarnYTD(N), &g.DV(N),
                      &g.ProjEarn(N), &g.MktValue(N), &g.TaxLossCarry(N), &g.EQN(N), &g.EQX(N),
                      &g.TaxAccrued(N), &g.TaxCred(N), &g.PL1(N), &g.PL2(N), &g.PL3(N), &g.PL4(N),
                      &g.LastNetWorth(N), &g.ContingencyReserve(N), &g.PendingCharge(N), &g.Shares(N),
                      &g.WorkingCapital(N), &g.BusinessAssets(N), &g.Goodwill(N), &g.SummaryAux(N),
                      &g.InsInForce(N), &g.PolicyReserves(N), &g.DemandDeposits(N), &g.CDs(N),
                      &g.CDsExtra(N), &g.BadDebtReserve(N)})
      *c = 9;
    g.Owner(N) = 20;
    g.XORD(N) = 9;
    g.PricePremium(N) = 9;
    g.MgmtQuality(N) = 9;
    g.JBOS(N) = 9;
    g.BCOUP(N) = "2040@05.00";
    g.BondPrice(N) = 97.5;
    g.SpendRate(N) = 9;
    g.CreditLine(N) = 1;
    g.SubsidSince(N) = 2029;
    g.GR(N) = 9;
    g.CommodMargin(N) = 9;
    g.ConsumerLoans(N) = g.MortgageLoans(N) = g.Subprime(N) = 9;
    // Written only for the slots of type 1, 11 to 85; the reset test reads the flag back for its
    // bank case alone.
    if (N >= 11 && N <= 85) g.BankFlag(N) = 400;
    g.FundAdviser(N) = 100;
    g.FundFee(N) = 0.5f;
    // Index 0 is filled too, so the reset has to cover kHoldSlots + 1 entries.
    for (int k = 0; k <= kHoldSlots; ++k) {
      Hold(N, k, 700, 5, 5);
      g.BondHoldIssuer(k, N) = 700;
      g.BondHoldFace(k, N) = 5;
      g.BondHoldCost(k, N) = 5;
    }
    g.SP_LAST(4, N) = g.HistHigh(0, N) = g.HistLow(60, N) = 3;
  }
};

// The flags name the groups of cells cleared for a slot. They overlap: the fund in 1590 also loses
// the company cells, while growth is cleared for each case but the bank.
TEST_F(VacateTest, ResetsTheSlotByItsRangeAndKeepsItsIdentity) {
  const struct {
    int32_t N;
    int16_t type;
    bool bank, growth, insurer, company, fund;
  } cases[] = {
      {30, 1, true, false, false, false, false},
      {100, 2, false, true, true, false, false},
      {500, 18, false, true, false, true, false},
      {1500, 70, false, true, false, true, false},
      {1590, 71, false, true, false, true, true},
  };
  GameState& s = g;
  for (const auto& c : cases) {
    Occupy(c.N);
    constexpr int32_t kFund = 1595;  // a fund the vacated entity advises
    // Set up again for each case, because an earlier case may have taken its adviser away.
    s.ST(kFund) = 1;
    s.IndNum(kFund) = 71;
    s.FundAdviser(kFund) = c.N;
    CleanCo(s, c.N);
    const int32_t N = c.N;
    SCOPED_TRACE(N);
    EXPECT_EQ(s.IndNum(N), c.type);
    for (double v : {s.Cash(N), s.PL(N), static_cast<double>(s.Loan(N)), s.DV1(N), s.DV2(N), s.EarnYTD(N), s.DV(N), s.ProjEarn(N),
                     s.MktValue(N), s.TaxLossCarry(N), s.EQN(N), s.EQX(N), s.TaxAccrued(N), s.TaxCred(N),
                     s.PL1(N), s.PL2(N), s.PL3(N), s.PL4(N), s.LastNetWorth(N), s.ContingencyReserve(N),
                     s.PendingCharge(N)})
      EXPECT_EQ(v, 0);
    // Occupy made each of these cells positive, so a single one left uncleared would lift the sum
    // above 0.
    EXPECT_EQ(s.Owner(N) + s.XORD(N) + s.PricePremium(N) + s.MgmtQuality(N) + s.JBOS(N) + s.SpendRate(N) +
                  s.CreditLine(N) + s.SubsidSince(N),
              0);
    EXPECT_EQ(s.BCOUP(N), "");
    EXPECT_EQ(s.BondPrice(N).Raw(), 0);
    // The one cell here that is reset to 1 and not to 0.
    EXPECT_EQ(s.Shares(N), 1);
    // Bank tables.
    const double bank_left = c.bank ? 0 : 9;
    for (double v : {s.DemandDeposits(N), s.BadDebtReserve(N), s.CDs(N), s.CDsExtra(N)}) EXPECT_EQ(v, bank_left);
    EXPECT_EQ(s.ConsumerLoans(N) + s.MortgageLoans(N) + s.Subprime(N), c.bank ? 0 : 27);
    if (c.bank) {
      EXPECT_EQ(s.BankFlag(N), 0);
    }
    EXPECT_EQ(s.GR(N), c.growth ? 0 : 9);
    EXPECT_EQ(s.InsInForce(N) + s.PolicyReserves(N), c.insurer ? 0 : 18);
    for (double v : {s.WorkingCapital(N), s.BusinessAssets(N), s.Goodwill(N), s.SummaryAux(N)})
      EXPECT_EQ(v, c.company ? 0 : 9);
    EXPECT_EQ(s.CommodMargin(N), c.company ? 0 : 9);
    EXPECT_EQ(s.FundAdviser(N), c.fund ? 0 : 100);
    EXPECT_EQ(s.FundFee(N), c.fund ? 0 : 0.5f);
    for (int k = 0; k <= kHoldSlots; ++k) {
      EXPECT_EQ(s.HoldCorp(k, N) + s.HoldShares(k, N) + s.BondHoldIssuer(k, N) + s.BondHoldFace(k, N), 0);
      EXPECT_EQ(s.HoldCost(k, N) + s.BondHoldCost(k, N), 0);
    }
    EXPECT_EQ(s.SP_LAST(4, N) + s.HistHigh(0, N) + s.HistLow(60, N), 0);
    // What the reset leaves alone.
    EXPECT_EQ(s.ST(N), 1);
    EXPECT_EQ(s.CorpName(N), "Old Co");
    EXPECT_EQ(s.Sym(N), "OLD");
    EXPECT_EQ(s.Country(N), 4);
    EXPECT_EQ(s.CredRating(N), 7);
    EXPECT_EQ(s.CorpSummary(N), "1|2|3");
    EXPECT_EQ(s.BA(N), 12);
    EXPECT_EQ(s.OptListed(N), 1);
    EXPECT_EQ(s.LongBondFace(N) + s.ShortBondFace(N), 12);
    EXPECT_EQ(s.LongBondCost(N) + s.ShortBondCost(N), 14);
    // Funds advised by an insurer or company are handed on; a bank advises none.
    EXPECT_EQ(s.FundAdviser(kFund) != N, !c.bank);
  }
  EXPECT_TRUE(errors.empty());
}

// Holdings are cleared by holder, not by issuer: what entity 40 owns of 500 is 40's property and
// outlasts the reset of 500.
TEST_F(VacateTest, OtherEntitiesPositionsInTheSlotStay) {
  Occupy(500);
  Hold(40, 3, 500, 25, 100);
  g.BondHoldIssuer(2, 40) = 500;
  g.BondHoldFace(2, 40) = 80;
  g.SP_LAST(4, 40) = 12;
  CleanCo(g, 500);
  EXPECT_EQ(g.HoldCorp(3, 40), 500);
  EXPECT_EQ(g.HoldShares(3, 40), 25);
  EXPECT_EQ(g.BondHoldIssuer(2, 40), 500);
  EXPECT_EQ(g.BondHoldFace(2, 40), 80);
  EXPECT_EQ(g.SP_LAST(4, 40), 12);
}

// Entry 0 holds the number of records as text, and the third field of a record is its holder. With
// "4", entries 1 and 5 go and the count ends at 2. With "1", another holder's record in entry 2
// doesn't use up the count: entry 3 still goes, the count reaches 0 and entry 9 stays.
TEST_F(VacateTest, OptionRecordsHeldByTheSlotGoAndTheCountFalls) {
  const struct {
    std::string count;
    std::vector<int> held_by_slot;   // entries whose holder is the vacated slot
    std::string count_after;
    std::vector<int> left;            // of those, the entries that stay
  } cases[] = {
      {"4", {1, 5}, "2", {}},
      {"10", {1, 5}, "8", {}},          // a count too high runs through to entry 1000
      {"1", {3, 9}, "0", {9}},          // the count runs out: later records stay
      {"", {1000}, "0", {1000}},
  };
  GameState& s = g;
  for (const auto& c : cases) {
    // A record that stays in one case would otherwise be met by the scan of the next.
    s.OptionLedger.Clear();
    s.OptionLedger(0) = c.count;
    for (int j : c.held_by_slot) s.OptionLedger(j) = "C|700|500|12|1";
    s.OptionLedger(2) = "C|500|31|12|1";  // another holder's option on the slot
    s.OptionLedger(7) = "P|700|12|5|2";
    CleanCo(s, 500);
    SCOPED_TRACE(c.count);
    EXPECT_EQ(s.OptionLedger(0), c.count_after);
    for (int j : c.held_by_slot) {
      const bool stays = std::find(c.left.begin(), c.left.end(), j) != c.left.end();
      EXPECT_EQ(s.OptionLedger(j), stays ? "C|700|500|12|1" : "") << j;
    }
    EXPECT_EQ(s.OptionLedger(2), "C|500|31|12|1");
    EXPECT_EQ(s.OptionLedger(7), "P|700|12|5|2");
  }
}

// The sign of an entry is ignored in the match, so -500 goes along with 500, while the neighbour
// 501 stays. The entries are refilled on each pass because the first one clears them.
TEST_F(VacateTest, RecentIssuerEntriesGoExceptInTheSingleScreenEdition) {
  for (const int32_t single_screen : {0, 1}) {
    g.SingleScreen = single_screen;
    g.RecentIssuer(4) = 500;
    g.RecentIssuer(6) = -500;
    g.RecentIssuer(7) = 501;
    CleanCo(g, 500);
    const bool kept = single_screen == 1;
    EXPECT_EQ(g.RecentIssuer(4), kept ? 500 : 0) << single_screen;
    EXPECT_EQ(g.RecentIssuer(6), kept ? -500 : 0) << single_screen;
    EXPECT_EQ(g.RecentIssuer(7), 501) << single_screen;
  }
}

// Here the adviser becomes 0. The search goes by fund number, so 1586 is found before 1590, which
// still names the vacated slot 100 afterwards.
TEST_F(VacateTest, TheFundAdvisedByAVacatedInsurerLosesItsAdviser) {
  for (int n : {1586, 1590}) {
    Activate(n, 71);
    g.FundAdviser(n) = 100;
  }
  CleanCo(g, 100);
  EXPECT_EQ(g.FundAdviser(1586), 0);
  EXPECT_EQ(g.FundAdviser(1590), 100);  // only the first fund, one call at a time
}

// Numbers up to 10 have type 0. The option record names 5 as its holder and the count is 1, so a
// ledger scan would show itself by removing it.
TEST_F(VacateTest, APlayerNumberChangesNothing) {
  g.Cash(5) = 1000;
  g.IndNum(5) = 0;
  Hold(5, 1, 700, 10);
  g.OptionLedger(0) = "1";
  g.OptionLedger(1) = "C|700|5|12|1";
  CleanCo(g, 5);
  EXPECT_EQ(g.Cash(5), 1000);
  EXPECT_EQ(g.HoldCorp(1, 5), 700);
  EXPECT_EQ(g.OptionLedger(1), "C|700|5|12|1");
  EXPECT_EQ(g.OptionLedger(0), "1");
  EXPECT_TRUE(calls.calls.empty());
}

// SlotIndustry accepts 1700 and answers 71, so the type lookup doesn't stop such a number. The
// error is logged with the routine's name and the entity, and CleanCo returns normally to its
// caller.
TEST_F(VacateTest, AnErrorIsReportedUnderItsName) {
  CleanCo(g, 1700);
  errors.Expect("CleanCo", kErrOutOfRange);
  // An assertion that ends the test, since the lines below read the first log entry.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].number, kErrOutOfRange);
  EXPECT_EQ(errors[0].routine, "CleanCo");
  EXPECT_EQ(errors[0].diagnostic, "");
  EXPECT_EQ(errors[0].entity, 1700);
}

}  // namespace
}  // namespace tess::testing::vacate_test

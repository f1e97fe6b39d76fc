// Where swaps stop: how much a counterparty may already carry before a new
// swap is refused, and which payers short of cash still pay at the quarter's
// settlement.
#include <gtest/gtest.h>

#include <string>

#include "market/valuation.h"
#include "tests/support/game_fixture.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/market_steps.h"
#include "trading/swaps.h"

namespace tess::testing::swap_limits_test {
namespace {

class SwapLimitTest : public GameTest {
 protected:
  static constexpr int32_t kOriginator = 600;
  static constexpr int32_t kDealer = 20;  // a bank

  // The second quarter of 2030 with a prime rate of 5; the swaps priced
  // or settled here run on the prime rate.
  SwapLimitTest() {
    g.ExchRate = 1;
    g.StartYear = g.Year = 2030;
    g.Quarter = 2;
    g.PrimeRate = g.PrimeTarget = g.FedRate = 5;
  }

  // An active corporation under its own control, one share, `cash`.
  void Party(int32_t n, int32_t industry, double cash) {
    g.ST(n) = 1;
    g.IndNum(n) = industry;
    g.Sym(n) = "S" + std::to_string(n);
    g.Owner(n) = n;
    g.Shares(n) = 1;
    g.Cash(n) = cash;
  }
  void OneRecord(const std::string& record) {
    g.SwapLedger.Clear();
    g.SwapLedger(0) = "1";
    g.SwapLedger(1) = record;
  }
  long Count() const { return static_cast<long>(text::Val(g.SwapLedger(0))); }
};

// The originator's notional is 60,000 to 120,000 here. A dealer that would
// end up carrying more than 500,000 on the originator's side is refused: a
// long originator counts only a dealer already short, a short originator
// any dealer already long.
TEST_F(SwapLimitTest, ADealerAlreadyCarryingTooMuchOnTheOtherSideIsRefused) {
  const struct Case {
    float prime_target;  // above 7: the originator is long
    int64_t dealer_net;  // the dealer's position before: + long, - short
    bool booked;
  } cases[] = {
      {9, -450000, false}, {9, -380000, true}, {9, 450000, true},
      {3, 450000, false},  {3, 380000, true},  {3, -450000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.prime_target) + " / " + std::to_string(c.dealer_net));
    Party(kOriginator, 12, 100000);
    Party(kDealer, 1, 100000);
    // The dealer's other party is no longer active, so only the dealer is
    // ever drawn.
    const std::string amount = std::to_string(c.dealer_net < 0 ? -c.dealer_net : c.dealer_net);
    OneRecord(c.dealer_net < 0 ? "21|20|6.00|P|2031.1|2033.1|" + amount : "20|21|6.00|P|2031.1|2033.1|" + amount);
    g.PrimeTarget = c.prime_target;
    g.COCNT = kOriginator;
    for (int i = 0; i < 3000 && Count() == 1; ++i) CreateSwaps(g);
    ASSERT_EQ(Count(), c.booked ? 2 : 1);
    if (c.booked) {
      const std::string r = g.SwapLedger(2);
      const bool originator_long = c.prime_target > 7;
      EXPECT_EQ(text::ParseField(r, "|", originator_long ? 1 : 2), "600") << r;
      EXPECT_EQ(text::ParseField(r, "|", originator_long ? 2 : 1), "20") << r;
    }
  }
}

// The short party owes 4000 x (9 - 5) / 400 = 40 this quarter. A payer
// with the cash pays whatever its rating; one without it pays when rated C
// or better, or when it is a bank (the bank slots end at 85) rated D.
TEST_F(SwapLimitTest, APayerShortOfCashRatedDPaysOnlyFromABankSlot) {
  const struct Case {
    const char* what;
    int32_t payer;
    int32_t industry;
    double cash;
    bool pays;
  } cases[] = {
      {"the last bank slot", 85, 1, 10, true},
      {"the first insurer slot", 86, 2, 10, false},
      {"a company with just enough cash", 600, 12, 40, true},
      {"a company a little short", 600, 12, 39, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Party(700, 37, 1000);
    Party(c.payer, c.industry, c.cash);
    // Liabilities beyond what it has: deposits for the bank, policies for
    // the insurer, a loan for the company.
    g.DemandDeposits(c.payer) = c.industry == 1 ? 1000 : 0;
    g.ConsumerLoans(c.payer) = c.industry == 1 ? 950 : 0;
    g.PolicyReserves(c.payer) = c.industry == 2 ? 1000 : 0;
    g.WorkingCapital(c.payer) = c.industry > 2 ? 600 : 0;
    g.Loan(c.payer) = c.industry > 2 ? 700 : 0;
    CorpInfoItems(g, c.payer);
    ASSERT_EQ(g.CredRating(c.payer), 1);
    OneRecord("700|" + std::to_string(c.payer) + "|9.00|P|2030.1|2032.1|4000");
    SwapSettlement(g, 0, "");
    EXPECT_EQ(Count(), c.pays ? 1 : 0);
    EXPECT_DOUBLE_EQ(g.Cash(c.payer), c.pays ? c.cash - 40 : c.cash);
    EXPECT_DOUBLE_EQ(g.Cash(700), c.pays ? 1040 : 1000);
    EXPECT_EQ(SwapPayAccum(g, c.payer, 2, 0), c.pays ? -40 : 0);
  }
}

// A record naming a party outside the entities, or none, is a swap of a
// party that is gone: it leaves at the settlement without a word, and the
// swaps after it still pay.
TEST_F(SwapLimitTest, ARecordNamingNoEntityLeavesTheLedgerQuietly) {
  Party(700, 37, 1000);
  Party(kDealer, 1, 1000);
  g.SwapLedger.Clear();
  g.SwapLedger(0) = "3";
  g.SwapLedger(1) = "2000|20|9.00|P|2030.1|2032.1|4000";
  g.SwapLedger(2) = "700|-5|9.00|P|2030.1|2032.1|4000";
  g.SwapLedger(3) = "700|20|9.00|P|2030.1|2032.1|4000";
  SwapSettlement(g, 0, "");
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(g.SwapLedger(1), "700|20|9.00|P|2030.1|2032.1|4000");
  EXPECT_DOUBLE_EQ(g.Cash(700), 1040);
  EXPECT_DOUBLE_EQ(g.Cash(kDealer), 960);
  for (long i = 1; i <= 60; ++i) EXPECT_EQ(g.Headlines(i), "") << i;
}

}  // namespace
}  // namespace tess::testing::swap_limits_test

// Interest-rate swaps: creation and pricing, the quarterly settlement with
// its expiries, defaults and headlines, the entity's own figure, and the
// swaps that end or change hands with their parties.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "market/valuation.h"
#include "platform/clock.h"
#include "tests/support/game_fixture.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/market_steps.h"
#include "trading/swaps.h"
#include "trading/swaps/entity_sweep.h"

namespace tess::testing::swaps_test {
namespace {

class SwapTest : public GameTest {
 protected:
  static constexpr int32_t kCo = 600;     // an operating company
  static constexpr int32_t kBank = 20;
  static constexpr int32_t kBroker = 700;  // an investment firm

  SwapTest() {
    g.ExchRate = 1;
    g.CurrencySym = "$";
    g.UnitLetter = "M";
    g.StartYear = g.Year = 2030;
    g.Quarter = 2;
    g.COCNT = 600;
    g.PrimeRate = g.PrimeTarget = 5;
    g.FedRate = 5;
    g.MonetaryState = 1;
    g.LongBondYield = 6;
    g.ShortBondYield = 4;
    g.SwapLedger(0) = "0";
  }

  // An active corporation with cash and no debt, rated AA when valued.
  void Corp(int32_t n, int32_t industry, const std::string& sym, double cash = 100000) {
    g.ST(n) = 1;
    g.IndNum(n) = industry;
    g.Sym(n) = sym;
    g.CorpName(n) = sym + " Corp";
    g.Owner(n) = n;
    g.MktValue(n) = 10;
    g.Shares(n) = 1;
    g.Cash(n) = cash;
    g.CredRating(n) = 9;
  }
  // The company, the bank and the broker, each with 1000 in cash.
  void ThreeParties() {
    Corp(kCo, 12, "ACME", 1000);
    Corp(kBank, 1, "BANK", 1000);
    Corp(kBroker, 37, "BRKR", 1000);
  }
  // A company whose books rate it `rating` (2 C or 1 D) with 10 in cash.
  void Strained(int32_t n, int32_t rating) {
    g.Cash(n) = 10;
    g.WorkingCapital(n) = 600;
    g.Loan(n) = rating == 2 ? 520 : 700;
    CorpInfoItems(g, n);
    ASSERT_EQ(g.CredRating(n), rating);
  }

  void Records(const std::vector<std::string>& records) {
    g.SwapLedger.Clear();
    g.SwapLedger(0) = std::to_string(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) g.SwapLedger(static_cast<long>(i + 1)) = records[i];
  }
  long Count() const { return static_cast<long>(text::Val(g.SwapLedger(0))); }

  bool Posted(const std::string& text) const {
    for (long i = 1; i <= 60; ++i)
      if (g.Headlines(i) == text) return true;
    return false;
  }
  int PostedCount() const {
    int n = 0;
    for (long i = 1; i <= 60; ++i) n += g.Headlines(i).empty() ? 0 : 1;
    return n;
  }

  // Runs the creation step for the company of the tick until it books a
  // swap or `tries` ticks have passed; the element booked, 0 when none.
  long Create(int tries = 2000) {
    g.COCNT = kCo;
    for (int i = 0; i < tries; ++i) {
      CreateSwaps(g);
      if (Count() > 0) return 1;
    }
    return 0;
  }
};

// ---- Creation ----

TEST_F(SwapTest, NothingIsBookedWhenTheLedgerIsFullTheOutlookNeutralOrTheCompanyHasASwap) {
  Corp(kCo, 12, "ACME");
  Corp(kBank, 1, "BANK");
  Corp(kBroker, 37, "BRKR");
  const struct Case {
    const char* what;
    float prime_target;
    int records;           // swaps of others already in the ledger
    bool company_has_one;  // ACME is party to one already
  } cases[] = {{"fifty records", 9, 50, false},
               {"prime target 5", 5, 0, false},
               {"prime target 7", 7, 0, false},
               {"a swap already", 9, 0, true}};
  for (const Case& c : cases) {
    std::vector<std::string> records(c.records, "20|700|6.00|P|2031.1|2033.1|100");
    if (c.company_has_one) records.push_back("600|700|6.00|P|2031.1|2033.1|100");
    Records(records);
    g.PrimeTarget = c.prime_target;
    const std::string before = g.SwapLedger(0);
    Create(300);
    EXPECT_EQ(g.SwapLedger(0), before) << c.what;
  }
}

TEST_F(SwapTest, WithoutAnAcceptableCounterpartyNothingIsBooked) {
  Corp(kCo, 12, "ACME");
  Corp(800, 12, "RIVL");  // an operating company is never a counterparty
  g.PrimeTarget = 9;
  EXPECT_EQ(Create(300), 0);
  EXPECT_EQ(g.SwapLedger(1), "");
}

TEST_F(SwapTest, ARisingRateOutlookMakesTheCompanyLongAndStartsTwoQuartersAhead) {
  const struct Case {
    int32_t quarter;
    float prime_target;
    const char* start;
    bool company_long;
  } cases[] = {{1, 9, "2030.3", true}, {2, 9, "2030.4", true}, {3, 3, "2031.2", false}, {4, 3, "2031.2", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quarter);
    Records({});
    Corp(kCo, 12, "ACME");
    Corp(kBank, 1, "BANK");
    g.Quarter = c.quarter;
    g.PrimeTarget = c.prime_target;
    ASSERT_EQ(Create(), 1);
    const std::string r = g.SwapLedger(1);
    EXPECT_EQ(text::ParseField(r, "|", 1), c.company_long ? "600" : "20");
    EXPECT_EQ(text::ParseField(r, "|", 2), c.company_long ? "20" : "600");
    EXPECT_EQ(text::ParseField(r, "|", 5), c.start);
    const double years = text::Val(text::ParseField(r, "|", 6)) - text::Val(c.start);
    EXPECT_TRUE(std::abs(years - 2) < 1e-3 || std::abs(years - 3) < 1e-3) << r;
    const double notional = text::Val(text::ParseField(r, "|", 7));
    EXPECT_GE(notional, 60000);
    EXPECT_LE(notional, 120000);
    // The long party receives less than the basis rate, the short pays more
    // (the valuations priced the government bonds anew).
    const std::string basis = text::ParseField(r, "|", 4);
    const double rate = basis == "L" ? g.LongBondYield : basis == "S" ? g.ShortBondYield : c.prime_target;
    const double fixed = text::Val(text::ParseField(r, "|", 3));
    if (c.company_long)
      EXPECT_LT(fixed, rate) << r;
    else
      EXPECT_GT(fixed, rate) << r;
  }
}

// ---- Pricing ----

TEST_F(SwapTest, TheFixedRateIsBelowTheBasisForTheLongPartyAndAboveForTheShort) {
  const struct Case {
    float prime_target;
    int32_t party;
    std::string rate;
  } cases[] = {
      // 0.33 + 0.11 (prime at the policy rate) + 0.4 (rates of 8) + the term
      // (0.016 + 0.084) + 0.3 = 1.24: 8 - 1.24.
      {8, kCo, "   6.76"},
      // 0.33 - 0.06 - 0.2 + 0.1 + 0.3 = 0.47: 8 + 0.47.
      {8, kBank, "   8.47"},
      // Rates of 40: the receiver's spread would pass 5.8 and is held at 5.75.
      {40, kCo, "  34.25"},
      // Rates of 3, a player at the screen acting for the company: the
      // spread comes out below 0.1 and vanishes.
      {3, -kCo, "   3.00"},
  };
  for (const Case& c : cases) {
    g.PrimeTarget = c.prime_target;
    g.FedRate = c.prime_target;
    const int32_t party = std::abs(c.party);
    g.ActivePlayer = c.party < 0 ? party : 1;
    EXPECT_EQ(SwapFixedRate(g, "600|20|XXXX|P|2030.4|2032.3|1000", party), c.rate) << c.prime_target;
  }
}

// ---- Settlement ----

TEST_F(SwapTest, SettlementPaysTheRateDifferenceAndRetiresExpiredSwaps) {
  ThreeParties();
  g.Selected = kCo;  // the quarter's swap headline names no selected company
  Records({
      "600|20|6.00|P|2030.3|2032.3|4000",  // starts next quarter
      "600|20|6.00|P|2030.2|2030.2|4000",  // its last quarter: 4000 x 1 / 400 = 10
      "700|20|5.00|P|2030.1|2031.1|4000",  // fixed = variable: nothing moves
      "600|700|6.00|S|2029.1|2029.4|400",  // expired
  });
  SwapSettlement(g, 0, "");
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(g.SwapLedger(1), "600|20|6.00|P|2030.3|2032.3|4000");
  EXPECT_EQ(g.SwapLedger(2), "700|20|5.00|P|2030.1|2031.1|4000");
  EXPECT_DOUBLE_EQ(g.Cash(kCo), 1010);
  EXPECT_DOUBLE_EQ(g.PL(kCo), 10);
  EXPECT_DOUBLE_EQ(g.Cash(kBank), 990);
  EXPECT_DOUBLE_EQ(g.PL(kBank), -10);
  EXPECT_DOUBLE_EQ(g.Cash(kBroker), 1000);
  EXPECT_EQ(SwapPayAccum(g, kCo, 2, 0), 10);
  EXPECT_EQ(SwapPayAccum(g, kBank, 2, 0), -10);
  EXPECT_EQ(SwapPayAccum(g, kBroker, 2, 0), 0);
  // The expiry stood in element 2 and paid: it makes news.
  EXPECT_TRUE(Posted("An interest rate swap agreement between ACME and BANK has expired."));
  EXPECT_EQ(PostedCount(), 1);
}

TEST_F(SwapTest, APayerShortOfCashPaysUnlessRatedDAndNotABank) {
  const struct Case {
    const char* what;
    int32_t payer;
    int32_t rating;
    bool pays;
    std::string headline;
  } cases[] = {
      {"rated C", kCo, 2, true, ""},
      {"rated D", kCo, 1, false, "Bankruptcy Court cancels ACME interest rate swap agreement with BRKR."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (long i = 1; i <= 60; ++i) g.Headlines(i).clear();
    Corp(kCo, 12, "ACME", 10);
    Corp(kBroker, 37, "BRKR", 1000);
    Strained(kCo, c.rating);
    Records({"700|600|9.00|P|2030.1|2032.1|4000"});  // ACME owes 40
    SwapSettlement(g, 0, "");
    EXPECT_EQ(Count(), c.pays ? 1 : 0);
    EXPECT_DOUBLE_EQ(g.Cash(kCo), c.pays ? -30 : 10);
    EXPECT_DOUBLE_EQ(g.Cash(kBroker), c.pays ? 1040 : 1000);
    if (!c.pays) {
      EXPECT_TRUE(Posted(c.headline));
    }
  }
  // A long party that cannot pay loses the swap likewise.
  for (long i = 1; i <= 60; ++i) g.Headlines(i).clear();
  Corp(kCo, 12, "ACME", 10);
  Strained(kCo, 1);
  Records({"600|700|1.00|P|2030.1|2032.1|4000"});
  SwapSettlement(g, 0, "");
  EXPECT_EQ(Count(), 0);
  EXPECT_TRUE(Posted("ACME interest rate swap agreement with BRKR canceled by Bankruptcy Court."));
}

TEST_F(SwapTest, TheQuarterHeadlineNamesNeitherTheFinancialsFundNorTheSelectedCompany) {
  const struct Case {
    int32_t focus;
    int32_t selected;
    bool named;
  } cases[] = {{kCo, 0, true}, {kCo, kCo, false}, {1595, 0, false}};
  for (const Case& c : cases) {
    for (long i = 1; i <= 60; ++i) g.Headlines(i).clear();
    Corp(c.focus, c.focus == 1595 ? 71 : 12, c.focus == 1595 ? "FINF" : "ACME", 1000);
    Corp(kBank, 1, "BANK", 100000);
    g.Selected = c.selected;
    // 40,000 x 1 / 400 = 100 a quarter, above any threshold of 50 to 100.
    Records({std::to_string(c.focus) + "|20|6.00|P|2030.1|2032.1|40000"});
    SwapSettlement(g, 0, "");
    const std::string news = g.Sym(c.focus) + " reports Q2 profits of $100 M. on interest rate swaps.";
    EXPECT_EQ(Posted(news), c.named) << c.focus << " " << c.selected;
    EXPECT_EQ(PostedCount(), c.named ? 1 : 0);
  }
}

TEST_F(SwapTest, AnEntitysOwnFigureWaitsForItsTurnUnlessAskedForTheReport) {
  ThreeParties();
  Records({"600|20|6.00|P|2030.1|2032.1|4000", "700|600|5.50|L|2030.1|2032.1|4000"});
  // It receives 10 on the first and, as the short party of a fixed rate
  // below the long bond's 6 %, 4000 x 0.5 / 400 = 5 on the second.
  g.COCNT = 599;
  EXPECT_EQ(SwapSettlement(g, kCo, "P"), 0);
  EXPECT_EQ(SwapSettlement(g, kCo, "R"), 15);
  g.COCNT = 600;
  EXPECT_EQ(SwapSettlement(g, kCo, "P"), 15);
  EXPECT_DOUBLE_EQ(g.Cash(kCo), 1000);  // nothing booked
  EXPECT_EQ(SwapNotional(g, kCo, 0), 8000);
  EXPECT_EQ(SwapNotional(g, kCo, 1), 0);
  EXPECT_EQ(SwapNotional(g, kBroker, 1), 4000);
  EXPECT_EQ(SwapCounterparty(g, kCo), 0);  // two swaps
  EXPECT_EQ(SwapCounterparty(g, kBroker), kCo);
  // A swap of a party that is gone leaves the ledger without a word.
  g.ST(kBroker) = 2;
  EXPECT_EQ(SwapSettlement(g, kCo, "R"), 10);
  EXPECT_EQ(g.SwapLedger(2), "");
  EXPECT_EQ(PostedCount(), 0);
}

// ---- Cancellation and transfers ----

TEST_F(SwapTest, ReckoningOneFigureStillRetiresOtherPartiesExpiredAndOrphanedSwaps) {
  ThreeParties();
  // A swap of two others that expired last year, the company's own swap, and
  // a swap of two others whose long party is gone.
  Records({"20|700|5.00|P|2029.1|2029.3|4000", "600|20|6.00|P|2030.1|2032.1|4000",
           "700|20|5.50|L|2030.1|2032.1|4000"});
  g.ST(kBroker) = 2;
  EXPECT_EQ(SwapSettlement(g, kCo, "R"), 10);
  std::vector<std::string> left;
  for (long i = 1; i <= 3; ++i)
    if (!g.SwapLedger(i).empty()) left.push_back(g.SwapLedger(i));
  EXPECT_EQ(left, std::vector<std::string>{"600|20|6.00|P|2030.1|2032.1|4000"});
}

// The sweep for one figure passes over the records of others that cannot
// change: a running swap, and one with a gone party that has not begun. It
// follows the ledger when a swap of the entity is added between two figures.
TEST_F(SwapTest, OneFigurePassesOverOthersSwapsAndFollowsTheLedger) {
  ThreeParties();
  Records({"700|20|5.50|L|2030.1|2032.1|4000", "800|20|5.00|P|2031.1|2032.1|4000",
           "600|20|6.00|P|2030.1|2032.1|4000"});
  EXPECT_EQ(SwapSettlement(g, kCo, "R"), 10);
  g.SwapLedger(5) = "20|600|6.00|P|2030.1|2032.1|8000";  // 8000 x 1 / 400 = 20 the other way
  g.SwapLedger(0) = "4";
  EXPECT_EQ(SwapSettlement(g, kCo, "R"), -10);
  EXPECT_EQ(SwapSettlement(g, kBroker, "R"), -5);
  EXPECT_EQ(g.SwapLedger(2), "800|20|5.00|P|2031.1|2032.1|4000") << "not begun: it stays";
}

TEST_F(SwapTest, BankruptcyCancelsEverySwapOfTheEntityWithOneHeadline) {
  Corp(kCo, 12, "ACME");
  Records({"600|20|6.00|P|2030.1|2032.1|400", "20|700|6.00|P|2030.1|2032.1|400", "700|600|6.00|P|2030.1|2032.1|400"});
  EXPECT_EQ(CancelSwaps(g, kCo, 2), 1);
  EXPECT_EQ(Count(), 3);  // the question changes nothing
  EXPECT_EQ(CancelSwaps(g, kCo, 1), 0);
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(g.SwapLedger(1), "20|700|6.00|P|2030.1|2032.1|400");
  EXPECT_TRUE(Posted("All interest rate swap contracts of ACME were canceled in bankruptcy."));
  EXPECT_EQ(CancelSwaps(g, kCo, 2), 0);
}

TEST_F(SwapTest, ASubsidiarysSwapsPassToItsParentAndOneWithTheParentEnds) {
  Corp(kCo, 12, "SUBS");
  Corp(kBroker, 37, "PRNT");
  Records({"600|20|6.00|P|2030.1|2032.1|400", "700|600|5.00|S|2030.1|2032.1|800", "20|700|6.00|P|2030.1|2032.1|400"});
  SwapPayAccum(g, kCo, 1, 12);
  SwapPayAccum(g, kBroker, 1, 3);
  TransferSwaps(g, kCo, kBroker);
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(g.SwapLedger(1), "700|20|6.00|P|2030.1|2032.1|400");
  EXPECT_EQ(g.SwapLedger(2), "20|700|6.00|P|2030.1|2032.1|400");
  EXPECT_TRUE(Posted("All interest rate swaps of SUBS have been transferred to PRNT."));
  EXPECT_EQ(SwapPayAccum(g, kBroker, 2, 0), 15);
  EXPECT_EQ(SwapPayAccum(g, kCo, 2, 0), 12);
  RebaseSwapsToShort(g);  // no long-bond swap: nothing changes
  EXPECT_EQ(g.SwapLedger(1), "700|20|6.00|P|2030.1|2032.1|400");
}

TEST_F(SwapTest, FreeSlotsStopShortOfTheLedgersEnd) {
  std::vector<std::string> records(995, "20|700|6.00|P|2030.1|2032.1|400");
  Records(records);
  EXPECT_EQ(FreeSwapSlot(g), 0);
  g.SwapLedger(400).clear();
  EXPECT_EQ(FreeSwapSlot(g), 995);  // compacted first: the last record filled the gap
  EXPECT_EQ(g.SwapLedger(0), "994");
}

// ---- The sweep for one entity's figure ----

// What a lookup gives: the element, or -1 when it raised.
long Outcome(const std::function<long()>& lookup) {
  try {
    return lookup();
  } catch (const RuntimeError&) {
    return -1;
  }
}

// The kept index of the ledger answers as a look at every record does, for
// every entity and start, while the ledger, the date and the parties'
// states change under it. The parties include ones gone, below 1, and one
// beyond the entities, whose state can't be read.
TEST_F(SwapTest, TheIndexedSweepFindsTheRecordsAFullLookFinds) {
  const int32_t parties[] = {0, -3, 5, 20, 600, 601, 700, 800, 1600, 2000};
  const char* dates[] = {"2029.3", "2030.1", "2030.2", "2030.3", "2031.1"};
  std::mt19937 rng(7);
  auto pick = [&rng](const auto& from) { return from[rng() % std::size(from)]; };
  for (int32_t e : parties)
    if (e >= 1 && e <= kMaxEntity) g.ST(e) = 1;
  g.ST(800) = 2;
  for (int round = 0; round < 6; ++round) {
    g.SwapLedger.Clear();
    for (int k = 0; k < 60; ++k) {
      const long i = 1 + static_cast<long>(rng() % 120);
      g.SwapLedger(i) = std::to_string(pick(parties)) + "|" + std::to_string(pick(parties)) + "|5.00|P|" +
                        pick(dates) + "|" + pick(dates) + "|400";
    }
    for (const double today : {2030.1, 2030.2, 2031.1}) {
      for (const int32_t e : parties) {
        if (e == 0) continue;
        if (round % 2 == 1) g.ST(rng() % 2 ? 600 : 601) = static_cast<int32_t>(1 + rng() % 2);
        for (long from = 1; from <= 122; ++from) {
          const long kept = Outcome([&] { return swaps::NextRecordFor(g, e, today, from); });
          const long full = Outcome([&] { return swaps::NextRecordForByScan(g, e, today, from); });
          ASSERT_EQ(kept, full) << "round " << round << " entity " << e << " today " << today << " from " << from;
        }
      }
    }
    EXPECT_TRUE(swaps::SweepIndexHolds(g)) << "round " << round;
  }
}

TEST_F(SwapTest, TheNextRecordFollowsTheLedger) {
  ThreeParties();
  Records({"600|20|6.00|P|2030.1|2032.1|4000", "", "700|20|5.50|L|2030.1|2032.1|4000"});
  EXPECT_EQ(swaps::NextRecordFrom(g, 1), 1);
  EXPECT_EQ(swaps::NextRecordFrom(g, 2), 3);
  EXPECT_EQ(swaps::NextRecordFrom(g, 4), kLedgerSize + 1);
  g.SwapLedger(2) = "20|600|6.00|P|2030.1|2032.1|4000";
  EXPECT_EQ(swaps::NextRecordFrom(g, 2), 2);
  EXPECT_EQ(swaps::NextRecordFor(g, 600, 2030.2, 2), 2);
  g.SwapLedger(2).clear();
  EXPECT_EQ(swaps::NextRecordFor(g, 600, 2030.2, 2), kLedgerSize + 1);
}

}  // namespace
}  // namespace tess::testing::swaps_test

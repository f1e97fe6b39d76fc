/*
 * Checks which rows of the tick schedule fall due at a given COCNT, and in what order, without
 * doing the rows' work. A test sets up the calendar cells, Due hands DispatchTickRows a callback
 * that logs row names, and the log is compared with a list filtered from kSchedule. Since that
 * list is the one source of order, a row that is added, renamed or moved in the dispatcher has to
 * be matched there, and in kAlways or kDrawn where it applies. Quiet has to come before a test's
 * own settings, because it overwrites the same cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/news/events.h"
#include "engine/tick/tick_events.h"
#include "market/market_tables.h"
#include "shell/play/headlines.h"
#include "tests/engine/tick_fixture.h"

namespace tess::testing::tick_events_test {
namespace {

// The whole schedule in its order, as the dispatcher's rows name their steps.
const std::vector<std::string> kSchedule = {
    "GrowthDrift", "PickTarget", "GoodBadEvents", "RateChanges", "SplitStock", "MgmtDrift",
    "MoveToTarget", "HedgeFutures", "SmallHoldings", "FindMonopoly", "SubprimeCrisis",
    "PhysLiquidations", "CreditLimits", "Performance", "AnalystGrades", "MoveCommodities",
    "SuperfundCosts", "ATrustProceed", "ATrustThreat", "RandomMerger 0", "RandomMerger 1",
    "RandomMerger 2", "ToggleWatchList", "RandLiq", "WeakSist", "CapCorporateStakes",
    "RefreshQuotes", "QuoteRefresh", "ShowGameDate", "ExpiryReminder", "ChargeStorageCosts",
    "EstimateChange", "RecapDebt", "BankCapital", "HoldingCompanyStep", "RandBondIssue",
    "ExcessLossCheck", "MergeHC", "BondIssueCeiling", "AsbestosReserve", "CountActiveCorps",
    "BubbleChange", "DividendCuts", "GetShortData, MarkFuturesToMarket",
    "OptionExpire, FuturesExpiry", "RevalueAll", "ChartsUpdate", "CreateSwaps", "Check300Rule",
    "CommodFundBuys", "LabourHeadline", "TrendReversalCheck", "InsiderTradingTrial",
    "InsiderRumors", "DividendRaises", "MonetaryNews", "ETFBuyStocks", "ReviveFunds",
    "ETFSellMisfit", "PayPlayerInterest", "ShortedCompanyResponse", "RandStakeSale",
    "SpinOffRumour", "MarketReversal 0", "MarketReversal at ReversalTick", "MarketMove",
    "MarketHeadlines", "CommodStep cleared", "CommodShocks", "TBondInterest", "ETFDropHolding",
    "BackgroundCheckNotice", "IndexDivisorNotice", "DeficitSpending", "AdjustLeverage",
    "NonStockFundUpkeep", "BondFundMgr", "ParkCashInBondFunds", "CheckAlerts", "ExpireAlerts",
    "CashFlowAlert", "CryptoTrustTrades", "RatingSpread, ProfitabilityNews"};

// The rows that run on every tick.
const std::vector<std::string> kAlways = {
    "GrowthDrift", "PickTarget", "GoodBadEvents", "RateChanges", "MgmtDrift", "MoveToTarget",
    "SmallHoldings", "FindMonopoly", "WeakSist", "CapCorporateStakes", "RefreshQuotes",
    "MonetaryNews", "ShortedCompanyResponse", "SpinOffRumour", "CashFlowAlert"};

// The rows that depend on a draw.
const std::vector<std::string> kDrawn = {"RecapDebt", "MergeHC", "LabourHeadline",
                                         "InsiderTradingTrial"};

// Matches whole names only. A row with a joint name, such as "OptionExpire, FuturesExpiry", is a
// single entry, and looking for "OptionExpire" alone finds nothing.
bool Has(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// Fixture whose tests start from a quiet calendar and change just the cells their rows depend on,
// so that an unexpected row in the result points at the dispatcher's conditions and not at
// leftover state.
class TickEventsTest : public TickTest {
 protected:
  TickEventsTest() { Quiet(); }

  // A calendar and cells that start no conditional row: the second year of
  // the game, dear money, a known count of corporations, three players.
  void Quiet() {
    // One year in is late enough to keep out BackgroundCheckNotice and IndexDivisorNotice, which
    // the cases below find due in the first year, and too early for BondIssueCeiling, still not
    // due at StartYear + 3. It also fixes the parity that the Performance cases at 1586 and 1587
    // rely on.
    g.Year = g.StartYear + 1;
    g.Quarter = 2;
    // The ExpiryReminder case at tick 8 counts on this number of players.
    g.NumPlayers = 3;
    // At tick 2 a target of 8.2 makes RandBondIssue due and 8.3 does not, so 9 keeps that row out
    // of the plain tick.
    g.PrimeTarget = 9;
    // A count of 0 makes CountActiveCorps due even on an ordinary tick such as 5, so the count
    // must not be zero here.
    g.ActiveCorps = 1;
    // A step equal to COCNT makes the clearing row due, and a pending step such as 500 holds back
    // CommodShocks at 111.
    g.CommodStep = 0;
  }

  // The rows the dispatcher finds due at COCNT c, watched without running
  // them; the drawn rows are left out.
  std::vector<std::string> Due(int32_t c) {
    g.COCNT = c;
    // The log outlives a single call, so without this the rows of an earlier case would be counted
    // as due in this one.
    calls.calls.clear();
    // The callback takes the place of the row's own step. As no step runs, none can alter a cell
    // that a later row's condition reads, and the result depends on the setup alone.
    DispatchTickRows(g, [](GameState& s, const TickRow& row) { RecordCall(s, row.name); });
    std::vector<std::string> rows;
    // Whether these rows are due turns on a draw, so leaving them in would make exact comparisons
    // depend on the random state.
    for (const std::string& r : calls.calls)
      if (!Has(kDrawn, r)) rows.push_back(r);
    return rows;
  }

  // The schedule's rows that are always due or named in `extra`, in order.
  static std::vector<std::string> Expected(const std::vector<std::string>& extra) {
    std::vector<std::string> rows;
    // Walking kSchedule rather than `extra` gives the schedule's order however the caller lists
    // the names. A name in `extra` that kSchedule lacks drops out silently, and the comparison
    // then fails if the dispatcher did report that row.
    for (const std::string& r : kSchedule)
      if (Has(kAlways, r) || Has(extra, r)) rows.push_back(r);
    return rows;
  }
};

// Compares the complete list, so a conditional row that slips in fails the test just as a missing
// standing row does.
TEST_F(TickEventsTest, OnAPlainTickOnlyTheStandingRowsRun) { EXPECT_EQ(Due(2), Expected({})); }

TEST_F(TickEventsTest, TheQuarterEndTickCountsPaysInterestAndPaysCoupons) {
  // With 900 companies already counted, CountActiveCorps can't be due for want of a count; it is
  // the tick itself that brings it in.
  g.ActiveCorps = 900;
  // Several of these rows are not special to this tick: the table below finds ExcessLossCheck due
  // at 11 but not 10, HedgeFutures at 86 but not 85, and CreateSwaps at 131 but not 130. They turn
  // up at tick 250 in the next test as well.
  EXPECT_EQ(Due(1599),
            Expected({"HedgeFutures", "ExcessLossCheck", "CountActiveCorps",
                      "CreateSwaps", "ETFSellMisfit", "PayPlayerInterest", "TBondInterest",
                      "ParkCashInBondFunds", "RatingSpread, ProfitabilityNews"}));
}

TEST_F(TickEventsTest, TheFirstExpiryOfTheGameComesBeforeTheWelcomeNotice) {
  // Both cells matter: in the quiet calendar, the second quarter of the second year, the same tick
  // 250 brings no BackgroundCheckNotice.
  g.Year = g.StartYear;
  g.Quarter = 1;
  EXPECT_EQ(Due(250), Expected({"HedgeFutures", "ExcessLossCheck", "OptionExpire, FuturesExpiry",
                                "CreateSwaps", "BackgroundCheckNotice", "ParkCashInBondFunds",
                                "RatingSpread, ProfitabilityNews"}));
}

// Each conditional row at a tick where it runs and, where the condition is
// more than the tick, a like tick where it does not.
TEST_F(TickEventsTest, ConditionalRowsRunAtTheirTicks) {
  // One row of the schedule tried at one tick. A case with `runs` false says only that this row
  // stays out; other rows may still be due at that tick.
  const struct Case {
    std::string row;
    int32_t c;
    // Changes made on top of the quiet calendar; left empty where the tick alone decides.
    std::function<void(GameState&)> setup;
    bool runs;
  } cases[] = {
      {"SplitStock", 650, {}, true},
      {"SplitStock", 651, {}, false},
      {"HedgeFutures", 86, {}, true},
      {"HedgeFutures", 85, {}, false},
      {"SubprimeCrisis", 135, {}, true},
      {"PhysLiquidations", 235, {}, true},
      {"PhysLiquidations", 118, {}, false},
      {"CreditLimits", 960, {}, true},
      {"Performance", 1586, {}, true},  // (year + C) odd
      {"Performance", 1587, {}, false},
      {"AnalystGrades", 128, {}, true},
      {"MoveCommodities", 231, {}, true},
      {"MoveCommodities", 1, {}, false},
      {"SuperfundCosts", 745, [](GameState& s) { s.SuperfundCorp = 500; }, true},
      {"SuperfundCosts", 745, {}, false},
      {"ATrustProceed", 495, {}, true},
      {"ATrustProceed", 1175, {}, true},
      {"ATrustThreat", 205, {}, true},
      {"ATrustThreat", 800, {}, true},
      {"RandomMerger 0", 239, {}, true},
      {"RandomMerger 1", 900, [](GameState& s) { s.MergerVoteTick = 900; }, true},
      {"RandomMerger 2", 300, [](GameState& s) { s.TipDue = 300; s.InsiderMerger = 500; }, true},
      {"RandomMerger 2", 300, [](GameState& s) { s.TipDue = 300; s.InsiderMerger = 5; }, false},
      {"ToggleWatchList", 123, [](GameState& s) { s.Selected = 500; s.AutoAddSetting = 1; }, true},
      {"ToggleWatchList", 123, [](GameState& s) { s.Selected = 500; }, false},
      {"RandLiq", 57, {}, true},
      {"QuoteRefresh", 32, {}, true},
      {"ShowGameDate", 11, {}, true},
      {"ShowGameDate", 19, {}, true},
      {"ExpiryReminder", 525, {}, true},
      {"ExpiryReminder", 1020, {}, true},
      {"ExpiryReminder", 8, {}, true},  // three players
      {"ChargeStorageCosts", 1002, {}, true},
      {"EstimateChange", 12, {}, true},
      {"EstimateChange", 1310, {}, true},
      {"BankCapital", 605, {}, true},
      {"BankCapital", 1200, {}, true},
      {"HoldingCompanyStep", 1500, [](GameState& s) { s.IndNum(1500) = 70; s.ST(1500) = 1; }, true},
      {"HoldingCompanyStep", 1500, [](GameState& s) { s.IndNum(1500) = 70; s.ST(1500) = 2; }, false},
      {"RandBondIssue", 2, [](GameState& s) { s.PrimeTarget = 8.2f; }, true},
      {"RandBondIssue", 2, [](GameState& s) { s.PrimeTarget = 8.3f; }, false},
      {"ExcessLossCheck", 11, {}, true},
      {"ExcessLossCheck", 10, {}, false},
      {"BondIssueCeiling", 1548, [](GameState& s) { s.Year = s.StartYear + 4; }, true},
      {"BondIssueCeiling", 1548, [](GameState& s) { s.Year = s.StartYear + 3; }, false},
      {"AsbestosReserve", 1595, {}, true},
      {"CountActiveCorps", 5, [](GameState& s) { s.ActiveCorps = 0; }, true},
      {"BubbleChange", 1400, {}, true},
      {"DividendCuts", 780, {}, true},
      {"GetShortData, MarkFuturesToMarket", 151, {}, true},
      {"GetShortData, MarkFuturesToMarket", 1, {}, false},
      {"OptionExpire, FuturesExpiry", 250, {}, true},
      {"OptionExpire, FuturesExpiry", 251, {}, false},
      {"OptionExpire, FuturesExpiry", 749, {}, false},
      {"OptionExpire, FuturesExpiry", 750, {}, true},
      {"OptionExpire, FuturesExpiry", 1250, {}, true},
      {"OptionExpire, FuturesExpiry", 1251, {}, false},
      {"RevalueAll", 0, {}, true},
      {"ChartsUpdate", 501, {}, true},
      {"ChartsUpdate", 1600, {}, true},
      {"CreateSwaps", 131, {}, true},
      {"CreateSwaps", 130, {}, false},
      {"Check300Rule", 790, {}, true},
      {"CommodFundBuys", 1600, {}, true},
      {"TrendReversalCheck", 1355, {}, true},
      {"InsiderRumors", 700, [](GameState& s) { s.InsiderEarn = -700; s.TipExpiry = 3; }, true},
      {"InsiderRumors", 700, [](GameState& s) { s.InsiderEarn = -700; s.TipExpiry = 2; }, false},
      {"DividendRaises", 28, {}, true},
      {"ETFBuyStocks", 850, {}, true},
      {"ReviveFunds", 70, {}, true},
      {"ETFSellMisfit", 1586, {}, true},
      {"PayPlayerInterest", 499, {}, true},
      {"PayPlayerInterest", 999, {}, true},
      {"RandStakeSale", 80, {}, true},
      {"MarketReversal 0", 511, {}, true},
      {"MarketReversal at ReversalTick", 640, [](GameState& s) { s.ReversalTick = 640; }, true},
      {"MarketMove", 660, [](GameState& s) { s.MarketMoveTick = -660; }, true},
      {"MarketHeadlines", 435, {}, true},
      {"MarketHeadlines", 1, {}, false},
      {"CommodStep cleared", 333, [](GameState& s) { s.CommodStep = 333; }, true},
      {"CommodShocks", 111, {}, true},
      {"CommodShocks", 111, [](GameState& s) { s.CommodStep = 500; }, false},
      {"ETFDropHolding", 375, {}, true},
      {"BackgroundCheckNotice", 250, {}, false},  // not in the game's first quarter
      {"IndexDivisorNotice", 483, [](GameState& s) { s.Year = s.StartYear; s.Quarter = 1; }, true},
      {"IndexDivisorNotice", 483, {}, false},
      {"DeficitSpending", 1280, {}, true},
      {"AdjustLeverage", 105, {}, true},
      {"NonStockFundUpkeep", 1579, {}, true},
      {"NonStockFundUpkeep", 1585, {}, true},
      {"BondFundMgr", 25, {}, true},
      {"ParkCashInBondFunds", 131, {}, true},
      {"CheckAlerts", 22, {}, true},
      {"CheckAlerts", 1, {}, false},
      {"ExpireAlerts", 1099, {}, true},
      {"CryptoTrustTrades", 129, {}, true},
      {"RatingSpread, ProfitabilityNews", 132, {}, true},
      {"RatingSpread, ProfitabilityNews", 131, {}, false},
  };
  for (const Case& c : cases) {
    // All cases share one fixture, so the calendar is restored each time. Otherwise the CommodStep
    // of 333 set for the clearing row would still stand when CommodShocks is tried at 111 right
    // after it.
    Quiet();
    // An empty std::function throws when called, hence the test. The setup has to follow Quiet,
    // which would otherwise put back cells such as Year and PrimeTarget.
    if (c.setup) c.setup(g);
    const std::vector<std::string> due = Due(c.c);
    EXPECT_EQ(Has(due, c.row), c.runs) << c.row << " at " << c.c;
    // Whatever runs, runs in the schedule's order.
    std::vector<std::string> in_order;
    // Rebuilds the due rows in schedule order. The comparison fails on a swapped pair, and also on
    // a row reported twice or under a name kSchedule lacks: A, B, A would be rebuilt as A, B.
    for (const std::string& r : kSchedule)
      if (Has(due, r)) in_order.push_back(r);
    EXPECT_EQ(due, in_order) << c.row << " at " << c.c;
    // Quiet does not touch these cells, so they are cleared by hand. If SuperfundCorp stayed at
    // 500, the second SuperfundCosts case at 745, which expects no run, would meet the same state
    // as the first. A new case that sets a further cell needs it cleared here or in Quiet.
    g.SuperfundCorp = g.MergerVoteTick = g.TipDue = g.InsiderMerger = g.InsiderEarn = 0;
    g.Selected = g.AutoAddSetting = g.ReversalTick = g.MarketMoveTick = 0;
    // Turns entity 1500 back into a free slot after the holding-company cases, which differ only
    // in ST: 1 makes the step due and 2 does not.
    g.ST(1500) = g.IndNum(1500) = 0;
  }
}

}  // namespace
}  // namespace tess::testing::tick_events_test

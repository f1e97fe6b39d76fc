// The futures positions report: its lines, totals and footnote, the pick
// of a position to close, and the one commodity an entity holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "futures_order_world.h"
#include "report_capture.h"
#include "trading/futures_desk.h"

namespace tess::testing::futures_report_test {
namespace {

// Compared as a whole line in the two-position test, so its two leading blanks count; the report
// in mode 4 ends its hint with "TO TRADE" instead.
constexpr const char* kSaleHint = "  (DOUBLE-CLICK ON LINE ITEM TO SELECT CONTRACT FOR SALE)";

// A test that looks at the report stores its records, then arms the capture or scripts a pick, and
// only then calls ListCommodities, because the report opens and closes within that call.
class FuturesReportTest : public ::testing::Test, public FuturesOrderWorld {
 protected:
  ReportCapture report;
  // Find hands back the matching line, or an empty string when no line matches, so emptiness is
  // the test for absence.
  bool Listed(const std::string& part) const {
    return !report.Find([&](const std::string& l) { return Has(l, part); }).empty();
  }
};

TEST_F(FuturesReportTest, TheOnlyPositionForASaleIsChosenWithoutTheReport) {
  // The short gold and the long silver are both passed over for a sale of gold. That leaves one
  // candidate, and the result is its place in the ledger, 3, not a count of matches.
  Records({Rec("GOLD", P, -1, 5, 2030, 150000, "1500.00"), Rec("SILVER", P, 2, 5, 2030, 200000, "20.00"),
           Rec("GOLD", P, 2, 12, 2030, 300000, "1500.00")});
  report.Arm(hp, g);
  EXPECT_EQ(ListCommodities(g, P, 2), 3);
  EXPECT_EQ(hp.ui.LastForm("FORM4"), 0);
  ExpectNoErrors();
}

TEST_F(FuturesReportTest, TwoPositionsForASaleAreListedToPickFrom) {
  Records({Rec("GOLD", P, 1, 12, 2030, 150000, "1500.00"), Rec("GOLD", P, 2, 5, 2030, 300000, "1500.00")});
  // Held by reference because the lines are read after the call that shows the report.
  const std::vector<std::string>& lines = PickLine(7);  // the second position, after sorting
  // December was stored first, yet its pick gives 2: the number is the position's place after
  // sorting, with May ahead of December.
  EXPECT_EQ(ListCommodities(g, P, 2), 2);
  ASSERT_GE(lines.size(), 7u);
  EXPECT_TRUE(lines[6].starts_with("GOLD        1500.00 12/2030         1 ")) << lines[6];
  EXPECT_TRUE(Has(lines[5], "05/2030"));
  EXPECT_NE(std::find(lines.begin(), lines.end(), kSaleHint), lines.end());
  ExpectNoErrors();
}

// A short position: its notional counts negative, and it has made the
// notional less the size of its value.
TEST_F(FuturesReportTest, AShortLineShowsANegativeNotional) {
  // Five contracts of 100 ounces at 1,400 make the notional of 700,000; at the futures price of
  // 1,500 they are worth 750,000. The result is 700,000 - 750,000 = -50,000, and with 85,000 in
  // the margin account the net value is 35,000.
  Records({Rec("GOLD", P, -5, 5, 2030, 700000, "1400.00")});
  g.CommodMargin(P) = 85000;
  report.Arm(hp, g);
  EXPECT_EQ(ListCommodities(g, P, 4), 0);
  const std::string line = report.Find([](const std::string& l) { return l.starts_with("GOLD"); });
  const std::string b(8, ' ');
  EXPECT_TRUE(line.starts_with("GOLD        1400.00 05/2030        -5 " + b + "-700,000 " + b + "-750,000  " + b +
                               "-50,000 "))
      << line;
  // The tag carries the position's number, not the row's: the first position stands on the sixth
  // line of the report.
  EXPECT_TRUE(line.ends_with(" @C0001"));
  EXPECT_TRUE(Listed("CONTRACTS:" + std::string(13, ' ') + "-50,000"));
  EXPECT_TRUE(Listed("(POSITIVE OR NEGATIVE):" + std::string(12, ' ') + "85,000"));
  EXPECT_TRUE(Listed("NET VALUE OF COMMODITIES TRADING ACCOUNT:" + std::string(12, ' ') + "35,000"));
  EXPECT_TRUE(Listed("     the selected currency for this game: U.S. Dollars.)"));
  EXPECT_TRUE(Listed("  (DOUBLE-CLICK ON LINE ITEM TO SELECT CONTRACT TO TRADE)"));
  EXPECT_EQ(report.caption, "     List of Commodity & Index Futures Contracts for Ann as of 4/2030");
  EXPECT_EQ(report.printable, 1);
  ExpectNoErrors();
}

TEST_F(FuturesReportTest, ACompanysPositionsAreListedInMillionsWithoutAHint) {
  // The company's notionals are stored in millions, the player's in whole dollars. The player's
  // record is there to be left out, which the missing "150,000" shows.
  Records({Rec("GOLD", C, 3, 5, 2030, 0.4, "1400.00"), Rec("STOCKS", C, -2, 6, 2030, 0.1, "5000.00"),
           Rec("GOLD", P, 1, 5, 2030, 150000, "1500.00")});
  report.Arm(hp, g);
  EXPECT_EQ(ListCommodities(g, C, 1), 0);
  EXPECT_TRUE(Listed("GOLD        1400.00 05/2030         3 "));
  EXPECT_TRUE(Listed("STOCK INDX  5000.00 06/2030        -2 "));
  EXPECT_FALSE(Listed("150,000"));
  EXPECT_FALSE(Listed("DOUBLE-CLICK"));
  EXPECT_TRUE(Listed("     millions of U.S. Dollars.)"));
  EXPECT_TRUE(report.Find([](const std::string& l) { return l.starts_with("GOLD"); }).ends_with(" @C0001"));
  ExpectNoErrors();
}

TEST_F(FuturesReportTest, NothingToListIsSaid) {
  const struct {
    int32_t entity, mode;
    const char* notice;
  } cases[] = {
      {C, 1, "Acme Widgets has no long or short commodity futures or stock index futures positions."},
      {P, 3, "Ann has no short positions in gold futures... canceling."},
  };
  // One long gold position serves each case: the company owns none, the player has no short one,
  // and a search for long stock index contracts must not settle for gold.
  Records({Rec("GOLD", P, 1, 5, 2030, 150000, "1500.00")});
  for (const auto& c : cases) {
    EXPECT_EQ(ListCommodities(g, c.entity, c.mode), 0);
    // Stops the test before back() is called on an empty list, which would be undefined.
    ASSERT_FALSE(Notices().empty());
    EXPECT_EQ(Notices().back(), c.notice);
  }
  g.CommodSel = "STOCKS";
  ListCommodities(g, P, 2);
  EXPECT_EQ(Notices().back(), "Ann has no long positions in stock index futures... canceling.");
  EXPECT_EQ(hp.ui.LastForm("FORM4"), 0);
  ExpectNoErrors();
}

// Only a position of the player at the screen can be picked.
TEST_F(FuturesReportTest, APickOfAnotherPlayersPositionIsNone) {
  Records({Rec("GOLD", P, 1, 5, 2030, 150000, "1500.00"), Rec("GOLD", P, 2, 5, 2030, 300000, "1500.00")});
  g.ActivePlayer = 2;
  PickLine(6);
  EXPECT_EQ(ListCommodities(g, P, 4), 0);
  g.ActivePlayer = P;
  // With the owner at the screen again, closing without a pick also gives 0.
  PickLine(0);
  EXPECT_EQ(ListCommodities(g, P, 4), 0);
  EXPECT_EQ(g.PendingPick, 0);
  ExpectNoErrors();
}

TEST_F(FuturesReportTest, HeldCommodityNamesTheOneCommodityHeld) {
  // The player's long and short gold in different months still count as one commodity. Entity 2
  // holds gold and silver and entity 3 nothing, and both get "NO", so that answer doesn't tell
  // several from none.
  Records({Rec("GOLD", P, 1, 5, 2030, 1, "1500.00"), Rec("GOLD", P, -1, 12, 2031, 1, "1500.00"),
           Rec("GOLD", 2, 1, 5, 2030, 1, "1500.00"), Rec("SILVER", 2, 1, 5, 2030, 1, "20.00")});
  // Element 0 states the number of records. Mode 2 reads this ledger instead of the futures, hence
  // WHEAT for the same player.
  g.PhysLedger(0) = "1";
  g.PhysLedger(1) = "WHEAT|1|3|0.1";
  EXPECT_EQ(HeldCommodity(g, P, 1), "GOLD");
  EXPECT_EQ(HeldCommodity(g, 2, 1), "NO");
  EXPECT_EQ(HeldCommodity(g, 3, 1), "NO");
  EXPECT_EQ(HeldCommodity(g, P, 2), "WHEAT");
  EXPECT_EQ(HeldCommodity(g, 2, 2), "NO");
}

}  // namespace
}  // namespace tess::testing::futures_report_test

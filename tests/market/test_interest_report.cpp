/*
 * Checks the interest rate report line by line as the player would see it. A fixture loads known
 * rates into the game state, and a helper captures the report that the market code shows. The
 * tests then compare the captured text with expected lines, and two of them change one input first
 * to see that its line follows.
 */
#include "market/interest_report.h"

#include <string>

#include "market/model_utils.h"
#include "tests/market/fixture.h"
#include "tests/market/report_capture.h"
#include "text/mask.h"

namespace tess::testing::interest_report_test {
namespace {

class InterestReportTest : public MarketTest {
 protected:
  InterestReportTest() {
    g.PrimeRate = 6.5f;
    g.PrimeTarget = 9;  // the broker pays on the posted rate, not the target
    g.LongBondYield = 5.25f;
    g.ShortBondYield = 4.1f;
    g.CDRate = 3;
    g.LIBOR = 14.75f;
    g.CentralBank = "Federal Reserve";
    g.MonetaryState = 1;
    g.LongBondDue = "2047@05.25";
  }

  ShownReport Show() {
    ShownReport r;
    // The capture has to be set up before the report is shown, since it fills r during that call.
    CaptureReport(hp.ui, r);
    ShowInterest(g);
    return r;
  }
};

TEST_F(InterestReportTest, RatesAreIndentedWithTheirFigures) {
  const ShownReport r = Show();
  ASSERT_TRUE(r.shown);
  const std::string indent(20, ' ');
  const std::string rule = "======================================";
  EXPECT_EQ(r.Line(2), indent + "    KEY INTEREST RATE INFO:");
  EXPECT_EQ(r.Line(3), indent + rule);
  EXPECT_EQ(r.Line(4), indent + "PRIME INTEREST RATE *       --   6.50%");
  EXPECT_EQ(r.Line(5), indent + "YTM: GOVT. LONG BOND **     --   5.25%");
  EXPECT_EQ(r.Line(6), indent + "YTM: GOVT. SHORT BOND       --   4.10%");
  EXPECT_EQ(r.Line(7), indent + "BANK CD RATE ***            --   3.00%");
  EXPECT_EQ(r.Line(8), indent + "LIBOR RATE ****             --  14.75%");
  // The three loan rates are taken from RateByClass itself, so these lines check the class,
  // position and format of each figure, not the rate calculation.
  EXPECT_EQ(r.Line(9), indent + "CONSUMER LOANS RATE         --" + text::Using("* ##.00", RateByClass(g, 1)) + "%");
  EXPECT_EQ(r.Line(10), indent + "PRIME MORTGAGE LOANS RATE   --" + text::Using("* ##.00", RateByClass(g, 2)) + "%");
  EXPECT_EQ(r.Line(11), indent + "SUBPRIME MORT. SECURITIES   --" + text::Using("* ##.00", RateByClass(g, 3)) + "%");
  // 0.65 is a tenth of the 6.50 prime rate; the same share of the target of 9 would print 0.90.
  EXPECT_EQ(r.Line(12), indent + "BROKER RATE ON CASH BAL.*** --   0.65%");
  EXPECT_EQ(r.Line(13), indent + rule);
  // The bank's name is set in mixed case but printed in capitals.
  EXPECT_EQ(r.Line(15), "              FEDERAL RESERVE MONETARY POLICY: NEUTRAL");
  EXPECT_EQ(r.Line(18), "------------------------------ NOTES -------------------------------");
  EXPECT_EQ(r.Line(31), "     shown here is the YTM on government bonds maturing in 2047.");
  EXPECT_EQ(r.Line(42), "     LIBOR rate on their interbank borrowings.)");
  for (size_t blank : {1, 14, 16, 17, 21, 32, 38, 43, 48}) EXPECT_EQ(r.Line(blank), "") << blank;
  EXPECT_EQ(r.lines.size(), 49u);  // "@END" on line 49
  EXPECT_EQ(r.caption, "           === CURRENT INTEREST RATES ===");
  EXPECT_TRUE(r.printable);
  EXPECT_TRUE(errors.empty());
}

// Only 0 and 2 have words of their own; out-of-range states such as -1 and 3 read as neutral.
TEST_F(InterestReportTest, PolicyWordFollowsTheMonetaryState) {
  const struct {
    int16_t state;
    const char* word;
  } cases[] = {{0, "EASING"}, {2, "TIGHTENING"}, {1, "NEUTRAL"}, {-1, "NEUTRAL"}, {3, "NEUTRAL"}};
  for (const auto& c : cases) {
    g.MonetaryState = c.state;
    const ShownReport r = Show();
    EXPECT_EQ(r.Line(15), std::string("              FEDERAL RESERVE MONETARY POLICY: ") + c.word) << c.state;
  }
}

TEST_F(InterestReportTest, TheLongBondNoteFollowsANewLongBond) {
  g.LongBondDue = "2051@06.00";
  EXPECT_EQ(Show().Line(31), "     shown here is the YTM on government bonds maturing in 2051.");
}

}  // namespace
}  // namespace tess::testing::interest_report_test

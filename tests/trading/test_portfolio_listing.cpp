/*
 * Reads the portfolio listing line by line as the player would see it. Each world gives Ann one
 * long and one short stock position; List sets the mode, captures the report window and runs
 * MyPortfolio, and Line picks out a row by its text. Mode 1 lists stocks, 2 bonds and 3 both. The
 * cases pin down column positions, the sums behind them, the hidden link at the end of a row and
 * the conditions under which totals appear.
 */
#include <string>
#include <vector>

#include <cmath>

#include "tests/trading/desk_fixture.h"
#include "text/mask.h"
#include "text/strings.h"
#include "tests/trading/report_capture.h"
#include "trading/account_views.h"
#include "trading/account_text.h"

namespace tess::testing::portfolio_listing_test {
namespace {


// Ann holds 100 ACME (50.00, cost 4,000) and is short 30 XENO (20.00,
// proceeds 650).
struct PortfolioWorld : TradingWorld, ReportCapture {
  static constexpr int X = 402;

  PortfolioWorld() {
    g.CurrencyName = "U.S. Dollar";
    Company(X, "Xeno Mining", "XENO");
    g.MktValue(X) = 200;
    Hold(P, 1, C, 100, 4000);
    Hold(P, 2, X, -30, 650);
  }
  // Lists in `mode` for `sides`, reading the report window.
  void List(int mode, int sides, const char* pick = "ChangeCorp") {
    // PassVal1 carries the mode into MyPortfolio and is also its answer: it comes back 0 when
    // there is nothing to list. It must therefore be set again before every listing.
    g.PassVal1 = mode;
    g.PickWhat = pick;
    Arm(hp, g);
    MyPortfolio(g, 0, sides);
  }
  // The first line that contains `part`, or "".
  std::string Line(const std::string& part) const {
    return Find([&](const std::string& l) { return l.find(part) != std::string::npos; });
  }
};

class PortfolioTest : public ::testing::Test, public PortfolioWorld {};

TEST(ColumnTextTest, RightAlignedKeepsTheLastCharacters) {
  EXPECT_EQ(RightIn("12.50", 8), "   12.50");
  EXPECT_EQ(RightIn("1234567890", 8), "34567890");
  EXPECT_EQ(LeftIn("Acme", 6), "Acme  ");
  EXPECT_EQ(LeftIn("Acme Widgets", 6), "Acme W");
}

TEST_F(PortfolioTest, StockRowsColumnsAndTotals) {
  List(1, 1);
  ExpectNoErrors();
  EXPECT_EQ(caption, "===  STOCK PORTFOLIO LISTING FOR ANN ===");
  EXPECT_EQ(width, 432 + 160);
  EXPECT_EQ(printable, 1);
  EXPECT_EQ(Line("STOCK PORTFOLIO FOR"), "   STOCK PORTFOLIO FOR ANN (In U.S. Dollars)");
  const std::string acme = Line("Acme Widgets");
  // The visible row is 95 characters wide; the link of 6 characters starts at 248, which makes
  // 254.
  ASSERT_EQ(acme.size(), 254u);
  EXPECT_EQ(acme.substr(0, 95),
            "Acme Widgets         ACME             100   50.00   40.00  0.0%           5,000           1,000");
  EXPECT_EQ(acme.substr(248), "@C0401");
  const std::string xeno = Line("Xeno Mining");
  // A short shows as negative shares, basis and value: 650 / 30 = 21.67 a share, 30 x 20.00 = 600
  // owed, and 650 - 600 = 50 of gain. The totals below net it against ACME: 5,000 - 600 = 4,400
  // and 1,000 + 50 = 1,050.
  EXPECT_EQ(xeno.substr(0, 95),
            "Xeno Mining          XENO             -30   20.00  -21.67  0.0%            -600              50");
  EXPECT_EQ(Line("NET VALUE").substr(0, 95),
            std::string(21, ' ') + "NET VALUE OF LONG & SHORT STOCK POSITIONS:           4,400           1,050");
}

TEST_F(PortfolioTest, ReviewListingLeavesShortsOut) {
  List(1, 0);
  EXPECT_NE(Line("Acme Widgets"), "");
  EXPECT_EQ(Line("Xeno Mining"), "");
}

TEST_F(PortfolioTest, WithoutAPickModeRowsCarryNoLink) {
  List(1, 1, "");
  EXPECT_EQ(Line("Acme Widgets").size(), 95u);
}

TEST_F(PortfolioTest, LongNamesAreCut) {
  const struct {
    const char* name;
    const char* shown;
  } cases[] = {
      {"Transcontinental Railway", "Transcontinental Rai "},
      {"Pacific Coast Rail Lines", "Pacific Coast Rail   "},
  };
  // Names are cut to 20 characters and followed by a space. The cut would leave "Pacific Coast
  // Rail L", and there the lone last letter is blanked as well.
  for (const auto& c : cases) {
    PortfolioWorld w;
    w.g.CorpName(C) = c.name;
    w.List(1, 1);
    EXPECT_EQ(w.Line("ACME ").substr(0, 26), std::string(c.shown) + "ACME ") << c.name;
  }
}

TEST_F(PortfolioTest, BondSection) {
  g.LongBondFace(P) = 10;
  g.LongBondCost(P) = 9700;
  Company(403, "Consolidated Rail Lines Inc", "CRL");
  g.BCOUP(403) = "2035cv|300|@05.00";
  g.JBOS(403) = 100;
  g.BondHoldIssuer(1, P) = 403;
  g.BondHoldFace(1, P) = 5;
  g.BondHoldCost(1, P) = 4900;
  List(2, 1);
  ExpectNoErrors();
  EXPECT_EQ(caption, "===  BOND PORTFOLIO LISTING FOR ANN ===");
  EXPECT_EQ(lines[1], "   BOND PORTFOLIO FOR ANN (In U.S. Dollars)");
  // The valuation prices the government issues afresh.
  const double price = g.LongBondPrice;
  // Ten bonds of 1,000 face are worth price x 100, and a cost of 9,700 is 97.00 per 100 of face.
  // The price is read back from the game because it is not fixed by the set-up, so the expected
  // row is built with the same masks and column widths as the listing.
  EXPECT_EQ(Line("GOVERNMENT LONG BONDS"),
            "GOVERNMENT LONG BONDS      5.00% of 2050" + RightIn(text::Trim(text::Using("* ####.00", price)), 8) +
                "   97.00" + RightIn(text::Trim(text::Using("#####.00", g.LongBondYield)) + "%", 8) +
                RightIn(text::Trim(text::Using("* ###,", price * 100)), 16) +
                RightIn(text::Trim(text::Using("* ###,", std::round(price * 100 - 9700))), 15));
  const std::string cv = Line("Consolidated");
  EXPECT_EQ(cv.substr(0, 40), "Consolidated Rail Line cv. 5.00% of 2035");
  EXPECT_EQ(cv.substr(248), "@C0403");
  EXPECT_NE(Line("TOTAL BOND PORTFOLIO VALUE AND"), "");

  PortfolioWorld w;  // without a game the yields are not available
  w.g.NoGame = "Y";
  w.g.LongBondFace(P) = 10;
  w.g.LongBondCost(P) = 9700;
  w.List(2, 1);
  // The yield column starts at 56: 40 characters of name and terms, then 8 for the price and 8 for
  // the cost.
  EXPECT_EQ(w.Line("GOVERNMENT LONG BONDS").substr(56, 8), "   N/A  ");
  EXPECT_EQ(w.Line("TOTAL BOND PORTFOLIO"), "");  // government bonds only: no total
}

TEST_F(PortfolioTest, GrandTotalOnlyWithBonds) {
  List(3, 1);
  EXPECT_EQ(caption, "===  STOCK & BOND PORTFOLIO LISTING FOR ANN ===");
  EXPECT_NE(Line("OWNS NO BONDS"), "");
  EXPECT_EQ(Line("TOTAL VALUE OF MY STOCK AND BOND HOLDINGS:"), "");
  PortfolioWorld w;
  // Government bonds alone are enough for the grand total of mode 3, although they get no bond
  // total of their own in mode 2.
  w.g.LongBondFace(P) = 10;
  w.g.LongBondCost(P) = 10000;
  w.List(3, 1);
  EXPECT_NE(w.Line("TOTAL VALUE OF MY STOCK AND BOND HOLDINGS:"), "");
}

TEST_F(PortfolioTest, NothingHeld) {
  // Slot 0 holds the number of positions, so it is cleared together with the slots themselves.
  for (int k = 1; k <= 2; ++k) g.HoldCorp(k, P) = 0, g.HoldShares(k, P) = 0;
  g.HoldCorp(0, P) = 0;
  g.PassVal1 = 1;
  MyPortfolio(g, 0, 1);
  ASSERT_FALSE(Notices().empty());
  EXPECT_TRUE(Has(Notices().back(), "No positions found..."));
  EXPECT_TRUE(Has(Notices().back(), "not own or have short positions in any stocks, bonds, or options at present."));
  EXPECT_EQ(g.PassVal1, 0);
}

}  // namespace
}  // namespace tess::testing::portfolio_listing_test

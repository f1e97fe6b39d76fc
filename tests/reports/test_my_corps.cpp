// The list of the player's own companies: which stakes list a company, the
// columns of a line, the footnote and the notices instead of a list.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/tick/corp_summary.h"
#include "reports/analysis.h"
#include "reports/report_fixture.h"

namespace tess::my_corps_test {
namespace {

using testing::ReportWorld;

struct MyCorpsTest : ReportWorld {
  MyCorpsTest() {
    g.ST(1) = 1;
    g.CorpName(1) = g.CurPlayerName = "Ann";
    g.PickWhat = "ChangeCorp";
    Company(500, 3, "ACME INC", 10, 5, 100);
    Company(600, 3, "BETA CORP", 10, 5, 100);
    Company(700, 3, "GAMMA LTD", 10, 5, 100);
    Company(800, 3, "DELTA CO", 10, 5, 100);
    Company(900, 3, "EPSILON", 10, 5, 100);
    for (int n : {500, 600, 700, 800, 900}) SetSummary(g, n, "0|0|250|100|");
  }

  void Stock(int slot, int company, long amount) {
    g.HoldCorp(slot, 1) = static_cast<int16_t>(company);
    g.HoldShares(slot, 1) = amount;
    g.HoldCorp(0, 1) = static_cast<int16_t>(slot);
  }

  void Bond(int slot, int issuer, const std::string& terms) {
    g.BondHoldIssuer(slot, 1) = issuer;
    g.BondHoldIssuer(0, 1) = slot;
    g.BCOUP(issuer) = terms;
  }

  void Option(int record, int company) {
    g.OptionLedger(record) = std::to_string(company) + "|C|1|10";
    g.OptionLedger(0) = std::to_string(record);
  }

  // The company lines shown, by company number.
  static std::string Tag(int n) {
    char tag[8];
    std::snprintf(tag, sizeof tag, "@C%04d", n);
    return tag;
  }

  std::string LineOf(int n) const {
    const std::string tag = Tag(n);
    for (const std::string& l : shown.lines)
      if (l.size() > tag.size() && l.compare(l.size() - tag.size(), tag.size(), tag) == 0) return l;
    return "";
  }

  long CountOf(int n) const {
    const std::string tag = Tag(n);
    long k = 0;
    for (const std::string& l : shown.lines) k += l.find(tag) != std::string::npos ? 1 : 0;
    return k;
  }
};

TEST_F(MyCorpsTest, AnOutPlayerIsToldOffAndSeesNoList) {
  hp.ui.AcceptAllBoxes();
  g.ST(1) = 2;
  Stock(1, 500, 100);
  Capture();
  MyCorps(g);
  EXPECT_FALSE(shown.shown);
  ASSERT_EQ(hp.ui.Boxes().size(), 1u);
  EXPECT_EQ(hp.ui.Boxes()[0].box.caption, "NOTICE RE CLOSED ACCOUNT");
  EXPECT_NE(hp.ui.Boxes()[0].box.text.find("Are you delusional?"), std::string::npos);
}

TEST_F(MyCorpsTest, EachKindOfStakeListsItsCompanyOnce) {
  Stock(1, 500, 100);
  Stock(2, 600, -50);  // short
  Option(1, 500);      // stock and an option: one line
  Option(2, 700);      // only an option
  Bond(1, 800, "8.5% cv 2031");  // convertible, no stock
  Bond(2, 900, "7.25% 2035");    // ordinary bond
  Bond(3, 500, "6% cv 2030");    // convertible of a company held as stock
  Capture();
  MyCorps(g);
  ASSERT_TRUE(shown.shown);
  const struct {
    int company;
    long lines;
  } cases[] = {{500, 1}, {600, 1}, {700, 1}, {800, 1}, {900, 0}};
  for (const auto& c : cases) EXPECT_EQ(CountOf(c.company), c.lines) << c.company;
  // Sorted by name, the header first.
  EXPECT_EQ(shown.Line(10).substr(0, 8), "ACME INC");
  EXPECT_EQ(shown.Line(13).substr(0, 8), "GAMMA LT");
  EXPECT_EQ(shown.caption, "           === LIST OF STOCKS OWNED OR SHORTED BY ANN ===");
  EXPECT_EQ(shown.Line(1), "           CLICK ON A COMPANY TO CHOOSE IT AS THE \"SELECTED COMPANY\"");
  EXPECT_EQ(shown.extra_width, 34);
}

// An option record naming no company (below 11 or above 1600) adds no line,
// and the list of the others is shown all the same.
TEST_F(MyCorpsTest, AnOptionOnNoCompanyIsPassedOver) {
  for (const int company : {2000, 1601, 10}) {
    g.PickWhat = "ChangeCorp";  // the report window clears it
    Option(1, company);
    Option(2, 700);
    Capture();
    MyCorps(g);
    ASSERT_TRUE(shown.shown) << company;
    EXPECT_EQ(CountOf(700), 1) << company;
    EXPECT_EQ(shown.Line(11), shown.Line(9)) << company;  // 700's line is the only one
  }
}

TEST_F(MyCorpsTest, AShortPositionIsMarkedAndFootnoted) {
  Stock(1, 600, -50);
  Capture();
  MyCorps(g);
  const std::string line = LineOf(600);
  ASSERT_GE(line.size(), 74u);
  EXPECT_EQ(line.substr(71, 3), " **");
  EXPECT_EQ(shown.lines[shown.lines.size() - 2], "    ** Indicates stock that you have sold short");

  Stock(1, 600, 50);
  g.PickWhat = "ChangeCorp";  // the report window clears it
  Capture();
  MyCorps(g);
  EXPECT_EQ(LineOf(600).substr(71, 3), "   ");
  EXPECT_EQ(shown.lines[shown.lines.size() - 2], "");
}

TEST_F(MyCorpsTest, TheColumnsShowEarningsPerShareAndTheRatings) {
  Company(1590, 71, "INDEX FUND", 10, 5, 100);
  SetSummary(g, 1590, "0|0|250|100|");
  g.ProjEarn(1590) = 300;
  g.ProjEarn(500) = 0;
  g.HoldCorp(1, 800) = 700;  // DELTA owns all of GAMMA
  g.HoldShares(1, 800) = 100;
  g.HoldCorp(0, 800) = 1;
  Stock(1, 500, 100);
  Stock(2, 1590, 100);
  Stock(3, 700, 10);
  Capture();
  MyCorps(g);
  const std::string acme = LineOf(500), fund = LineOf(1590), gamma = LineOf(700);
  EXPECT_EQ(acme.substr(26, 9), "   0.10  ");   // 0.01 x 100 / 10 shares
  EXPECT_EQ(acme.substr(35, 9), "   0.25  ");
  EXPECT_EQ(acme.substr(44, 9), "   N/A   ");  // no projection
  EXPECT_EQ(fund.substr(26, 18), "   N/A      N/A   ");
  EXPECT_EQ(fund.substr(44, 9), "   0.30  ");
  EXPECT_EQ(gamma.substr(60, 11), "NOT TRADED ");
}

TEST_F(MyCorpsTest, NoStakeAtAllGivesTheNotice) {
  Bond(1, 900, "7.25% 2035");
  Capture();
  MyCorps(g);
  EXPECT_FALSE(shown.shown);
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0],
            "You don't currently own (or have short positions in) any stocks, options, or convertible bonds");
}

}  // namespace
}  // namespace tess::my_corps_test

/*
 * Runs DBLists in its four modes on small made-up worlds and checks who is listed, in what order,
 * and how the captions, headings and columns read. A test fills the game state with Company and a
 * few direct settings, then Show captures the report and hands it back. The expected order is read
 * from the link at the end of a company line, not from the names, so layout and ranking can be
 * checked apart. When nobody qualifies the report stays unshown and a notice takes its place,
 * which two tests check through Notices.
 */
#include "reports/ranked_lists.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tests/reports/report_fixture.h"
#include "text/strings.h"

namespace tess::testing::ranked_lists_test {
namespace {

constexpr int kShare = 1, kTaxLoss = 2, kCash = 3, kCap = 4;

class RankedListsTest : public ReportWorld {
 protected:
  const ShownReport& Show(int mode) {
    // The capture has to be in place before DBLists runs; the reference is returned afterwards, so
    // the caller reads the finished report.
    ShownReport& r = Capture();
    DBLists(g, mode);
    return r;
  }

  // The company lines (from line 4 on, up to the first line without a link).
  static std::vector<std::string> CompanyLines(const ShownReport& r) {
    std::vector<std::string> lines;
    // A company line is 248 characters of text and a six-character link such as "@C0202", 254 in
    // all. A closing rule, an empty line or "@END" has another length and ends the loop.
    for (size_t i = 4; i <= r.lines.size() && r.Line(i).size() == 254; ++i) lines.push_back(r.Line(i));
    return lines;
  }

  // The entity numbers of the listed lines, in order.
  static std::vector<int> Listed(const ShownReport& r) {
    std::vector<int> n;
    // Position 250 skips the "@C" of the link, and stoi drops the leading zeros: "0202" gives 202.
    for (const auto& l : CompanyLines(r)) n.push_back(std::stoi(l.substr(250)));
    return n;
  }
};

TEST_F(RankedListsTest, MarketShareListsCompaniesWithAFifthOfTheirIndustry) {
  g.IndName(5) = "STEEL";
  // The four steel companies add up to 100, so their figures are also their percentages. The fund
  // would hold 100% of industry 71 and is still left out, while ALONE leads with 50 of 50.
  Company(200, 5, "BIG STEEL", 60, 0, 1);
  Company(201, 5, "FIFTH STEEL", 20, 0, 1);  // exactly 20 %
  Company(202, 5, "SMALL STEEL", 19, 0, 1);
  Company(203, 5, "TINY STEEL", 1, 0, 1);
  Company(204, 71, "A FUND", 500, 0, 1);
  Company(300, 6, "ALONE", 50, 0, 1);  // all of its industry
  const ShownReport& r = Show(kShare);
  ASSERT_TRUE(r.shown);
  EXPECT_EQ(Listed(r), (std::vector<int>{300, 200, 201}));
  EXPECT_EQ(r.caption, "   ===  3 COMPANIES WITH 20% OR MORE (CURRENT) MARKET SHARE  ===");
  EXPECT_EQ(r.Line(1), "                                                      CREDIT  MARKET");
  EXPECT_EQ(r.Line(2), "        COMPANY                   INDUSTRY GROUP      RATING  SHARE");
  EXPECT_EQ(r.Line(3), "-------------------------  -------------------------  ------  -------");
  const std::string line = r.Line(6);
  EXPECT_EQ(line.substr(0, 56), Pad("FIFTH STEEL", 27) + Pad("STEEL", 29));
  EXPECT_EQ(line.substr(59, 8), "     20%");  // the share in whole percent
  EXPECT_EQ(text::RTrim(line.substr(0, 248)).size(), 67u);
  // Three empty lines, then "@END".
  ASSERT_EQ(r.lines.size(), 10u);
  // The joined text is empty only if each of the three lines is. With three heading lines, three
  // companies and "@END" they make up the ten.
  EXPECT_EQ(r.Line(7) + r.Line(8) + r.Line(9), "");
  EXPECT_EQ(r.extra_width, 50);
  EXPECT_TRUE(r.printable);
}

TEST_F(RankedListsTest, AnIndustryWithoutCapacityListsNobody) {
  Company(200, 5, "EMPTY", 0, 0, 1);
  // Industry 5 totals -10, so a bare division would give NEGATIVE a share of 100%; a total that is
  // not positive must list nobody.
  Company(201, 5, "NEGATIVE", -10, 0, 1);
  Company(202, 6, "OTHER", 0, 0, 1);
  const ShownReport& r = Show(kShare);
  EXPECT_FALSE(r.shown);
  EXPECT_EQ(Notices(), std::vector<std::string>{"No companies found that meet the search criterion."});
}

TEST_F(RankedListsTest, TaxLossesFromTenMillionsUp) {
  Company(20, 1, "A BANK", 0, 100, 1);
  Company(200, 5, "TEN", 10, 0, 1);
  Company(201, 5, "ALMOST TEN", 10, 0, 1);
  Company(202, 5, "BIG LOSS", 10, 0, 2.5);
  Company(1590, 71, "FUND", 10, 0, 1);
  // A carryover is stored as a negative number and ranked by its size. Exactly -10 qualifies,
  // -9.99 does not, and the fund's -500 is passed over.
  g.TaxLossCarry(20) = -20;
  g.TaxLossCarry(200) = -10;
  g.TaxLossCarry(201) = -9.99;
  g.TaxLossCarry(202) = -1234567;
  g.TaxLossCarry(1590) = -500;
  const ShownReport& r = Show(kTaxLoss);
  EXPECT_EQ(Listed(r), (std::vector<int>{202, 20, 200}));
  EXPECT_EQ(r.caption, "           ===  3 COMPANIES WITH LARGEST TAX LOSSES  ===");
  EXPECT_EQ(r.Line(1), "                               TAX LOSS       CREDIT");
  EXPECT_EQ(r.Line(2), "  COMPANY                      CARRYOVER      RATING     MARKET CAP");
  EXPECT_EQ(r.Line(3), "-------------------------  -----------------  ------  ----------------");
  const std::string line = r.Line(4);
  EXPECT_EQ(line.substr(0, 48), Pad("BIG LOSS", 27) + "     1,234,567 M.    ");
  // The market value in millions after the rating, then the link.
  EXPECT_EQ(line.substr(51), " " + std::string(11, ' ') + "250 M." + std::string(248 - 69, ' ') + "@C0202");
}

TEST_F(RankedListsTest, CashListKeepsZeroLastAndStopsAtAHundred) {
  Company(200, 5, "NONE", 10, 0, 1);
  Company(201, 5, "SOME", 10, 5, 1);
  Company(202, 5, "OVERDRAWN", 10, -1, 1);
  Company(1590, 71, "RICH FUND", 10, 999, 1);
  const ShownReport& r = Show(kCash);
  EXPECT_EQ(Listed(r), (std::vector<int>{201, 200}));
  // Fewer than 100: all of them, under the caption that says 100.
  EXPECT_EQ(r.caption, "        ===  100 COMPANIES WITH LARGEST CASH BALANCES  ===");
  EXPECT_EQ(r.Line(2), "  COMPANY                    CASH BALANCE     RATING     MARKET CAP");
  EXPECT_EQ(r.Line(3), "-------------------------  -----------------  ------  ----------------");

  // The 120 new companies hold cash equal to their own number, so the best hundred run from 419
  // down to 320 and push out the earlier two.
  for (int n = 300; n < 420; ++n) Company(n, 7, "C" + std::to_string(n), 10, n, 1);
  const std::vector<int> top = Listed(Show(kCash));
  ASSERT_EQ(top.size(), 100u);
  EXPECT_EQ(top.front(), 419);
  EXPECT_EQ(top.back(), 320);
}

TEST_F(RankedListsTest, MarketCapNamesTheController) {
  g.Sym(700) = "HLD";
  g.Sym(701) = "HOLD";
  const struct {
    int owner, single_screen;
    const char* column;
  } cases[] = {
      {0, 0, "NO ONE"},   {200, 0, "NO ONE"},   {2, 0, "  _H  "}, {1, 0, "  _P  "},
      {700, 0, " HLD  "}, {701, 0, " HOLD  "}, {2, 1, "NO ONE"}, {1, 1, "NO ONE"},
  };
  for (const auto& c : cases) {
    Company(200, 5, "ACME", 10, 0, 12.5);
    g.Owner(200) = c.owner;
    g.SingleScreen = c.single_screen;
    const ShownReport& r = Show(kCap);
    ASSERT_EQ(Listed(r), std::vector<int>{200});
    const std::string line = r.Line(4);
    EXPECT_EQ(line.substr(0, 50), Pad("ACME", 27) + "         1,250 M.      ") << c.owner;
    // Only trailing blanks are trimmed, so the leading ones still check where the controller's
    // name is placed in its column.
    EXPECT_EQ(text::RTrim(line.substr(62, 186)), text::RTrim(c.column)) << c.owner << " " << c.single_screen;
  }
  const ShownReport& r = Show(kCap);
  EXPECT_EQ(r.caption, "    ===  100 COMPANIES WITH LARGEST MARKET CAPITALIZATION  ===");
  EXPECT_EQ(r.Line(1), "                                                 CREDIT    CONTROLLED");
  EXPECT_EQ(r.Line(2), "  COMPANY                      MARKET CAP        RATING         BY");
  EXPECT_EQ(r.Line(3), "-------------------------  ------------------  ----------  ----------");
  EXPECT_EQ(r.Line(5), "---------------------------------------------------------------------");
  ASSERT_EQ(r.lines.size(), 9u);  // the closing rule, three empty lines, "@END"
}

TEST_F(RankedListsTest, FundsNeverJoinTheCompanyLists) {
  Company(20, 1, "A BANK", 0, 10, 1);
  Company(90, 2, "AN INSURER", 0, 10, 1);
  // The fund's price of 100 would put it first by market value if it were admitted.
  Company(1590, 71, "A FUND", 0, 10, 100);
  g.TaxLossCarry(1590) = -100;
  for (int mode : {kTaxLoss, kCash, kCap}) {
    const std::vector<int> listed = Listed(Show(mode));
    EXPECT_EQ(std::count(listed.begin(), listed.end(), 1590), 0) << mode;
    // The bank and the insurer have no tax loss, so the count of two holds just for the cash and
    // market value lists.
    if (mode != kTaxLoss) {
      EXPECT_EQ(listed.size(), 2u) << mode;
    }
  }
}

TEST_F(RankedListsTest, NothingToListGivesANotice) {
  Show(kTaxLoss);
  EXPECT_EQ(Notices(), std::vector<std::string>{"No companies found that meet the search criterion."});
}

TEST_F(RankedListsTest, EveryLineLinksAndADoubleClickSelects) {
  Company(200, 5, "ONE", 10, 50, 1);
  Company(201, 5, "TWO", 10, 40, 1);
  // The selection starts on another listed company, so ending on 201 shows that the double click
  // changed it. The click is scripted before DBLists because the window runs inside that call.
  g.Selected = 200;
  g.NoGame = "N";
  g.PickWhat.clear();
  bool found = false;
  DoubleClickLinkTo(201, found);
  DBLists(g, kCash);
  EXPECT_TRUE(found);
  EXPECT_EQ(g.Selected, 201);
}

}  // namespace
}  // namespace tess::testing::ranked_lists_test

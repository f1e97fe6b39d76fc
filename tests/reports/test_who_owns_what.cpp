// "Who Owns What?": the dialog's GO and the five listings' lines and notices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/ownership.h"
#include "shell/form_utils.h"
#include "reports/report_fixture.h"

namespace tess::who_owns_what_test {
namespace {

using platform::headless::FormDriver;
using testing::ReportWorld;

// Control ids on FORM20; kStocks picks one of the kinds to list, which GO needs before it can be
// clicked.
constexpr int kGo = 1, kClose = 572, kStocks = 568;

// Each test starts in the second quarter of 2030 with three companies, 500, 600 and 700, whose
// numbers the ledger records and holding cells below refer to. The exchange rate of 1 keeps
// amounts as they were entered.
struct WhoOwnsWhatTest : ReportWorld {
  WhoOwnsWhatTest() {
    LoadStockFonts(g);
    CreateColorBrushes(g);
    g.ExchRate = 1;
    g.Year = 2030;
    g.Quarter = 2;
    Company(500, 3, "ACME INC", 10, 5, 100);
    Company(600, 3, "BETA CORP", 10, 5, 100);
    Company(700, 3, "GAMMA LTD", 10, 5, 100);
  }

  // Fills a ledger the way the listings read it: records from index 1 on, and their number, as
  // text, at index 0. Records left from a longer earlier list would stay above the new count.
  void Ledger(tess::Ledger& ledger, const std::vector<std::string>& records) {
    for (size_t i = 0; i < records.size(); ++i) ledger(static_cast<long>(i + 1)) = records[i];
    ledger(0) = std::to_string(records.size());
  }

  // The data lines of the listing shown: those with a link tag.
  std::vector<std::string> DataLines() const {
    std::vector<std::string> out;
    // The visible text takes up the first 248 characters and the link tag lies beyond them, so a
    // line without a tag is too short to count. A tagged line that is blank up to there gives an
    // empty string, since npos + 1 is 0.
    for (const std::string& l : shown.lines)
      if (l.size() > 250) out.push_back(l.substr(0, l.find_last_not_of(' ', 247) + 1));
    return out;
  }
};

// GO is greyed until a kind is chosen, so that it never does nothing.
TEST_F(WhoOwnsWhatTest, GoTwiceShowsTheSameListAndGoWaitsForAChoice) {
  // Company 500 holds company 600 in its holding slot 1; slot 0 carries the number of slots in
  // use.
  g.HoldCorp(1, 500) = 600;
  g.HoldShares(1, 500) = 30;
  g.HoldCorp(0, 500) = 1;
  std::vector<std::vector<std::string>> shows;
  // Both form scripts must be in place before ShowWhoOwnsWhat, which runs them. This one notes the
  // list at each showing of FORM4 and closes it, so that control returns to the dialog for the
  // second GO.
  hp.ui.OnEveryForm("FORM4", [&shows](FormDriver& f) {
    shows.push_back(f.Items(301));
    f.Close();
  });
  bool greyed_first = false, usable_then = false;
  hp.ui.OnForm("FORM20", [&](FormDriver& f) {
    greyed_first = !f.Enabled(kGo);
    f.Click(kStocks);
    usable_then = f.Enabled(kGo);
    f.Click(kGo);
    f.Click(kGo);
    f.Click(kClose);
  });
  ShowWhoOwnsWhat(g, 0);
  EXPECT_TRUE(greyed_first);
  EXPECT_TRUE(usable_then);
  ASSERT_EQ(shows.size(), 2u);
  EXPECT_EQ(shows[0], shows[1]);
  // Closing the dialog has to leave no choice and no open mark behind.
  EXPECT_EQ(g.PassVal1, 0);
  EXPECT_EQ(g.Form20Open, 0);
}

TEST_F(WhoOwnsWhatTest, FuturesOfActiveHoldersWithStockIndexNamed) {
  // The second field is the holder and the sign of the third is the side: -3 is listed as 3 Short,
  // 4 as 4 Long.
  Ledger(g.FuturesLedger, {"STOCKS|500|-3|6|2031|1000|5500.5", "GOLD|600|2|6|2031|1000|1900", "OIL|700|4|6|2031|10|80"});
  // A status of 2 takes BETA CORP out of the active companies, so its GOLD record is skipped and
  // two lines remain of three.
  g.ST(600) = 2;
  Capture();
  ListFuturesHolders(g, 1);
  const std::vector<std::string> lines = DataLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "ACME INC                   STOCK INDEX               3    Short       5,500.50");
  EXPECT_EQ(lines[1], "GAMMA LTD                          OIL               4    Long           80.00");
  EXPECT_EQ(shown.caption, "     List of All Companies with Long or Short Futures Positions");
}

TEST_F(WhoOwnsWhatTest, PhysicalCostPerUnitAndZeroUnitsShowZero) {
  // The last field is the cost of the whole lot, which the listing divides by the units; the WHEAT
  // record has none to divide by and must still give 0.00.
  Ledger(g.PhysLedger, {"GOLD|500|2|0.4", "WHEAT|600|0|5"});
  Capture();
  ListFuturesHolders(g, 2);
  const std::vector<std::string> lines = DataLines();
  ASSERT_EQ(lines.size(), 2u);
  // 0.4 / (2 x 0.0001) = 2,000 per unit.
  EXPECT_EQ(lines[0], "ACME INC                          GOLD               2      2,000.00");
  EXPECT_EQ(lines[1], "BETA CORP                        WHEAT               0          0.00");
}

TEST_F(WhoOwnsWhatTest, SwapRatesArePaddedAndBegunSwapsAreActive) {
  // The game stands at 2030.2, so the first swap has begun and reads ACTIVE, while the second
  // shows its start, 2031.1. P and L select the prime rate and the long bond.
  Ledger(g.SwapLedger, {"500|600|5.5|P|2030.2|2033.2|250", "700|500|10.25|L|2031.1|2035.1|1200"});
  Capture();
  ListSwapHolders(g);
  const std::vector<std::string> lines = DataLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "ACME INC                    S600   ACTIVE 2033.2 PRIME RATE  5.50%        250");
  EXPECT_EQ(lines[1], "GAMMA LTD                   S500   2031.1 2035.1 LONG BOND  10.25%      1,200");
}

TEST_F(WhoOwnsWhatTest, AWhollyOwnedStakeIsNotTraded) {
  g.HoldCorp(1, 500) = 600;
  // At 100 percent the last column says NOT TRADED.
  g.HoldShares(1, 500) = 100;
  g.HoldCorp(0, 500) = 1;
  Capture();
  ListCorpHoldings(g);
  const std::vector<std::string> lines = DataLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "ACME INC                   BETA CORP                   100%    NOT TRADED");
}

TEST_F(WhoOwnsWhatTest, AFundsFeeReadsWithOneLeadingZero) {
  Company(1590, 71, "HIGH FUND", 0, 100, 100);
  g.FundAdviser(1590) = 500;
  g.FundFee(1590) = 0.5f;
  Capture();
  ListFundAdvisers(g);
  const std::vector<std::string> lines = DataLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "ACME INC" + std::string(19, ' ') + "HIGH FUND" + std::string(18, ' ') + "     0.5%");
}

// A name longer than its column of 27 runs on into the blanks of the field
// after it, one blank always left between them; only a name that still does
// not fit is cut.
TEST_F(WhoOwnsWhatTest, ALongNameUsesTheBlanksOfTheFieldAfterIt) {
  const std::string name28 = "Rexilon Health Systems Group";  // 28 characters
  const std::string name31 = "Rexilon Health Systems Group II";
  // The percentage is right-aligned in a field of 5 after the name's 27, 32 characters in all.
  // With 86% two blanks are free, so a name may take one and reach 28; with 100% there is one
  // blank, which must stay, and the name is cut to 27.
  const struct {
    std::string held;
    int64_t percent;
    std::string shown;
  } cases[] = {
      {name28, 86, "Rexilon Health Systems Group 86%"},
      {name31, 86, "Rexilon Health Systems Group 86%"},
      {name28, 100, "Rexilon Health Systems Grou 100%"},
      {"BETA CORP", 86, "BETA CORP" + std::string(20, ' ') + "86%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.held);
    g.CorpName(600) = c.held;
    g.HoldCorp(1, 500) = 600;
    g.HoldShares(1, 500) = c.percent;
    g.HoldCorp(0, 500) = 1;
    Capture();
    ListCorpHoldings(g);
    const std::vector<std::string> lines = DataLines();
    ASSERT_EQ(lines.size(), 1u);
    // Position 27 is where the held company's name starts, after the holder's column.
    EXPECT_EQ(lines[0].substr(27, c.shown.size()), c.shown);
  }
  g.CorpName(500) = name28;
  Ledger(g.FuturesLedger, {"GOLD|500|2|6|2031|1000|1900"});
  Capture();
  ListFuturesHolders(g, 1);
  ASSERT_EQ(DataLines().size(), 1u);
  // GOLD ends at character 38 as it would after a short name; the holder's 28th character only
  // takes one of the seven blanks before it.
  EXPECT_EQ(DataLines()[0].substr(0, 38), "Rexilon Health Systems Group      GOLD");
  Company(1590, 71, "Rexilon Health Systems Growth Fund", 0, 100, 100);
  g.FundAdviser(1590) = 600;
  g.FundFee(1590) = 0.5f;
  Capture();
  ListFundAdvisers(g);
  ASSERT_FALSE(DataLines().empty());
  // The fee field is 9 wide and 0.5% needs 4 of it, so with one blank kept the fund's name gets 27
  // + 4 = 31 of its 34 characters.
  EXPECT_EQ(DataLines()[0].substr(27), "Rexilon Health Systems Growth F 0.5%");
}

TEST_F(WhoOwnsWhatTest, EmptyLedgersGiveTheirNotices) {
  const struct {
    // ListFuturesHolders takes a second argument, 1 for futures and 2 for physical goods, so
    // captureless lambdas bring it to the common pointer type.
    void (*list)(GameState&);
    const char* notice;
  } cases[] = {
      {[](GameState& s) { ListFuturesHolders(s, 1); }, "No futures contracts are in existence, at present."},
      {[](GameState& s) { ListFuturesHolders(s, 2); }, "No companies own any physical commodities, at present."},
      {ListSwapHolders, "No interest rate swaps are in existence at the present time."},
      {ListCorpHoldings, "No company owns stock in other companies at the present time."},
      {ListFundAdvisers, "No Exchange-Traded Funds are currently in existence in this game session."},
  };
  for (const auto& c : cases) {
    Capture();
    c.list(g);
    EXPECT_FALSE(shown.shown) << c.notice;
    ASSERT_FALSE(Notices().empty());
    EXPECT_EQ(Notices().back(), c.notice);
  }
  // The ledger is no longer empty but holds no company's position, which calls for a different
  // notice from the one for no contracts at all.
  Ledger(g.FuturesLedger, {"GOLD|3|2|6|2031|1000|1900"});  // a player's only
  ListFuturesHolders(g, 1);
  EXPECT_EQ(Notices().back(), "No corporations have any such positions, at present.");
}

}  // namespace
}  // namespace tess::who_owns_what_test

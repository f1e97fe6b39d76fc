// The physical commodities report: its columns, totals and footnotes, the
// merge of duplicate holdings, what an entity without stored goods is told,
// and the pick of the player's own holding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "futures_order_world.h"
#include "report_capture.h"
#include "reports/info_dispatch.h"
#include "trading/phys_report.h"

namespace tess::testing::phys_report_test {
namespace {

constexpr int kFirstHoldingRow = 6;
constexpr int kPhysicalReport = 15;  // the information menu's code for the list

std::string B(std::size_t n) { return std::string(n, ' '); }

class PhysReportTest : public ::testing::Test, public FuturesOrderWorld {
 protected:
  PhysReportTest() { g.ExchRate = 1; }

  ReportCapture report;
  void Stored(const std::vector<std::string>& records) {
    g.PhysLedger.Clear();
    g.PhysLedger(0) = std::to_string(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) g.PhysLedger(static_cast<long>(i + 1)) = records[i];
  }
  // The lines of C's report, which is closed at once.
  const std::vector<std::string>& ListOfC() {
    report.Arm(hp, g);
    EXPECT_EQ(ListPhysCommod(g, C, 0), 0);
    return report.lines;
  }
  std::string Starting(const std::string& start) const {
    return report.Find([&](const std::string& l) { return l.starts_with(start); });
  }
};

TEST_F(PhysReportTest, ACompanysHoldingsAreListedWithTotalsInMillions) {
  Stored({"GOLD|401|100|17", "SILVER|401|3|0.4", "GOLD|1|1|0.1"});
  const std::vector<std::string>& lines = ListOfC();
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[3], "COMMODITY   UNITS**  OZ., BU.  PRICE*   OF POSITION    OF POSITION   (OR LOSS) ");
  // 100 units of 100 oz. for 17 millions: 1,700 dollars an ounce; worth 15.
  EXPECT_EQ(lines[5], "GOLD       " + B(6) + "100 " + " 1700.00 " + " 1500.00 " + B(12) + "17 " + B(11) + "15 " +
                          B(9) + "-2 ");
  EXPECT_EQ(lines[6], "SILVER     " + B(8) + "3 " + "   26.67 " + "   20.00 " + B(13) + "0 " + B(12) + "0 " +
                          B(10) + "0 ");
  EXPECT_EQ(lines[7], lines[4]);  // the player's gold is not C's
  EXPECT_EQ(lines[8], B(27) + "TOTALS:" + B(13) + "    17 " + B(11) + "15 " + B(9) + "-2 ");
  EXPECT_EQ(lines[9], "                                       ============== ============= ===========");
  EXPECT_EQ(lines.back(), "");  // the end line shows blank
  EXPECT_EQ(report.caption, "     List of Physical Commodities Owned and Stored by Acme Widgets");
  EXPECT_EQ(report.printable, 1);
  EXPECT_EQ(Starting("GOLD").size(), 80u);  // not clickable
  ExpectNoErrors();
}

// Prices and costs a unit keep their cents below 100,000 dollars; the
// market price drops them from there on only for Bitcoin, which is priced in
// whole dollars.
TEST_F(PhysReportTest, PerUnitColumnsDropTheirCentsFromAHundredThousand) {
  const struct {
    std::string record;
    int32_t bitcoin;
    std::string per_unit_and_price;
  } cases[] = {
      {"BITCOIN|401|1|150", 123456, "  150000 " "  123456 "},
      {"BITCOIN|401|2|100", 99999, "50000.00 " "99999.00 "},
      {"BITCOIN|401|1|99.99999", 100000, "99999.99 " "  100000 "},
      {"OIL|401|4|0.3", 0, "   75.00 " "   80.00 "},
      {"ETHEREUM|401|1|25", 2500, " 2500.00 " " 2500.00 "},
  };
  for (const auto& c : cases) {
    g.BitcoinPrice = c.bitcoin;
    g.EthereumPrice = 2500;
    Stored({c.record});
    ListOfC();
    const std::string name = c.record.substr(0, c.record.find('|'));
    const std::string line = Starting(name);
    ASSERT_EQ(line.size(), 80u) << c.record;
    EXPECT_EQ(line.substr(21, 18), c.per_unit_and_price) << c.record;
  }
  ExpectNoErrors();
}

// A currency word of up to 8 characters keeps "spot price." on the line;
// from 9 on it moves to a line of its own.
TEST_F(PhysReportTest, TheFootnoteMovesSpotPriceToItsOwnLineForALongCurrencyWord) {
  const std::string amounts = "     amounts are in millions of";
  const struct Case {
    const char* unit;
    const char* word;
    bool same_line;
  } cases[] = {
      {" Euros", " Euros", true},
      {" Rupiahs", " Rupiahs", true},
      {" Ringgits", " Ringgits", false},
      {"", " U.S. Dollars", false},  // the name "U.S. Dollar" in the plural
  };
  Stored({"GOLD|401|1|0.1"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    g.CurrencyUnit = c.unit;
    const std::vector<std::string>& lines = ListOfC();
    const std::string first = amounts + c.word + ". The current market price is";
    if (c.same_line) {
      EXPECT_EQ(Starting(amounts), first + " spot price.");
      continue;
    }
    const auto at = std::find(lines.begin(), lines.end(), first);
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 1), "     the spot price.");
    EXPECT_EQ(*(at + 3), "  ** Each \"unit\" has the same number of ounces or barrels as 1 futures contract:");
  }
}

TEST_F(PhysReportTest, DuplicateHoldingsAreMergedBeforeListing) {
  Stored({"GOLD|401|10|2", "CORN|401|5|0.1", "GOLD | 401 | 30 | 4"});
  const std::vector<std::string>& lines = ListOfC();
  ASSERT_GE(lines.size(), 8u);
  EXPECT_TRUE(lines[5].starts_with("GOLD       " + B(7) + "40 ")) << lines[5];
  EXPECT_TRUE(lines[6].starts_with("CORN ")) << lines[6];
  EXPECT_EQ(lines[7], lines[4]);
  EXPECT_EQ(g.PhysLedger(0), "2");
  ExpectNoErrors();
}

TEST_F(PhysReportTest, AnUnknownCommodityIsAnnouncedAndWorthNothing) {
  Stored({"PLATINUM|401|3|5", "GOLD|401|100|17"});
  hp.ui.AcceptAllBoxes();
  ListOfC();
  ASSERT_EQ(hp.ui.Boxes().size(), 1u);
  EXPECT_EQ(hp.ui.Boxes()[0].box.text,
            "Error in ListPhysCommod -- CommodNam$ not validly specified: CommodNam$ =PLATINUM");
  EXPECT_EQ(Starting("PLATINUM"), "PLATINUM   " + B(8) + "3 " + "    0.00 " + "    0.00 " + B(13) + "5 " + B(12) +
                                      "0 " + B(9) + "-5 ");
  EXPECT_EQ(Starting(B(27)), B(27) + "TOTALS:" + B(13) + "    22 " + B(11) + "15 " + B(9) + "-7 ");
  ExpectNoErrors();
}

TEST_F(PhysReportTest, WithoutStoredGoodsTheFuturesListIsOfferedWhenThereIsOne) {
  const std::string question =
      "Acme Widgets has no long or short physical commodity positions.\r\rDo you want to see a list of the "
      "company's futures positions instead?";
  Stored({"GOLD|1|1|0.1"});
  Records({Rec("GOLD", C, 3, 5, 2030, 0.4, "1400.00")});
  for (const Answer answer : {Answer::kNo, Answer::kCancel, Answer::kYes}) {
    hp.ui.AnswerBox("No Physical Commodity Positions Found", answer);
    report = {};
    EXPECT_EQ(ListOfC().empty(), answer != Answer::kYes);
    const platform::MessageBoxSpec& box = hp.ui.Boxes().back().box;
    EXPECT_EQ(box.text, question);
    EXPECT_EQ(box.buttons, platform::Buttons::kYesNoCancel);
    EXPECT_EQ(box.icon, platform::Icon::kQuestion);
  }
  EXPECT_TRUE(report.caption.starts_with("     List of Commodity & Index Futures Contracts for Acme Widgets"));

  Records({});
  const std::size_t boxes = hp.ui.Boxes().size();
  report = {};
  EXPECT_TRUE(ListOfC().empty());
  EXPECT_EQ(hp.ui.Boxes().size(), boxes);
  ASSERT_FALSE(Notices().empty());
  EXPECT_EQ(Notices().back(), "Nothing to display...\r\n\r\nAcme Widgets does not own any physical commodities.");
  ExpectNoErrors();
}

// The player at the screen picks one of its own holdings; any other list,
// even a clickable one, gives nothing back.
TEST_F(PhysReportTest, OnlyThePlayersOwnHoldingCanBePicked) {
  Stored({"GOLD|401|100|17", "CORN|1|2|0.05", "WHEAT|1|1|0.03"});
  g.ActivePlayer = P;
  const std::vector<std::string>& own = PickLine(kFirstHoldingRow + 1);
  EXPECT_EQ(ListPhysCommod(g, P, 0), 3);
  ASSERT_GT(own.size(), 7u);
  EXPECT_EQ(own[5].size(), 254u);
  EXPECT_TRUE(own[5].starts_with("CORN "));
  EXPECT_TRUE(own[5].ends_with("@C0002"));
  EXPECT_TRUE(own[6].ends_with("@C0003"));

  for (const int32_t mode : {0, 1}) {
    const std::vector<std::string>& other = PickLine(kFirstHoldingRow);
    EXPECT_EQ(ListPhysCommod(g, C, mode), 0) << mode;
    ASSERT_GT(other.size(), 5u);
    EXPECT_EQ(other[5].ends_with("@C0001"), mode == 1);
  }
  g.ActivePlayer = 2;
  PickLine(kFirstHoldingRow);
  EXPECT_EQ(ListPhysCommod(g, P, 1), 0);
  EXPECT_EQ(g.PendingPick, 0);
  ExpectNoErrors();
}

TEST_F(PhysReportTest, AGoneCompanysFateIsToldInstead) {
  Stored({"GOLD|401|100|17"});
  g.ST(C) = 2;
  EXPECT_TRUE(ListOfC().empty());
  EXPECT_FALSE(Notices().empty());
  EXPECT_EQ(g.PhysLedger(1), "GOLD|401|100|17");
}

// From the information menu: the player's own holding, picked in the list,
// is offered for sale; a company's list leads to nothing.
TEST_F(PhysReportTest, TheInformationMenuSellsThePlayersPickedHolding) {
  Stored({"GOLD|401|100|17", "GOLD|1|3|0.4"});
  g.InfoMode = 1;
  g.Selected = C;
  PickLine(kFirstHoldingRow);
  ProcessAll(g, kPhysicalReport);
  EXPECT_TRUE(hp.ui.Inputs().empty());

  g.Selected = P;
  PickLine(kFirstHoldingRow);
  hp.ui.AnswerInput("SELL STORED COMMODITY", "3");
  hp.ui.AnswerBox("CONFIRM STORED COMMODITY SALE", Answer::kYes);
  const double cash = static_cast<double>(g.Cash(P));
  ProcessAll(g, kPhysicalReport);
  ASSERT_EQ(hp.ui.Inputs().size(), 1u);
  EXPECT_EQ(hp.ui.Inputs()[0].prompt, "How many units of stored gold do you want to sell?  (1 to 3)");
  EXPECT_EQ(g.PhysLedger(0), "1");
  EXPECT_EQ(g.PhysLedger(1), "GOLD|401|100|17");
  EXPECT_NEAR(static_cast<double>(g.Cash(P)) - cash, 0.99 * 3 * 0.0001 * 1500 * 1e6, 1e-6);  // valued in millions, paid in dollars
  ExpectNoErrors();
}

}  // namespace
}  // namespace tess::testing::phys_report_test

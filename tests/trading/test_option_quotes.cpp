// The quote table by expiry month and the option positions window, played
// through the report window as the player sees them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "option_desk_world.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/options.h"
#include "trading/options/orders.h"
#include "trading/options_desk.h"

namespace tess::testing::option_quotes_test {
namespace {

class OptionQuoteTest : public ::testing::Test, public OptionDeskWorld {
 protected:
  // A pick comes back as one string with fields split by "|". Field 2 is the year, field 3 the
  // asked price and field 4 the bid.
  std::string Field(const std::string& pick, int n) { return text::ParseField(pick, "|", n); }
};

// The table starts with the month after the current one. From December that is January of the next
// year, so the 24 lines must run from January 2031 to December 2032 with the year changing at the
// right places.
TEST_F(OptionQuoteTest, TheLastMonthOfTheYearListsJanuaryFirst) {
  g.Quarter = 4;
  g.COCNT = 1400;  // month 11.8, rounded 12
  auto& lines = PickLine(2);
  const std::string pick = OptionMonthSelect(g, C, 50, 1, "Ask");
  // Stops the test here if the table is short, before the fixed positions below are read.
  ASSERT_GE(lines.size(), 29u);
  EXPECT_EQ(text::Left(lines[0], 18), "January, 2031.....");
  EXPECT_EQ(text::Left(lines[1], 18), "February, 2031....");
  EXPECT_EQ(text::Left(lines[23], 18), "December, 2032....");
  // Each month line ends in a six-character tag made of "@C" and the number of the line in four
  // digits, counted from 1.
  for (int j = 1; j <= 24; ++j) {
    char tag[8];
    std::snprintf(tag, sizeof tag, "@C%04d", j);
    EXPECT_EQ(text::Right(lines[j - 1], 6), tag) << j;
  }
  EXPECT_EQ(lines[26], "  (DOUBLE-CLICK ON MONTH/YEAR TO SELECT OPTION)");
  // The first field keeps its leading blank, so it is " 2" and not "2".
  EXPECT_EQ(Field(pick, 1), " 2");
  EXPECT_EQ(Field(pick, 2), "2031");
  // The line shows the asked price the pick hands back.
  const double asked = text::Val(Field(pick, 3));
  EXPECT_NE(lines[1].find("Ask price per share = " + text::Using("##############,.00", asked)), std::string::npos);
}

// The asked price is the bid times a spread that grows with the distance
// from the money: 2 % within 2 % of the price, else 0.4 x the gap over the
// price (over the strike when that is lower), at most 5 % in the money and
// 15 % in all. The stock trades at 50.00; the factors are worked by hand.
TEST(OptionQuoteSpreadTest, TheAskedPriceIsTheBidTimesTheSpreadOfTheStrike) {
  // Strike 45 is 5 in the money and gives 0.4 x 5 / 45 = 4.44 %. Strike 40 would give 10 % and is
  // cut to 5 %. The call at 70 would give 0.4 x 20 / 50 = 16 % and is cut to 15 %, and the put at
  // 60 would give 8 % and is cut to 5 %.
  const struct {
    const char* name;
    int type;
    double strike;
    double factor;
  } cases[] = {
      {"call at the money", 1, 50, 1.02},
      {"call 5 in: 0.4 x 5 / 45", 1, 45, 1.044444},
      {"call 10 in: capped at 5 %", 1, 40, 1.05},
      {"call 5 out: 0.4 x 5 / 50", 1, 55, 1.04},
      {"call 20 out: capped at 15 %", 1, 70, 1.15},
      {"put 10 out: 0.4 x 10 / 40", 2, 40, 1.10},
      {"put 5 in: 0.4 x 5 / 50", 2, 55, 1.04},
      {"put 10 in: capped at 5 %", 2, 60, 1.05},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OptionDeskWorld w;
    w.PickLine(24);  // two years out: a bid of some dollars
    const std::string pick = OptionMonthSelect(w.g, OptionDeskWorld::C, c.strike, c.type, "Ask");
    const double asked = text::Val(text::ParseField(pick, "|", 3));
    const double bid = text::Val(text::ParseField(pick, "|", 4));
    // With a bid close to nothing, nearly any factor would pass within half a cent, so the bid
    // must be large enough for the comparison to mean something.
    ASSERT_GT(bid, 0.5);
    // The asked price is in whole cents and may be off by up to 0.005; the tolerance is a little
    // wider to leave room for floating-point error.
    EXPECT_NEAR(asked, c.factor * bid, 0.0051) << "bid " << bid;
  }
}

// Both rows go through the same checks, and the widths are collected so that the two windows can
// be compared after the loop.
TEST_F(OptionQuoteTest, CaptionAndClickModeOfTheWindow) {
  const struct {
    int single_screen;
    const char* side;
  } cases[] = {{0, "Ask"}, {1, "Bid"}};
  std::vector<int> widths;
  for (const auto& c : cases) {
    OptionDeskWorld w;
    w.g.SingleScreen = c.single_screen;
    int width = 0;
    std::string caption, first;
    // The handler runs while OptionMonthSelect has the window open. It copies what it needs into
    // the locals and closes without a pick, which must give an empty string and leave no pick
    // pending.
    w.hp.ui.OnForm("FORM4", [&](platform::headless::FormDriver& f) {
      width = f.state().spec.w;
      caption = f.Caption();
      first = f.Items(kReportList).at(0);
      f.Close();
    });
    EXPECT_EQ(OptionMonthSelect(w.g, C, 45, 2, c.side), "");
    EXPECT_EQ(caption, "     Put Option Strike Price of: 45.00   ACME Stock Price: 50.00");
    widths.push_back(width);
    EXPECT_NE(first.find(std::string(" ") + c.side + " price per share = "), std::string::npos) << first;
    EXPECT_EQ(w.g.PendingPick, 0);
  }
  EXPECT_EQ(widths[0] - widths[1], 4);  // the single-screen window is a little narrower
}

// A call struck at twenty times the price, expiring next month, is worth
// nothing: it is still listed, and picked, at one cent.
TEST_F(OptionQuoteTest, AWorthlessOptionIsAskedAtOneCent) {
  // The stock trades at 50.00, so a strike of 1000 is twenty times that. The bid stays 0, and a
  // spread on 0 is still 0: the one cent is a minimum of the asked price, not a result of the
  // spread.
  auto& lines = PickLine(1);
  const std::string pick = OptionMonthSelect(g, C, 1000, 1, "Ask");
  EXPECT_EQ(Field(pick, 3), "0.01");
  EXPECT_EQ(Field(pick, 4), "0");
  EXPECT_NE(lines.at(0).find("Ask price per share = 0.01"), std::string::npos);
}

TEST_F(OptionQuoteTest, ACompanyWithoutSharesIsReportedAndNothingIsPicked) {
  g.Shares(C) = 0;
  // Here the error is reported for the company, and the caller gets the same empty string as when
  // the window is closed without a pick.
  errors.Expect("OptionMonthSelect", 151);
  EXPECT_EQ(OptionMonthSelect(g, C, 50, 1, "Ask"), "");
  EXPECT_EQ(errors.front().entity, C);
}

// A second company for the positions held elsewhere.
struct ListWorld : OptionDeskWorld {
  // Records on D show whether a list for C leaves out the other company's positions.
  static constexpr int D = 402;
  ListWorld() {
    Company(D, "Dovetail Industries", "DOVE");
    Months(D);
  }
};

// Compares whole lines, blanks included, so it also pins the layout of a title or heading.
bool HasLine(const std::vector<std::string>& lines, const std::string& text) {
  for (const auto& l : lines)
    if (l == text) return true;
  return false;
}
// Looks for a part of a line. This is the stricter way to show that something is absent, since a
// change in spacing cannot hide it.
bool Contains(const std::vector<std::string>& lines, const std::string& part) {
  for (const auto& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

class OptionListTest : public ::testing::Test, public ListWorld {};

// Mode 0 lists all positions of the holder and leaves out sections without rows. Closing the
// window without a pick returns 0.
TEST_F(OptionListTest, OnlyLongCallsMakeOneSectionWithoutTheAskedPriceNote) {
  Records({Rec(C, 1, P, 3, 40, 6, 2031, 638)});
  auto& lines = PickLine(0);
  EXPECT_EQ(ListOptions(g, P, 0, 0), 0);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "     LISTING OF ALL LONG AND SHORT PUT AND CALL OPTION POSITIONS HELD:");
  EXPECT_EQ(lines[1], "     (All prices and values in U.S. Dollars)");
  EXPECT_TRUE(HasLine(lines, "          CALL OPTIONS:  LONG POSITIONS (AT BID PRICE)"));
  EXPECT_FALSE(Contains(lines, "PUT OPTIONS"));
  EXPECT_FALSE(Contains(lines, "SHORT POSITIONS"));
  EXPECT_FALSE(Contains(lines, "'asked' prices"));
  // Title at 5, rule, empty, three headings, rule, the row at 12, rule.
  const std::string& row = lines.at(11);
  // The columns stand at fixed offsets counted from 0: name 0, stock price 21, strike 30, expiry
  // 38, contracts 46 and basis 63. A change in one width moves all that follow.
  EXPECT_EQ(text::Left(row, 21), "Acme Widgets         ");
  EXPECT_EQ(row.substr(21, 8), "   50.00");
  EXPECT_EQ(row.substr(30, 7), "  40.00");
  EXPECT_EQ(row.substr(38, 7), "06/2031");
  EXPECT_EQ(row.substr(46, 10), "         3");
  // 638 / 300 = 2.1267, shown as 2.13. The 638 includes the commission, so the basis does too.
  EXPECT_EQ(row.substr(63, 7), "   2.13");  // 638 paid for 300 shares
  EXPECT_EQ(text::Right(row, 6), "@C0401");
  EXPECT_EQ(lines.at(12), "-------------------- ------- ------- ------- ---------- ------ ------ -------------- --------------");
}

TEST_F(OptionListTest, TheCaptionNamesTheHolderAndTheMonth) {
  Records({Rec(C, 1, P, 3, 40, 6, 2031, 638)});
  std::string caption;
  hp.ui.OnForm("FORM4", [&](platform::headless::FormDriver& f) {
    caption = f.Caption();
    f.Close();
  });
  ListOptions(g, P, 0, 0);
  // The holder's name is put in capitals, and the date is the game's current month, not an expiry.
  EXPECT_EQ(caption, "OPTIONS PORTFOLIO FOR:  ANN AS OF 6/2030");
}

TEST_F(OptionListTest, ShortPositionsAddTheirSectionsAndTheNote) {
  // A long call, a short put and a short call, but no long put: three sections must appear and the
  // fourth must not. A negative count makes a position short, and the shorts bring in the note on
  // asked prices.
  Records({Rec(C, 1, P, 3, 40, 6, 2031, 638), Rec(C, 2, P, -2, 45, 6, 2031, 300), Rec(D, 1, P, -1, 50, 9, 2031, 90)});
  auto& lines = PickLine(0);
  ListOptions(g, P, 0, 0);
  EXPECT_TRUE(HasLine(lines, "          CALL OPTIONS: SHORT POSITIONS (AT ASK PRICE)"));
  EXPECT_TRUE(HasLine(lines, "          PUT OPTIONS:  SHORT POSITIONS (AT ASK PRICE)"));
  EXPECT_FALSE(Contains(lines, "PUT OPTIONS:   LONG"));
  EXPECT_TRUE(HasLine(lines,
                      " (UNDERLYING STOCK)   PRICE   PRICE   DATE   SOLD SHORT OF PUT  BASIS     VALUE       GAIN OR LOSS"));
  EXPECT_TRUE(HasLine(lines, "    slightly higher 'asked' prices you must pay if buying back the option.)"));
  EXPECT_TRUE(Contains(lines, "Dovetail Industries  "));
}

// Modes 1 to 4 are long calls, long puts, short calls and short puts. Unlike mode 0, a pick list
// keeps its section title when no row qualifies.
TEST_F(OptionListTest, APickListShowsItsSectionEvenWithoutRowsOnTheCompany) {
  const struct {
    int mode;
    const char* first_line;
    const char* title;
  } cases[] = {
      {1, "     LISTING OF LONG CALL OPTION POSITIONS ON Acme Widgets:",
       "          CALL OPTIONS:  LONG POSITIONS (AT BID PRICE)"},
      {2, "     LISTING OF LONG PUT OPTION POSITIONS ON Acme Widgets:",
       "          PUT OPTIONS:   LONG POSITIONS (AT BID PRICE)"},
      {3, "     LISTING OF SHORT CALL OPTION POSITIONS ON Acme Widgets:",
       "          CALL OPTIONS: SHORT POSITIONS (AT ASK PRICE)"},
      {4, "     LISTING OF SHORT PUT OPTION POSITIONS ON Acme Widgets:",
       "          PUT OPTIONS:  SHORT POSITIONS (AT ASK PRICE)"},
  };
  for (const auto& c : cases) {
    ListWorld w;
    // One record on D for each mode, so each list has a row of the right kind that it must leave
    // out because of the company.
    w.Records({Rec(D, 1, P, 2, 50, 6, 2031, 100), Rec(D, 2, P, 2, 50, 6, 2031, 100),
               Rec(D, 1, P, -2, 50, 6, 2031, 100), Rec(D, 2, P, -2, 50, 6, 2031, 100)});
    auto& lines = w.PickLine(0);
    EXPECT_EQ(ListOptions(w.g, P, c.mode, C), 0) << c.mode;
    ASSERT_GT(lines.size(), 12u) << c.mode;
    EXPECT_EQ(lines[0], c.first_line);
    EXPECT_TRUE(HasLine(lines, c.title)) << c.mode;
    EXPECT_FALSE(Contains(lines, "Dovetail")) << c.mode;
  }
}

TEST_F(OptionListTest, APickReturnsTheLedgerRecordNumber) {
  Records({Rec(D, 1, P, -1, 50, 9, 2031, 90), Rec(C, 1, P, -2, 40, 6, 2031, 200), Rec(C, 1, P, -4, 45, 9, 2031, 300)});
  // Sorted by expiry: the June record first, then both September ones.
  auto& lines = PickLine(14);
  const int32_t slot = ListOptions(g, P, 3, C);
  ASSERT_GT(slot, 0);
  EXPECT_EQ(lines.at(0), "     LISTING OF SHORT CALL OPTION POSITIONS ON Acme Widgets:");
  EXPECT_NE(lines.at(13).find("  45.00 09/2031"), std::string::npos) << lines.at(13);
  // The slot is checked by reading the record back, not against a fixed number, so the test does
  // not depend on how the two September records are ordered in the ledger.
  EXPECT_EQ(g.OptionLedger(slot), Rec(C, 1, P, -4, 45, 9, 2031, 300));
  EXPECT_EQ(g.PendingPick, 0);
  PickLine(0);
  // Slot 0 holds the record count, so a 0 for "nothing picked" cannot be mistaken for a position.
  EXPECT_EQ(ListOptions(g, P, 3, C), 0);
}

// 12345678901 has 11 digits and the column is 10 wide. The mark is exactly 10 characters long, so
// the columns after it stay in place.
TEST_F(OptionListTest, CountsTooWideForTheColumnAreMarked) {
  Records({Rec(C, 1, P, 12345678901.0, 40, 6, 2031, 1000)});
  auto& lines = PickLine(0);
  ListOptions(g, P, 0, 0);
  EXPECT_EQ(lines.at(11).substr(46, 10), "# TOO BIG ");
}

// The name column takes 20 characters. In the first row the 20th is a single letter after a blank,
// and it is dropped; in the last row the cut falls inside a longer word and stays there. 21
// characters are compared, so the blank before the next column is checked too.
TEST_F(OptionListTest, ALongNameIsCutAtAWordEnd) {
  const struct {
    const char* name;
    const char* column;  // the name column and the blank after it
  } cases[] = {
      {"Pacific Rim Metals Group", "Pacific Rim Metals   "},  // 19th a blank: the G goes
      {"Acme Widgets of the World", "Acme Widgets of the  "},  // 20th a blank
      {"Consolidated Widgetry", "Consolidated Widgetr "},     // cut inside a word
  };
  for (const auto& c : cases) {
    ListWorld w;
    w.g.CorpName(C) = c.name;
    w.Records({Rec(C, 1, P, 1, 40, 6, 2031, 100)});
    auto& lines = w.PickLine(0);
    ListOptions(w.g, P, 0, 0);
    EXPECT_EQ(text::Left(lines.at(11), 21), c.column) << c.name;
  }
}

// Another holder's list is tested on that holder, not on the player at the
// screen.
TEST_F(OptionListTest, AnotherHoldersListIsTestedOnThatHolder) {
  constexpr int kCorp = 600;
  Activate(kCorp, 70);
  g.CorpName(kCorp) = "Holdco Group";
  g.Sym(kCorp) = "HOLD";
  g.Shares(kCorp) = 1;
  g.MktValue(kCorp) = 100;
  // The player holds nothing here, so a test made on the player would bring up the notice instead
  // of the list.
  Records({Rec(C, 2, kCorp, 5, 45, 6, 2031, 800)});
  auto& lines = PickLine(0);
  ListOptions(g, kCorp, 0, 0);
  EXPECT_TRUE(Contains(lines, "PUT OPTIONS:   LONG POSITIONS"));
  EXPECT_TRUE(Notices().empty());

  // Now the holdings are the other way round. A test made on the player would open the list; the
  // notice must come and must name the company.
  Records({Rec(C, 2, P, 5, 45, 6, 2031, 800)});
  ListOptions(g, kCorp, 0, 0);
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_NE(Notices()[0].find("Holdco Group does not have any long or short option positions."), std::string::npos);
}

// For the player the notice says "You do", where another holder is called by name.
TEST_F(OptionListTest, ThePlayerWithoutOptionsIsToldSo) {
  Records({});
  EXPECT_EQ(ListOptions(g, P, 0, 0), 0);
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_NE(Notices()[0].find("You do not have any long or short option positions."), std::string::npos);
}

}  // namespace
}  // namespace tess::testing::option_quotes_test

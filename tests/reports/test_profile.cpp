// The financial profile: who has one, the books settled before it is
// written, the balance-sheet lines of each kind of corporation, the data
// sheet's figures and notes, and what the report window receives.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "reports/research.h"
#include "shell/calendar.h"
#include "shell/play/headlines.h"
#include "tests/reports/research_fixture.h"

namespace tess::testing::profile_test {
namespace {

// ACME, the company most tests profile. The swap records further down spell its number out as 200
// in text, so they have to follow if this value changes.
constexpr int32_t kCo = ResearchWorld::kCo;

// Clears the world's stored report and hooks up the capture before running Profiles, so a profile
// that never opens leaves shown false rather than the result of an earlier call. The returned
// reference points into w: it lives as long as w does, and a second call overwrites it.
const ShownReport& ShowProfile(ResearchWorld& w, int32_t n = kCo) {
  ShownReport& r = w.shown;
  r = ShownReport{};
  CaptureReport(w.hp.ui, r);
  Profiles(w.g, n);
  return r;
}

// rfind with position 0 can match only at the start of a line, so this is a prefix test. A missing
// line comes back as "(none)", which tests compare against to prove that a line was left out.
std::string LineWith(const ShownReport& r, const std::string& start) {
  for (const std::string& l : r.lines)
    if (l.rfind(start, 0) == 0) return l;
  return "(none)";
}

// A refusal can be silent or spoken: entity 1 and a company with status 0 give no report and no
// notice, while status 2 gives no report but one notice.
TEST(ProfileTest, OnlyActiveCorporationsHaveOne) {
  const struct {
    int32_t entity;
    int32_t status;
    size_t notices;
  } cases[] = {{1, 1, 0}, {kCo, 0, 0}, {kCo, 2, 1}};
  for (const auto& c : cases) {
    // A fresh world for each case keeps the notice count from carrying over.
    ResearchWorld w;
    w.g.ST(c.entity) = c.status;
    EXPECT_FALSE(ShowProfile(w, c.entity).shown) << c.entity;
    EXPECT_EQ(w.Notices().size(), c.notices) << c.entity;
  }
}

TEST(ProfileTest, OpensWideAndPrintableWithItsCaption) {
  ResearchWorld w;
  const ShownReport& r = ShowProfile(w);
  ASSERT_TRUE(r.shown);
  EXPECT_EQ(r.caption, "           === FINANCIAL PROFILE FOR ACME STEEL (ACME) ===");
  EXPECT_EQ(r.extra_width, 20);
  EXPECT_TRUE(r.printable);
  EXPECT_EQ(r.Line(2), "  FINANCIAL BALANCE SHEET:  ACME STEEL (ACME):");
  // The rule is as wide as the heading above it: 26 characters up to the colon after SHEET, then
  // 20 for the name and symbol.
  EXPECT_EQ(r.Line(3), std::string(46, '-'));
  EXPECT_EQ(r.Line(4), "(Amounts in millions of U.S. Dollars, except per share amounts)");
}

// Opening the profile changes the books. An overdraft of 100 is covered by a loan of 105, which
// leaves 5 in cash, and the same 105 leaves the cash of the lending bank, entity 12.
TEST(ProfileTest, AnOverdraftIsBorrowedWithACushion) {
  ResearchWorld w;
  w.g.Cash(kCo) = -100;
  // Read before the report runs, because settling the overdraft lowers it.
  const double bank = w.g.Cash(12);
  ShowProfile(w);
  EXPECT_DOUBLE_EQ(w.g.Cash(kCo), 5);
  EXPECT_DOUBLE_EQ(w.g.Loan(kCo), 105);
  EXPECT_DOUBLE_EQ(w.g.Cash(12), bank - 105);
}

// At a value of 500 amounts carry two decimals, at 6000 none; both forms end at the same column.
TEST(ProfileTest, LargeCompaniesPrintWholeAmountsAndEmptyAssetLinesGo) {
  const struct {
    double value;
    const char* cash_line;
  } cases[] = {
      {500, "  Free Cash and Equivalents                10.00"},
      {6000, "  Free Cash and Equivalents                   10"},
  };
  for (const auto& c : cases) {
    ResearchWorld w;
    w.g.MktValue(kCo) = c.value;
    const ShownReport& r = ShowProfile(w);
    EXPECT_EQ(r.Line(7), c.cash_line);
    EXPECT_EQ(LineWith(r, "  Physical"), "(none)");
    EXPECT_EQ(LineWith(r, "  Comm. Futures"), "(none)");
    EXPECT_EQ(r.Line(11), std::string(34, ' ') + std::string(14, '-'));
  }
}

// With USA as the currency a bank shows Fed Funds debt and no loan to a neighbor. With GBR the
// banks form a chain by number: 12 borrows from B11 and lends to B13, while 11 lends to B12 but
// names no lender of its own.
TEST(ProfileTest, BankInterbankLines) {
  const struct {
    int32_t bank;
    const char* currency;
    const char* asset_label;  // the interbank loan to the next bank
    const char* debt_label;
  } cases[] = {
      {85, "USA", "(none)", "  Interbank Debt -- Fed Funds  "},
      {11, "GBR", "  Interbank Loan To B12 ", "  Interbank Borrowings         "},
      {12, "GBR", "  Interbank Loan To B13 ", "  Interbank Borrowing from B11 "},
  };
  for (const auto& c : cases) {
    ResearchWorld w;
    w.g.CurrencyCode = c.currency;
    // The neighbors on both sides need a symbol and a loan too, since the bank's lines name them
    // and the next bank's loan is this bank's asset.
    for (int32_t b : {c.bank - 1, c.bank, c.bank + 1}) {
      w.Company(b, 1, "BANK " + std::to_string(b), 0, 5000, 2000);
      w.g.Sym(b) = "B" + std::to_string(b);
      w.g.Loan(b) = 100;
    }
    const ShownReport& r = ShowProfile(w, c.bank);
    ASSERT_TRUE(r.shown) << c.bank;
    // The first 24 characters are exactly the label with its three-character symbol, so the amount
    // after it is left out of the comparison. "(none)" is shorter and passes through uncut, which
    // lets the same check prove that the line is absent.
    EXPECT_EQ(LineWith(r, "  Interbank Loan To").substr(0, 24), std::string(c.asset_label).substr(0, 24)) << c.bank;
    EXPECT_NE(LineWith(r, c.debt_label), "(none)") << c.bank;
  }
}

TEST(ProfileTest, ClickingTheLenderSelectsIt) {
  ResearchWorld w;
  bool found = false;
  // The click has to be set up before the report runs. Profiles is called directly so that it
  // meets this handler and not the capture that ShowProfile installs.
  w.DoubleClickLinkTo(12, found);
  Profiles(w.g, kCo);
  EXPECT_TRUE(found);
  EXPECT_EQ(w.g.Selected, 12);
}

}  // namespace
}  // namespace tess::testing::profile_test

namespace tess::testing::profile_test {
namespace {

// The line after the first that starts so.
std::string LineAfter(const ShownReport& r, const std::string& start) {
  // Comparing i + 1 with the size keeps the read of the next line in bounds and also holds for an
  // empty report, where size() - 1 would wrap around. A match on the very last line therefore
  // gives "(none)".
  for (size_t i = 0; i + 1 < r.lines.size(); ++i)
    if (r.lines[i].rfind(start, 0) == 0) return r.lines[i + 1];
  return "(none)";
}

// The two P/E cases imply earnings of 12: a market value of 120 gives 10.0, and 11994 gives 999.5,
// which is already shown as not meaningful.
TEST(ProfileDataTest, EarningsRatiosAndBondWording) {
  // The table keeps a pointer into this string, so it must outlive the cases.
  const std::string rule(67, '-');
  const struct {
    const char* what;
    void (*setup)(GameState&);
    int32_t entity;
    const char* start;     // a line that must be shown, by its start
    const char* expected;  // that whole line, or the line after it with `next`
    bool next;
  } cases[] = {
      {"fourth quarter after the turn", [](GameState& g) { g.Quarter = 4; }, kCo, "   2030 Earnings Per Share", rule.c_str(),
       true},
      {"before the turn in the first quarter",
       [](GameState& g) {
         // At tick 100 ACME's turn in the quarter has not come, so even the first quarter's
         // earnings are unannounced. The first bond case below uses the same pair to get "coming
         // due".
         g.Quarter = 1;
         g.COCNT = 100;
       },
       kCo, "   2030 E/P/S", "   2030 E/P/S through Qtr. # 1     (Not Yet Announced)", false},
      {"a P/E of 999.5", [](GameState& g) { g.MktValue(kCo) = 11994; }, kCo, "  Price/Earnings",
       "  Price/Earnings Ratio:         NMF (No Meaningful Figure)", false},
      {"a P/E of 10", [](GameState& g) { g.MktValue(kCo) = 120; }, kCo, "  Price/Earnings",
       "  Price/Earnings Ratio:         10.0 x 12-Month Trailing Earnings", false},
      {"a bank without deposits",
       [](GameState& g) {
         // Loans without any deposits leave the reserve ratio nothing to divide by, so N/A stands
         // in for the number.
         g.ConsumerLoans(12) = 1000;
         g.Cash(kCo) = 0;  // its only borrower keeps no cash there
       },
       12, "  Reserves to Deposits",
       "  Reserves to Deposits %:  N/A%", false},
      {"bonds due early this year",
       [](GameState& g) {
         g.Quarter = 1;
         g.COCNT = 100;
         g.JBOS(kCo) = 100;
         g.BCOUP(kCo) = "2030@07.50";
       },
       kCo, "    the amount of", "    the amount of $100 million, coming due in January, 2030.", false},
      {"bonds due after the turn",
       [](GameState& g) {
         // Same bonds and quarter as the case above, but the tick is left as the world sets it,
         // after ACME's turn, so January's due date is worded as past.
         g.Quarter = 1;
         g.JBOS(kCo) = 100;
         g.BCOUP(kCo) = "2030@07.50";
       },
       kCo, "    the amount of", "    the amount of $100 million, which were due in January, 2030.", false},
  };
  for (const auto& c : cases) {
    ResearchWorld w;
    c.setup(w.g);
    const ShownReport& r = ShowProfile(w, c.entity);
    ASSERT_TRUE(r.shown) << c.what;
    EXPECT_EQ(c.next ? LineAfter(r, c.start) : LineWith(r, c.start), c.expected) << c.what;
  }
}

// Showing the profile books the reserve as well as the note. The 47.4 equals 6% of the 1,000
// claimed, less the 21% tax rate set here: 60 x 0.79. EQN falls by the same 47.4, and the change
// is announced as a headline.
TEST(ProfileDataTest, ADefendantWithoutReserveGetsOne) {
  ResearchWorld w;
  w.g.CorpTaxRate = 21;
  w.g.Defendant = kCo;
  w.g.SuitDamages = 1000;
  w.g.EQN(kCo) = 500;
  const ShownReport& r = ShowProfile(w);
  // The amount ends at column 48, so the cut leaves just the note marks.
  EXPECT_EQ(LineWith(r, "       Total Liabilities:").substr(48), " [1], [2]");
  EXPECT_EQ(LineWith(r, "[2] "), "[2] The company has possible liability exposure to antitrust lawsuits.");
  EXPECT_EQ(LineWith(r, "    A contingency"), "    A contingency reserve will be set aside for such costs.");
  EXPECT_NEAR(w.g.ContingencyReserve(kCo), 47.4, 1e-9);
  EXPECT_NEAR(w.g.EQN(kCo), 500 - 47.4, 1e-9);
  EXPECT_EQ(w.g.Headlines(60), "ACME increases reserve for costs of defending antitrust litigation.");
}

// The damages claimed are a whole number of any size: a suit's damages as
// the saved game takes them, alone or summed with queued suits past what a
// 32-bit cell holds, are shown whole, without an error report.
TEST(ProfileDataTest, DamagesPastAWholeNumberCellAreShownWhole) {
  const struct {
    const char* name;
    // 64 bits wide, because 2,147,483,648 is one more than a 32-bit integer holds.
    int64_t pending;
    const char* queued;  // damages of a queued suit against the company; none: ""
    const char* shown;
  } rows[] = {
      {"pending suit at 2^31 - 1", 2147483647, "", "2,147,483,647"},
      {"pending suit at 2^31", 2147483648, "", "2,147,483,648"},
      {"pending and queued summing past 2^31", 2147483647, "1", "2,147,483,648"},
      {"queued suit at the top a file takes", 0, "1000000000000000", "1,000,000,000,000,000"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ResearchWorld w;
    w.g.CorpTaxRate = 21;
    // With nothing pending there is no current defendant, so in the last row the queued suit alone
    // must bring up the note and the figure.
    w.g.Defendant = row.pending > 0 ? kCo : 0;
    w.g.SuitDamages = row.pending;
    // In the queue record the second field is the company sued and the fifth the damages. In the
    // third row 2,147,483,647 pending and 1 queued make 2,147,483,648.
    if (*row.queued) w.g.SuitQueue(1) = std::string("1 |") + std::to_string(kCo) + "|300|60|" + row.queued + "|0|";
    const ShownReport& r = ShowProfile(w);
    EXPECT_EQ(LineWith(r, "       Total Liabilities:").substr(48), " [1], [2]");
    EXPECT_EQ(LineWith(r, "    is estimated"),
              std::string("    is estimated to be approximately $ ") + row.shown + " million.");
  }
}

}  // namespace
}  // namespace tess::testing::profile_test

namespace tess::testing::profile_test {
namespace {

TEST(ProfileDataTest, OneLevyStandsAloneAsTheQuarterlyTax) {
  ResearchWorld w;
  w.g.SharesTaxCountry = 1;
  w.Company(300, 5, "HELD CO", 100, 10, 100);
  w.g.HoldCorp(1, kCo) = 300;
  w.g.HoldShares(1, kCo) = 50;
  // Slot 0 holds the number of holdings and the entries start at slot 1; the swap ledger and the
  // bond holdings below are laid out the same way.
  w.g.HoldCorp(0, kCo) = 1;
  const ShownReport& r = ShowProfile(w);
  EXPECT_EQ(LineAfter(r, "TAXES ON CAPITAL APPLICABLE TO ACME STEEL:"), std::string(47, '-'));
  EXPECT_EQ(LineWith(r, "  Corporate Shares Taxes: "), "  Corporate Shares Taxes: $ 25.00 million (Quarterly tax)");
  // With a single levy the words "Quarterly tax" sit on its own line, and no total line follows.
  EXPECT_EQ(LineWith(r, "  (Quarterly total"), "(none)");
}

}  // namespace
}  // namespace tess::testing::profile_test

namespace tess::testing::profile_test {
namespace {

// ACME's bonds: 100 due in `due`, convertible at 1,500 a bond (150 a share)
// when `cv`.
void Bonds(GameState& g, int due, bool cv, double price = 100) {
  g.JBOS(kCo) = 100;
  // The text starts with the year due and ends with the coupon after the @; a convertible issue
  // has cv and its conversion price between them.
  g.BCOUP(kCo) = std::to_string(due) + (cv ? "cv|1500.00|@05.00" : "@05.00");
  g.BondPrice(kCo) = price;
}

// One swap of ACME's with `other`, a bank named `name`.
void OneSwap(ResearchWorld& w, int32_t other, const std::string& name) {
  w.Company(other, 1, name, 0, 1000, 500);
  w.g.SwapLedger(0) = "1";
  // ACME is the first party here and `other` the second; the last field is the notional, shown as
  // $4,000 million.
  w.g.SwapLedger(1) = "200|" + std::to_string(other) + "|6.00|P|2030.1|2032.1|4000";
}

// `count` sector funds advised by the investment firm 700, the first one
// named TECH FUND.
void Advised(ResearchWorld& w, int count) {
  w.Company(700, 37, "FIRM", 0, 1000, 500);
  // The funds take consecutive numbers from 1586, and each is tied to firm 700, whose own profile
  // then lists them.
  for (int32_t f = 1586; f < 1586 + count; ++f) {
    w.Company(f, 71, f == 1586 ? "TECH FUND" : "FUND " + std::to_string(f), 0, 1000, 500);
    w.g.FundAdviser(f) = 700;
    w.g.FundFee(f) = 0.5f;
  }
}

// ACME's history: the eleven months before the current one (slot 20) and
// that month hold the year's range, 800 high and 200 low (80.00 and 20.00
// a share), the oldest of them without a low; the month before them, a
// year ago, holds a wider one.
void YearOfHistory(GameState& g) {
  // Slot 0 holds the index of the current month's slot.
  g.SP_LAST(0, kCo) = 20;
  for (long m = 8; m <= 20; ++m) {
    g.SP_LAST(m, kCo) = g.HistHigh(m, kCo) = 500;
    // Slot 9 is the oldest month inside the year. Its low of 0 stands for no figure and must be
    // skipped, or the year's low would show as 0.00 instead of 20.00.
    g.HistLow(m, kCo) = m == 9 ? 0 : 400;
  }
  g.HistHigh(11, kCo) = 800;
  g.HistLow(10, kCo) = 200;
  // Slot 8 lies just outside the year. A window one month too long would show 500.00 / 1.00
  // instead of 80.00 / 20.00.
  g.HistHigh(8, kCo) = 5000;
  g.HistLow(8, kCo) = 10;
}

// The date cases run at 500 ticks a month: 250 is July 16, 500 July 31, 1000 August 31. Ticks
// below 3 belong to the quarter's end. A swap partner's name of 18 characters leaves room for the
// word "contract", one of 19 does not. For the convertible, 1,000 / 150 is shown as 7.000 shares;
// at $50 a share they are worth 350, so a bond at par trades 185.7% above that, and at a price of
// 30 it is worth 300 and the premium wording goes.
TEST(ProfileDataTest, TheDataSheetLines) {
  const struct {
    const char* what;
    void (*setup)(ResearchWorld&);
    int32_t entity;
    const char* start;
    std::string expected;  // the whole line, or the line after it with `next`; "" for any
    bool next;
  } cases[] = {
      {"a year's range", [](ResearchWorld& w) { YearOfHistory(w.g); }, kCo, "  52-Week",
       "  52-Week High/Low Stock Price:  80.00 / 20.00", false},
      // The day of the month, or its last day at a month's close and on the
      // ticks before the quarter closes.
      {"the close of a month", [](ResearchWorld& w) { w.g.COCNT = 500; }, kCo, "  Today's",
       "  Today's (Game) Date:   July 31, 2030", false},
      {"the close of the second month", [](ResearchWorld& w) { w.g.COCNT = 1000; }, kCo, "  Today's",
       "  Today's (Game) Date:   August 31, 2030", false},
      {"the close of the third month", [](ResearchWorld& w) { w.g.COCNT = 1500; }, kCo, "  Today's",
       "  Today's (Game) Date:   September 30, 2030", false},
      {"the last player's tick", [](ResearchWorld& w) { w.g.COCNT = 2; }, kCo, "  Today's",
       "  Today's (Game) Date:   September 30, 2030", false},
      {"the quarter's first company", [](ResearchWorld& w) { w.g.COCNT = 3; }, kCo, "  Today's",
       "  Today's (Game) Date:   July 1, 2030", false},
      {"mid-month", [](ResearchWorld& w) { w.g.COCNT = 250; }, kCo, "  Today's",
       "  Today's (Game) Date:   July 16, 2030", false},
      {"a company's next report", [](ResearchWorld&) {}, kCo, "  Next Earnings Report:  ", "", false},
      {"no swaps", [](ResearchWorld&) {}, kCo, "[1] ",
       "[1] The company is not currently engaged in any interest rate swap", false},
      {"one swap", [](ResearchWorld& w) { OneSwap(w, 13, "EIGHTEEN CHARS BNK"); }, kCo, "[1] ",
       "[1] ACME has an interest rate swap contract with EIGHTEEN CHARS BNK,", false},
      {"one swap, the notional", [](ResearchWorld& w) { OneSwap(w, 13, "EIGHTEEN CHARS BNK"); }, kCo, "[1] ",
       "    with a notional principal amount of $4,000 million.", true},
      {"one swap with a longer name", [](ResearchWorld& w) { OneSwap(w, 13, "NINETEEN CHARS BANK"); }, kCo, "[1] ",
       "[1] ACME has an interest rate swap with NINETEEN CHARS BANK,", false},
      {"two swaps",
       [](ResearchWorld& w) {
         OneSwap(w, 13, "OTHER BANK");
         w.g.SwapLedger(0) = "2";
         // Here ACME is the second party, so swaps count from either side: 4,000 + 4,000 gives the
         // total of 8,000. The count in slot 0 has to be raised along with the added record.
         w.g.SwapLedger(2) = "12|200|6.00|P|2030.1|2032.1|4000";
       },
       kCo, "[1] ", "    with a total notional principal amount of $8,000 million.", true},
      {"convertible bonds", [](ResearchWorld& w) { Bonds(w.g, 2040, true); }, kCo, "    The bonds are convertible",
       "    The bonds are convertible into ACME stock at $150.00 per share,", false},
      {"convertible bonds at a premium", [](ResearchWorld& w) { Bonds(w.g, 2040, true); }, kCo,
       "    The bonds are convertible", "    or 7.000 shares for each of the $1,000 face value bonds. They", true},
      {"convertible bonds at a premium, its size", [](ResearchWorld& w) { Bonds(w.g, 2040, true); }, kCo,
       "    trade at", "    trade at a premium of 185.7% over their current conversion value.", false},
      {"convertible bonds below their conversion value", [](ResearchWorld& w) { Bonds(w.g, 2040, true, 30); }, kCo,
       "    The bonds are convertible", "    or 7.000 shares for each of the $1,000 face value bonds. ", true},
      {"ten years to maturity", [](ResearchWorld& w) { Bonds(w.g, 2040, false); }, kCo, "    The issue is callable",
       "    The issue is callable by ACME at 105% of par, beginning in 2031.", false},
      {"nine years to maturity", [](ResearchWorld& w) { Bonds(w.g, 2039, false); }, kCo, "    The bonds are currently",
       "    The bonds are currently callable at 105% of their face value.", false},
      {"three years to maturity", [](ResearchWorld& w) { Bonds(w.g, 2033, false); }, kCo, "    The bonds are currently",
       "    The bonds are currently callable at 102% of their face value.", false},
      {"a bank holding the bonds",
       [](ResearchWorld& w) {
         Bonds(w.g, 2040, false);
         // The bonds' holders are counted when the bonds are priced, which
         // they are in a running game once the currency is set.
         w.g.CurrencyLocked = 1;
         w.g.NoGame = "N";
         w.g.BondHoldIssuer(0, 12) = 1;
         w.g.BondHoldIssuer(1, 12) = kCo;
         // Bank 12 has one holding, 60 of ACME's issue of 100, which makes it the largest holder.
         w.g.BondHoldFace(1, 12) = 60;
       },
       kCo, "    The largest bondholder is:  FIRST BANK (S12). ", "", false},
      {"a fund's undistributed gains",
       [](ResearchWorld& w) {
         Advised(w, 1);
         w.g.XORD(1586) = 30;
       },
       1586, "  Undistributed", "  Undistributed Year 2030 Capital Gains: $30.00 million", false},
      {"a fund's carryover of 1", [](ResearchWorld& w) {
         Advised(w, 1);
         // A carryover of exactly 1 prints no line, while 30 in the case above does.
         w.g.XORD(1586) = 1;
       },
       1586, "  Undistributed", "(none)", false},
      {"a fund's next report", [](ResearchWorld& w) { Advised(w, 1); }, 1586, "  Next Earnings", "(none)", false},
      {"a fund's next report, by its name", [](ResearchWorld& w) { Advised(w, 1); }, 1586, "  Next Quarterly Report: ",
       "", false},
      {"a fund's manager", [](ResearchWorld& w) { Advised(w, 1); }, 1586, "  Fund manager:     FIRM (S700)", "",
       false},
      {"an adviser of one fund", [](ResearchWorld& w) { Advised(w, 1); }, 700, "  Investment Advisor for:  TECH FUND (",
       "", false},
      {"an adviser of three funds", [](ResearchWorld& w) { Advised(w, 3); }, 700, "  Investment Advisor for:",
       "  Investment Advisor for:  S1586, S1587, S1588 (ETFs)", false},
      {"an adviser of six funds", [](ResearchWorld& w) { Advised(w, 6); }, 700, "  Investment Advisor for:",
       "  Investment Advisor for:  (6 Exchange-Traded Funds)", false},
  };
  for (const auto& c : cases) {
    ResearchWorld w;
    // The expected dates spell the months out, so the names are filled in before the report is
    // drawn.
    InitMonthNames(w.g);
    c.setup(w);
    const ShownReport& r = ShowProfile(w, c.entity);
    ASSERT_TRUE(r.shown) << c.what;
    const std::string line = c.next ? LineAfter(r, c.start) : LineWith(r, c.start);
    // An empty expectation asks only that the line exists, for lines checked by their start alone.
    if (c.expected.empty()) {
      EXPECT_NE(line, "(none)") << c.what;
    } else {
      EXPECT_EQ(line, c.expected) << c.what;
    }
  }
}

}  // namespace
}  // namespace tess::testing::profile_test

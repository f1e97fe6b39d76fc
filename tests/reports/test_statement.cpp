/*
 * Checks the personal financial statement that PersProfile builds for the current player. Tests
 * change the shared game state `g`, call Statement() to capture a fresh report, and compare its
 * text. Rows near the top are read by fixed line number, so a row added or dropped there shifts
 * the later checks; the sections further down are found by searching for their headings. A closed
 * account takes another path and ends in a message box.
 */
#include <string>
#include <vector>

#include "platform/ui.h"
#include "reports/research.h"
#include "tests/reports/notes_fixture.h"
#include "trading/account_upkeep.h"

namespace tess::testing::statement_test {
namespace {

constexpr int Ann = 1;
constexpr int C = 401, D = 402;

class StatementTest : public NotesWorld {
 protected:
  StatementTest() {
    g.PLAYER = Ann;
    g.CurrencyName = "Dollar";
    Company(C, 10, "Acme Tools", 100, 50, 300);  // 30.00 a share
    Company(D, 10, "Bolt Works", 100, 50, 500);
  }

  // The reference returned is to the fixture's own `shown`, which the next call fills again. Tests
  // rely on this when they call Statement() once and then read more lines from `shown`, so take
  // what you need from one report before asking for another.
  const ShownReport& Statement() {
    Capture();
    PersProfile(g);
    EXPECT_TRUE(shown.shown);
    return shown;
  }
  static bool Shows(const ShownReport& r, const std::string& part) {
    for (const auto& l : r.lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  // Counts from 1 to match Line(), so Line(at + 1) is the row under the heading found. 0 means
  // that nothing matched, which is why callers assert a positive result before adding to it.
  static size_t LineOf(const ShownReport& r, const std::string& part) {
    for (size_t i = 0; i < r.lines.size(); ++i)
      if (r.lines[i].find(part) != std::string::npos) return i + 1;
    return 0;
  }
};

// A player whose account was closed gets a notice instead of a statement;
// the margin privileges he had are held against him.
TEST_F(StatementTest, AClosedAccountGetsANotice) {
  const std::string first =
      "We are unable to find a brokerage account for Ann.\r\rHowever, our records show that a person of ill "
      "repute, with that name, went bankrupt after a futile attempt to trade stocks and our other investment "
      "products, but no longer has an account with us. That unsavory character has reportedly skipped town, "
      "owing Gilt & Fenn a substantial sum. ";
  const struct {
    int level, year;
    // Level 0 adds nothing to the common text. Level 200 names margin, 300 adds short selling, 400
    // adds options, and 500 names options and futures without short selling. The two rows for 2031
    // share the word "remarkably" although their levels differ.
    std::string text;
  } cases[] = {
      {0, 2029, first},
      {300, 2029,
       first + "We, unfortunately, made the mistake of granting this spectacularly inept investor a margin "
               "account and short-selling privileges...."},
      {200, 2030, first + "We, unfortunately, made the mistake of granting this astonishingly inept investor a "
                          "margin account."},
      {500, 2031, first + "We, unfortunately, made the mistake of granting this remarkably inept investor a "
                          "margin account, plus options and futures trading privileges...."},
      {400, 2031, first + "We, unfortunately, made the mistake of granting this remarkably inept investor a "
                          "margin account, plus short-selling and options trading privileges...."},
  };
  g.ST(Ann) = 2;
  g.PlayerStatus(Ann) = "...OUT...";
  for (const auto& c : cases) {
    g.TradingLevel(Ann) = c.level;
    g.Year = c.year;
    hp.ui.AnswerBox("NOTICE RE CLOSED ACCOUNT", platform::Answer::kOk);
    // Statement() cannot be used here because it expects a report to be shown, and this path must
    // show none.
    Capture();
    PersProfile(g);
    EXPECT_FALSE(shown.shown);
    const auto& box = hp.ui.Boxes().back().box;
    EXPECT_EQ(box.text, c.text) << c.level;
    EXPECT_EQ(box.caption, "NOTICE RE CLOSED ACCOUNT");
    EXPECT_EQ(box.icon, platform::Icon::kStop);
  }
}

// An overdraft that the credit line covers is borrowed in full: no cash
// cushion is left, and the bank's cash pays for it.
TEST_F(StatementTest, AnOverdraftIsBorrowedToExactlyZero) {
  g.TradingLevel(Ann) = 200;
  Hold(Ann, 1, C, 3000);  // 90,000 of stock
  g.Cash(Ann) = -5000.25;
  const auto& r = Statement();
  EXPECT_EQ(g.Cash(Ann), 0);
  EXPECT_DOUBLE_EQ(g.Loan(Ann), 5000.25);
  // The bank starts with 5,000 and lends 5,000.25, so its own cash ends 25 cents below zero; the
  // loan is not cut to what the bank has.
  EXPECT_DOUBLE_EQ(g.Cash(kBank), 5000 - 5000.25);
  EXPECT_EQ(r.Line(7), "  Cash and Equivalents                            0.00");
  EXPECT_EQ(r.Line(20), "  Margin Debt                                 5,000.25");
}

TEST_F(StatementTest, LargeAmountsLoseTheirDecimals) {
  const struct {
    // One large amount takes the decimals off the others too: 5,000.25 in cash prints as 5,000
    // once the loan passes 100,000. A loan of exactly 100,000 still keeps them.
    double cash, loan;
    const char* cash_line;
  } cases[] = {
      {99000.5, 0, "  Cash and Equivalents                       99,000.50"},
      {5000.25, 100000, "  Cash and Equivalents                        5,000.25"},
      {5000.25, 100001, "  Cash and Equivalents                           5,000"},  // a loan above 100,000
      {300000, 150000, "  Cash and Equivalents                         300,000"},
  };
  for (const auto& c : cases) {
    g.Cash(Ann) = c.cash;
    g.Loan(Ann) = c.loan;
    const auto& r = Statement();
    EXPECT_EQ(r.Line(7), c.cash_line);
    EXPECT_EQ(r.Line(2), " PERSONAL FINANCIAL STATEMENT (CASH BASIS):  Ann:");
    // The rule is as long as the heading after its leading space: 42 characters of title, two
    // spaces and the four of "Ann:".
    EXPECT_EQ(r.Line(3), " " + std::string(48, '-'));
    EXPECT_EQ(r.Line(4), " (All amounts in Dollars)") << "the unit word of a game in dollars";
  }
  EXPECT_EQ(shown.Line(20), "  Margin Debt                                  150,000");
  EXPECT_EQ(shown.caption, "           === PERSONAL ACCOUNT INFORMATION FOR Ann ===");
  EXPECT_EQ(shown.extra_width, 40);
}

TEST_F(StatementTest, TheCurrencyWord) {
  const struct {
    const char* code;
    // The heading is built from the name, not the unit: the Swedish row reads Krona although its
    // unit is Kronor. Pound, Real and Franc take an "s"; Krona, Yuan and Yen stay as they are.
    const char* name;
    const char* unit;
    const char* heading;
  } cases[] = {
      {"UK", "Pound", " Pound", " (All amounts in Pounds)"},
      {"SWE", "Krona", " Kronor", " (All amounts in Krona)"},
      {"BRZ", "Real", " R", " (All amounts in Reals)"},
      {"CHN", "Yuan", " Y", " (All amounts in Yuan)"},
      {"SWI", "Franc", " SwFr", " (All amounts in Francs)"},
      {"JPN", "Yen", " Yen", " (All amounts in Yen)"},
  };
  for (const auto& c : cases) {
    g.CurrencyCode = c.code;
    g.CurrencyName = c.name;
    g.CurrencyUnit = c.unit;
    EXPECT_EQ(Statement().Line(4), c.heading) << c.code;
  }
}

TEST_F(StatementTest, TheTaxBlock) {
  g.Difficulty = 1;
  EXPECT_EQ(Statement().Line(36), "       (NOT APPLICABLE AT DIFFICULTY LEVEL 1)");
  EXPECT_EQ(shown.Line(37), std::string(70, '-'));

  g.Difficulty = 2;
  g.PL(Ann) = 10000;  // ordinary income
  // The tax is taken from the game's own function, so the test holds no rate of its own. PassVal1
  // is cleared after this direct call so that the later check sees what the statement leaves
  // there.
  const double tax = PlayerIncomeTax(g, Ann, 0);
  g.PassVal1 = 0;
  ASSERT_GT(tax, 0);
  g.TaxLossClaimed(Ann) = tax;
  EXPECT_EQ(Statement().Line(36), "       Realized Capital Gains:  NONE");
  EXPECT_EQ(shown.Line(37), "       Year-To-Date Taxable Ordinary Income: $10,000.00");
  EXPECT_FALSE(Shows(shown, "(You may")) << "the tax is prepaid in full";
  EXPECT_EQ(shown.Line(40), std::string(70, '-'));
  EXPECT_EQ(g.PassVal1, 0);

  g.TaxLossClaimed(Ann) = tax + 500;
  EXPECT_EQ(Statement().Line(40), "       (You may have a tax refund coming at year-end.)");
  g.TaxLossClaimed(Ann) = 0;
  EXPECT_EQ(Statement().Line(40), "       (You may owe some tax at year-end.)");
  EXPECT_EQ(shown.Line(39), "       Prepaid (Estimated) Income Tax Paid To Date: NONE");
}

// The unrealised block appears only for stock, options or convertible
// bonds of the selected company.
TEST_F(StatementTest, TheUnrealisedGainOnTheSelectedCompany) {
  g.Selected = C;
  g.SelectedName = "Acme Tools";
  HoldBond(Ann, 1, C, 50, 49000);
  g.BCOUP(C) = "2040@06.00";
  EXPECT_FALSE(Shows(Statement(), "UNREALIZED")) << "plain bonds";

  Hold(Ann, 1, C, 1000);  // worth 30,000
  g.HoldCost(1, Ann) = 20000;  // and with 100,000 in cash, amounts are whole
  const auto& r = Statement();
  const size_t at = LineOf(r, "UNREALIZED GAIN/LOSS ON EQUITY POSITIONS IN Acme Tools");
  ASSERT_GT(at, 0u);
  EXPECT_EQ(r.Line(at + 1), "  --------------------------------------------" + std::string(10, '-'));
  EXPECT_EQ(r.Line(at + 2), "  Acme Tools STOCK:                  10,000");
  // The gain is 30,000 - 20,000. The plain bonds from the start of the test are still held but add
  // nothing to the total.
  EXPECT_EQ(r.Line(at + 4), "  TOTAL GAIN OR LOSS:                10,000");

  g.Selected = D;
  g.SelectedName = "Bolt Works";
  EXPECT_FALSE(Shows(Statement(), "UNREALIZED")) << "nothing held in it";
}

// A headline is listed once, in the first section that it concerns.
TEST_F(StatementTest, EachHeadlineIsListedOnce) {
  Hold(Ann, 1, C, 100);
  HoldBond(Ann, 1, D, 10, 9000);
  // This one names a stock and a bond holding and must go under stocks, the earlier section.
  // Headline 60 names both the player and S401, so it goes under the notes, which come first.
  g.Headlines(58) = "S401 and S402 talk merger";
  g.Headlines(59) = "Bond issue by Bolt (S402).";
  g.Headlines(60) = "Ann (Ann) buys 100 S401";
  const auto& r = Statement();
  const size_t notes = LineOf(r, "NOTES REGARDING MY RECENT TRANSACTIONS AND EVENTS");
  const size_t stocks = LineOf(r, "HEADLINES REGARDING MY DIRECTLY OWNED OR SHORTED STOCKS");
  const size_t bonds = LineOf(r, "HEADLINES RE COMPANIES IN WHICH I HAVE BOND HOLDINGS");
  ASSERT_TRUE(notes > 0 && stocks > notes && bonds > stocks);
  EXPECT_EQ(r.Line(notes + 2), " - Ann (Ann) buys 100 S401");
  EXPECT_EQ(r.Line(stocks + 2), " - S401 and S402 talk merger");
  EXPECT_EQ(r.Line(bonds + 2), " - Bond issue by Bolt (S402).");
  EXPECT_EQ(r.Line(bonds + 3), "");
  EXPECT_FALSE(Shows(r, "OPTIONS POSITIONS")) << "a section with nothing leaves no trace";
}

// A lone position in a company whose name has fewer than 24 characters
// names the company and links to it; two positions, or a longer name, keep
// the line's own label.
TEST_F(StatementTest, ALoneHoldingNamesItsCompany) {
  const std::string link = std::string(75, ' ') + "@C0401";
  const struct {
    std::string name;
    bool second;
    // The label column is 31 characters wide: two spaces, a name of 23 and " Stock" fill it
    // exactly, so a name of 24 would overflow.
    std::string label;
  } cases[] = {
      {"Acme Tools", false, "  Acme Tools Stock" + std::string(13, ' ')},
      {std::string(23, 'n'), false, "  " + std::string(23, 'n') + " Stock"},
      {std::string(24, 'n'), false, "  Stock Portfolio              "},
      {"Acme Tools", true, "  Stock Portfolio              "},
  };
  for (const auto& c : cases) {
    g.CorpName(C) = c.name;
    Hold(Ann, 1, C, 1000);
    if (c.second) Hold(Ann, 2, D, 10);
    const std::string line = Statement().Line(8);
    EXPECT_EQ(line.substr(0, 31), c.label) << c.name << " " << c.second;
    // The third character tells the labels apart: "Stock Portfolio" begins with S and the company
    // names used here do not. The size test comes first because the subtraction is unsigned and
    // would wrap on a short line.
    EXPECT_EQ(line.size() > link.size() && line.substr(line.size() - link.size()) == link, c.label[2] != 'S');
    g.HoldCorp(0, Ann) = 0;
    g.HoldCorp(2, Ann) = 0;
  }
}

// Buying power that is not positive reads ZERO, or FROZEN when the
// player's bank has frozen its lending.
TEST_F(StatementTest, NoBuyingPowerIsZeroOrFrozen) {
  g.Cash(Ann) = 0;
  EXPECT_EQ(Statement().Line(31), "       Buying Power (Cash + Line of Credit):  ZERO");
  g.CreditLine(kBank) = 1;
  EXPECT_EQ(Statement().Line(31), "       Buying Power (Cash + Line of Credit):  FROZEN");
  // Lending is still frozen here, but cash alone makes the buying power positive, so the amount is
  // shown instead of the word.
  g.Cash(Ann) = 0.5;
  EXPECT_EQ(Statement().Line(31), "       Buying Power (Cash + Line of Credit):  $0.50");
}

// Capital gains under a cent are none; a capital loss deducted from a
// smaller income leaves a loss due to the deduction.
TEST_F(StatementTest, SmallGainsAndTheCapitalLossDeduction) {
  g.CapGains(Ann) = 0.5;
  EXPECT_EQ(Statement().Line(36), "       Realized Capital Gains:  $0.50");
  g.CapGains(Ann) = 0.005;
  EXPECT_EQ(Statement().Line(36), "       Realized Capital Gains:  NONE");
  g.CapGains(Ann) = -2000;
  g.PL(Ann) = 1000;
  EXPECT_EQ(Statement().Line(36), "       Realized Capital Losses:  $2,000.00");
  EXPECT_EQ(shown.Line(37), "       YTD Taxable Loss (Due to Cap. Loss Deduction): $1,000.00");
  // The capital loss of 2,000 still stands but is not added, so the line shows just the 1.00.
  g.PL(Ann) = -1;  // no income to deduct the loss from
  EXPECT_EQ(Statement().Line(37), "       Year-To-Date Taxable Ordinary Loss: $1.00");
}

}  // namespace
}  // namespace tess::testing::statement_test

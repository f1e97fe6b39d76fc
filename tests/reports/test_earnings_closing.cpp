// The close of an earnings story: cash flow and financing, dividends and a
// fund's distributions, stock issued or bought back, the outlook for a bond
// issue due next year, the industry and the controller.
#include <map>
#include <string>
#include <vector>

#include "market/valuation.h"
#include "tests/reports/earnings_fixture.h"

namespace tess::testing::earnings_closing_test {
namespace {

// Adds what the closing paragraphs need to the common world: a lender, two companies to hold
// shares in, a fund and a bond issue. Tests find their paragraph by its text, as the closing
// starts on a different line depending on the story above it.
class EarningsClosingTest : public EarningsWorld {
 protected:
  static constexpr int32_t kFund = 1590;

  EarningsClosingTest() {
    // Entity 12 is the bank that the loan sentences name as the company's lender.
    g.CorpName(12) = "FIRST BANK";
    Company(300, 5, "STAKE ONE", 100, 10, 500);
    Company(400, 5, "STAKE TWO", 100, 10, 500);
    Company(kFund, 71, "GROWTH FUND", 0, 10, 100);
    // The first four digits are the year the bonds fall due, here 2035. That is far enough from
    // 2030 to keep the outlook paragraph out of tests that are not about it.
    g.BCOUP(kCo) = "203507.50";
    g.GoldPrice = 1800;
  }

  // The fund's record: industry 71 and the fields given.
  void FundRecord(std::map<int, std::string> fields) {
    fields[16] = "71";
    Record(kFund, fields);
  }

  // The fund holds ten ounces of gold.
  void StoreGold(int32_t fund) {
    g.PhysLedger(0) = "1";
    // The entry names its holder by number, and its last figure agrees with the constructor's
    // price: 10 ounces at 1800 make 18000.
    g.PhysLedger(1) = "GOLD|" + std::to_string(fund) + "|10|18000";
  }
};

TEST_F(EarningsClosingTest, AQuarterWithoutCashDifficulties) {
  const struct {
    int32_t n;
    // Field 13 is the loan repaid in the quarter, 20 the loan left, and -9999 in 15 marks a
    // default on bond interest. A repayment of 40 with nothing left in 20 reads "to zero". After a
    // default the cash sentence stops at the amount, though field 20 still holds 60.
    std::map<int, std::string> fields;
    std::vector<std::string> lines;
  } cases[] = {
      {kFund,
       {{16, "71"}},
       {"The ETF did not experience any cash flow difficulties",
        "in the calendar quarter, which ended with cash on hand of",
        "$250 million. It had no bank loans outstanding at the", "end of the quarter.", ""}},
      {kCo,
       {{15, "-9999"}, {20, "60"}},
       {"The company defaulted on its junk bond interest payments",
        "in the calendar quarter, which ended with cash on hand of", "$250 million.", ""}},
      {kCo,
       {{13, "40"}, {20, "60"}},
       {"The company did not experience any cash flow difficulties",
        "in the calendar quarter, which ended with cash on hand of",
        "$250 million after repayment of $40 million on its", "credit line, reducing its loan from FIRST BANK",
        "to $60 million at the end of the quarter.", ""}},
      {kCo,
       {{13, "40"}},
       {"The company did not experience any cash flow difficulties",
        "in the calendar quarter, which ended with cash on hand of",
        "$250 million after repayment of $40 million on its", "credit line, reducing its loan from FIRST BANK",
        "to zero at the end of the quarter.", ""}},
  };
  for (const auto& c : cases) {
    Record(c.n, c.fields);
    const ShownReport& r = Show(c.n);
    // A story opens this paragraph with one of the two phrases, and Find gives 0 for the one that
    // is absent, so the sum is the line number of the other. If both appeared, the sum would point
    // at an unrelated line.
    const size_t first = Find(r, "cash flow difficulties") + Find(r, "defaulted on its junk");
    ASSERT_NE(first, 0u);
    EXPECT_EQ(r.Line(first - 1), "");
    EXPECT_EQ(Passage(r, r.Line(first), c.lines.size()), Indented(c.lines)) << c.n;
    // The arrows mark the list of steps taken against a deficit, which a quarter without
    // difficulties must not have.
    EXPECT_FALSE(Mentions(r, ">>"));
  }
}

TEST_F(EarningsClosingTest, BondsBoughtBackFollowACalmQuarter) {
  // Field 24 is the amount of bonds bought back and 25 the gain on it; the year comes from the
  // company's bond data, not from the record. The passage begins at the last line of the cash
  // paragraph to fix the single blank between them.
  Record(kCo, {{24, "50"}, {25, "6"}});
  EXPECT_EQ(Passage(Show(), "end of the quarter.", 5),
            Indented({"end of the quarter.", "", "ACME prepaid $50 mil. of its bonds of 2035, at a discount",
                      "from par, booking a gain on the buyback of $6 million",
                      "pretax, which will be included in next quarter's results."}));
}

TEST_F(EarningsClosingTest, StepsAfterACashFlowDeficit) {
  // Any one of several steps turns the cash paragraph into a list, whose order is fixed: loan,
  // bonds, business unit, shares. Amounts are rounded to whole millions, so 120.4 prints as 120,
  // and the sign of field 8 makes the sale a loss. Field 9 holds entity numbers, each closed by a
  // caret.
  Record(kCo, {{7, "120.4"},
               {8, "-15"},
               {9, "300^400^"},
               {13, "25"},
               {15, "-80"},
               {23, "its trucking unit"},
               {24, "50"}});
  const ShownReport& r = Show();
  EXPECT_EQ(Passage(r, "paid down its credit line", 11),
            Indented({"ACME paid down its credit line by $25.00 million.",
                      "After the end of the quarter the company took steps to deal",
                      "with a cash flow deficit.  It:", "", "   >>  Borrowed $120 million from FIRST BANK.",
                      "   >>  Sold off $80 million (market value) of bonds.",
                      "   >>  Sold its trucking unit for a $15 mil. loss.", "   >>  Sold off shares of STAKE ONE....",
                      "   >>  Sold off shares of STAKE TWO....", "", "ACME STEEL is in the GROUP 5 industry."}));
  // Field 24 holds 50 here as well, yet the buyback goes untold: that paragraph belongs to a
  // quarter without a deficit.
  EXPECT_FALSE(Mentions(r, "of its bonds of"));
  EXPECT_FALSE(Mentions(r, "junk bond"));
}

TEST_F(EarningsClosingTest, TheBulletsOfEachStep) {
  const struct {
    // Entry 7 ends the list of shares, so 400 after it is not told, whereas 1700 is merely
    // skipped. A unit named X, or none at all, becomes "business assets". A loan of 0.4 still
    // earns its bullet although it prints as $0.
    std::map<int, std::string> fields;
    std::vector<std::string> bullets;
  } cases[] = {
      {{{8, "15"}, {23, "X"}}, {"   >>  Sold business assets for a $15 mil. gain."}},
      {{{9, "300^7^400^"}}, {"   >>  Sold off shares of STAKE ONE...."}},
      // An entry beyond the entity numbers is passed over.
      {{{9, "300^1700^400^"}},
       {"   >>  Sold off shares of STAKE ONE....", "   >>  Sold off shares of STAKE TWO...."}},
      {{{7, "0.4"}, {15, "-30"}}, {"   >>  Borrowed $0 million from FIRST BANK.",
                                   "   >>  Sold off $30 million (market value) of bonds."}},
      // A default without a sale sold no bonds.
      {{{15, "-9999"}, {8, "5"}}, {"   >>  Sold business assets for a $5 mil. gain."}},
  };
  for (const auto& c : cases) {
    Record(kCo, c.fields);
    const ShownReport& r = Show();
    std::vector<std::string> bullets;
    // Searching backwards from position 0 can only match at the very start, so this picks lines
    // that begin with the arrow.
    for (const std::string& l : r.lines)
      if (l.rfind("   >>", 0) == 0) bullets.push_back(l);
    EXPECT_EQ(bullets, c.bullets) << (bullets.empty() ? "" : bullets[0]);
  }
}

TEST_F(EarningsClosingTest, Dividends) {
  const struct {
    // In field 11, 1 stands for a raise, 2 for a first dividend, -1 for a cut and -2 for none
    // paid. The amount is in millions, so 50 over the fixture's shares is $0.05. A raise with
    // nothing paid reads as a cut, as the first row expects.
    std::map<int, std::string> fields;  // 11 change, 12 paid
    // Separates the two wordings for -2: with a rate still set the dividend is "omitted", and with
    // a rate of zero it is "eliminated".
    double dv;
    std::vector<std::string> lines;
  } cases[] = {
      {{{11, "1"}, {12, ""}}, 0, {"The company has cut its dividend payout."}},
      {{{11, "1"}, {12, "50"}},
       0,
       {"ACME declared a regular quarterly dividend of $0.05 per share.", "The company has raised its dividend rate."}},
      {{{11, "2"}, {12, "50"}}, 0, {"ACME has begun a regular quarterly dividend of $0.05 per share.", ""}},
      {{{11, "-1"}, {12, "20"}},
       0,
       {"ACME declared a regular quarterly dividend of $0.02 per share.", "The company has cut its dividend payout."}},
      {{{11, "-2"}}, 1, {"The company has omitted its dividend."}},
      {{{11, "-2"}}, 0, {"The company has eliminated its dividend payout."}},
  };
  for (const auto& c : cases) {
    g.DV(kCo) = c.dv;
    Record(kCo, c.fields);
    const ShownReport& r = Show();
    const size_t calm = Find(r, "end of the quarter.");
    ASSERT_NE(calm, 0u);
    EXPECT_EQ(r.Line(calm + 1), "");
    std::vector<std::string> got;
    // Takes just as many lines as the row lists. A trailing empty string in a row therefore checks
    // that the paragraph ends there, and a row without one leaves the next line open.
    for (size_t k = calm + 2; got.size() < c.lines.size(); ++k) got.push_back(r.Line(k));
    EXPECT_EQ(got, Indented(c.lines)) << c.fields.at(11);
  }
}

TEST_F(EarningsClosingTest, ACutConservesCashWhenDebtIsHigh) {
  // The loan is what adds a reason to the cut; the same change of -1 in the dividend table ends
  // after "payout".
  g.Loan(kCo) = 1000;
  const struct {
    // Growth of 20 leads to the growth reason and 5 to one of two debt reasons. The verb varies as
    // well, which is why both lines are compared with a set of wordings.
    int16_t growth;
    std::vector<std::string> purposes;
  } cases[] = {{20, {"its rapid growth."}}, {5, {"debt retirement.", "debt reduction."}}};
  for (const auto& c : cases) {
    g.GR(kCo) = c.growth;
    Record(kCo, {{11, "-1"}});
    const std::vector<std::string> p = Passage(Show(), "The company has cut", 2);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_TRUE(p[0] == kInd + "The company has cut its dividend payout to conserve" ||
                p[0] == kInd + "The company has cut its dividend payout to accumulate")
        << p[0];
    bool found = false;
    for (const std::string& purpose : c.purposes) found = found || p[1] == kInd + "cash for " + purpose;
    EXPECT_TRUE(found) << p[1];
  }
}

TEST_F(EarningsClosingTest, FundsPayWithoutTheWordRegular) {
  // The rate is worked out as for a company, 30 / 1000 = $0.03. The empty second line shows that a
  // raise, which earns a company a further sentence, adds none for a fund.
  FundRecord({{11, "1"}, {12, "30"}});
  EXPECT_EQ(Passage(Show(kFund), "declared", 2),
            Indented({"S1590 declared a quarterly dividend of $0.03 per share.", ""}));
}

TEST_F(EarningsClosingTest, ALeveragedFundExplainsWhyItDistributedNothing) {
  // The debt supplies the interest expense the explanation speaks of. It takes the place of the
  // sentence on an omitted or eliminated dividend, which the last check rules out.
  g.Loan(kFund) = 40;
  FundRecord({{11, "-2"}});
  const ShownReport& r = Show(kFund);
  EXPECT_EQ(Passage(r, "No income distribution", 4),
            Indented({"No income distribution was made, as interest expense and",
                      "management fees exceeded the amount of portfolio dividends", "and interest income earned.", ""}));
  EXPECT_FALSE(Mentions(r, "The company has"));
}

TEST_F(EarningsClosingTest, AFundWithoutIncome) {
  const struct {
    int32_t fund;
    double loan;
    // Stored gold brings in the fee clause, but only for a fund without debt: the last row holds
    // gold and owes 40, and gets the bare sentence. Fund 1579 also holds gold, yet its clause
    // names management fees alone.
    bool gold;
    std::vector<std::string> lines;
  } cases[] = {
      {kFund, 0, false, {"The fund had no net income this quarter, and paid no dividend.", ""}},
      {kFund, 0, true,
       {"The fund had no net income this quarter, and paid no dividend,",
        "due to management fees and expenses of storing and insuring", "physical commodities.", ""}},
      {1579, 0, true,
       {"The fund had no net income this quarter, and paid no dividend,", "due to management fees.", ""}},
      {kFund, 40, true, {"The fund had no net income this quarter, and paid no dividend.", ""}},
  };
  for (const auto& c : cases) {
    if (c.fund != kFund) Company(c.fund, 71, "COIN TRUST", 0, 10, 100);
    // The ledger outlives a pass of the loop, so gold stored for one row would otherwise still be
    // there in the next.
    g.PhysLedger.Clear();
    if (c.gold) StoreGold(c.fund);
    g.Loan(c.fund) = c.loan;
    Record(c.fund, {{16, "71"}});
    EXPECT_EQ(Passage(Show(c.fund), "The fund had no net income", c.lines.size()), Indented(c.lines))
        << c.fund << " " << c.loan << " " << c.gold;
  }
}

// Whether fees are named depends on the fund's own debt, not on whatever
// was valued last.
TEST_F(EarningsClosingTest, TheFundsOwnDebtDecidesTheFeeClause) {
  StoreGold(kFund);
  FundRecord({});
  const struct {
    // The two debts are set in opposition, so a story that read the company's debt in place of the
    // fund's would get both rows wrong.
    double indebted_before, fund_loan;
    bool fees;
  } cases[] = {{1000, 0, true}, {0, 40, false}};
  for (const auto& c : cases) {
    g.Loan(kCo) = c.indebted_before;
    g.Loan(kFund) = c.fund_loan;
    // Values the company right before the report, so that whatever this leaves behind concerns the
    // company and not the fund. Moving it after Show would empty the test of its point.
    CorpInfoItems(g, kCo);
    EXPECT_EQ(Mentions(Show(kFund), "due to management fees"), c.fees) << c.fund_loan;
  }
}

TEST_F(EarningsClosingTest, YearEndDistributions) {
  const struct {
    // Gains are spread over the shares: 10 / 1000 = $0.01 and 500 / 1000 = $0.50. The word "also"
    // appears only when field 12 shows a dividend paid too, and a negative amount turns the
    // sentence into one on accumulated losses.
    std::map<int, std::string> fields;  // 12 paid, 26 capital gains
    std::vector<std::string> lines;     // from the first line of the distribution
  } cases[] = {
      // 0.01 a share is paid out.
      {{{26, "10"}},
       {"The fund distributed net capital gains of $0.01 per", "share to its stockholders at year-end.", "",
        "S1590 is an investment company (ETF), and does not pay taxes."}},
      {{{12, "30"}, {26, "500"}},
       {"The fund also distributed net capital gains of $0.50 per", "share to its stockholders at year-end.", "",
        "S1590 is an investment company (ETF), and does not pay taxes."}},
      {{{26, "-50"}},
       {"No capital gain distributions were made for this quarter,",
        "as the ETF had accumulated capital losses at year-end.", "",
        "S1590 is an investment company (ETF), and does not pay taxes."}},
  };
  for (const auto& c : cases) {
    std::map<int, std::string> fields = c.fields;
    // Distributions are told at year-end, so the rows need a fourth-quarter record. The fields are
    // copied first because the table is const.
    fields[6] = " 4";
    FundRecord(fields);
    const ShownReport& r = Show(kFund);
    const size_t first = Find(r, "capital gain");
    ASSERT_NE(first, 0u);
    EXPECT_EQ(Passage(r, r.Line(first), c.lines.size()), Indented(c.lines));
  }
}

TEST_F(EarningsClosingTest, TheThreeMonthUpdateAfterYearEndLosses) {
  // Slot 0 holds 10, the slot of the latest price set in the loop, and slot 7 lies three back from
  // it. From 100, a price of 110 is a rise of 10% and 88 a fall of 12%; moves of 4% either way are
  // left untold.
  g.SP_LAST(0, kFund) = 10;
  g.SP_LAST(7, kFund) = 100;
  const struct {
    long double now;
    std::vector<std::string> lines;
  } cases[] = {
      {110, {"", "UPDATE: S1590's shares rose 10% in the last three months.", ""}},
      {88, {"", "UPDATE: S1590's shares fell 12% in the last three months.", ""}},
      {104, {"", "S1590 is an investment company (ETF), and does not pay taxes."}},
      {96, {"", "S1590 is an investment company (ETF), and does not pay taxes."}},
  };
  for (const auto& c : cases) {
    g.SP_LAST(10, kFund) = c.now;
    FundRecord({{6, " 4"}, {26, "-50"}});
    // Asks for one line more than the row lists, because the first one found is the sentence on
    // losses, which is dropped before comparing. The check for an empty result must come first, as
    // stepping past the start of an empty vector is undefined.
    const std::vector<std::string> p = Passage(Show(kFund), "accumulated capital losses", c.lines.size() + 1);
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(std::vector<std::string>(p.begin() + 1, p.end()), Indented(c.lines)) << static_cast<double>(c.now);
  }
}

TEST_F(EarningsClosingTest, StockIssuedOrBoughtBack) {
  const struct {
    // The sign decides the sentence: a positive amount is stock issued, a negative one stock
    // bought back, printed without its minus and with a thousands comma. An empty field expects no
    // lines.
    const char* stock;
    std::vector<std::string> lines;
  } cases[] = {
      {"75",
       {"During the quarter, the company raised new capital by issuing ",
        "$75 million of stock to strengthen its balance sheet."}},
      {"-1234.00",
       {"During the quarter, the company took advantage of market", "conditions to buy back $1,234 million of its stock."}},
      {"", {}},
  };
  for (const auto& c : cases) {
    Record(kCo, {{35, c.stock}});
    const ShownReport& r = Show();
    EXPECT_EQ(Passage(r, "During the quarter", c.lines.size()), Indented(c.lines)) << c.stock;
    if (!c.lines.empty()) {
      EXPECT_EQ(r.Line(Find(r, "During the quarter") - 1), "");
    }
  }
}

// A company deep in debt, whose bonds fall due next year.
class BondOutlookTest : public EarningsClosingTest {
 protected:
  // Three conditions for the outlook come together here: bonds outstanding, a due year of 2031
  // against the world's 2030, and a loan of 3000 to hold the credit rating down. The derived tests
  // then vary the cash and earnings.
  BondOutlookTest() {
    g.Loan(kCo) = 3000;
    g.JBOS(kCo) = 100;
    g.BCOUP(kCo) = "203107.50";
  }
};

TEST_F(BondOutlookTest, SufficientCash) {
  g.Cash(kCo) = 500;
  const ShownReport& r = Show();
  // Confirms the premise, since the outlook is given only for ratings below 8. If a change in the
  // rating formula lifted this company to 8, the test would stop here instead of reporting missing
  // text.
  ASSERT_LT(g.CredRating(kCo), 8);
  EXPECT_EQ(Passage(r, "regarding its bond issue", 4),
            Indented({"ACME, regarding its bond issue maturing next year, said in",
                      "a press release that \"The company has more than sufficient",
                      "identified cash resources to meet its projected upcoming",
                      "cash needs during 2030 and 2031.\""}));
  EXPECT_EQ(r.Line(Find(r, "regarding its bond issue") - 1), "");
}

TEST_F(BondOutlookTest, ShortOfCash) {
  g.Cash(kCo) = 1;
  const struct {
    const char* income;
    // A loss in the quarter is enough by itself. With a profitable quarter, last year must have
    // been a loss and this year's earnings must be next to nothing: 0.4 qualifies and 0.6 does
    // not. In the last row last year's profit of 10 rules the warning out even with earnings of 0.
    double ytd, last_year;
    bool short_of_cash;
  } cases[] = {{"-500", 100, 4800, true}, {"1500", 0.4, -10, true}, {"1500", 0.6, -10, false}, {"1500", 0, 10, false}};
  for (const auto& c : cases) {
    g.EarnYTD(kCo) = c.ytd;
    g.PL1(kCo) = c.last_year;
    Record(kCo, {{3, c.income}});
    const ShownReport& r = Show();
    ASSERT_LT(g.CredRating(kCo), 8);
    // The second premise: borrowing power must fall short of the 100 of bonds, or the company
    // could refinance them and would not be short of cash.
    ASSERT_LT(g.BorrowPower, 100);
    if (!c.short_of_cash) {
      EXPECT_FALSE(Mentions(r, "regarding its bond issue")) << c.income << " " << c.ytd;
      continue;
    }
    EXPECT_EQ(Passage(r, "regarding its bond issue", 5),
              Indented({"ACME, regarding its bond issue maturing next year, said in",
                        "a press release that \"As a result of ongoing operating losses",
                        "and significant upcoming debt maturities, the company expects",
                        "its projected cash needs during 2030 and 2031 will exceed its",
                        "projected identified cash resources.\""}));
  }
}

TEST_F(BondOutlookTest, NoOutlookForLaterBondsOrGoodRatings) {
  // The cash is that of the test with sufficient means, so the later due year alone silences the
  // outlook in the first half. The second half restores 2031 and removes the loan, which lifts the
  // rating to 8 or more.
  g.Cash(kCo) = 500;
  g.BCOUP(kCo) = "203207.50";
  EXPECT_FALSE(Mentions(Show(), "regarding its bond issue"));
  g.BCOUP(kCo) = "203107.50";
  g.Loan(kCo) = 0;
  const ShownReport& r = Show();
  ASSERT_GE(g.CredRating(kCo), 8);
  EXPECT_FALSE(Mentions(r, "regarding its bond issue"));
}

TEST_F(EarningsClosingTest, IndustryLine) {
  const struct {
    int32_t n;
    const char* name;
    // The record's industry gives the main sentence, and a different one today changes "is" to
    // "was" and adds a note in brackets. The name gives way to the symbol when name and business
    // text exceed 50 characters: 26 + 24 = 50 keeps it, 27 + 24 = 51 does not.
    const char* record;
    int32_t today;
    std::vector<std::string> lines;
  } cases[] = {
      {kCo, "ACME STEEL", "5", 5, {"ACME STEEL is in the GROUP 5 industry.", ""}},
      {kCo, "ACME STEEL", "5", 6, {"ACME STEEL was in the GROUP 5 industry.", "(ACME is now in the GROUP 6 industry.)", ""}},
      {kCo, "ACME STEEL", "5", 70, {"ACME STEEL was in the GROUP 5 industry.", "(ACME is now a Holding / Trading Company.)", ""}},
      {kCo, "ACME STEEL", "70", 70, {"ACME STEEL is a holding/trading company.", ""}},
      // 27 characters of name and 24 of business: the symbol stands for the name.
      {kCo, "ACME STEEL AND WIRE COMPANY", "5", 5, {"ACME is in the GROUP 5 industry.", ""}},
      {kCo, "ACME STEEL AND WIRE COMPAN", "5", 5, {"ACME STEEL AND WIRE COMPAN is in the GROUP 5 industry.", ""}},
      {kFund, "GROWTH FUND", "71", 71, {"S1590 is an investment company (ETF), and does not pay taxes.", ""}},
      {kFund, "GROWTH FUND", "71", 5,
       {"S1590 is an investment company (ETF), and does not pay taxes.",
        "(S1590 was disqualified as an ETF after its quarter ended.)", ""}},
  };
  for (const auto& c : cases) {
    g.CorpName(c.n) = c.name;
    g.IndNum(c.n) = c.today;
    Record(c.n, {{16, c.record}});
    const ShownReport& r = Show(c.n);
    const size_t first = Find(r, c.lines[0]);
    ASSERT_NE(first, 0u) << c.lines[0];
    EXPECT_EQ(r.Line(first - 1), "");
    EXPECT_EQ(Passage(r, c.lines[0], c.lines.size()), Indented(c.lines)) << c.name << " " << c.today;
  }
}

TEST_F(EarningsClosingTest, ControllerLine) {
  g.CorpName(10) = "JANE DOE";
  g.CorpName(3) = "AL ROE";
  g.CorpName(300) = "PARENT CO";
  const struct {
    // Owners 10 and 3 are persons, introduced as financiers, and the company goes by its symbol; a
    // company as owner gets the full name in the sentence. Zero means no controller, and a company
    // entered as its own owner is treated alike.
    int32_t owner;
    const char* line;
  } cases[] = {
      {10, "ACME is controlled by Wall Street financier JANE DOE."},
      {3, "ACME is controlled by Wall Street financier AL ROE."},
      {300, "ACME STEEL is controlled by PARENT CO."},
      {kCo, ""},
      {0, ""},
  };
  for (const auto& c : cases) {
    g.Owner(kCo) = c.owner;
    const ShownReport& r = Show();
    const size_t industry = Find(r, "ACME STEEL is in the GROUP 5 industry.");
    ASSERT_NE(industry, 0u);
    EXPECT_EQ(r.Line(industry + 1), "");
    // The position is counted from the industry line, so a row without a controller must find a
    // blank there, not just a missing phrase somewhere in the story.
    EXPECT_EQ(r.Line(industry + 2), *c.line ? kInd + c.line : "") << c.owner;
  }
}

}  // namespace
}  // namespace tess::testing::earnings_closing_test

// The notes of an earnings story after its results: extraordinary items and
// taxes, goodwill, the margin and what it leaves out, swaps, taxes on
// capital, and the items of insurers and banks.
#include <map>
#include <string>
#include <vector>

#include "tests/reports/earnings_fixture.h"
#include "trading/swaps.h"

namespace tess::testing::earnings_notes_test {
namespace {

// Checks the wording of an earnings story's notes line by line. Tests build a company's quarter
// with Record, which takes field numbers mapped to text, then run the report through Show and cut
// out the lines to compare with Passage, while Indented adds the story's indent to the expected
// text. Many tests loop over a table of cases against the same world g, so a global that one case
// changes has to be set again by the next. The insurer and bank fixtures further down derive from
// this class and add companies of their own.
class EarningsNotesTest : public EarningsWorld {
 protected:
  // Records name this parent by number as the text "300" in field 28, so a new value here has to
  // be carried into those strings as well.
  static constexpr int32_t kParent = 300;

  EarningsNotesTest() {
    Company(kParent, 5, "PARENT CO", 100, 10, 500);
    g.Sym(kParent) = "PARN";
    // The insurer's underwriting figures rest on this rate: a result of 400 less 25 percent is
    // 300, which over 1000 million shares is the expected $0.30 a share.
    g.CorpTaxRate = 25;
  }

  // The lines after the disclaimer's last line: where the tax note goes.
  std::vector<std::string> AfterDisclaimer(const ShownReport& r, size_t count) {
    // One line more than asked for is fetched, because the passage starts with the disclaimer's
    // own last line, which is then dropped.
    std::vector<std::string> p = Passage(r, "the current quarter.)", count + 1);
    // Without the disclaimer the passage is empty, and erasing from an empty vector is undefined.
    // Returning it empty makes the caller's comparison fail in the ordinary way.
    if (!p.empty()) p.erase(p.begin());
    return p;
  }
};

// The total is income plus items, and a share is one of 1000 million: 1500 and 100 give 1600, or
// $1.60, while 100 and 2 give 102, shown as $0.10 with items of $0.00. Items of 2 on an income of
// 100 are large enough, and so are items of zero on an income of zero, which take the loss
// wording. Income items put the total first and loss items put it last; a loss keeps its minus
// sign.
TEST_F(EarningsNotesTest, ExtraordinaryItemsLargeEnoughGiveTheTotalNetIncome) {
  const struct {
    const char *income, *items;
    std::vector<std::string> tail;  // the lines after the note's first three
  } cases[] = {
      {"0", "0",
       {"current quarter, including extraordinary or non-recurring",
        "after-tax loss items of $0.00 million, or $0.00 per", "share, was $0.00 million, or $0.00 per share.", ""}},
      {"1500", "100",
       {"current quarter was $1600.00 million, or $1.60 per",
        "share, including extraordinary or non-recurring after-tax",
        "income items of $100.00 million, or $0.10 per share.", ""}},
      {"100", "2",
       {"current quarter was $102.00 million, or $0.10 per",
        "share, including extraordinary or non-recurring after-tax",
        "income items of $2.00 million, or $0.00 per share.", ""}},
      {"1500", "-400",
       {"current quarter, including extraordinary or non-recurring",
        "after-tax loss items of $-400.00 million, or $-0.40 per", "share, was $1100.00 million, or $1.10 per share.",
        ""}},
  };
  for (const auto& c : cases) {
    // A parent that would give a tax note, were one written.
    Record(kCo, {{3, c.income}, {26, c.items}, {28, "300"}});
    const ShownReport& r = Show();
    EXPECT_EQ(Passage(r, "The above reported results", 3),
              Indented({"The above reported results reflect operating earnings",
                        "only, and do not include income or loss items of a non-",
                        "recurring nature. Total quarterly net income for the"}));
    // The search text begins the note's fourth line, so this picks up where the passage above
    // ends. The empty last element also proves that a blank line closes the note.
    EXPECT_EQ(Passage(r, "current quarter", 4), Indented(c.tail)) << c.income << " " << c.items;
    // The total net income note stands in place of the usual disclaimer, and no tax note comes
    // with it even though a parent is recorded.
    EXPECT_FALSE(Mentions(r, "Results for the quarter"));
    EXPECT_FALSE(Mentions(r, "consolidated"));
  }
}

// Items of 1.5 on an income of 100 fall below the cutoff that 2 on 100 reaches in the test above.
// The same parent is recorded in both tests, so together they pin that the consolidated return is
// mentioned after the disclaimer but not after the total.
TEST_F(EarningsNotesTest, SmallExtraordinaryItemsGiveTheDisclaimerAndATaxNote) {
  Record(kCo, {{3, "100"}, {26, "1.5"}, {28, "300"}});
  const ShownReport& r = Show();
  EXPECT_FALSE(Mentions(r, "Total quarterly net income"));
  EXPECT_EQ(Passage(r, "Results for the quarter", 1),
            Indented({"Results for the quarter, and all comparisons with previous"}));
  EXPECT_EQ(AfterDisclaimer(r, 3), Indented({"", "ACME filed consolidated tax returns with its parent company PARN,",
                                             "to which it pays its allocable share of the group's income taxes."}));
}

// The note turns on the sign of the provision, the parent, the flags, the credits and the losses
// carried over, which are a negative carry. Amounts are rounded to whole millions, so 0.30 reads
// as zero and 450.00 as $450, while a refund keeps its sign as $-120. For the two profitable
// subsidiaries with flags 1 and 3 no tax note is expected: the margin sentence listed for them is
// simply what comes next, and finding it right below the blank line proves that nothing was
// written between.
TEST_F(EarningsNotesTest, TaxNotes) {
  const struct {
    const char* what;
    std::map<int, std::string> fields;  // 3 income, 27 provision, 28 parent, 31 flags, 39 credits
    double carry;
    std::vector<std::string> note;  // after the blank line below the disclaimer
  } cases[] = {
      {"a provision that rounds to nothing",
       {{27, "0.30"}, {31, "2"}},
       0,
       {"The reported income was reduced by a provision for income",
        "taxes at the applicable tax rate. The actual taxes paid", "may differ from the 'tax provision' of zero.", ""}},
      {"a refund",
       {{27, "-120.00"}, {31, "2"}},
       0,
       {"The reported income was increased by a provision for refunded",
        "taxes at the applicable tax rate. The actual tax refunded",
        "may differ from the 'tax provision' of $-120 million.", ""}},
      {"a provision while losses are carried over",
       {{27, "450.00"}, {31, "3"}},
       -50,
       {"The reported income was reduced by a provision for income",
        "taxes at the applicable tax rate. The actual taxes paid", "may differ from the 'tax provision' of $450 million.",
        "(In fact, the company had zero actual current tax liability.)", ""}},
      {"no provision, thanks to credits",
       {{27, ""}, {31, "2"}, {39, "30"}},
       0,
       {"Reported income was not reduced by a provision for income",
        "taxes, as tax credits and/or tax loss carryovers completely",
        "eliminated all income tax liability for the quarter.", ""}},
      {"a loss of its own",
       {{3, "-500"}, {31, "2"}},
       0,
       {"The reported loss has been reduced by the projected future",
        "tax benefit of such loss, based on the assumption that all",
        "of the current loss will be utilizable to offset future", "taxable income of the company.", ""}},
      {"a subsidiary's loss the parent did not pay for",
       {{3, "-500"}, {28, "300"}, {31, "1"}},
       0,
       {"The company files a consolidated tax return with its parent,",
        "PARN, but has not been fully compensated for the use of its",
        "current tax loss, due to the uncertainty as to whether the",
        "parent company will be able to fully utilize losses of such",
        "magnitude to offset future taxable income.", ""}},
      {"a profitable subsidiary, flag 1", {{28, "300"}, {31, "1"}}, 0, {"ACME's pre-tax operating margin on its core business sales"}},
      {"a profitable subsidiary, flag 3", {{28, "300"}, {31, "3"}, {39, "40"}}, 0, {"ACME's pre-tax operating margin on its core business sales"}},
      {"a subsidiary's credits with a provision",
       {{27, "100"}, {28, "300"}, {31, "2"}, {39, "5"}},
       0,
       {"ACME filed consolidated tax returns with its parent company PARN,",
        "to which it pays its allocable share of the group's income taxes.",
        "Tax credits of $5 million lowered its tax liability.", ""}},
      {"a subsidiary's credits without a provision",
       {{28, "300"}, {31, "2"}, {39, "5"}},
       0,
       {"ACME filed consolidated tax returns with its parent company PARN,",
        "to which it pays its allocable share of the group's income taxes.",
        "Tax credits of $5 million eliminated its tax liability.", ""}},
      {"a subsidiary with losses carried over, paid for its credits",
       {{27, "-3"}, {28, "300"}, {31, "0"}, {39, "5"}},
       -10,
       {"ACME filed consolidated tax returns with its parent company PARN,",
        "to which it pays its allocable share of the group's income taxes.",
        "(However, due to its tax losses, it currently pays no income tax.)",
        "Tax credits of $5 million resulted in a negative 'tax provision,'",
        "due to being compensated by its parent company for such credits.", ""}},
      {"credits of an untaxed quarter",
       {{39, "7"}},
       0,
       {"The company utilized R&D and/or Investment Tax Credits that",
        "reduced its income tax liability by $7 million.", ""}},
  };
  for (const auto& c : cases) {
    // Set in every case, zero included, since a carry left from an earlier case would add the
    // sentence about paying no current tax.
    g.TaxLossCarry(kCo) = c.carry;
    // A case lists just the fields it cares about and relies on Record to put the others back to
    // their defaults. The subsidiary with flag 1 is profitable, for example, although the case
    // before it recorded an income of -500.
    Record(kCo, c.fields);
    const ShownReport& r = Show();
    // The blank line under the disclaimer is part of the expectation, but it is added here without
    // the indent that Indented gives the note's text.
    std::vector<std::string> want = {""};
    for (const std::string& l : Indented(c.note)) want.push_back(l);
    EXPECT_EQ(AfterDisclaimer(r, want.size()), want) << c.what;
  }
}

// Credits that benefited a taxed quarter: the goodwill note follows at once,
// where the other provision notes leave a blank line.
TEST_F(EarningsNotesTest, CreditsLineIsFollowedDirectly) {
  // A carry of -5 makes the sentence on zero tax liability replace the one on credits, and that
  // sentence does leave a blank line after it. The goodwill of 12.50 is recorded so that there is
  // a next note whose position can be checked.
  const struct {
    double carry;
    std::vector<std::string> tail;
  } cases[] = {
      {0, {"Earnings benefited from tax credits of $12 M.", "Current operating earnings were reduced by a noncash pre-tax"}},
      {-5, {"(In fact, the company had zero actual current tax liability.)", ""}},
  };
  for (const auto& c : cases) {
    g.TaxLossCarry(kCo) = c.carry;
    Record(kCo, {{27, "450.00"}, {31, "2"}, {39, "12"}, {32, "12.50"}});
    EXPECT_EQ(Passage(Show(), "may differ from", 3),
              Indented({"may differ from the 'tax provision' of $450 million.", c.tail[0], c.tail[1]}));
  }
}

// The tax note prints the parent's symbol, which cannot be looked up for an entity number outside
// the tables. The report has to stop with error 9, logged exactly once. EarnReport is called
// directly because there is no shown report to examine.
TEST_F(EarningsNotesTest, AParentBeyondTheEntitiesAbandonsTheReport) {
  Record(kCo, {{28, "2000"}, {31, "2"}});
  errors.Expect("EarnReport", 9);
  EarnReport(g, kCo);  // no report window: an unscripted one would fail the test
  ASSERT_EQ(errors.size(), 1u);
}

TEST_F(EarningsNotesTest, Goodwill) {
  const struct {
    const char* income;
    const char* first;
  } cases[] = {{"1500", "Current operating earnings were reduced by a noncash pre-tax"},
               {"-500", "Current overall operating losses included a noncash pre-tax"}};
  for (const auto& c : cases) {
    Record(kCo, {{3, c.income}, {32, "12.50"}});
    // The capital letter and the trailing space keep the search from stopping at the disclaimer,
    // which has "current quarter" in lower case. Only the first line depends on the sign of the
    // income; the charge itself is worded the same for a profit and a loss.
    EXPECT_EQ(Passage(Show(), "Current ", 2),
              Indented({c.first, "charge for amortization of goodwill of $12.50 million."}));
  }
}

// An empty margin reads as 0%, and a negative one keeps its sign. Growth loses its sign to the
// verb instead, so -4 becomes "fell at an annual rate of 4%", and zero has a sentence without a
// rate.
TEST_F(EarningsNotesTest, MarginAndSalesGrowth) {
  const struct {
    const char *margin, *growth;
    std::vector<std::string> ends;  // any of these
  } cases[] = {
      {"12.3", "-4", {"was 12.3%.  Quarterly sales fell at an annual rate of 4%."}},
      {"", "0", {"was 0%.  Quarterly sales were essentially unchanged."}},
      {"-2.5", "6",
       {"was -2.5%.  Quarterly sales grew at an annual rate of 6%.",
        "was -2.5%.  Quarterly sales rose at an annual rate of 6%."}},
  };
  for (const auto& c : cases) {
    Record(kCo, {{14, c.margin}, {10, c.growth}});
    const std::vector<std::string> p = Passage(Show(), "pre-tax operating margin", 2);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0], kInd + "ACME's pre-tax operating margin on its core business sales");
    bool found = false;
    // Rising sales may be told as "grew" or "rose", so a match with either ending passes. The line
    // itself is printed on failure to show which wording appeared.
    for (const std::string& e : c.ends) found = found || p[1] == kInd + e;
    EXPECT_TRUE(found) << p[1];
  }
}

TEST_F(EarningsNotesTest, NoMarginForBanksInsurersHoldingsAndFunds) {
  for (const char* industry : {"1", "2", "70"}) {
    Record(kCo, {{16, industry}});
    EXPECT_FALSE(Mentions(Show(), "operating margin")) << industry;
  }
}

// The asbestos company is matched by magnitude, so -kCo counts as ACME too. When both storylines
// concern the company only the asbestos note is written, and a storyline about another company,
// here the parent, leaves the blank line directly after the sales sentence.
TEST_F(EarningsNotesTest, StorylineCostsStayOutOfTheMargin) {
  const struct {
    int32_t asbestos, superfund;
    const char* note;
  } cases[] = {
      {-kCo, 0, "(Operating margin excludes any asbestos litigation costs.)"},
      {0, kCo, "(Operating margin excludes any Superfund clean-up costs.)"},
      {kCo, kCo, "(Operating margin excludes any asbestos litigation costs.)"},
      {kParent, 0, ""},
  };
  for (const auto& c : cases) {
    g.AsbestosCorp = c.asbestos;
    g.SuperfundCorp = static_cast<int16_t>(c.superfund);
    const std::vector<std::string> p = Passage(Show(), "Quarterly sales", 2);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[1], *c.note ? kInd + c.note : "") << c.asbestos << " " << c.superfund;
  }
}

// The industry selects the commodity named in the note, and industry 5 has none, so even a result
// of -35.20 goes unmentioned. The sign becomes "loss" or "profit" and the amount is printed
// without it, with its decimals as recorded. A result of zero gives no note.
TEST_F(EarningsNotesTest, ClosedHedges) {
  const struct {
    const char *industry, *result;
    std::vector<std::string> note;  // empty: no note
  } cases[] = {
      {"7", "-35.20",
       {"Its operating margin % does not reflect the crude oil", "hedge positions that were",
        "quarter for a net pre-tax loss of $35.20 million."}},
      {"28", "12.00",
       {"Its operating margin % does not reflect the grain commodity", "hedge positions that were",
        "quarter for a net pre-tax profit of $12.00 million."}},
      {"50", "3.10",
       {"Its operating margin % does not reflect the precious metals", "hedge positions that were",
        "quarter for a net pre-tax profit of $3.10 million."}},
      {"37", "-8.00",
       {"Its operating margin % does not reflect the stock index futures",
        "trading positions that the brokerage firm liquidated in this",
        "quarter for a net pre-tax loss of $8.00 million."}},
      {"5", "-35.20", {}},
      {"7", "0", {}},
  };
  for (const auto& c : cases) {
    Record(kCo, {{16, c.industry}, {38, c.result}});
    const ShownReport& r = Show();
    const std::vector<std::string> p = Passage(r, "does not reflect the", 3);
    // A note that is absent comes back as an empty passage, so this one check covers both kinds of
    // case. It has to stop the test on a mismatch, because the lines below index three elements.
    ASSERT_EQ(p.size(), c.note.size()) << c.industry << " " << c.result;
    if (p.empty()) continue;
    EXPECT_EQ(p[0], kInd + c.note[0]);
    // Only the start of the middle line is compared here, because the report may say "closed" or
    // "lifted" after it.
    EXPECT_EQ(p[1].rfind(kInd + c.note[1], 0), 0u) << p[1];
    EXPECT_EQ(p[2], kInd + c.note[2]);
    // Singles out the brokerage case, industry 37, whose positions are "liquidated" and whose line
    // is already checked in full by its prefix. The test looks at the first digit alone, so a new
    // case for another industry in the thirties would skip the check of the verb.
    if (c.industry[0] != '3') {
      EXPECT_TRUE(p[1] == kInd + "hedge positions that were closed or reduced during this" ||
                  p[1] == kInd + "hedge positions that were lifted or reduced during this")
          << p[1];
    }
  }
}

// A fund value of 20 earns fees of 5 and a value of 100 earns 25, and only the latter is worth the
// sentence. The sentence follows the sales line directly, but when a hedge note comes between
// them, a blank line separates that note from the fees.
TEST_F(EarningsNotesTest, FeesABrokerEarnsFromFundsItAdvises) {
  constexpr int32_t kFund = 1590;
  Company(kFund, 71, "GROWTH FUND", 0, 10, 100);
  g.FundAdviser(kFund) = kCo;
  g.FundFee(kFund) = 1;  // a quarter of 1 % of the fund's value
  g.IndNum(kCo) = 37;
  const std::string sales = "was 0%.  Quarterly sales were essentially unchanged.";
  const std::string fees = "The operating margin excludes fund management fees earned.";
  const struct {
    const char* hedge;
    double fund_value;
    std::vector<std::string> lines;
  } cases[] = {
      {"0", 100, {sales, fees}},
      {"-8", 100,
       {sales, "Its operating margin % does not reflect the stock index futures",
        "trading positions that the brokerage firm liquidated in this",
        "quarter for a net pre-tax loss of $8 million.", "", fees}},
      {"0", 20, {sales, ""}},  // fees of 5: not worth a note
  };
  for (const auto& c : cases) {
    g.MktValue(kFund) = c.fund_value;
    Record(kCo, {{16, "37"}, {38, c.hedge}});
    EXPECT_EQ(Passage(Show(), "Quarterly sales", c.lines.size()), Indented(c.lines)) << c.hedge << " " << c.fund_value;
  }
}

// A count of 200 lets the note through and 199 holds it back with the same 56 booked, which pins
// the boundary. The sign is turned into "losses" or "profits", and thousands are separated by
// commas.
TEST_F(EarningsNotesTest, SwapResults) {
  const struct {
    double booked;
    int32_t cocnt;
    std::vector<std::string> lines;
  } cases[] = {
      {-1234, 500, {"Quarterly results included pre-tax net losses of $1,234", "million on interest rate swap positions."}},
      {56, 200, {"Quarterly results included pre-tax net profits of $56", "million on interest rate swap positions."}},
      {56, 199, {}},  // its turn has not come in this pass
  };
  for (const auto& c : cases) {
    // Each case needs a fresh start, since the expected 56 has to stand alone. Added to the -1234
    // of the first case it would come out as -1178.
    SwapPayAccum(g, 0, 0, 0);
    SwapPayAccum(g, kCo, 1, c.booked);
    g.COCNT = c.cocnt;
    EXPECT_EQ(Passage(Show(), "Quarterly results included", 2), Indented(c.lines)) << c.booked << " " << c.cocnt;
  }
}

// The earnings a share are worked out as if the tax had not been paid: 1500 of income plus 30 of
// tax is 1530, or $1.53 on 1000 million shares. A tax of 2 gives 1502, still $1.50, so the
// "Otherwise" sentence is left out. Two taxes are not named but summed, 10 and 20 making $30
// million. A seven-digit amount shortens "million" to "M.", and the space after "Otherwise," is
// part of the report's text.
TEST_F(EarningsNotesTest, TaxesOnCapital) {
  const std::string margin_note = "The operating margin does not reflect taxes on capital paid by";
  const struct {
    std::map<int, std::string> taxes;
    std::vector<std::string> lines;  // from the margin note's second line
  } cases[] = {
      {{{33, "30.00"}},
       {"the company, but which negatively impacted operating results.",
        "It paid $30 million of U.N. Carbon Taxes. Otherwise, ",
        "operating earnings would have been $1.53 a share.", ""}},
      {{{34, "1234567.00"}},
       {"the company, but which negatively impacted operating results.",
        "It paid $1,234,567 M. of Oil Windfall Profits Tax. Otherwise, ",
        "operating earnings would have been $1236.07 a share.", ""}},
      {{{36, "123456.00"}},
       {"the company, but which negatively impacted operating results.",
        "It paid $123,456 million of Corporate Shares Taxes. Otherwise, ",
        "operating earnings would have been $124.96 a share.", ""}},
      // Too small to change the earnings a share.
      {{{37, "2.00"}},
       {"the company, but which negatively impacted operating results.",
        "It paid $2 million of Health Care Industry Tax. ", ""}},
      {{{33, "10.00"}, {36, "20.00"}},
       {"the company, but which negatively impacted operating results.",
        "Taxes on capital paid this quarter totaled $30 million.",
        "Otherwise, operating earnings would have been $1.53 a share.", ""}},
  };
  for (const auto& c : cases) {
    Record(kCo, c.taxes);
    const ShownReport& r = Show();
    const size_t first = Find(r, margin_note);
    // Find gives zero when the text is absent, so this has to stop the test before the line number
    // is reduced by one to look at the blank line above.
    ASSERT_NE(first, 0u);
    EXPECT_EQ(r.Line(first - 1), "");
    EXPECT_EQ(Passage(r, "the company, but which", c.lines.size()), Indented(c.lines));
  }
}

// Field 16 stays at 5 in both cases, so it is the company's current industry in g.IndNum that
// brings the shorter sentence for 70. A tax of 1 is too small for any mention, whereas the test
// above still reports a tax of 2.
TEST_F(EarningsNotesTest, TaxesOnCapitalOfOthersAndTooSmallOnes) {
  const struct {
    int32_t industry;
    const char* tax;
    const char* line;
  } cases[] = {
      {70, "25.00", "ACME's earnings were adversely affected by taxes on capital."},
      {5, "1.00", ""},
  };
  for (const auto& c : cases) {
    g.IndNum(kCo) = c.industry;
    Record(kCo, {{16, "5"}, {33, c.tax}});
    const ShownReport& r = Show();
    EXPECT_FALSE(Mentions(r, "The operating margin does not reflect taxes"));
    EXPECT_EQ(Mentions(r, "on capital"), *c.line != 0);
    if (*c.line) {
      EXPECT_EQ(Passage(r, "adversely affected", 1), Indented({c.line}));
    }
  }
}

class InsurerNotesTest : public EarningsNotesTest {
 protected:
  static constexpr int32_t kInsurer = 100;
  InsurerNotesTest() {
    Company(kInsurer, 2, "SAFE MUTUAL", 100, 10, 500);
    g.Sym(kInsurer) = "SAFE";
    g.PL1(kInsurer) = g.PL2(kInsurer) = g.PL3(kInsurer) = g.PL4(kInsurer) = 4800;
  }
};

// Results are shown after tax and per share: -80 less 25 percent is -60, or $-0.06 on 1000 million
// shares. The currency unit is inserted after the amount and so decides where the line breaks.
// With zero growth the sentence on insurance in force is dropped, but the two spaces that would
// precede it remain.
TEST_F(InsurerNotesTest, Underwriting) {
  const struct {
    const char *result, *growth, *unit;
    std::vector<std::string> lines;
  } cases[] = {
      {"-80", "5", "",
       {"SAFE's insurance underwriting losses for the quarter were",
        "$-0.06 per share (after-tax).  Its insurance in force", "grew at an annual rate of 5%.", ""}},
      {"400", "-3", "",
       {"SAFE's insurance underwriting profit for the quarter was",
        "$0.30 per share (after-tax).  Its insurance in force", "shrank at an annual rate of 3%.", ""}},
      // "force" does not fit on the line and begins the next.
      {"400", "7", " Swiss Francs",
       {"SAFE's insurance underwriting profit for the quarter was",
        "$0.30 Swiss Francs per share (after-tax).  Its insurance in ",
        "force grew at an annual rate of 7%.", ""}},
      // 59 characters with "force", which stays; 60 without it, and it moves on.
      {"400", "7", " Euro",
       {"SAFE's insurance underwriting profit for the quarter was",
        "$0.30 Euro per share (after-tax).  Its insurance in force", "grew at an annual rate of 7%.", ""}},
      {"400", "7", " Euros",
       {"SAFE's insurance underwriting profit for the quarter was",
        "$0.30 Euros per share (after-tax).  Its insurance in ", "force grew at an annual rate of 7%.", ""}},
      {"400", "0", "",
       {"SAFE's insurance underwriting profit for the quarter was", "$0.30 per share (after-tax).  ", ""}},
  };
  for (const auto& c : cases) {
    g.CurrencyUnit = c.unit;
    Record(kInsurer, {{16, "2"}, {18, c.result}, {10, c.growth}});
    const ShownReport& r = Show(kInsurer);
    EXPECT_EQ(r.Line(Find(r, "insurance underwriting") - 1), "");
    EXPECT_EQ(Passage(r, "insurance underwriting", c.lines.size()), Indented(c.lines)) << c.result << c.unit;
  }
}

// Two conditions have to hold. The write-off must exceed 10, as 11 and 10 show for the small
// insurer, and it must also be large for the company: with a market value of 500 and an income of
// 1500, 600 is reported and 400 is not. The first three cases take those two values from the
// struct's defaults.
TEST_F(InsurerNotesTest, SubprimeWriteOff) {
  const struct {
    const char* written_off;
    bool note;
    double market_value = 500;
    const char* income = "1500.00";
  } cases[] = {{"600", true}, {"400", false}, {"", false},
               // A small insurer with a small quarter: more than 10 million is needed.
               {"11", true, 5, "50.00"}, {"10", false, 5, "50.00"}};
  for (const auto& c : cases) {
    g.MktValue(kInsurer) = c.market_value;
    Record(kInsurer, {{16, "2"}, {22, c.written_off}, {3, c.income}});
    const ShownReport& r = Show(kInsurer);
    if (!c.note) {
      EXPECT_FALSE(Mentions(r, "subprime")) << c.written_off;
      continue;
    }
    EXPECT_EQ(Passage(r, "The insurer wrote off", 2),
              Indented({"The insurer wrote off, as uncollectible, investments in",
                        std::string("subprime mortgage securities of $") + c.written_off + " million."}));
  }
}

class BankNotesTest : public EarningsNotesTest {
 protected:
  BankNotesTest() {
    for (int32_t n : {12, 13}) {
      Company(n, 1, "BANK " + std::to_string(n), 100, 10, 500);
      g.PL1(n) = g.PL2(n) = g.PL3(n) = g.PL4(n) = 4800;
      // The text begins with 2035, the year that the buyback note gives for the bonds.
      g.BCOUP(n) = "203507.50";
    }
  }
};

// The reserve and the earnings move in opposite directions, so the sign of the change selects both
// verbs and the amount is printed without it. An empty field means no change and no note.
TEST_F(BankNotesTest, BadDebtReserve) {
  const struct {
    const char* change;
    std::vector<std::string> lines;
  } cases[] = {
      {"45", {"S13 increased its bad debt reserve by $45 million,", "decreasing its pre-tax earnings for the quarter."}},
      {"-45", {"S13 decreased its bad debt reserve by $45 million,", "increasing its pre-tax earnings for the quarter."}},
      {"", {}},
  };
  for (const auto& c : cases) {
    Record(13, {{16, "1"}, {17, c.change}});
    EXPECT_EQ(Passage(Show(13), "bad debt reserve by", 2), Indented(c.lines)) << c.change;
  }
}

// Each of the two write-offs has to exceed 10, since a 10 on either side silences the note however
// large the other is. That alone is not enough: 300 with 150 stays unreported while 300 with 400
// is told. A higher floor on each amount cannot be the reason, because 11 passes beside 900.
TEST_F(BankNotesTest, LoanWriteOffs) {
  const struct {
    const char *consumer, *mortgage;
    bool note;
  } cases[] = {{"300", "400", true}, {"300", "150", false}, {"9", "900", false}, {"10", "900", false},
                {"11", "900", true},  {"900", "10", false}, {"900", "11", true}};
  for (const auto& c : cases) {
    Record(13, {{16, "1"}, {21, c.consumer}, {22, c.mortgage}});
    const ShownReport& r = Show(13);
    if (!c.note) {
      EXPECT_FALSE(Mentions(r, "wrote down")) << c.consumer << " " << c.mortgage;
      continue;
    }
    EXPECT_EQ(Passage(r, "wrote down", 4),
              Indented({"The bank wrote down part of its nonbusiness loan portfolio. It",
                        std::string("wrote off $") + c.consumer + " M. of its consumer loans. It also wrote off",
                        std::string("$") + c.mortgage + " M. of its mortgage loan portfolio. The charges reduced",
                        "bad debt reserves, rather than directly reducing net income."}));
    EXPECT_EQ(r.Line(Find(r, "wrote down") - 1), "");
  }
}

// A gain of 1 is left out and the sentence ends at "discount", while a gain of 2 is enough to
// continue it with the amount booked.
TEST_F(BankNotesTest, BondsBoughtBack) {
  const struct {
    int32_t bank;
    const char* gain;
    std::vector<std::string> lines;
  } cases[] = {
      {12, "1", {"S12 prepaid $50 mil. of its bonds of 2035, at a discount.", ""}},
      {13, "", {"S13 retired $50 mil. of its bonds of 2035, at a discount.", ""}},
      {13, "2",
       {"S13 retired $50 mil. of its bonds of 2035, at a discount",
        "from par, booking a gain on the buyback of $2 million",
        "pretax, which will be included in next quarter's results.", ""}},
      {13, "6",
       {"S13 retired $50 mil. of its bonds of 2035, at a discount",
        "from par, booking a gain on the buyback of $6 million",
        "pretax, which will be included in next quarter's results.", ""}},
  };
  for (const auto& c : cases) {
    Record(c.bank, {{16, "1"}, {24, "50"}, {25, c.gain}});
    const ShownReport& r = Show(c.bank);
    EXPECT_EQ(Passage(r, "of its bonds of", c.lines.size()), Indented(c.lines)) << c.bank << " " << c.gain;
    // A bank has no cash-flow section to tell it again.
    EXPECT_FALSE(Mentions(r, "cash flow"));
    size_t told = 0;
    // The comparison yields one for a line that has the text and zero otherwise, so the sum counts
    // the lines that tell of the buyback and would expose a repeat that Passage does not look for.
    for (const std::string& l : r.lines) told += l.find("of its bonds of") != std::string::npos;
    EXPECT_EQ(told, 1u);
  }
}

}  // namespace
}  // namespace tess::testing::earnings_notes_test

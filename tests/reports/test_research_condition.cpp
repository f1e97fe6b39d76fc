// The research report's closing section: financial condition and credit,
// lawsuits, bonds coming due, special taxes, control, carryover, shares and
// option positions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/tick/corp_summary.h"
#include "reports/research_condition.h"
#include "tests/reports/research_fixture.h"

namespace tess::testing::research_condition_test {
namespace {

using condition::CreditLines;
using condition::CreditStanding;

constexpr int32_t kCo = ResearchWorld::kCo;

// The closing section alone, with the credit the report left after its
// overdraft cover.
ResearchText Closing(ResearchWorld& w, double credit_left = 100) {
  ResearchText r;
  r.entity = w.g.Selected;
  r.name = w.g.SelectedName;
  r.credit_left = credit_left;
  ResearchCondition(w.g, r);
  return r;
}

// The line number where `line` stands, 0 when it is missing.
int32_t Where(const ResearchText& r, const std::string& line) {
  // Compares whole lines, so indentation and the final full stop count. Numbering starts at 1, and
  // 0 is free to mean missing.
  for (int32_t i = 1; i <= kResearchLines; ++i)
    if (r.lines(i) == line) return i;
  return 0;
}

bool Mentions(const ResearchText& r, const std::string& part) {
  // Looks for a part of a line, which suits checks that a subject is not mentioned, where no exact
  // sentence is known.
  for (int32_t i = 1; i <= kResearchLines; ++i)
    if (r.lines(i).find(part) != std::string::npos) return true;
  return false;
}

// Lines that follow one another in the report, the first anywhere.
void ExpectLines(const ResearchText& r, const std::vector<std::string>& lines, const std::string& what) {
  const int32_t at = Where(r, lines.at(0));
  // A failed ASSERT leaves only this helper, not the test that called it. It also keeps the loop
  // below from comparing lines counted from 0.
  ASSERT_NE(at, 0) << what << ": " << lines[0];
  for (size_t k = 1; k < lines.size(); ++k) EXPECT_EQ(r.lines(at + static_cast<int32_t>(k)), lines[k]) << what;
}

CreditStanding Operating(const char* rating, int32_t code) {
  // The starting point for the credit table: solvent, with 1500 of assets against 1000 of debt,
  // some cash and credit left. A row changes just the fields it is about.
  CreditStanding s;
  s.symbol = "ACME";
  s.rating = rating;
  s.code = code;
  s.entity = kCo;
  s.industry = 5;
  s.net_worth = 500;
  s.total_assets = 1500;
  s.total_debt = 1000;
  s.cash = 20;
  s.credit_left = 100;
  // A cash flow of 3 adds no ending to the rating line, so an ending in a row comes from what that
  // row changed.
  s.cash_flow = 3;
  return s;
}

// CreditLines turns a standing into two lines without a game world. The first line gives the
// phrase for the condition, the second the rating and a possible ending. Industry matters as well
// as rating: an insurer stays illiquid even with 900 in cash, a D bank gets its own phrase, and a
// holding company is not told of a cash deficit.
TEST(ResearchCreditTest, PhraseTailAndEndingFollowTheRatingAndTheCash) {
  // For debt of 1000 the CCC rows apply two tests. Cash must be above 100, or the company is
  // illiquid. Cash and net worth together must then be above 250: 150 + 10 = 160 is merely
  // solvent, while 150 + 500 = 650 is liquid. For the D rows, net worth below zero leads to
  // reorganizing or, with negative assets too, to liquidation. Bonds coming due suppress the
  // ending about burning cash.
  const struct {
    const char* what;
    std::function<void(CreditStanding&)> change;
    const char* first;
    const char* second;
  } cases[] = {
      {"BBB out of credit and cash", [](CreditStanding& s) { s.credit_left = 0, s.cash = -50; },
       "<< ACME has a severe cash deficit problem. It currently has a credit",
       "   rating of BBB, but its line of credit has been cut off."},
      {"a deficit of 40 is no problem", [](CreditStanding& s) { s.credit_left = 0, s.cash = -40; },
       "<< ACME is in solid financial condition. It currently has a credit", "   rating of BBB."},
      {"a holding company has no cash deficit line",
       [](CreditStanding& s) { s.credit_left = 0, s.cash = -50, s.industry = 70; },
       "<< ACME is in solid financial condition. It currently has a credit", "   rating of BBB."},
      {"BB with positive cash flow", [](CreditStanding& s) { s.rating = "BB", s.code = 6, s.cash_flow = 1; },
       "<< ACME is in reasonable financial shape. It currently has a credit",
       "   rating of BB and is generating positive cash flow."},
      {"CCC with cash above a tenth of its debt",
       [](CreditStanding& s) { s.rating = "CCC", s.code = 4, s.cash = 150, s.net_worth = 10; },
       "<< ACME is highly leveraged but solvent. It currently has a credit", "   rating of CCC."},
      {"CCC liquid", [](CreditStanding& s) { s.rating = "CCC", s.code = 4, s.cash = 150; },
       "<< ACME is highly leveraged (but liquid). It currently has a credit", "   rating of CCC."},
      // cash against a tenth of the debt of 1000, then worth and cash against a quarter
      {"CCC with cash of a tenth of its debt", [](CreditStanding& s) { s.rating = "CCC", s.code = 4, s.cash = 100; },
       "<< ACME is highly leveraged and illiquid. It currently has a credit", "   rating of CCC."},
      {"CCC with worth and cash of 250",
       [](CreditStanding& s) { s.rating = "CCC", s.code = 4, s.cash = 101, s.net_worth = 149; },
       "<< ACME is highly leveraged but solvent. It currently has a credit", "   rating of CCC."},
      {"CCC with worth and cash of 251",
       [](CreditStanding& s) { s.rating = "CCC", s.code = 4, s.cash = 101, s.net_worth = 150; },
       "<< ACME is highly leveraged (but liquid). It currently has a credit", "   rating of CCC."},
      {"CCC short of cash", [](CreditStanding& s) { s.rating = "CCC", s.code = 4; },
       "<< ACME is highly leveraged and illiquid. It currently has a credit", "   rating of CCC."},
      {"an insurer stays illiquid", [](CreditStanding& s) { s.rating = "CC", s.code = 3, s.cash = 900, s.industry = 2; },
       "<< ACME is highly leveraged and illiquid. It currently has a credit", "   rating of CC."},
      {"D, insolvent with negative assets",
       [](CreditStanding& s) { s.rating = "D", s.code = 0, s.net_worth = -600, s.total_assets = -500; },
       "<< ACME operates under a mountain of debt. It currently has a credit",
       "   rating of D, and is likely to be completely liquidated."},
      {"D, insolvent with assets", [](CreditStanding& s) { s.rating = "D", s.code = 0, s.net_worth = -600; },
       "<< ACME operates under a mountain of debt. It currently has a credit",
       "   rating of D, and is trying to reorganize in bankruptcy."},
      {"D, rated 1, in the slot that labors", [](CreditStanding& s) { s.rating = "D", s.code = 1, s.entity = 202; },
       "<< ACME labors under a mountain of debt. It currently has a credit",
       "   rating of D, and has filed for bankruptcy protection."},
      {"a D bank", [](CreditStanding& s) { s.rating = "D", s.code = 1, s.industry = 1; },
       "<< ACME is in perilous financial condition. It currently has a credit",
       "   rating of D, and has filed for bankruptcy protection."},
      {"a fund", [](CreditStanding& s) { s.rating = "AA", s.code = 9, s.industry = 71, s.cash_flow = 1; },
       "<< ACME is in solid financial condition. It currently has a credit", "   rating of AA."},
      {"A running out of cash", [](CreditStanding& s) { s.rating = "A", s.code = 8, s.cash_flow = 7; },
       "<< ACME is in solid financial condition. It currently has a credit",
       "   rating of A, but may run out of cash in 3 months or less."},
      {"CC running out of cash", [](CreditStanding& s) { s.rating = "CC", s.code = 3, s.cash_flow = 8; },
       "<< ACME is highly leveraged and illiquid. It currently has a credit",
       "   rating of CC. It may run out of cash in 3 months or less."},
      {"burning cash, well rated", [](CreditStanding& s) { s.cash_flow = 5; },
       "<< ACME is in solid financial condition. It currently has a credit",
       "   rating of BBB, but is burning through its cash at a rapid rate."},
      {"burning cash, poorly rated", [](CreditStanding& s) { s.rating = "B", s.code = 5, s.cash_flow = 6; },
       "<< ACME is in reasonable financial shape. It currently has a credit",
       "   rating of B, and is burning through its cash at a rapid rate."},
      {"burning cash with bonds due", [](CreditStanding& s) { s.cash_flow = 5, s.bonds_due = true; },
       "<< ACME is in solid financial condition. It currently has a credit", "   rating of BBB."},
  };
  for (const auto& c : cases) {
    // Built anew for each row, so one row's changes cannot leak into the next.
    CreditStanding s = Operating("BBB", 7);
    c.change(s);
    const auto [first, second] = CreditLines(s);
    EXPECT_EQ(first, c.first) << c.what;
    EXPECT_EQ(second, c.second) << c.what;
  }
}

// A company whose valuation rates it: debt against net worth.
void Indebted(ResearchWorld& w, double work_cap, double cash, double loan) {
  // No rating is set here. The section has to value the company itself and derive the rating from
  // these three figures.
  w.g.WorkingCapital(kCo) = work_cap;
  w.g.Cash(kCo) = cash;
  w.g.Loan(kCo) = loan;
}

TEST(ResearchCreditTest, TheSectionValuesTheCompanyItReportsOn) {
  ResearchWorld w;
  // Nothing in working capital, cash of -500 and a loan of 100 come to -600, which matches the
  // table's insolvent row with negative assets.
  Indebted(w, 0, -500, 100);
  const ResearchText r = Closing(w, 0);
  EXPECT_EQ(r.lines(7), "<< ACME operates under a mountain of debt. It currently has a credit");
  EXPECT_EQ(r.lines(8), "   rating of D, and is likely to be completely liquidated.");

  ResearchWorld cut;
  // Here 2000 - 50 - 800 leaves 1150, enough for a BBB. The overdraft of 50 with no credit left is
  // what brings the severe deficit wording, as in the table's first row.
  Indebted(cut, 2000, -50, 800);
  const ResearchText deficit = Closing(cut, 0);
  EXPECT_EQ(cut.g.RatingText, "BBB");
  EXPECT_EQ(deficit.lines(7), "<< ACME has a severe cash deficit problem. It currently has a credit");
  EXPECT_EQ(deficit.lines(8), "   rating of BBB, but its line of credit has been cut off.");
}

TEST(ResearchCreditTest, AHighDividendIsSustainableOnlyWhenEarningsCoverIt) {
  // A dividend of 6 is 1,500 million a quarter on 10 shares, a 12% yield at
  // a value of 500; one of 5 a yield of exactly 10%, which is not high.
  const struct {
    // The payout counts as covered when projected earnings reach half of it: 750 is half of 1,500
    // and passes, 700 does not. A dividend of 5.02 yields 10.04%, which is above the limit
    // although it prints as 10%.
    double dividend, projected;
    std::vector<std::string> lines;  // empty: no word of the dividend
  } cases[] = {
      {6, 700,
       {"<< The dividend yield on the company's stock is quite high, 12%,",
        "   but the large dividend payout may not be sustainable, as the",
        "   quarterly dividend rate greatly exceeds projected earnings."}},
      // earnings of 750 cover half the payout exactly
      {6, 750, {"<< The dividend yield on the company's stock is quite high, 12%,", "   but appears to be sustainable."}},
      {6, 800, {"<< The dividend yield on the company's stock is quite high, 12%,", "   but appears to be sustainable."}},
      {5.02, 800,
       {"<< The dividend yield on the company's stock is quite high, 10%,", "   but appears to be sustainable."}},
      {5, 800, {}},
  };
  for (const auto& c : cases) {
    ResearchWorld w;
    w.g.DV(kCo) = c.dividend;
    w.g.ProjEarn(kCo) = c.projected;
    const std::string what = std::to_string(c.dividend) + " " + std::to_string(c.projected);
    const ResearchText r = Closing(w);
    // An empty list has no first line to search for, so the case checks instead that the subject
    // is absent.
    if (c.lines.empty()) {
      EXPECT_FALSE(Mentions(r, "dividend yield")) << what;
    } else {
      ExpectLines(r, c.lines, what);
    }
  }
}

// ---- Bonds ----

// A bond issue of 500 million falling due in `due`, with the clock set.
ResearchText BondsDue(ResearchWorld& w, int32_t due, int32_t quarter, int32_t cocnt) {
  // The bond is given to the selected company, so a test about another company must set Selected
  // before calling this.
  w.g.JBOS(w.g.Selected) = 500;
  // The due year comes first in the text, before the "@".
  w.g.BCOUP(w.g.Selected) = std::to_string(due) + "@05.00";
  w.g.Quarter = quarter;
  w.g.COCNT = cocnt;
  return Closing(w);
}

// The current year is 2030. COCNT is compared with the company's number to tell whether its turn
// in the quarter has passed: for company 200 a count of 150 is before the turn and 600 after it.
// Company 700 at 600 is still waiting but close, hence "next month". In quarter 2 a bond due in
// 2030 is past due even at 100, since the turn in quarter 1 is over.
TEST(ResearchBondsTest, TheDueDateIsToldByTheClock) {
  const struct {
    int32_t company, due, quarter, cocnt;
    const char* when;
  } cases[] = {
      {700, 2030, 1, 600, " coming due next month."},  // its turn still ahead, late in the pass
      {kCo, 2030, 1, 150, " coming due this year."},
      {kCo, 2030, 1, 600, ", which is now past due."},  // its first turn of the year went by
      {kCo, 2030, 2, 100, ", which is now past due."},
      {kCo, 2028, 3, 100, ", which is now past due."},  // the due year has passed
      {kCo, 2031, 2, 100, " coming due next year."},
      {kCo, 2035, 2, 100, " coming due in 2035."},
  };
  for (const auto& c : cases) {
    ResearchWorld w;
    w.Company(700, 5, "LATE CO", 1000, 10, 500);
    w.g.Sym(700) = "LATE";
    w.g.Selected = c.company;
    // The symbol is read back from the world, so one expected sentence serves both companies.
    const std::string sym = w.g.Sym(c.company);
    const ResearchText r = BondsDue(w, c.due, c.quarter, c.cocnt);
    EXPECT_NE(Where(r, "<< " + sym + " has a $500 million bond issue" + c.when), 0) << c.due << " " << c.cocnt;
  }
  // Seven years ahead is too far off for the report to mention the issue, while 2035 in the table
  // is still told.
  ResearchWorld far;
  EXPECT_FALSE(Mentions(BondsDue(far, 2037, 1, 100), "bond issue"));
}

// A convertible issue priced well above its face value is expected to be
// converted: in its last year above 135, before then above 150.
TEST(ResearchBondsTest, AConvertibleDearEnoughIsExpectedToBeConverted) {
  const std::string this_year = "   The bonds will likely be converted into stock, not redeemed.";
  const std::string when_due = "   It is likely the bonds will be converted to stock when due.";
  const struct {
    int32_t due;
    double price;
    // Points at one of the two strings above, and the checks below compare addresses, not text.
    // Those strings must therefore outlive the table.
    const std::string* said;  // null: neither
  } cases[] = {
      {2030, 135.5, &this_year},
      {2030, 135, nullptr},
      {2031, 150.5, &when_due},
      {2031, 150, nullptr},
  };
  for (const auto& c : cases) {
    ResearchWorld w;
    w.g.JBOS(kCo) = 500;
    // The "cv" after the due year marks the issue as convertible.
    w.g.BCOUP(kCo) = std::to_string(c.due) + "cv|600.00|@05.00";
    w.g.BondPrice(kCo) = c.price;
    w.g.Quarter = 1;
    // Before the company's turn in quarter 1, so the issue of 2030 is still coming due rather than
    // past due.
    w.g.COCNT = 150;
    const ResearchText r = Closing(w);
    const std::string what = std::to_string(c.due) + " at " + std::to_string(c.price);
    // The price is cut to a whole percent, so 135.5 and 135 both print as 135%. The sentence about
    // conversion must nevertheless follow the exact price.
    ASSERT_TRUE(Mentions(r, "convertible bonds last traded at " + std::to_string(static_cast<int>(c.price)) +
                                "% of face value."))
        << what;
    // Both sentences are checked in each row, for absence as well as presence. A null pointer
    // matches neither address and so demands that both be missing.
    EXPECT_EQ(Where(r, this_year) != 0, c.said == &this_year) << what;
    EXPECT_EQ(Where(r, when_due) != 0, c.said == &when_due) << what;
  }
}

TEST(ResearchBondsTest, CashAndCreditToPayThemOff) {
  ResearchWorld w;
  w.g.WorkingCapital(kCo) = 600;  // too little net worth behind the bonds for any credit
  // Prints as 97%: the fraction is dropped, not rounded up to 98.
  w.g.BondPrice(kCo) = 97.6;
  const ResearchText r = BondsDue(w, 2031, 2, 100);
  EXPECT_EQ(w.g.CreditAvail, 0);
  ExpectLines(r,
              {"<< ACME has a $500 million bond issue coming due next year.",
               "   It has cash resources (no credit line) of only $10 million at",
               "   present, and may have to liquidate assets to retire its bonds.",
               "   ACME's bonds last traded at 97% of face value.",
               "   The company has no senior (bank) debt outstanding at this time."},
              "no credit");

  ResearchWorld rich;
  rich.g.Cash(kCo) = 5000;
  // A small bank loan is enough to rule out the sentence that there is no senior debt, which is
  // checked at the end.
  rich.g.Loan(kCo) = 10;
  // Seen from quarter 4, an issue due in 2031 is to be paid off next quarter, although the first
  // line still says next year.
  const ResearchText paid = BondsDue(rich, 2031, 4, 100);
  // The wording expected below speaks of bank credit, so the test stops here if the valuation left
  // none.
  ASSERT_GT(rich.g.CreditAvail, 0);
  ExpectLines(paid,
              {"<< ACME has a $500 million bond issue coming due next year.",
               "   The company has adequate cash and bank lines of credit at",
               "   present, and should be able to pay off its bonds next quarter."},
              "with credit");
  EXPECT_FALSE(Mentions(paid, "no senior (bank) debt"));
}

// ---- Lawsuits, deals, taxes, control, shares, options ----

TEST(ResearchStatusTest, AntitrustSuitsOnEitherSide) {
  ResearchWorld w;
  w.Company(300, 5, "RIVAL WORKS", 1000, 10, 500);
  // The suit under way is kept in these three settings, while threatened suits wait in SuitQueue.
  // The report has to read both places.
  w.g.ATrustPtf = kCo;
  w.g.Defendant = 300;
  w.g.SuitDamages = 1200;
  w.g.SuitQueue(1) = "0|200|300|12|50|1|";  // not live
  // The first field marks the entry as live. The company sued comes second, the one suing third
  // and the damages fifth, so this reads as 300 claiming 900 from 200.
  w.g.SuitQueue(2) = "1|200|300|12|900|1|";
  const ResearchText r = Closing(w);
  ExpectLines(r, {"<< ACME is the plaintiff in an antitrust lawsuit against S300,", "   seeking damages of $1,200 million."},
              "plaintiff");
  ExpectLines(r,
              {"<< The company faces a threatened antitrust lawsuit by S300.",
               "   RIVAL WORKS is claiming damages of $900 million."},
              "threatened");
  // The company is the plaintiff in the current suit, and being threatened with another must not
  // make it a defendant.
  EXPECT_FALSE(Mentions(r, "defendant in a civil"));
}

// Industry is looked at first: 5 is exempt and 12 is subject to the tax. Small size then wins over
// the country, since with 500 of working capital the company in country 21 gets the small-company
// sentence and no word of Switzerland.
TEST(ResearchStatusTest, CarbonTaxByIndustryCountryAndSize) {
  const struct {
    int32_t industry, country;
    double work_cap;
    std::vector<std::string> lines;
  } cases[] = {
      {12, 21, 5000,
       {"<< ACME's industry is subject to the global U.N. Carbon Tax.",
        "   However, ACME is incorporated in SWITZERLAND, and thus is exempt."}},
      {12, 21, 500, {"<< As a small company, ACME is exempt from the U.N. Carbon Tax."}},
      {12, 0, 5000, {"<< ACME's industry is subject to the global U.N. Carbon Tax."}},
      {5, 0, 5000, {"<< ACME's industry is exempt from the global U.N. Carbon Tax."}},
  };
  for (const auto& c : cases) {
    ResearchWorld w;
    w.g.CarbonTaxRate = 4;
    w.g.HealthTaxRate = 4;  // not a health-care industry: nothing said
    w.g.IndNum(kCo) = c.industry;
    w.g.Country(kCo) = c.country;
    w.g.CountryName(21) = "SWITZERLAND";
    w.g.WorkingCapital(kCo) = c.work_cap;
    const ResearchText r = Closing(w);
    ExpectLines(r, c.lines, std::to_string(c.industry) + " " + std::to_string(c.country));
    // ExpectLines does not notice extra text after the lines it is given. This makes sure the
    // country exemption appears in the two-line case and nowhere else.
    EXPECT_EQ(Mentions(r, "However"), c.lines.size() == 2);
    EXPECT_FALSE(Mentions(r, "Health Care"));
  }
}

// The ledger entry is the same in all rows except for the holder. Player 3 stays unknown to reader
// 1, player one is named to somebody else, and a reader sees his own name. In that last case the
// word "large" is left out.
TEST(ResearchStatusTest, OptionHoldersAreNamedOnlyWhenTheyArePlayerOneOrTheReader) {
  const struct {
    int32_t holder, reader;
    const char* line;
  } cases[] = {
      {3, 1, "<< An unknown holder has large option positions on ACME's stock."},
      {1, 2, "<< Ann Able has large option positions on ACME's stock."},
      {2, 2, "<< Bo Bold has option positions on ACME's stock."},
  };
  for (const auto& c : cases) {
    ResearchWorld w;
    w.g.NumPlayers = 3;
    w.g.PlayerStatus(1) = "Ann Able";
    w.g.PLAYER = c.reader;
    // The reader's name comes from here and player one's from PlayerStatus, so the two must agree
    // when the reader is player one.
    w.g.CurPlayerName = c.reader == 2 ? "Bo Bold" : "Ann Able";
    // Element 0 gives the number of entries, and the entries follow from 1. In an entry the
    // company is the first field and the holder the third.
    w.g.OptionLedger(0) = "1";
    w.g.OptionLedger(1) = "200|1| " + std::to_string(c.holder) + "| 10| 50| 6| 2031|1000.00";
    EXPECT_NE(Where(Closing(w), c.line), 0) << c.holder << " " << c.reader;
  }
  ResearchWorld none;
  EXPECT_FALSE(Mentions(Closing(none), "option positions"));
}

TEST(ResearchStatusTest, ControlCarryoverAndShares) {
  ResearchWorld w;
  w.Company(300, 70, "HOLDCO", 0, 10, 100);
  // The whole of the stock is held by company 300, and this brings two sentences: that the stock
  // is not traded, and who the parent is.
  w.g.HoldCorp(1, 300) = kCo;
  w.g.HoldShares(1, 300) = 100;
  w.g.HoldCorp(0, 300) = 1;
  // Stored as a negative number and told as a positive amount. The share line below comes from a
  // count of 10, each standing for 100 million shares.
  w.g.TaxLossCarry(kCo) = -1500;
  const ResearchText r = Closing(w);
  ExpectLines(r,
              {"<< The company's stock is not publicly traded.", "<< ACME is a wholly-owned subsidiary of HOLDCO.",
               "<< ACME has a large tax loss carryover of $1,500 million.",
               "<< There are 1,000.00 million shares of stock outstanding."},
              "wholly owned");

  ResearchWorld fund;
  fund.Company(1590, 71, "SECTOR FUND", 0, 10, 500);
  fund.g.Selected = 1590;
  // For a fund the loss is put in XORD, and the section must carry it over to TaxLossCarry before
  // writing. The sentence then speaks of a capital loss, not a tax loss.
  fund.g.XORD(1590) = -400;
  const ResearchText f = Closing(fund);
  EXPECT_EQ(fund.g.TaxLossCarry(1590), -400);
  EXPECT_NE(Where(f, "<< S1590 has a large capital loss carryover of $400 million."), 0);
}

TEST(ResearchStatusTest, StorylinesMergerAndSpinOff) {
  ResearchWorld w;
  w.Company(300, 5, "RIVAL WORKS", 1000, 10, 500);
  // The sign is not part of the company number: -200 still means company 200.
  w.g.AsbestosCorp = -kCo;
  // The strike is coded as 10000 plus the company number, here 10200.
  w.g.StrikeState = 10000 + kCo;
  w.g.MergerBidder = 300;
  w.g.MergerTarget = kCo;
  // The first setting is the parent and the second the subsidiary it may spin off.
  w.g.SpinRumor1 = kCo;
  w.g.SpinRumor2 = 300;
  // The projected loss and the -30 in the summary below are the losing figures behind the ending
  // about red ink.
  w.g.ProjEarn(300) = -5;
  SetSummary(w.g, 300, "1|2|-30");
  const ResearchText r = Closing(w);
  EXPECT_NE(Where(r, "<< ACME is a defendant in numerous asbestos liability lawsuits."), 0);
  EXPECT_NE(Where(r, "<< The company's labor union employees are currently on strike."), 0);
  // The spin-off must follow the merger directly, because these four lines are matched as one run.
  ExpectLines(r,
              {"<< A merger is currently pending:  RIVAL WORKS plans", "   to acquire ACME STEEL in a stock-for-stock deal.",
               "<< ACME is considering a spin-off of its RIVAL WORKS",
               "   subsidiary, which continues to generate nothing but red ink."},
              "deals");
}

}  // namespace
}  // namespace tess::testing::research_condition_test

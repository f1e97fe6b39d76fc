/*
 * Pins the wording of the closing paragraphs of an industry outlook: long-term growth, demand
 * forecast, special taxes, the tech aftermath, and the texts for banks, insurers, holding
 * companies and funds. Tests first write growth rates, rates, taxes or price histories into the
 * shared world `g`, then ask for the text. One route passes hand-made OutlookValues straight to
 * OutlookClosingParagraphs; the other runs the whole IndOutLook and reads what it leaves in
 * `g.OutlookText`. Settings in `g` last until overwritten, so within a test the order of
 * assignments and calls matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "reports/industry_outlook.h"
#include "reports/outlook_values.h"
#include "tests/reports/outlook_fixture.h"

namespace tess::testing::outlook_closing_test {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Numbers of the two market histories the tests fill: the short-term government bond's yields
// through Series, the stock index through Run.
constexpr int32_t kShortBond = 1603, kIndex = 1605;

// Googletest builds a new fixture object for each test, so the constructor's settings are applied
// again before every test body.
class OutlookClosingTest : public OutlookTest {
 protected:
  OutlookClosingTest() {
    g.ExchRate = 1;
    g.UnitLetter = "M";
  }

  // Growth now, its target and the long-term rate of industry `ind`.
  void Growth(int16_t ind, int16_t now, int16_t target, int16_t longterm) {
    g.IndGrowth(ind) = now;
    g.TARG(ind) = target;
    g.IDGRO(ind) = longterm;
  }

  // An active company of industry `ind` whose capital a levy can be charged on.
  void Company(int32_t n, int16_t ind) {
    // Apart from name and symbol, each company gets the same figures, so a difference in tax
    // wording between two of them comes from the industry, not from their size.
    g.ST(n) = 1;
    g.IndNum(n) = ind;
    g.CorpName(n) = "Company " + std::to_string(n);
    g.Sym(n) = "C" + std::to_string(n);
    g.WorkingCapital(n) = 10000;
    g.MktValue(n) = 100;
    g.Shares(n) = 10;
    g.BA(n) = 12;
  }

  // Takes the ratings and class from `v` but growth, taxes, scenario and selected company from
  // `g`, so both must be set up before the call.
  std::string Closing(const OutlookValues& v) { return OutlookClosingParagraphs(g, v); }

  // Goes through the full report, which works out its own values from `g`; the result comes back
  // in `g.OutlookText`, not as a return value.
  std::string Outlook(int16_t ind) {
    IndOutLook(g, ind);
    return g.OutlookText;
  }
};

TEST_F(OutlookClosingTest, LongTermGrowth) {
  struct Case {
    const char* what;
    int16_t ind, now, target, longterm;
    int32_t cls;
    const char* paragraph;  // "" for none
  };
  // Growth now equals its target in every row but one (20 against 25), so no demand forecast joins
  // the paragraph under test. The rows also bracket what counts as far from trend: 13 or 3 against
  // a trend of 8 adds nothing, while 20 or -3 against 10 adds a clause on current growth. The
  // coal, biotech and drug texts appear although the industry is called Widgets, so they go by
  // industry number, not by name.
  const Case cases[] = {
      {"a mature industry growing 3 % a year", 11, 3, 3, 3, 8, ""},
      {"a mature industry below 3 %", 11, 1, 1, 1, 8,
       "The Widgets industry is quite mature, with limited long term growth prospects. Coal tonnage is falling, as "
       "more and more coal production is shut down. "},
      {"8 % long term, 5 above it now", 12, 13, 13, 8, 5,
       "The Widgets industry has good long term growth prospects, estimated at 8% per annum. "},
      {"8 % long term, 5 below it now", 12, 3, 3, 8, 5,
       "The Widgets industry has good long term growth prospects, estimated at 8% per annum. "},
      {"a declining industry", 12, -2, -2, -2, 5,
       "The Widgets industry is a declining industry which can be expected to shrink at a rate of about -2% a year, "
       "in the long term. "},
      {"no long-term growth", 12, 0, 0, 0, 5,
       "The Widgets industry is a mature industry with little or no prospects of future growth. "},
      {"faster than the economy", 12, 5, 5, 5, 5,
       "The Widgets industry is expected to grow at a rate that is somewhat faster than the economy, over the long "
       "run, or about 5% per year. "},
      {"far above a fast trend", 12, 20, 25, 10, 5,
       "Widgets industry revenues are expected to grow at 10% a year, in the long term, but are currently growing "
       "much faster, at 20%, which is very unlikely to be sustainable. "},
      {"far below a fast trend", 12, -3, -3, 10, 5,
       "Widgets industry revenues are expected to grow at 10% a year, in the long term, but are currently "
       "experiencing negative growth, at -3%. "},
      {"contracting below a slow trend", 12, -5, -5, 3, 5,
       "The Widgets industry is a mature industry which can be expected to grow at a rate of about 3% a year, in the "
       "long term. Industry demand is currently not growing at all, but is contracting at -5% per year. "},
      {"shrinking less than its decline", 12, -3, -3, -9, 5,
       "The Widgets industry is a declining industry which can be expected to shrink at a rate of about -9% a year, "
       "in the long term. At present, industry revenues are shrinking at -3%, which is better than the estimated "
       "long-term rate of decline. "},
      {"biotech, profitable", 4, 9, 9, 9, 2,
       "Biotech is a rapidly growing industry, long term, and it continues to benefit from a major demographic "
       "trend, the aging of the population. "},
      {"drugs, profitable", 21, 9, 9, 9, 2,
       "The drug business is a rapidly growing industry, long term, and it continues to earn exorbitant profits from "
       "a major demographic trend, the aging of the population. "},
      {"biotech slowing", 4, 5, 5, 9, 5,
       "Biotech is a rapidly growing industry, long term, but its growth through introduction of new products has "
       "slowed lately. "},
      {"a slow drug maker with no story", 21, 5, 5, 5, 8, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rewrites all three rates, as several rows share an industry and would otherwise inherit the
    // previous row's numbers.
    Growth(c.ind, c.now, c.target, c.longterm);
    // A row without a paragraph expects a wholly empty result, with no stray break. Comparing the
    // full text also proves that no other closing paragraph slipped in.
    const std::string want = *c.paragraph ? c.paragraph + kBreak : "";
    EXPECT_EQ(Closing(Values(c.ind, c.cls)), want);
  }
}

TEST_F(OutlookClosingTest, TheDrugStorylinesReplaceTheGrowthParagraph) {
  Growth(4, 9, 9, 9);
  // Same growth and class as the "biotech, profitable" row above, so the scenario state alone
  // swaps the usual paragraph for the bubble story.
  g.ScenarioState = 205;
  EXPECT_THAT(Closing(Values(4, 2, "Biotechnology")),
              StartsWith("While the industry is enjoying explosive growth as a result of major scientific "
                         "breakthroughs in the field of genetic engineering, some stock analysts are warning of a "
                         "developing \"biotech bubble\" that could lead to severe malinvestment and excess capacity in "
                         "the industry. \r\n\r\n"));
  // The state must be cleared first, so that the second storyline comes from growth of 3 against a
  // trend of 9 and class 8, not from the scenario.
  g.ScenarioState = 0;
  Growth(4, 3, 3, 9);
  EXPECT_EQ(Closing(Values(4, 8, "Biotechnology")),
            "Biotechnology industry growth has been crippled, as government reimbursements for new or experimental "
            "drugs have been reduced or eliminated. " +
                kBreak);
}

TEST_F(OutlookClosingTest, TheDemandForecast) {
  Growth(12, 3, 10, 3);  // the target well above growth now
  OutlookValues v = Values(12, 5);
  // A projected rating below the current one, 10 against 12, goes with the warning that demand
  // growth may not bring profits. These two lines replace whatever ratings Values supplied.
  v.ProjRating = 10;
  v.CurRating = 12;
  const std::string text = Closing(v);
  EXPECT_THAT(text, HasSubstr("the current demand growth rate for the industry to continue to "));
  // The leading break in the expected ending shows that the warning is a paragraph of its own and
  // the last one.
  EXPECT_THAT(text, EndsWith(kBreak +
                             "That does not necessarily mean profitability will improve, if industry capacity "
                             "continues to grow faster than demand, however. " +
                             kBreak));
  Growth(12, 10, 3, 10);  // the target well below a fast growth
  const char* const verbs[] = {"slow", "slow", "soften", "decline", "weaken"};
  // Seeds 10 to 14 give remainders 0 to 4, so each entry of `verbs` is expected once: seed 12
  // gives 12 % 5 = 2, "soften". "slow" fills two places, so it turns up for two seeds in five.
  for (int32_t seed = 10; seed < 15; ++seed) {
    g.Seed = seed;
    EXPECT_THAT(Closing(Values(12, 5)),
                EndsWith(std::string("For the coming year, the rate of revenue growth for the Widgets industry is "
                                     "forecast to ") +
                         verbs[seed % 5] + ". " + kBreak));
  }
}

TEST_F(OutlookClosingTest, SpecialTaxesOnlyForTheSelectedCompanysIndustry) {
  // The rate stays at 2 for the whole test. Industries 7 and 8 are then "substantially" hit and
  // industry 12 "sharply", so the adverb depends on the industry as well as on the rate.
  g.CarbonTaxRate = 2;
  Company(500, 7);
  Company(600, 12);
  const std::string substantially =
      "After-tax profits in the industry have been substantially reduced by the introduction of the U.N. Carbon tax "
      "on companies in numerous industries, which include the Oil industry. ";
  g.Selected = 500;
  EXPECT_THAT(Closing(Values(7, 5, "Oil")), EndsWith(substantially + kBreak));
  // Company 500 of industry 7 is still selected, so the steel outlook keeps silent about the tax
  // although steel is subject to it, as the checks with company 600 show.
  EXPECT_THAT(Closing(Values(12, 5, "Steel")), Not(HasSubstr("Carbon")));
  Company(501, 8);
  g.Selected = 501;
  EXPECT_THAT(Closing(Values(8, 5, "Oil")), EndsWith(substantially + kBreak));
  g.Selected = 600;
  EXPECT_THAT(Closing(Values(7, 5, "Oil")), Not(HasSubstr("Carbon")));
  // The match starts at "fter-tax" so that it holds whether the sentence begins with a capital or
  // follows an opening clause.
  EXPECT_THAT(Closing(Values(12, 5, "Steel")),
              HasSubstr("fter-tax profits in the industry have been sharply reduced by the introduction of the U.N. "
                        "Carbon tax on companies in numerous industries, which include the Steel industry. "));
  // A highly profitable industry opens with its pre-tax margins.
  EXPECT_THAT(Closing(Values(12, 2, "Steel")),
              HasSubstr("While pre-tax profit margins remain high, after-tax profits in the industry have been "
                        "sharply reduced"));
  // The oil industries' windfall tax takes the place of the carbon tax.
  g.Selected = 500;
  // The carbon tax rate is still 2 here, so both taxes are in force when the windfall text is
  // expected at the end.
  g.OilTaxRate = 1;
  g.OilPrice = 1.0f;
  EXPECT_THAT(Closing(Values(7, 5, "Oil")),
              EndsWith("As long as oil prices remain above $80, the Oil Windfall Profits Tax on capital will "
                       "significantly reduce after-tax profits of the Oil industry. " +
                       kBreak));
}

TEST_F(OutlookClosingTest, TheTechBubblesAftermath) {
  g.ScenarioState = 110;
  OutlookValues v = Values(24, 8, "Computers");
  v.CurRating = 2;
  EXPECT_THAT(Closing(v), EndsWith("The Computers industry is still feeling the aftermath of the \"tech boom\" that "
                                   "resulted in massive overexpansion and excess capacity, which the industry is still "
                                   "trying to work off. " +
                                   kBreak));
  // Only the rating changes; the scenario state is still 110. A rating of 2 brings the aftermath
  // paragraph and 4 drops it.
  v.CurRating = 4;
  EXPECT_THAT(Closing(v), Not(HasSubstr("tech boom")));
}

// ---- Banks, insurers, holding companies and funds ----

TEST_F(OutlookClosingTest, TheInsurersMarketClauseWaitsForTheFirstHalfYear) {
  // Six steps of 50 ending at 1500 start from 1200, and 300 / 1200 is the twenty-five percent
  // quoted below.
  Run(kIndex, 6, 50, 1500);  // six months of rising stocks, up 25 %
  const std::string rising =
      "Insurance companies generate most of their profits from their investments, so they tend to do better in a "
      "rising stock market";
  // The rise is already on record, yet the sentence ends without it: the clause depends on the
  // game's date as well as on the index.
  EXPECT_EQ(Outlook(2), rising + ". " + kBreak);
  g.Quarter = 3;
  EXPECT_EQ(Outlook(2), rising +
                            ", and recently stocks have been rising, non-stop, for the last six months, up twenty-five "
                            "percent over that period. " +
                            kBreak);
  // Back in a first quarter but in a later year, the clause stays, so the quarter number alone
  // does not decide.
  g.Quarter = 1;
  g.Year = 2027;
  EXPECT_THAT(Outlook(2), HasSubstr("for the last six months, up twenty-five percent"));
}

TEST_F(OutlookClosingTest, BanksAndCreditLines) {
  const std::string tightened = "Banks have tightened";
  const std::string freely = "banks are lending more freely";
  struct Case {
    int32_t difficulty;
    double factor;
    const char* said;  // "" for neither sentence
  };
  // The credit multiple is judged against a norm that depends on the difficulty: 2.5 says nothing
  // at difficulty 3 but means "freely" at 1. The near misses show how narrow the neutral point is,
  // with 2.4 at difficulty 3 already "tight".
  const Case cases[] = {
      {2, 1.5, ""},  {3, 2.5, ""}, {1, 2.5, "freely"}, {3, 2.4, "tight"},
      {1, 1.2, "tight"}, {4, 3.0, "freely"}, {2, 2.49, "freely"},
  };
  for (const Case& c : cases) {
    g.Difficulty = c.difficulty;
    g.CreditMultiple = c.factor;
    const std::string text = Outlook(1);
    // Reduces the text to one word for comparison with the table; "tight" is looked for first and
    // would win if both sentences appeared.
    const std::string said = Has(text, tightened) ? "tight" : Has(text, freely) ? "freely" : "";
    EXPECT_EQ(said, c.said) << c.difficulty << " " << c.factor;
    EXPECT_THAT(text, StartsWith("Interest rates are currently at moderate levels"));
  }
}

TEST_F(OutlookClosingTest, BanksUnderRisingRatesAndATighteningCentralBank) {
  g.PrimeTarget = 8.0f;
  g.MonetaryState = 2;
  // Difficulty 3 with a multiple of 2.5 is the neutral pair from the credit table, which keeps
  // both credit sentences out of the exact text compared below.
  g.Difficulty = 3;
  g.CreditMultiple = 2.5;
  // Rising for four months, doubled over six.
  Series(kShortBond, {3.0, 3.0, 3.0, 4.5, 5.0, 5.5, 6.0});
  // The four rises are 3.0 to 4.5, 5.0, 5.5 and 6.0; the flat months before them end the count.
  EXPECT_EQ(Outlook(1),
            "Banks are expected to be hurt by higher interest rates. The yield on the Short-Term Government Bond has "
            "risen in each of the last four months, and the Federal Reserve is currently pursuing a monetary policy "
            "designed to raise the cost of borrowing. " +
                kBreak);
}

TEST_F(OutlookClosingTest, HoldingCompaniesAndFundsHaveTwoParagraphs) {
  struct Case {
    int16_t ind;
    const char* start;
    const char* end;
  };
  const Case cases[] = {
      {70,
       "Holding/trading companies are companies that do not directly invest in business operations, but instead "
       "simply hold stocks of subsidiary companies that do engage in business operations (or may hold shares in "
       "other holding companies). \r\n\r\n",
       "swaps. \r\n\r\n"},
      {71, "The Exchange-Traded Funds (ETF) industry",
       "\r\n\r\nEach ETF specializes in a particular sector to invest in, such as stocks in certain industry groups, "
       "types of bonds, commodities, a cryptocurrency, or commodity or Stock Index futures.\r\n\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ind);
    const std::string text = Outlook(c.ind);
    EXPECT_THAT(text, StartsWith(c.start));
    EXPECT_THAT(text, EndsWith(c.end));
    const size_t middle = text.find(kBreak);
    // The search resumes just past the first break, and the next one found must be the break that
    // ends the text. That leaves exactly two breaks, hence two paragraphs.
    EXPECT_EQ(text.find(kBreak, middle + kBreak.size()), text.size() - kBreak.size());
  }
}

}  // namespace
}  // namespace tess::testing::outlook_closing_test

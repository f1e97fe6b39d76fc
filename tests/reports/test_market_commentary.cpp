/*
 * Sets rates, prices and histories by hand and checks the sentences that the market commentary
 * makes of them. Most tests read the text through Commentary(), which includes the screen refresh
 * and the clean-up of the notes. Where those would alter a value or the blanks, a test empties
 * g.Form2Text and calls MarketCommentary directly. Game state carries over from one row of a table
 * to the next, so a row must set or clear whatever it depends on. Wording that hangs on random
 * draws is checked under eight fixed draws.
 */
#include <string>
#include <vector>

#include "reports/analysis.h"
#include "reports/notes_text.h"
#include "tests/reports/commentary_fixture.h"

namespace tess::testing::market_commentary_test {
namespace {

// Series numbers, used as the second index of g.SP_LAST. Slot 0 of a series holds the pointer to
// the current month, and slots 1 to 60 form the ring of monthly values.
constexpr int kPrime = 1601, kLongBond = 1602, kGdp = 1604, kIndex = 1605, kGold = 1607, kSilver = 1608,
              kWheat = 1609, kCorn = 1610, kBitcoin = 1611, kEthereum = 1612;

class CommentaryTest : public CommentaryWorld {
 protected:
  // The commentary as the submenu shows it.
  std::string Commentary() { return Notes(0); }

  // The paragraph that contains `part`, "" when none does.
  static std::string ParagraphWith(const std::string& text, const std::string& part) {
    // Paragraphs are divided by an empty line, "\r\n\r\n". The search goes back from the match to
    // the divider before it and skips its 4 characters; with no divider the paragraph starts at 0.
    const auto at = text.find(part);
    if (at == std::string::npos) return "";
    const auto begin = text.rfind("\r\n\r\n", at);
    const auto from = begin == std::string::npos ? 0 : begin + 4;
    // In the last paragraph the find gives npos, and the huge count that results makes substr run
    // to the end of the text.
    return text.substr(from, text.find("\r\n\r\n", at) - from);
  }

  // A series that rose by one every month for `months` months.
  void Rising(int n, int months, double from = 100) {
    // A run of n rises needs n + 1 values: 8 months from 100 give 100 to 108, oldest first.
    std::vector<double> v;
    for (int k = 0; k <= months; ++k) v.push_back(from + k);
    History(n, v);
  }

  // A series at `before` a year ago and at `now` since, flat in between.
  void YearAgo(int n, double before, double now) {
    // Thirteen values put v[0] exactly twelve months before the last one. The level stretch after
    // it keeps a monthly run from forming, so just the yearly change can be told.
    std::vector<double> v(13, now);
    v[0] = before;
    History(n, v);
  }
};

// The guide goes on to name what this submenu offers; the selected
// industry's data are "projected" only for operating industries. (The
// screen refresh gives a Selected Company's industry to an empty selection,
// so the case without one is written straight.)
TEST_F(CommentaryTest, TheFirstYearWithACompanySelectedShowsTheGuide) {
  // In the starting year the guide takes the place of the dated report, which the loop checks by
  // the missing headline.
  g.Year = g.StartYear;
  g.Selected = 500;
  Company(500, 5, "Zinc Works", 800, 100, 500);
  const struct {
    int32_t industry;
    const char* ending;
  } cases[] = {
      {0, "or to view other general information, such as an overview of industries, or to see Who Owns What."},
      {2, "or to view current industry data for companies in the currently selected industry, METALS AND MINING."},
      {3, "or to view current and projected industry data for companies in the currently selected industry, "
          "METALS AND MINING."},
      {9, "or to view current and projected industry data for companies in the currently selected industry, "
          "METALS AND MINING."},
      {71, "or to view current industry data for companies in the currently selected industry, METALS AND MINING."},
  };
  // The leading blank is there because a direct call begins in mid-sentence; Commentary() puts
  // "HOW TO USE THIS MENU" before it, as the last check shows.
  const std::string guide = " to view general economic information; to do database searches for such "
                            "characteristics as largest market share, companies with the most cash or with the "
                            "largest tax losses; ";
  for (const auto& c : cases) {
    g.SelectedInd = c.industry;
    // The commentary spells the ampersand out as AND. In the first row the name is set too but
    // must not appear, as 0 means no industry is selected.
    g.IndName(c.industry) = "METALS & MINING";
    g.Form2Text.clear();
    MarketCommentary(g);
    EXPECT_TRUE(StartsWith(g.Form2Text, guide + c.ending + "\r\n\r\n")) << g.Form2Text;
    EXPECT_FALSE(Has(g.Form2Text, "Report on the Financial")) << g.Form2Text;
  }
  // A shortened name brings its own full stop, and the sentence ends on it.
  g.SelectedInd = 32;
  g.IndName(32) = "HOUSEHOLD & PERSONAL PROD.";
  g.Form2Text.clear();
  MarketCommentary(g);
  EXPECT_TRUE(StartsWith(g.Form2Text, guide +
                                          "or to view current and projected industry data for companies in the "
                                          "currently selected industry, HOUSEHOLD AND PERSONAL PROD.\r\n\r\n"))
      << g.Form2Text;
  // Industry 9 still has the name the loop gave it, so the ending of cases[3] applies. A selection
  // that is not empty survives the screen refresh.
  g.SelectedInd = 9;
  EXPECT_TRUE(StartsWith(Commentary(), "HOW TO USE THIS MENU: Click on any of buttons shown on the right side of "
                                       "this menu" + guide + cases[3].ending + "\r\n\r\n"));
}

// The date is the one the game date shows: the month the counter has
// reached, rounded up; the month's last day at the quarter's end, at the
// players' own ticks and at the month ends 500 and 1000.
TEST_F(CommentaryTest, TheHeadlineIsDatedLikeTheGame) {
  // Each month takes 500 counts: in quarter 2, 500 ends April and 1000 ends May, so 1250 is
  // halfway through June, the 15th. Count 20 of quarter 1 is a little over one day and rounds up
  // to January 2. Beyond 1500 the date stays at the quarter's last day.
  const struct {
    int16_t quarter;
    int32_t counter;
    const char* date;
  } cases[] = {
      {2, 1250, "June 15, 2031"}, {2, 1500, "June 30, 2031"}, {2, 1000, "May 31, 2031"},
      {2, 500, "April 30, 2031"}, {2, 2, "June 30, 2031"},    {1, 20, "January 2, 2031"},
      {1, 1600, "March 31, 2031"},
  };
  for (const auto& c : cases) {
    g.Quarter = c.quarter;
    g.COCNT = c.counter;
    g.PassVal1 = 0;
    const std::string text = Commentary();
    EXPECT_TRUE(StartsWith(text, "... " + std::string(c.date) +
                                     " Report on the Financial and Commodity Markets and Economy: Summary and "
                                     "analysis follows....\r\n\r\n"))
        << c.counter << "\n" << text;
    EXPECT_EQ(g.PassVal1, 0) << c.counter;
  }
}

// The policy line as the commentary writes it (the notes' clean-up later
// shrinks its two blanks to one).
TEST_F(CommentaryTest, TheMonetaryPolicyLineRemembersWhenEasingBegan) {
  const auto policy = [this] {
    g.Form2Text.clear();
    MarketCommentary(g);
    return ParagraphWith(g.Form2Text, "MONETARY POLICY");
  };
  // The steps build on each other through g.EasingSince, which the commentary itself writes, so
  // their order matters. The first easing stores the year 2031.
  g.MonetaryState = 0;
  EXPECT_EQ(policy(), "FEDERAL RESERVE MONETARY POLICY:  Quantitative Easing");
  EXPECT_EQ(g.EasingSince, 2031);
  // A later year than the stored one turns the wording into "Continued", and the stored year
  // stays.
  g.Year = 2032;
  EXPECT_EQ(policy(), "FEDERAL RESERVE MONETARY POLICY:  Continued Quantitative Easing");
  EXPECT_EQ(g.EasingSince, 2031);
  // A state other than easing clears the year. That is why the easing that follows, still in 2032,
  // is told as new.
  g.MonetaryState = 2;
  EXPECT_EQ(policy(), "FEDERAL RESERVE MONETARY POLICY:  Tightening or Tapering");
  EXPECT_EQ(g.EasingSince, 0);
  g.MonetaryState = 0;
  EXPECT_EQ(policy(), "FEDERAL RESERVE MONETARY POLICY:  Quantitative Easing");
  g.MonetaryState = 1;
  EXPECT_EQ(policy(), "FEDERAL RESERVE MONETARY POLICY:  Neutral");
  EXPECT_EQ(g.EasingSince, 0);
}

TEST_F(CommentaryTest, TheCryptoLineGivesBothPrices) {
  EXPECT_TRUE(Has(Commentary(), "\r\n\r\nCRYPTO UPDATE (U.S. Dollar prices):\r\nBitcoin: $45,000... Ethereum: "
                                "$3,000...\r\n\r\n"));
}

// Bands are closed below: -0.05 stands still, 4.5 grows very rapidly. (The
// screen refresh keeps growth to one decimal, so the bounds are written
// straight.)
TEST_F(CommentaryTest, GrowthBandsNameTheStateOfTheEconomy) {
  // The band is chosen from the exact growth, not the printed one: 4.49 prints as 4.5% but still
  // counts as moderate, while 4.5 itself is very rapid.
  const struct {
    float growth;
    const char* state;
  } cases[] = {
      {-9, "shrinking rapidly, at -9.0% and is in a deep recession or depression, and shows no sign of recovering "
           "soon. "},
      {-3, "in a recession, experiencing negative economic growth of -3.0%. "},
      {-0.05f, "practically standing still, "},
      {0.99f, "practically standing still, "},
      {3, "growing at a moderate rate of 3.0%, which appears to be sustainable. "},
      {4.49f, "growing at a moderate rate of 4.5%, which appears to be sustainable. "},
      {4.5f, "enjoying a period of very rapid growth (4.5% annual rate). "},
  };
  for (const auto& c : cases) {
    g.GDPRate = g.GDPTarget = c.growth;
    g.Form2Text.clear();
    MarketCommentary(g);
    EXPECT_TRUE(Has(g.Form2Text, std::string("ECONOMY AND MARKETS: At present, the global economy is ") + c.state))
        << c.growth << "\n" << g.Form2Text;
  }
}

// A recession ended when growth a year ago (else six months ago) was below
// -1; the months are counted back round the history's ring of 60 slots.
TEST_F(CommentaryTest, TheRecoveryClauseLooksBackAYearOrSixMonths) {
  // Growth of exactly -1 gives no clause, as it must lie below that. The last rows start near the
  // beginning of the ring, so the month looked for is in slot 1 or beyond the wrap.
  const struct {
    int pointer, back;
    double then;
    const char* clause;
  } cases[] = {
      {30, 12, -1.5, ", but has emerged from recession over the last year"},
      {30, 12, -1, ""},
      {30, 6, -1.5, ", but has emerged from recession over the last six months"},
      {30, 6, -1, ""},
      {13, 12, -1.5, ", but has emerged from recession over the last year"},
      {6, 12, -1.5, ", but has emerged from recession over the last year"},
      {7, 6, -1.5, ", but has emerged from recession over the last six months"},
      {3, 6, -1.5, ", but has emerged from recession over the last six months"},
  };
  g.GDPRate = g.GDPTarget = 1.5;
  for (const auto& c : cases) {
    // Empties the ring, or the recession of the row before would still be found.
    History(kGdp, {});
    g.SP_LAST(0, kGdp) = c.pointer;
    g.SP_LAST(c.pointer, kGdp) = 1.5;
    // Slot 0 holds the pointer and is no month, so the wrap comes below 1, not below 0. From slot
    // 6, twelve months back is -6 + 60 = 54; from slot 13 it is slot 1, without a wrap.
    const int then = c.pointer - c.back < 1 ? c.pointer - c.back + 60 : c.pointer - c.back;
    g.SP_LAST(then, kGdp) = c.then;
    const std::string text = Commentary();
    // The full stop right after the clause makes the rows with an empty clause prove that nothing
    // was added.
    EXPECT_TRUE(Has(text, std::string(", at 1.5%") + c.clause + ". ")) << c.pointer << " " << c.back << "\n" << text;
  }
}

// The verb of a falling run of growth: later rules win.
TEST_F(CommentaryTest, TheVerbOfAFallingRunFollowsGrowthAndTheRunsLength) {
  // Rows lie on both sides of the bounds: over five months, growth of 2 has "fallen steadily" but
  // 1.9 has "slowed"; over four months, 3.8 has "declined" but 3.9 has "been losing steam".
  const struct {
    float growth;
    int months;
    const char* verb;
  } cases[] = {
      {2, 5, "fallen steadily"}, {2, 4, "slowed"},     {1.9f, 5, "slowed"},
      {3.1f, 5, "fallen steadily"}, {3.2f, 4, "declined"}, {3.8f, 4, "declined"},
      {3.9f, 4, "been losing steam"},
  };
  const char* words[] = {"", "", "", "", " four", " five"};
  for (const auto& c : cases) {
    // Counts down to 2 in steps of one: four months give 6, 5, 4, 3, 2, which is four falls.
    std::vector<double> falling;
    for (int k = c.months; k >= 0; --k) falling.push_back(2 + k);
    History(kGdp, falling);
    g.GDPRate = g.GDPTarget = c.growth;
    const std::string text = Commentary();
    EXPECT_TRUE(Has(text, std::string("The GDP growth rate has ") + c.verb + " in each of the last" +
                              words[c.months] + " months. "))
        << c.growth << " " << c.months << "\n" << text;
  }
}

// Without a run, a rise over three months reads "faster clip" half the
// time, else a word picked by the game's step counter.
TEST_F(CommentaryTest, TheFasterPaceWordFollowsTheStepCounter) {
  const struct {
    int32_t seed;
    const char* pace;
  } cases[] = {{0, "more rapid pace"}, {1, "more rapid pace"}, {2, "faster pace"}, {5, "faster pace"}};
  History(kGdp, {1, 3, 2, 2.5});  // up over three months, but not every month
  const std::string lead = "The GDP numbers show the economy is growing at a ";
  for (const auto& c : cases) {
    g.Seed = c.seed;
    // A single draw may give "faster clip", so the word tied to the seed has to turn up at least
    // once in eight draws. Without this flag, a commentary that wrote "faster clip" every time
    // would pass.
    bool told = false;
    for (uint32_t draw = 1; draw <= 8; ++draw) {
      g.rng.Fix(draw);
      const std::string text = Commentary();
      const bool clip = Has(text, lead + "faster clip than three months ago. ");
      const bool pace = Has(text, lead + c.pace + " than three months ago. ");
      EXPECT_TRUE(clip || pace) << c.seed << "\n" << text;
      told = told || pace;
    }
    EXPECT_TRUE(told) << c.seed;
  }
}

// Very rapid growth with no other clause meets steep rates above 8 + 2 x a
// draw, and high energy prices above 1.3 + 0.15 x a draw: the rows sit
// where every draw gives the same text.
TEST_F(CommentaryTest, RapidGrowthMeetsHeadwindsFromRatesAndOil) {
  // With a draw between 0 and 1, the rate bound runs from 8 to 10 and the oil bound from 1.3 to
  // 1.45. A prime rate of 8 never exceeds its bound and 10.5 does whatever the draw; oil at 1.3
  // never does, and 1.45 is the top of its range. The second row shows that dear oil without steep
  // rates adds no clause.
  const struct {
    float prime, oil;
    const char* clause;
  } cases[] = {
      {10, 1, ", despite strong headwinds from steep interest rates"},
      {8, 1.45f, ""},
      {10.5f, 1.45f, ", despite strong headwinds from lofty interest rates and high energy prices"},
      {10.5f, 1.3f, ", despite strong headwinds from lofty interest rates"},
  };
  g.GDPRate = g.GDPTarget = 5;
  for (const auto& c : cases) {
    g.PrimeRate = g.PrimeTarget = c.prime;
    g.OilPrice = g.OilTarget = c.oil;
    for (uint32_t draw = 1; draw <= 8; ++draw) {
      g.rng.Fix(draw);
      const std::string text = Commentary();
      EXPECT_TRUE(Has(text, std::string("very rapid growth (5.0% annual rate)") + c.clause + ". "))
          << c.prime << " " << c.oil << "\n" << text;
    }
  }
}

// The peak-oil storyline names the chronic shortages while the war's stage
// counter runs from 1 to 14.
TEST_F(CommentaryTest, ThePeakOilStorylineNamesTheShortagesDuringTheWar) {
  const std::string crisis = "The 'Peak Oil' crisis is having an extremely disruptive effect on the world economy";
  const std::string shortages =
      ", with no realistic expectation that the chronic energy shortages will be ending any time soon";
  // The rows sit just outside and just inside both ends of the range. Where the shortages are not
  // named, the sentence must stop right after the crisis.
  const struct {
    int32_t war;
    bool named;
  } cases[] = {{0, false}, {1, true}, {14, true}, {15, false}};
  g.OilCrisisLevel = 1;
  g.OilPrice = g.OilTarget = 2.1f;
  g.GDPRate = g.GDPTarget = -6;
  for (const auto& c : cases) {
    g.WarState = c.war;
    const std::string text = Commentary();
    EXPECT_TRUE(Has(text, crisis + (c.named ? shortages : "") + ". ")) << c.war << "\n" << text;
  }
}

// The central bank of the game's currency takes the Fed's place in the
// stock market's easing clauses.
TEST_F(CommentaryTest, TheStockParagraphNamesTheCountrysCentralBank) {
  // Three things meet in this sentence: an eight-month rise of the index, growth down from 3 to
  // 1.5 over three months, and a low prime rate target.
  Rising(kIndex, 8);
  History(kGdp, {3, 2.5, 2, 1.5});  // growth slowing over three months
  g.GDPRate = g.GDPTarget = 1.5;
  g.PrimeTarget = 3;
  const struct {
    const char* currency;
    const char* clause;
  } cases[] = {
      {"USA", ", even in the face of a slowing economy, thanks to the Fed's quantitative easing and low interest "
              "rate policy. "},
      {"UK", ", even in the face of a slowing economy, thanks to the Bank of England's quantitative easing and low "
             "interest rate policy. "},
  };
  for (const auto& c : cases) {
    // Both rows set the same g.CentralBank, so the currency code decides: "USA" gives the Fed even
    // though the Bank of England is stored.
    g.CurrencyCode = c.currency;
    g.CentralBank = "Bank of England";
    const std::string text = Commentary();
    EXPECT_TRUE(Has(text, std::string("The stock market has remained strong, as the Global Stock Index has been up "
                                      "every month for the past eight months") +
                              c.clause))
        << text;
  }
}

TEST_F(CommentaryTest, ALongBondRunOfSixMonthsSuppressesThePrimeRateSentence) {
  YearAgo(kPrime, 5, 8);
  g.PrimeRate = g.PrimeTarget = 8;
  const std::string prime =
      "The bank prime interest rate has risen sharply, from 5.00% a year ago, to 8.00% at present. ";
  // Five months of rising bond yields leave room for the prime rate sentence right behind them.
  // The sixth, set further down, is where it drops out.
  Rising(kLongBond, 5);
  std::string text = Commentary();
  EXPECT_TRUE(Has(text, "\r\n\r\nInterest rates, as measured by the yield on the Long Government Bond, have risen "
                        "for five straight months now. " + prime))
      << text;
  Rising(kLongBond, 6);
  text = Commentary();
  EXPECT_TRUE(Has(text, "have risen for six straight months now.")) << text;
  EXPECT_FALSE(Has(text, "bank prime interest rate")) << text;
}

// A run of more than five months is told in months; without a run, the
// change since the year began is told from March to November.
TEST_F(CommentaryTest, CrudeOilTellsItsRunOrItsYear) {
  constexpr int kOil = 1606;
  // Six rises are told, five are not. The last two rows share one history, but count 750 of
  // quarter 1 is in February and 1250 in March, when the change is told: three months back was
  // 100, now 120, hence twenty percent.
  const struct {
    int16_t quarter;
    int32_t counter;
    std::vector<double> history;
    const char* sentence;
  } cases[] = {
      {2, 1250, {100, 101, 102, 103, 104, 105, 106}, "The spot price of crude oil has gone up in each of the last six months. "},
      {2, 1250, {100, 101, 102, 103, 104, 105}, ""},
      {1, 750, {100, 105, 110, 120}, ""},
      {1, 1250, {100, 105, 110, 120}, "The price of crude is up twenty percent since the beginning of this year (2031). "},
  };
  for (const auto& c : cases) {
    g.Quarter = c.quarter;
    g.COCNT = c.counter;
    History(kOil, c.history);
    const std::string text = Commentary();
    if (*c.sentence != '\0') {
      EXPECT_TRUE(Has(text, std::string("\r\n\r\n") + c.sentence)) << c.counter << "\n" << text;
    } else {
      EXPECT_FALSE(Has(text, "crude oil has") || Has(text, "price of crude")) << c.counter << "\n" << text;
    }
  }
}

// Gold is up 20 % throughout. Silver up 30 % drops the gold paragraph, while 24 % or 15 % leaves
// it in.
TEST_F(CommentaryTest, AStrongSilverYearDropsTheGoldParagraph) {
  YearAgo(kGold, 100, 120);
  const struct {
    double silver;
    bool gold_told;
  } cases[] = {{130, false}, {124, true}, {115, true}};
  for (const auto& c : cases) {
    YearAgo(kSilver, 100, c.silver);
    const std::string text = Commentary();
    EXPECT_EQ(Has(text, "gold price has soared twenty percent over the course of the last year."), c.gold_told)
        << c.silver << "\n" << text;
  }
}

TEST_F(CommentaryTest, GoldDiscussedWithoutARecentSilverMoveLeavesSilverOut) {
  YearAgo(kSilver, 100, 130);
  // Gold's 40 % outdoes the silver rise of 30 % that hid a gold rise of 20 % in the test above.
  YearAgo(kGold, 100, 140);
  std::string text = Commentary();
  EXPECT_TRUE(Has(text, "Meanwhile, in metals trading, the gold price has soared forty percent over the course of "
                        "the last year. "))
      << text;
  // Leaving out the first letter catches both "Silver" and "silver".
  EXPECT_FALSE(Has(text, "ilver")) << text;
  History(kGold, {});
  text = Commentary();
  EXPECT_TRUE(Has(text, "\r\n\r\nIn the metals, silver prices have skyrocketed thirty percent in the past year. ")) << text;
}

TEST_F(CommentaryTest, CornOpensOtherwiseAfterAWheatParagraph) {
  // Twenty-four rises make the second year in a row. They end at 424, which matches the $4.24 set
  // as the price.
  Rising(kCorn, 24, 400);
  g.CornPrice = 4.24f;
  const std::string corn = " corn prices are higher for the second year in a row, currently trading at $4.24 a "
                           "bushel in the spot market. ";
  std::string text = Commentary();
  EXPECT_TRUE(Has(text, "\r\n\r\nIn grain market trading," + corn)) << text;
  // Thirty-six rises bring in the wheat paragraph, which takes the grain opening; corn must then
  // start with "In other commodities trading".
  Rising(kWheat, 36);
  text = Commentary();
  EXPECT_TRUE(Has(text, "\r\n\r\nIn the grain markets, wheat has continued to rise, for the third straight year. "))
      << text;
  EXPECT_TRUE(Has(text, "\r\n\r\nIn other commodities trading," + corn)) << text;
}

// Five years are the 60 slots of the ring, and eight rises fill few of them. One value in slot 59
// is enough for the history to count as long. Both coins get the same data and the checked
// sentence names neither, so it holds for either.
TEST_F(CommentaryTest, ACoinWithoutFiveYearsOfHistoryGetsNoParagraph) {
  Rising(kBitcoin, 8);
  Rising(kEthereum, 8);
  EXPECT_FALSE(Has(Commentary(), "In cryptocurrency trading"));
  g.SP_LAST(59, kBitcoin) = g.SP_LAST(59, kEthereum) = 90;
  const std::string text = Commentary();
  EXPECT_TRUE(Has(text, "has risen for eight consecutive months. ")) << text;
}

// The signal's sums are read through a table that swaps some of them; a
// bubble warning takes the forecast's place. Crude's level follows the
// forecast, its bands drawn at random: every row holds whatever the draw.
// An empty forecast or level means none is written.
TEST_F(CommentaryTest, TheForecastReadsTheSignalThroughItsTable) {
  // The prime rate stays at 6, so a Fed rate of 7 points up and 5 points down; oil at 1 is
  // compared with its target in the same way. A target of 0.89 is far enough away for a forecast,
  // 0.95 is not. The date matters too: the target of 1.2 that promises a rise in the second
  // quarter reads as downward pressure in the third. Under state 2 the drop in rates is not
  // forecast.
  const struct {
    float oil_target, fed_rate;
    int16_t quarter;
    int32_t counter;
    const char* forecast;
    int32_t monetary = 1;
    float oil = 1, growth = 3;
    const char* level = "";
    int32_t scenario = 0, index_run = 0;
  } cases[] = {
      {1.2f, 6, 2, 1250, "Analysts predict that oil prices will rise, due to tightening supply conditions. "},
      {1.2f, 6, 3, 1000, "Analysts predict that oil prices will come under increasing downward pressure as "
                         "production rises. "},
      {1.2f, 7, 3, 1000, "Analysts predict both oil prices and interest rates will fall from present levels. "},
      {1, 7, 2, 1250, "Analysts predict a rise in interest rates in the near future. "},
      {0.8f, 7, 2, 1250, "Analysts predict decreasing oil prices, but rising interest rates. "},
      {0.89f, 6, 2, 1250, "Analysts predict that oil prices will come under increasing downward pressure as "
                          "production rises. "},
      {0.95f, 6, 2, 1250, ""},
      {1, 5, 2, 1250, "Analysts predict a drop in interest rates in the near future. "},
      {1, 5, 2, 1250, "Analysts predict a drop in interest rates in the near future. ", 0},
      {1, 5, 2, 1250, "", 2},
      // Early in the second quarter the season points either way.
      {1, 6, 2, 499, "Analysts predict that oil prices will "},
      {1, 6, 2, 500, ""},
      {1, 6, 1, 549, "Analysts predict that oil prices will come under increasing downward pressure as "
                     "production rises. "},
      {1, 6, 1, 550, ""},
      {.oil_target = 1.4f, .fed_rate = 6, .quarter = 2, .counter = 1250, .forecast = "", .oil = 1.4f,
       .level = "elevated"},
      {.oil_target = 1.25f, .fed_rate = 6, .quarter = 2, .counter = 1250, .forecast = "", .oil = 1.25f},
      {.oil_target = 0.7f, .fed_rate = 6, .quarter = 2, .counter = 1250, .forecast = "", .oil = 0.7f},
      {.oil_target = 0.54f, .fed_rate = 6, .quarter = 2, .counter = 1250, .forecast = "", .oil = 0.54f,
       .level = "depressed"},
      {.oil_target = 0.46f, .fed_rate = 6, .quarter = 2, .counter = 1250, .forecast = "", .oil = 0.46f,
       .level = "extremely depressed"},
      {.oil_target = 1, .fed_rate = 6, .quarter = 2, .counter = 1250,
       .forecast = "Some economists are warning of a \"bubble\" psychology in the stock market. ", .growth = 4.3f,
       .scenario = 103, .index_run = 7},
      {.oil_target = 1, .fed_rate = 6, .quarter = 2, .counter = 1250,
       .forecast = "Some economists are warning of a \"bubble\" psychology in the stock market. ", .growth = 4.3f,
       .scenario = 106, .index_run = 7},
      {.oil_target = 1, .fed_rate = 6, .quarter = 2, .counter = 1250, .forecast = "", .growth = 4.3f,
       .scenario = 102, .index_run = 7},
      {.oil_target = 1, .fed_rate = 6, .quarter = 2, .counter = 1250, .forecast = "", .growth = 4.3f,
       .scenario = 107, .index_run = 7},
      {.oil_target = 1, .fed_rate = 6, .quarter = 2, .counter = 1250, .forecast = "", .growth = 4.3f,
       .scenario = 103, .index_run = 6},
      {.oil_target = 1, .fed_rate = 6, .quarter = 2, .counter = 1250, .forecast = "", .growth = 4.2f,
       .scenario = 103, .index_run = 7},
  };
  const std::string crude = "Crude oil, in the spot market, continues to trade at ";
  for (const auto& c : cases) {
    g.OilTarget = c.oil_target;
    // In the rows about crude's level, price and target are equal, so no forecast comes in. Oil at
    // 1.25 and 0.7 lies between the bands and gets no sentence.
    g.OilPrice = c.oil;
    g.PrimeRate = 6;
    g.FedRate = c.fed_rate;
    g.MonetaryState = c.monetary;
    g.Quarter = c.quarter;
    g.COCNT = c.counter;
    g.GDPRate = g.GDPTarget = c.growth;
    // The bubble warning needs growth of 4.3, scenario 103 or 106 and a seven-month index run. The
    // four rows after the two warnings change one of these each, to scenario 102 or 107, a run of
    // 6 or growth of 4.2, and lose it.
    g.ScenarioState = c.scenario;
    g.IndAdjust = c.scenario > 0 ? 1 : 0;
    if (c.index_run > 0) Rising(kIndex, c.index_run);
    for (uint32_t draw = 1; draw <= 8; ++draw) {
      g.rng.Fix(draw);
      const std::string text = Commentary();
      if (*c.forecast != '\0') {
        // A forecast that may go either way is cut short in the table, before the words that
        // differ, and so matches both.
        EXPECT_TRUE(Has(text, std::string("\r\n\r\n") + c.forecast)) << c.forecast << "\n" << text;
      } else {
        EXPECT_FALSE(Has(text, "Analysts predict") || Has(text, "bubble")) << c.oil_target << "\n" << text;
      }
      if (*c.level != '\0') {
        EXPECT_TRUE(Has(text, crude + c.level + " levels. ")) << c.oil << "\n" << text;
      } else {
        EXPECT_FALSE(Has(text, crude)) << c.oil << "\n" << text;
      }
    }
    // Takes the index run away again, so that it cannot reach the next row.
    History(kIndex, {});
  }
}

TEST_F(CommentaryTest, TheConditionsSummaryIsAlwaysWritten) {
  // The same figure can get another word in another sentence: a tax rate of 30 is "low" beside
  // cheap oil in the second row but "moderate" in the mixed third one. Factors that do not fit the
  // verdict, such as the prime rate of 5 in the second row, are left out.
  const struct {
    float oil, prime;
    int32_t tax;
    const char* summary;
  } cases[] = {
      {0.79f, 4.4f, 25, "a combination of low tax rates, low oil prices, and low interest rates. "},
      {0.79f, 5, 30, "quite favorable currently, with both low oil prices and low tax rates. "},
      {1, 6, 30, "currently somewhat mixed, with moderate energy prices, reasonable interest rates, and moderate tax "
                 "rates. "},
      {2.1f, 8, 45, "negative factors, which include exorbitant oil prices, high taxes, and high interest rates. "},
      {1.3f, 7, 45, "mostly unfavorable now, due to a combination of high oil prices and punitive corporate tax "
                    "rates. "},
  };
  for (const auto& c : cases) {
    g.OilPrice = c.oil;
    g.PrimeRate = g.PrimeTarget = c.prime;
    g.CorpTaxRate = c.tax;
    const std::string text = Commentary();
    // Matching the end of the text also proves that the summary is the last paragraph.
    EXPECT_TRUE(text.ends_with(std::string("\r\n\r\nEconomic conditions that might support sustained steady growth "
                                           "are ") +
                               c.summary))
        << c.summary << "\n" << text;
  }
}

// With no histories nothing is said of runs or changes; the stock index
// counts as flat.
TEST_F(CommentaryTest, EmptyHistoriesLeaveOnlyTheFixedParagraphs) {
  const std::string text = Commentary();
  EXPECT_FALSE(Has(text, "months")) << text;
  EXPECT_FALSE(Has(text, "year ago")) << text;
  // The two paragraphs must touch, which shows that no metals, grain or coin paragraph slipped in
  // between.
  EXPECT_TRUE(Has(text, "\r\n\r\nThe Global 1500 Stock Index has been relatively flat for the last year, with no "
                        "clear trend. \r\n\r\nEconomic conditions"))
      << text;
}

}  // namespace
}  // namespace tess::testing::market_commentary_test

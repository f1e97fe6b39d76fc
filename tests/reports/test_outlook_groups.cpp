/*
 * Pins down the wording of the industry-specific paragraph in an industry's outlook. A test puts
 * prices, rates and growth into the game state g, lays down monthly histories with Run or Series,
 * and compares the returned text with the expected sentences. A level such as g.OilPrice and the
 * history behind it are set separately, so the tests that use both end the history on the same
 * value. Settings last to the end of a test, so loops overwrite only what differs between cases.
 * Some word choices depend on the quarter or on the random generator, and tests of those words fix
 * them first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "reports/outlook_values.h"
#include "tests/reports/outlook_fixture.h"

namespace tess::testing::outlook_groups_test {
namespace {

using ::testing::AnyOf;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Series numbers, passed as the first argument of Run and Series to say which history is being
// written. The stock market's, 1605, is written out where it is used.
constexpr int32_t kOil = 1606, kWheat = 1609, kCorn = 1610, kLongBond = 1602, kGdp = 1604, kSilver = 1608;

class OutlookGroupTest : public OutlookTest {
 protected:
  // first stands for the paragraph already written ahead of this one. Its wording matters: a
  // reason it has given is left out here, and some phrases in it suppress the whole group
  // paragraph.
  std::string Group(const OutlookValues& v, const std::string& first = "") {
    return OutlookGroupParagraph(g, v, first);
  }
  // A lower cls means a better-off industry: the cases below use 2 for a profitable one, 5 for a
  // middling one and 8 for an unprofitable one.
  std::string Group(int16_t ind, int32_t cls, const std::string& name = "Widgets") {
    return Group(Values(ind, cls, name));
  }
};

// ---- Groups and the analysts' remark ----

TEST_F(OutlookGroupTest, TheDrugMakersHaveNoSecondParagraph) {
  // Stage 152 draws the analysts' remark for industry 19 at class 2, as TheAnalystsRemark shows.
  // With strong growth set as well, an empty result means that industries 4 and 21 are silenced
  // themselves, not merely short of something to say.
  g.BubbleStage = 152;
  for (const int16_t ind : {4, 21}) {
    g.BubbleInd = ind;
    g.IndGrowth(ind) = 20;
    g.GDPRate = 5.0f;
    EXPECT_EQ(Group(ind, 2), "") << ind;
  }
}

TEST_F(OutlookGroupTest, DepartmentStoresAndIndustry47AreCyclical) {
  g.GDPRate = 4.0f;
  for (const int16_t ind : {42, 47}) {
    g.IndGrowth(ind) = 8;
    const std::string text = Group(ind, 2, "Stores");
    EXPECT_THAT(text, StartsWith("The Stores industry's fortunes are closely tied to overall growth in the economy"))
        << ind;
    // The opening is fixed by the check above; this one also keeps the retail sentence from
    // turning up later in the paragraph.
    EXPECT_THAT(text, Not(HasSubstr("Same-store sales"))) << ind;
  }
  g.IndGrowth(41) = 8;  // a retail industry proper
  EXPECT_THAT(Group(41, 2), StartsWith("Same-store sales are up sharply"));
}

// The remark needs the industry to be the one in BubbleInd and the stage to be even and above 150.
// Class 2 then gets the bubble warning and class 8 the value remark, which is gone by stage 162;
// class 5 gets neither.
TEST_F(OutlookGroupTest, TheAnalystsRemark) {
  struct Case {
    const char* what;
    int32_t ind, stage, cls;
    const char* expect;  // "" for no remark
  };
  const Case cases[] = {
      {"a profitable industry at an even peak", 19, 152, 2,
       "Investors have crowded into stocks of companies in the widgets industry, and some skeptical analysts warn "
       "that a bubble is in the making. \r\n\r\n"},
      {"an odd stage", 19, 153, 2, ""},
      {"a stage of 150", 19, 150, 2, ""},
      {"a middling industry", 19, 152, 5, ""},
      {"an unprofitable industry", 19, 152, 8, "Analysts see value in widgets stocks, despite current industry woes. \r\n\r\n"},
      {"an unprofitable industry past 160", 19, 162, 8, ""},
      {"another industry graded", 26, 152, 2, ""},
  };
  // Fixed for the whole table, so the case with industry 26 is the one that fails to match it.
  g.BubbleInd = 19;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.BubbleStage = c.stage;
    // The whole paragraph is compared, not a part of it, so the cases expecting "" also show that
    // no other sentence is said for these industries.
    EXPECT_EQ(Group(static_cast<int16_t>(c.ind), c.cls), c.expect);
  }
}

// When the group has sentences of its own, a break comes between them and the warning, and another
// after it. In TheAnalystsRemark the warning stands alone and has only the closing break.
TEST_F(OutlookGroupTest, ALongGroupTextSetsTheBubbleWarningApart) {
  g.BubbleInd = 37;
  g.BubbleStage = 170;
  g.PrimeTarget = 4.0f;
  g.FedRate = 4.0f;
  g.MonetaryState = 0;
  // The arguments of Run are the series, the number of months, the change per month and the last
  // value, here a climb of 10 a month ending at 2000.
  Run(1605, 8, 10, 2000);  // eight months of rising stocks
  EXPECT_EQ(Group(37, 2, "Brokerage"),
            "The brokerage industry is a major beneficiary of the current low interest rate environment. Profits in "
            "the industry are being aided by a rising stock market, which has been climbing for eight consecutive "
            "months. " +
                kBreak +
                "Investors have crowded into stocks of companies in the brokerage industry, and some skeptical "
                "analysts warn that a bubble is in the making. " +
                kBreak);
}

// ---- Fuel users ----

TEST_F(OutlookGroupTest, CheapOilHelpsARailroad) {
  // The level makes oil cheap and brings the first sentence; the six-month run below brings the
  // second.
  g.OilPrice = 0.5f;
  Run(kOil, 6, -0.02, 0.5);
  g.rng.Seed(3);  // a second draw below two thirds: the sentence keeps "helped"
  EXPECT_EQ(Group(11, 3, "Railroads"),
            "The industry's bottom line is being helped by low fuel prices. Crude oil prices have dropped for six "
            "months in a row. " +
                kBreak);
  g.rng.Seed(7);  // one above: "aided"
  EXPECT_THAT(Group(11, 3, "Railroads"), StartsWith("The industry's bottom line is being aided by low fuel prices. "));
}

// The least run that is told is five months for oil and four for wheat, corn and the long-bond
// yield. Each case is tried at that length and again one month shorter, so a shift of the limit
// either way fails.
TEST_F(OutlookGroupTest, RunsCountOnlyFromTheirGroupsLeast) {
  struct Case {
    const char* what;
    std::function<void(GameState&)> setup;
    int16_t ind;
    int32_t cls;
    int32_t series, months;
    double step, last;
    const char* sentence;  // said for a run of `months`, not for one month less
  };
  const Case cases[] = {
      {"oil", [](GameState& w) { w.OilPrice = 0.5f; }, 11, 3, kOil, 5, -0.02, 0.5,
       "Crude oil prices have dropped for five months in a row. "},
      {"wheat", [](GameState& w) { w.WheatPrice = 3, w.CornPrice = 2; }, 15, 8, kWheat, 4, -0.2, 3.0,
       "Wheat futures prices have fallen steadily for the past four months. "},
      {"corn", [](GameState& w) { w.WheatPrice = 3, w.CornPrice = 2; }, 15, 8, kCorn, 4, -0.2, 2.0,
       "Corn prices have dropped in each of the last four months. "},
      {"the long-bond yield", [](GameState& w) { w.PrimeTarget = w.FedRate = 4.0f; }, 5, 3, kLongBond, 4, -0.1, 4.0,
       "Long-term interest rates have been declining for four months. "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Earlier setups are not undone: oil stays at 0.5 through the later cases. That does no harm,
    // since each case looks only for its own sentence.
    c.setup(g);
    Run(c.series, c.months, c.step, c.last);
    EXPECT_THAT(Group(c.ind, c.cls), HasSubstr(c.sentence));
    Run(c.series, c.months - 1, c.step, c.last);
    EXPECT_THAT(Group(c.ind, c.cls), Not(HasSubstr(c.sentence)));
  }
}

TEST_F(OutlookGroupTest, DearOilHasClimbedOrShotUpOverTheYear) {
  // Up 50 % over a year, with no run: the last three months go both ways.
  g.OilPrice = 1.5f;
  // Thirteen values, oldest first, span twelve months: 1.0 to 1.5 is the fifty percent. The last
  // moves are up to 1.3, down to 1.25 and up to 1.5, so the yearly change is told instead of a
  // run.
  Series(kOil, {1.0, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2, 1.3, 1.25, 1.5});
  const std::string first_half = Group(16, 3, "Airlines");
  EXPECT_THAT(first_half, HasSubstr("Crude oil prices have climbed fifty percent since March of last year. "));
  // Only the quarter changes, and with it the verb, from "climbed" to "shot up".
  g.Quarter = 3;
  EXPECT_THAT(Group(16, 3, "Airlines"), HasSubstr("Crude oil prices have shot up fifty percent since March"));
}

TEST_F(OutlookGroupTest, DearOilCrushesATroubledAirline) {
  g.OilPrice = 1.5f;
  g.GDPRate = 1.0f;
  // Key 16 + 1 leaves 1 by 4: the profits stay "crushed".
  EXPECT_EQ(Group(16, 9, "Airlines"),
            "Most carriers' profits are being crushed by high jet fuel prices, driving up ticket prices and "
            "reducing passenger loads, as well as by the weak economy. " +
                kBreak);
  // The first paragraph already spoke of the economy's weakness.
  EXPECT_THAT(Group(Values(16, 9, "Airlines"), "the general weakness of the global economy"),
              StartsWith("Most carriers' profits are being crushed by high jet fuel prices, driving up ticket prices "
                         "and reducing passenger loads. "));
  // 18 leaves 2 by 4, so class 9 now reads "impacted severely" instead of "crushed", while the
  // better class 7 gets the milder "negatively impacted".
  g.Quarter = 2;  // key 18
  EXPECT_THAT(Group(16, 9, "Airlines"), StartsWith("Most carriers' profits are being impacted severely by high"));
  EXPECT_THAT(Group(16, 7, "Airlines"), StartsWith("Most carriers' profits are being negatively impacted by high"));
}

TEST_F(OutlookGroupTest, FallingOilPromisesMoreToTheCarMakers) {
  g.OilPrice = 0.85f;
  // Three months are enough for the forecast about the current trend but fall short of the five
  // needed for the sentence that counts the months, so the forecast stands alone.
  Run(kOil, 3, -0.02, 0.85);
  EXPECT_EQ(Group(3, 5, "Automobiles - North America"),
            "Lower fuel prices should lead to increased profits for the Automobiles - North America industry in the "
            "near future, if the current trend of falling crude oil prices continues. " +
                kBreak);
  // A car maker already doing well, at class 1, is promised "even greater profitability" where
  // class 5 is promised "increased profits".
  EXPECT_THAT(Group(3, 1, "Automobiles - North America"), HasSubstr("lead to even greater profitability for"));
}

TEST_F(OutlookGroupTest, TheFarmHearsOfFuelAndGrain) {
  // Cheap grain for a middling farm industry, with wheat down 20 % in six
  // months and no runs.
  g.OilPrice = 1.0f;
  g.WheatPrice = 4;
  g.CornPrice = 4;
  // Seven values span six months: from 5.0 to 4.0 is a fall of 1.0 in 5.0, or twenty percent. The
  // rise from 4.4 to 4.6 breaks the decline, so no run of months is told.
  Series(kWheat, {5.0, 5.0, 5.0, 4.5, 4.4, 4.6, 4.0});
  EXPECT_EQ(Group(15, 5, "Farming"),
            "Low grain prices are cutting into profits of farmers and the agribusiness companies that serve them. In "
            "the last six months, the price of wheat has decreased by twenty percent. " +
                kBreak);
}

// ---- Interest rates and brokers ----

TEST_F(OutlookGroupTest, HighRatesAndARestrictiveCentralBank) {
  // These three settings together give the sentence on high rates and restrictive policy; the
  // brokerage test above uses 4, 4 and state 0 for the low-rate one. The yield's five-month rise
  // adds the second sentence.
  g.PrimeTarget = 9.0f;
  g.FedRate = 8.0f;
  g.MonetaryState = 2;
  Run(kLongBond, 5, 0.1, 7.0);
  EXPECT_EQ(Group(5, 8, "Homebuilding"),
            "The industry is suffering from high interest rates and a restrictive Federal Reserve monetary policy. "
            "Long-term interest rates have been rising now for five months. " +
                kBreak);
}

TEST_F(OutlookGroupTest, BrokersInAFallingMarket) {
  // Down 20 % over the year only: the span of one year, with its size.
  Series(1605, {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 900, 800});
  // From 1000 to 800 is the 20%. The index fell only in the last two months, and the text speaks
  // of the past year rather than of that short run.
  EXPECT_EQ(Group(37, 8, "Brokerage"),
            "Most brokerage firms, except those that have heavily shorted the market, are struggling in a stock "
            "market that has been falling for the past year, having dipped by 20%. " +
                kBreak);
}

// ---- Producers ----

TEST_F(OutlookGroupTest, PreciousMetalMinersHearNothingOfOilsMoves) {
  struct Case {
    const char* what;
    float oil;
    double step, last;
    int32_t cls;
  };
  // Six-month runs are long enough for oil's moves to be told, so the miners' silence comes from
  // their industry and not from too short a history.
  const Case cases[] = {
      {"dear and rising oil, profitable", 2.0f, 0.1, 2.0, 2},
      {"dear and rising oil, middling", 2.0f, 0.1, 2.0, 5},
      {"cheap and falling oil, unprofitable", 0.3f, -0.02, 0.3, 8},
      {"cheap and falling oil, profitable", 0.3f, -0.02, 0.3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.OilPrice = c.oil;
    Run(kOil, 6, c.step, c.last);
    // The refiners in the same market do hear of it.
    EXPECT_THAT(Group(7, c.cls), AnyOf(HasSubstr("spot"), HasSubstr("crude oil price")));
    const std::string miners = Group(50, c.cls, "Precious Metals");
    EXPECT_THAT(miners, Not(HasSubstr("spot")));
    EXPECT_THAT(miners, Not(HasSubstr("crude oil price")));
  }
}

TEST_F(OutlookGroupTest, TheMinersClosingSentenceSkipsTheMiddlingClasses) {
  const std::string closing = "Precious-metal companies usually do well in bad times";
  struct Case {
    int32_t cls;
    float gdp;
    bool said;
  };
  // At class 3 the sentence needs strong growth: 4.0 brings it and 3.0 does not. At class 8 it
  // needs a weak economy: 0.5 brings it and 1.0 does not. Classes 5 and 6 stay without it at both
  // ends.
  const Case cases[] = {{3, 4.0f, true},  {3, 3.0f, false}, {5, 4.0f, false}, {5, 0.5f, false},
                        {6, 4.0f, false}, {6, 0.5f, false}, {8, 0.5f, true},  {8, 1.0f, false}};
  for (const Case& c : cases) {
    g.GDPRate = c.gdp;
    EXPECT_EQ(Has(Group(50, c.cls, "Precious Metals"), closing), c.said) << c.cls << " at " << c.gdp;
  }
}

TEST_F(OutlookGroupTest, ASilverRunOfNothingLooksBackThreeMonths) {
  // Up 30 % in a year, down 13 % from three months ago; the last three
  // months go both ways, so there is no run.
  Series(kSilver, {20, 21, 22, 23, 24, 25, 26, 27, 28, 30, 28, 29, 26});
  // 20 to 26 is the thirty percent over twelve months. Three months back the price was 30, and the
  // loss of 4 from there is 13.3 percent, told as thirteen.
  EXPECT_THAT(Group(50, 5, "Precious Metals"),
              HasSubstr("The price of silver has shot up thirty percent in the last twelve months, but has fallen "
                        "back thirteen percent in the last three months. "));
}

TEST_F(OutlookGroupTest, SteelHearsTheEconomyOverThreeQuarters) {
  // GDP growth falls at every quarter of the last three.
  Series(kGdp, {4.0, 3.9, 3.9, 3.8, 3.7, 3.7, 3.6, 3.5, 3.5, 3.4});
  struct Case {
    const char* what;
    int16_t cars;
    float gdp;
    const char* verb;
  };
  // The GDP history is the same in both cases, so the verb turns on the car makers' growth and the
  // GDP rate. Read every third month, that history gives 4.0, 3.8, 3.6 and 3.4: three quarterly
  // moves one way, although some single months stand still.
  const Case cases[] = {
      {"booming car makers", 6, 3.5f, "improve"},
      {"soft car makers in a weak economy", 0, 0.5f, "falter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.IndGrowth(3) = g.IndGrowth(67) = g.IndGrowth(68) = c.cars;
    g.GDPRate = c.gdp;
    EXPECT_THAT(Group(12, 3, "Steel"),
                HasSubstr(std::string("The economy has continued to ") + c.verb + " for the last three quarters. "));
  }
}

// ---- Consumer and cyclical industries ----

TEST_F(OutlookGroupTest, ADefensiveFirstSentenceLeavesNoRoomForTheIndustrys) {
  const std::string aging = "Thanks to aging populations in developed countries";
  // A shrinking economy brings the sentence on how little the industry suffers, and that one takes
  // the place of the industry's own opening about aging populations.
  g.GDPRate = -1.0f;
  const std::string text = Group(22, 3, "Medical Equipment and Supplies");
  EXPECT_THAT(text, StartsWith("The weak economy is having very little effect on the bottom line in the medical "
                               "equipment and supplies industry"));
  EXPECT_THAT(text, Not(HasSubstr(aging)));
  g.GDPRate = 1.0f;  // no first sentence: the industry's own one
  EXPECT_THAT(Group(22, 3, "Medical Equipment and Supplies"),
              StartsWith(aging + ", the medical equipment and supplies industry should continue to prosper. "));
}

TEST_F(OutlookGroupTest, FoodProcessorsTellARunOnlyWhenTheGrainsAgree) {
  g.WheatPrice = 8;
  g.CornPrice = 8;  // extremely high grain prices
  const std::string told = "The price of wheat has been increasing for five consecutive months. ";
  Run(kWheat, 5, 0.2, 8);
  Run(kCorn, 5, -0.2, 8);
  EXPECT_THAT(Group(28, 2, "Food Processing"), Not(HasSubstr("consecutive months")));
  // The grains need to agree in direction, not in length: corn has risen for four months and wheat
  // for five, and wheat's five are the ones told.
  Run(kCorn, 4, 0.2, 8);
  EXPECT_THAT(Group(28, 2, "Food Processing"), HasSubstr(told));
}

TEST_F(OutlookGroupTest, DefenceWithoutAerospaceProfitsFromSpace) {
  g.IndGrowth(14) = 8;
  const std::string contracts = "The industry is benefiting from growing global tensions, leading to a steady flow of "
                                "major defense contracts in recent years. ";
  // Industry number and growth are the same in both checks; the name alone, with or without
  // "Aerospace", decides which sentence is said.
  EXPECT_EQ(Group(14, 2, "Aerospace and Defense"), contracts + kBreak);
  EXPECT_THAT(Group(14, 2, "Defense"), StartsWith("The industry is profiting from government and private space"));
}

TEST_F(OutlookGroupTest, TheDownturnIsNotToldTwice) {
  g.GDPRate = -3.0f;
  g.IndGrowth(10) = -2;
  Series(kGdp, {-1.0, -2.0, -2.5, -3.0});
  OutlookValues v = Values(10, 8, "Chemicals");
  // Set by hand on the values, which is why this test passes v to Group itself instead of using
  // the overload that builds them.
  v.GdpTrend = -1;
  const std::string text = Group(v);
  EXPECT_THAT(text, StartsWith("The recession is having serious adverse effects on profits of the Chemicals "
                               "industry, which tends to be very cyclical and sensitive to the rate of growth of "
                               "GDP. "));
  // A first paragraph that already contains "cyclical and sensitive" has told of the downturn, so
  // the result is empty, not just shortened.
  EXPECT_EQ(Group(v, "cyclical and sensitive"), "");
}

}  // namespace
}  // namespace tess::testing::outlook_groups_test

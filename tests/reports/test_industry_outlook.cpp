#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "reports/industry_outlook.h"
#include "reports/outlook_values.h"
#include "reports/phrases.h"
#include "tests/reports/outlook_fixture.h"

namespace tess::testing::industry_outlook_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

constexpr int16_t kSteel = 12;

// One industry of one company whose capacity meets its demand exactly, in
// the first quarter with a middling economy. Its profitability rating is the
// company's management code less its spending, plus the shortfall of
// capacity half a year ahead.
class IndustryOutlookTest : public OutlookTest {
 protected:
  IndustryOutlookTest() {
    g.GoldPrice = 1800;
    g.IndName(kSteel) = "STEEL";
    Industry(kSteel, 1000, 0);
    Company(500, kSteel, 1000, 0, 15);
  }

  void Industry(int16_t ind, int64_t demand, int16_t growth) {
    g.IndDemand(ind) = demand;
    g.IndGrowth(ind) = growth;
    g.TARG(ind) = growth;
  }

  void Company(int32_t n, int16_t ind, double capital, int16_t growth, int32_t rating) {
    g.ST(n) = 1;
    g.IndNum(n) = ind;
    g.CorpName(n) = "Company " + std::to_string(n);
    g.WorkingCapital(n) = capital;
    g.GR(n) = growth;
    g.MgmtQuality(n) = rating;
    g.SpendRate(n) = 0;
  }

  std::string Outlook(int16_t ind = kSteel) {
    IndOutLook(g, ind);
    return g.OutlookText;
  }
};

TEST_F(IndustryOutlookTest, AMiddlingIndustryWithUnchangedBalance) {
  // Key 13: the short-term subject and "unchanged"; the negative factor of
  // steel closes the paragraph after a blank line. Steel hears nothing of
  // the car makers in a middling economy, and an industry without long-term
  // growth says so.
  EXPECT_EQ(Outlook(),
            " The short term industry forecast is for moderate profitability in the STEEL industry. The current "
            "level of industry profitability is projected to remain relatively unchanged for at least the next "
            "few months. \r\n\r\nNew, lighter high-tech materials such as graphite and nanotubes are displacing "
            "steel. \r\n\r\nThe Steel industry is a mature industry with little or no prospects of future "
            "growth. \r\n\r\n");
  EXPECT_EQ(g.PassVal1, 0);
  EXPECT_EQ(g.PassVal2, 0);
  EXPECT_EQ(g.PassVal3, 0);
}

// The first paragraph, the industry group's, long-term growth, the demand
// forecast and the special taxes of the selected company's industry.
TEST_F(IndustryOutlookTest, TheParagraphsInOrder) {
  g.GDPRate = 3.5f;
  g.IndGrowth(3) = g.IndGrowth(67) = g.IndGrowth(68) = 6;  // booming car makers
  g.IndGrowth(kSteel) = 2;
  g.TARG(kSteel) = 9;
  g.IDGRO(kSteel) = 2;
  g.ExchRate = 1;
  g.CarbonTaxRate = 10;
  g.Shares(500) = 10;
  g.MktValue(500) = 100;
  g.Selected = 500;
  const std::string text = Outlook();
  const std::string parts[] = {
      " the STEEL industry", "\r\n\r\nSteel ",
      "\r\n\r\nThe Steel industry is a mature industry which can be expected to grow at a rate of about 2% a year, "
      "in the long term. \r\n\r\n",
      "Over the next year, industry analysts ",
      "\r\n\r\nAfter-tax profits in the industry have been sharply reduced by the introduction of the U.N. Carbon "
      "tax on companies in numerous industries, which include the Steel industry. \r\n\r\n"};
  size_t at = 0;
  for (const std::string& part : parts) {
    const size_t found = text.find(part, at);
    ASSERT_NE(found, std::string::npos) << part << "\n in \n" << text;
    at = found + part.size();
  }
  EXPECT_EQ(at, text.size());
}

// An industry whose companies have no working capital above 0 still has a
// leader and its outlook; only one without an active company has none.
TEST_F(IndustryOutlookTest, NothingWithoutAnActiveCompany) {
  g.ST(500) = 2;
  EXPECT_EQ(Outlook(), "");
  g.ST(500) = 1;
  for (const double capital : {0.0, -300.0}) {
    g.WorkingCapital(500) = capital;
    EXPECT_THAT(Outlook(), HasSubstr("the STEEL industry")) << capital;
  }
  for (const int16_t ind : {0, -4, 72}) EXPECT_EQ(Outlook(ind), "") << ind;
}

// Without demand, or with the other companies' capital below nothing, the
// gaps and the leader's share stay finite and the outlook is written.
TEST_F(IndustryOutlookTest, NoDemandAndNoNetCapacity) {
  g.IndDemand(kSteel) = 0;
  EXPECT_THAT(Outlook(), HasSubstr("the STEEL industry"));
  g.IndDemand(kSteel) = 1000;
  Company(501, kSteel, -2000, 0, 0);
  EXPECT_THAT(Outlook(), HasSubstr("the STEEL industry"));
}

TEST_F(IndustryOutlookTest, TheRatingBandsAreSinglePrecision) {
  // Five companies of equal size whose ratings average 19.6, exactly 19.4,
  // 10.6, exactly 10.4, 10.2, exactly -5 or -5.2.
  g.GDPRate = 3.0f;
  g.IndName(3) = "AUTOMOBILES -- NORTH AMERICA";
  Industry(3, 5000, 0);
  struct Case {
    int32_t ratings_total;
    const char* verdict;
    bool lagging;  // the middling-economy comment on a weak industry
  };
  const Case cases[] = {
      {98, "near term is very bright for the AUTOMOBILES - NORTH AMERICA industry", false},
      {97, "for moderate profitability in the AUTOMOBILES - NORTH AMERICA industry", false},
      {53, "for moderate profitability in the AUTOMOBILES - NORTH AMERICA industry", false},
      {52, "for severe pressure on profit margins in the AUTOMOBILES - NORTH AMERICA industry", false},
      {51, "for severe pressure on profit margins in the AUTOMOBILES - NORTH AMERICA industry", true},
      {-25, "for severe pressure on profit margins in the AUTOMOBILES - NORTH AMERICA industry", true},
      {-26, "for widespread losses in the AUTOMOBILES - NORTH AMERICA industry", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratings_total);
    const int32_t extra = (c.ratings_total % 5 + 5) % 5;  // companies rated one above the rest
    for (int32_t k = 0; k < 5; ++k) Company(600 + k, 3, 1000, 0, (c.ratings_total - extra) / 5 + (k < extra));
    const std::string text = Outlook(3);
    EXPECT_THAT(text, HasSubstr(c.verdict));
    EXPECT_EQ(text.find("Despite solid growth in the global economy") != std::string::npos, c.lagging);
  }
}

// The class the ratings put an industry in decides the economy's remarks:
// in a boom a class above 19.4 hears of it, in a slump a class at or under
// 10.4 is dragged down with the economy. The boom's remark also needs a
// current rating above 14: companies shrinking by half a year's 25 % leave
// today's capacity meeting demand but a shortfall of 25 % ahead, so the
// projected rating is the current one plus 25.
TEST_F(IndustryOutlookTest, TheRatingClassDecidesTheEconomysRemark) {
  g.IndName(3) = "AUTOMOBILES -- NORTH AMERICA";
  Industry(3, 5000, 0);
  struct Case {
    float gdp;
    int32_t ratings_total;
    const char* remark;
    bool said;
    int16_t growth = 0;  // of each company, a year
  };
  const std::string boom =
      "Company profits in the Automobiles - North America industry are being buoyed by the global economic boom. ";
  const Case cases[] = {
      {5.0f, 98, boom.c_str(), true},
      {5.0f, 97, "by the global economic boom", false},
      {0.3f, 53, "by the general weakness of the global economy. ", false},
      {0.3f, 52, "by the general weakness of the global economy. ", true},
      // current ratings of 14.2, 14 and 13.8, projected 39.2, 39 and 38.8
      {5.0f, 71, boom.c_str(), true, -50},
      {5.0f, 70, "by the global economic boom", false, -50},
      {5.0f, 69, "by the global economic boom", false, -50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratings_total);
    g.GDPRate = c.gdp;
    for (int32_t k = 0; k < 5; ++k)
      Company(600 + k, 3, 1000, c.growth, c.ratings_total / 5 + (k < c.ratings_total % 5));
    const std::string text = Outlook(3);
    EXPECT_EQ(text.find(c.remark) != std::string::npos, c.said) << text;
  }
}

TEST_F(IndustryOutlookTest, UnprofitableClasses) {
  struct Case {
    const char* what;
    int16_t company_growth, demand_growth;
    const char* reason;
    int32_t seed_step;
  };
  const Case cases[] = {
      {"capacity shrinks, demand stagnant", -10, 0,
       ", as demand is stagnant, but companies are expected to reduce capacity, which should eventually aid "
       "industry profitability. ",
       0},
      {"capacity grows ahead of flat demand", 10, 0, " for market share, despite weak demand. ", 1},
      {"nothing changes", 0, 0, ", with the existing imbalance of supply and demand continuing", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Company(500, kSteel, 1000, c.company_growth, 0);
    Industry(kSteel, 1000, c.demand_growth);
    const int32_t seed = g.Seed;
    const std::string text = Outlook();
    EXPECT_THAT(text, HasSubstr(c.reason));
    EXPECT_THAT(text, Not(HasSubstr(" even faster")));
    EXPECT_EQ(g.Seed - seed, c.seed_step);
  }
}

// The leading company in the reason, with its share as a plain number or in
// words, each after one blank.
TEST_F(IndustryOutlookTest, TheLeaderInTheReason) {
  struct Case {
    const char* what;
    int16_t leader_growth, demand_growth;
    int32_t rating;
    bool rival;  // a second company of the same size that shrinks
    const char* reason;
  };
  const Case cases[] = {
      {"profitable, the selected leader holds back", 2, 10, 20, false,
       ", as analysts expect demand to outstrip growth in capacity, while industry leader Company 500 is "
       "aggressively raising prices, rather than rapid growth. "},
      {"unprofitable, the leader expands", 10, 0, 0, false,
       "Company 500, the dominant company in the industry, with a 100% market share, is continuing to sell below "
       "cost in order to take market share, a source of alarm for smaller "},
      {"demand collapses", 4, -20, 0, true,
       ", as Company 500, the dominant company in the industry with a fifty percent market share, continues to "
       "expand in the face of collapsing demand. "},
  };
  g.Selected = 500;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Company(500, kSteel, 1000, c.leader_growth, c.rating);
    Company(501, kSteel, 1000, -20, 0);
    g.ST(501) = c.rival ? 1 : 0;
    Industry(kSteel, c.rival ? 2000 : 1000, c.demand_growth);
    EXPECT_THAT(Outlook(), HasSubstr(c.reason));
  }
}

// A leader that keeps expanding while demand stands still and three smaller
// rivals stand still: its share of the industry's capacity picks the words
// for what it does to them.
TEST_F(IndustryOutlookTest, TheDominantCompanysShareWordsItsExpansion) {
  struct Case {
    int32_t share;
    const char* reason;  // empty: the leader is not named
  };
  // the share as a plain number, after one blank
  const std::string lead = ", the dominant company in the industry, with a";
  const Case cases[] = {
      {45, " 45% market share, is continuing to sell below cost in order to take market share, a source of alarm for "
           "smaller "},
      {44, " 44% market share, is continuing to expand at a rapid rate, putting increased pressure on the profit "
           "margins of smaller "},
      {42, " 42% market share, is continuing to expand at a rapid rate, putting increased pressure on the profit "
           "margins of smaller "},
      {41, " 41% market share, is continuing to expand at a rapid rate, at the expense of smaller "},
      {38, " 38% market share, is continuing to expand at a rapid rate, at the expense of smaller "},
      {37, " 37% market share, is continuing to expand at a rapid rate, slashing prices and undercutting the "
           "profitability of smaller "},
      {35, " 35% market share, is continuing to expand at a rapid rate, slashing prices and undercutting the "
           "profitability of smaller "},
      {34, " 34% market share, is continuing to expand at a rapid rate, reducing profitability of smaller "},
      {30, " 30% market share, is continuing to expand at a rapid rate, reducing profitability of smaller "},
      {29, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.share);
    Company(500, kSteel, 10.0 * c.share, 10, 0);
    for (int32_t n = 501; n <= 503; ++n) Company(n, kSteel, (1000 - 10.0 * c.share) / 3, 0, 0);
    Industry(kSteel, 1000, 0);
    const std::string text = Outlook();
    if (*c.reason == 0) {
      EXPECT_THAT(text, Not(HasSubstr(lead)));
    } else {
      EXPECT_THAT(text, HasSubstr("Company 500" + lead + c.reason));
    }
  }
}

// In a slump whose reason does not name the leader (demand outgrowing a
// growing capacity), a leader of more than 46 % that grows by more than 14 %
// a year is named afterwards.
TEST_F(IndustryOutlookTest, MeanwhileTheDominantCompanyCrushesItsCompetitors) {
  struct Case {
    int32_t share;
    int16_t growth;
    const char* said;  // empty: the leader is not named
  };
  const Case cases[] = {
      {47, 15,
       "with excess capacity continuing, but with some improvement expected. Meanwhile, the dominant company in "
       "the industry, Company 500, with a 47% market share, continues its strategy of rapid expansion and price "
       "cutting, in a ruthless attempt to crush its competitors. "},
      {46, 15, ""},
      {47, 14, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.share);
    Company(500, kSteel, 10.0 * c.share, c.growth, 0);
    for (int32_t n = 501; n <= 503; ++n) Company(n, kSteel, (1000 - 10.0 * c.share) / 3, 0, 0);
    Industry(kSteel, 1000, 30);
    const std::string text = Outlook();
    if (*c.said == 0) {
      EXPECT_THAT(text, Not(HasSubstr("Company 500"))) << text;
    } else {
      EXPECT_THAT(text, HasSubstr(c.said));
    }
  }
}

// A moderately profitable industry whose demand grows toward a higher
// target: growth under 6 % picks up, from 6 % it accelerates.
TEST_F(IndustryOutlookTest, DemandGrowthPicksUpOrAccelerates) {
  struct Case {
    int16_t growth, target;
    const char* said;
  };
  const Case cases[] = {
      {5, 8, ", improving from current levels, as demand growth picks up. "},
      {6, 8, ", improving from current levels, as demand growth accelerates. "},
      {6, 6, ", improving from current levels. "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.growth);
    Industry(kSteel, 1000, c.growth);
    g.TARG(kSteel) = c.target;
    EXPECT_THAT(Outlook(), HasSubstr(c.said));
  }
}

TEST_F(IndustryOutlookTest, SupplyAndDemandRunTwice) {
  // Capacity covers half of demand: each run trims demand by 1 %.
  g.WorkingCapital(500) = 500;
  Outlook();
  EXPECT_EQ(g.IndDemand(kSteel), 980);
  EXPECT_EQ(g.PassVal1, 0);
  EXPECT_EQ(g.PassVal2, 0);
  EXPECT_EQ(g.PassVal3, 0);
}

TEST_F(IndustryOutlookTest, TheSubjectFollowsTheKey) {
  const char* const subjects[] = {"The industry outlook for the near term is", " The short term industry forecast is",
                                  "The six-month profit projection is", "The near-term prognosis is"};
  for (int32_t q = 1; q <= 4; ++q) {
    g.Quarter = q;
    EXPECT_THAT(Outlook(), StartsWith(subjects[(kSteel + q) % 4])) << q;
  }
}

TEST_F(IndustryOutlookTest, ABoomLeavesTheWeakIndustryBehind) {
  // Demand grows while capacity shrinks: class 8 in a boom. On an odd key
  // the paragraph says the industry lags, and the closing comment that would
  // say so again is left out.
  g.GDPRate = 5.0f;
  g.IndName(16) = "AIRLINES";
  Industry(16, 1000, 2);
  Company(501, 16, 1000, -10, 2);
  std::string text = Outlook(16);
  EXPECT_THAT(text,
              HasSubstr(" in the Airlines industry are lagging far behind those of most other industry sectors. "));
  EXPECT_THAT(text, Not(HasSubstr("The sector continues to perform badly")));
  g.Quarter = 2;
  text = Outlook(16);
  EXPECT_THAT(text, Not(HasSubstr("lagging")));
  EXPECT_THAT(text, HasSubstr("\r\n\r\nThe sector continues to perform badly, generating minimal profits in the "
                              "midst of an ongoing economic boom. \r\n\r\n"));
}

TEST_F(IndustryOutlookTest, DisplayNames) {
  struct Case {
    int16_t ind;
    const char* name;
    const char* shown;
    const char* lower;
  };
  const Case cases[] = {
      {7, "OIL PRODUCTION & REFINING", "Oil Production and Refining", "oil production and refining"},
      {3, "AUTOMOBILES -- NORTH AMERICA", "Automobiles - North America", "automobiles - north america"},
      {68, "AUTOMOBILES--ASIA", "Automobiles - Asia", "automobiles - asia"},
      {49, "WIND & POWER-PLANT EQUIPMENT", "Wind and Power-Plant Equipment", "wind and power-plant equipment"},
      {65, "CABLE & SATELLITE", "Cable and Satellite TV", "cable and satellite TV"},
      {69, "UTILITIES", "U.S. Electric and Gas Utilities", "u.s. electric and gas utilities"},
      {32, "HOUSEHOLD & PERSONAL PROD.", "Household and Personal Products", "household and personal products"},
  };
  for (const Case& c : cases) {
    g.IndName(c.ind) = c.name;
    const std::string shown = OutlookIndustryName(g, c.ind);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(IndustryLower(shown, c.ind), c.lower);
  }
}

// The economy is middling from a growth of more than 1.8 % up to 4.8 %. At
// 1.8 and below, a weak industry hears the slump's comment and a strong one
// nothing; above, the middling comment speaks to the strong one only.
TEST_F(IndustryOutlookTest, TheClosingCommentsMiddlingEconomyStartsAbove18) {
  const std::string military =
      "Military aircraft and weapons systems are selling steadily, while sales of civilian aircraft are slow. ";
  const std::string budgets = "With government finances hurt by the economy, defense budgets are being slashed. ";
  const struct {
    float gdp;
    int32_t cls;  // 1: rated 25, 8: rated 5
    std::string comment;
  } cases[] = {
      {1.81f, 1, military}, {1.8f, 1, ""},      {1.79f, 1, ""},
      {1.81f, 8, ""},       {1.8f, 8, budgets}, {1.79f, 8, budgets},
  };
  for (const auto& c : cases) {
    g.GDPRate = c.gdp;
    EXPECT_EQ(OutlookComment(g, Values(14, c.cls, "Aerospace and Defense"), ""), c.comment) << c.gdp << " " << c.cls;
  }
}

TEST_F(IndustryOutlookTest, TheChoiceOfTheClosingComment) {
  OutlookValues v;
  v.IndNo = 16;
  v.IndDisplayName = "Airlines";
  v.OutlookClass = 1;
  v.ProjRating = 25;
  v.CurRating = 20;
  g.GDPRate = 5.0f;
  const std::string boom = "The strong economy is filling airline seats and improving the carriers' earnings. ";
  EXPECT_EQ(OutlookComment(g, v, ""), boom);
  v.EconRemarks = 1;  // the paragraph spoke of the economy itself
  EXPECT_EQ(OutlookComment(g, v, ""), "");
  // A weak industry in a boom: the fallback, unless the paragraph says it lags.
  v.EconRemarks = 0;
  v.ProjRating = v.CurRating = -2;
  v.OutlookClass = 9;
  EXPECT_EQ(OutlookComment(g, v, ""),
            "The sector continues to perform badly, incurring heavy losses in the midst of an ongoing economic boom. ");
  EXPECT_EQ(OutlookComment(g, v, "profits are lagging far behind"), "");
  // A slump: the shipping sentence of the paragraph also holds back the
  // extreme-economy comment.
  g.GDPRate = 1.0f;
  v.IndNo = 12;
  v.IndDisplayName = "Steel";
  v.ProjRating = v.CurRating = 5;
  g.IndGrowth(12) = 3;
  EXPECT_THAT(OutlookComment(g, v, ""), StartsWith("The slow economy is strongly"));
  v.EconRemarks = 1;
  EXPECT_EQ(OutlookComment(g, v, ""), "");
}

}  // namespace
}  // namespace tess::testing::industry_outlook_test

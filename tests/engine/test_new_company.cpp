/*
 * Checks where CreateNewCo puts a new company of an industry and what books it opens with. A world
 * is prepared with a holding company in slot 330, a dormant slot 335, or neither; one call
 * follows, and the slot it returns tells which route was taken, 0 meaning no company. The call
 * changes shared game state, so the case tables build a fresh CompanyWorld per row, while
 * single-case tests use the world the fixture inherits.
 */
#include <string>

#include "core/industry_codes.h"
#include "engine/finance/corporate_services.h"
#include "tests/engine/institution_world.h"
#include "text/strings.h"

namespace tess::testing::new_company_test {
namespace {

// Industry 10 owns slots 321..345; its demand is 100,000.
struct CompanyWorld : InstitutionWorld {
  static constexpr int kInd = 10;
  static constexpr int kHolding = 330;  // a holding company in industry 10's range
  static constexpr int kDormant = 335;  // a dormant slot of industry 10

  CompanyWorld() {
    g.IndDemand(kInd) = 100000;
    g.IndName(kInd) = "STEEL";
    g.ActiveCorps = 100;
  }
  void Holding(double cash) {
    Activate(kHolding, kHoldingIndustry, "Hold Co", "HCO");
    g.BA(kHolding) = kLender;
    g.Cash(kHolding) = cash;
    g.Shares(kHolding) = 1;
    g.MktValue(kHolding) = 100;
  }
  void Dormant() {
    g.IndNum(kDormant) = kInd;
    g.CorpName(kDormant) = "Ab Steel";
    g.Sym(kDormant) = "AB";
  }
  std::string Newest() const { return g.Headlines(60); }
};

class NewCompanyTest : public ::testing::Test, public CompanyWorld {};

TEST_F(NewCompanyTest, AnIndustryWithMoreThan25ActiveCompaniesGetsNoEntrantAndIsRemembered) {
  for (const int active : {25, 26}) {
    CompanyWorld w;
    w.Dormant();
    // Adds 19 rivals for 25 and 20 for 26, so the two rows stand on either side of the limit.
    // Their slots lie outside 321..345, so the count has to go by industry and not by slot range.
    for (int k = 6; k < active; ++k) w.Activate(400 + k, kInd, "Rival", "R");  // six borrowers stand
    const int32_t made = CreateNewCo(w.g, kInd);
    w.ExpectNoErrors();
    EXPECT_EQ(made, active == 26 ? 0 : kDormant) << active;
    if (active == 26) {
      EXPECT_EQ(w.g.IndStep, kInd);
    }
    EXPECT_EQ(w.g.PassVal1, 0);
  }
}

TEST_F(NewCompanyTest, AHoldingCompanyOfTheIndustrysRangeReentersPayingOneAndATwelfthMoreThanItsNewAssets) {
  Holding(5000);
  g.TaxLossCarry(kHolding) = -50;
  ASSERT_EQ(CreateNewCo(g, kInd), kHolding);
  ExpectNoErrors();
  // 0.6 x 5,000 = 3,000, at most 2 % of demand: 2,000.
  EXPECT_DOUBLE_EQ(g.WorkingCapital(kHolding), 2000);
  // The 2,240 paid is 2,000 of working capital plus 240 of business assets, 12 % of it, which
  // leaves 2,760.
  EXPECT_DOUBLE_EQ(g.Cash(kHolding), 5000 - 1.12 * 2000);
  EXPECT_DOUBLE_EQ(g.BusinessAssets(kHolding), 240);
  EXPECT_DOUBLE_EQ(g.TaxCred(kHolding), 140);
  EXPECT_EQ(g.IndNum(kHolding), kInd);
  EXPECT_EQ(g.TaxLossCarry(kHolding), -50) << "a re-entering company keeps its tax losses";
  EXPECT_EQ(Newest(), "HCO RE-ENTERS STEEL INDUSTRY.");
}

TEST_F(NewCompanyTest, AHoldingCompanyWithOutsideHoldersOrTooLittleCashIsNeverUsed) {
  // Each row spoils one condition of a holding company that would otherwise re-enter with its
  // 5,000. The values -101 and 499 lie one step past their limits.
  const struct {
    const char* what;
    void (*setup)(CompanyWorld&);
  } cases[] = {
      {"a player's stake", [](CompanyWorld& w) {
         w.g.ST(1) = 1;
         w.g.NumPlayers = 1;
         w.g.HoldCorp(1, 1) = kHolding;
         w.g.HoldShares(1, 1) = 1000;
         w.g.HoldCorp(0, 1) = 1;
       }},
      {"a corporate holder", [](CompanyWorld& w) {
         w.g.HoldCorp(1, 200) = kHolding;
         w.g.HoldShares(1, 200) = 40;
         w.g.HoldCorp(0, 200) = 1;
       }},
      {"tax losses below -100", [](CompanyWorld& w) { w.g.TaxLossCarry(kHolding) = -101; }},
      {"cash below 500", [](CompanyWorld& w) { w.g.Cash(kHolding) = 499; }},
  };
  for (const auto& c : cases) {
    CompanyWorld w;
    w.Holding(5000);
    c.setup(w);
    const double cash = w.g.Cash(kHolding);
    // Another slot may still be used, so the result is compared with 330 alone; unchanged industry
    // and cash show the holding company was left out.
    EXPECT_NE(CreateNewCo(w.g, kInd), kHolding) << c.what;
    w.ExpectNoErrors();
    EXPECT_EQ(w.g.IndNum(kHolding), kHoldingIndustry) << c.what;
    EXPECT_EQ(w.g.Cash(kHolding), cash) << c.what;
  }
}

TEST_F(NewCompanyTest, ACompanyInADormantSlotStartsWithFreshMoneyAndAssetsSizedToDemand) {
  const struct {
    double rate;
    int64_t demand;
    double lowest, highest;  // working capital
  } cases[] = {
      {1, 100000, 2500, 2500},    // 2.5 % of demand
      {2, 100000, 2500, 2500},
      {1, 400000, 4000, 5200},    // 10,000 is above 5,000: 4,000..5,200 instead
  };
  for (const auto& c : cases) {
    CompanyWorld w;
    w.Dormant();
    w.g.ExchRate = static_cast<float>(c.rate);
    w.g.IndDemand(kInd) = c.demand;
    ASSERT_EQ(CreateNewCo(w.g, kInd), kDormant);
    w.ExpectNoErrors();
    const double wc = w.g.WorkingCapital(kDormant);
    EXPECT_GE(wc, c.lowest);
    // The margin lets the strict comparison pass where lowest and highest are equal, as with 2.5 %
    // of 100,000 = 2,500.
    EXPECT_LT(wc, c.highest + 1e-9);
    EXPECT_DOUBLE_EQ(w.g.Cash(kDormant), 300 * c.rate);
    EXPECT_DOUBLE_EQ(w.g.BusinessAssets(kDormant), 0.12 * wc);
    EXPECT_EQ(w.g.ST(kDormant), 1);
    EXPECT_EQ(w.g.Owner(kDormant), kDormant);
    EXPECT_EQ(w.g.BA(kDormant), kLender);
    EXPECT_DOUBLE_EQ(w.g.Shares(kDormant), 1);
    EXPECT_GT(w.g.MktValue(kDormant), 0);
    EXPECT_LE(w.g.PL(kDormant), 0);
    EXPECT_GE(w.g.PL(kDormant), -200 * c.rate);
    EXPECT_EQ(w.g.SubsidSince(kDormant), w.g.Year);
    // The lender, its six borrowers and the new company: the 100 set by the constructor is
    // replaced by a real count.
    EXPECT_EQ(w.g.ActiveCorps, 8);
    EXPECT_EQ(w.g.PassVal3, 0);
  }
}

TEST_F(NewCompanyTest, AShortHeadlineIsInCapitalsALongOneKeepsItsCaseAndNoneIsPostedBesideAnotherExpansion) {
  const struct {
    const char* industry;
    const char* listed;
    const char* headline;
  } cases[] = {
      {"STEEL", "", "AB EXPANDING RAPIDLY IN STEEL INDUSTRY."},
      {"SEMICONDUCTOR EQUIPMENT", "", "AB expanding rapidly in Semiconductor Equipment industry."},
      {"STEEL", "XY expanding rapidly in Oil industry.", "XY expanding rapidly in Oil industry."},
  };
  for (const auto& c : cases) {
    CompanyWorld w;
    w.Dormant();
    w.g.IndName(kInd) = c.industry;
    // Must be in place before the call: an expansion already in the newest entry keeps the new
    // company's own headline from being posted.
    w.g.Headlines(60) = c.listed;
    ASSERT_EQ(CreateNewCo(w.g, kInd), kDormant) << c.industry;
    EXPECT_EQ(w.Newest(), c.headline);
    EXPECT_EQ(w.g.Headline, "");
  }
}

TEST_F(NewCompanyTest, WithoutAnActiveBankTheFoundingStillEnds) {
  // With the lender out of action there is no bank to borrow from, and the call must still come to
  // an end and leave an active company.
  g.ST(kLender) = 2;
  Dormant();
  ASSERT_EQ(CreateNewCo(g, kInd), kDormant);
  ExpectNoErrors();
  EXPECT_EQ(g.ST(kDormant), 1);
}

TEST_F(NewCompanyTest, WithNoSlotOfItsOwnAnIndustryGetsAFreeSlotAndNoHeldTaxLosses) {
  const int32_t made = CreateNewCo(g, kInd);
  ExpectNoErrors();
  ASSERT_GE(made, 131);
  ASSERT_LE(made, 1578);
  EXPECT_EQ(g.ST(made), 1);
  EXPECT_EQ(g.IndNum(made), kInd);
  EXPECT_EQ(g.TaxLossCarry(made), 0);
  // The slot is drawn from a wide range, so the company's symbol is unknown beforehand and just
  // the 16 characters of the ending are compared.
  EXPECT_EQ(text::Right(Newest(), 16), " STEEL INDUSTRY.");
}

}  // namespace
}  // namespace tess::testing::new_company_test

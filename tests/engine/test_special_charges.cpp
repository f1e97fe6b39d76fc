// Special charges: goodwill write-downs, special levies, subprime losses
// and the asbestos payments.
#include <gtest/gtest.h>

#include <string>

#include "core/rng.h"
#include "engine/deals/corporate_deals.h"
#include "engine/finance/corporate_finance.h"
#include "engine/finance/corporate_issues.h"
#include "engine/tick/corp_summary.h"
#include "market/valuation.h"
#include "tests/engine/event_world.h"
#include "text/numbers.h"

namespace tess::testing::special_charges_test {
namespace {

constexpr int32_t kCo = 600;

class ChargesTest : public EventWorld {
 public:
  ChargesTest() { Corp(kCo, 20, "GWL", 10); }
};

TEST_F(ChargesTest, GoodwillWriteDowns) {
  const struct {
    double goodwill, assets, operating, charge;
    std::string headline;
  } cases[] = {
      {5, 2000, 0, 5, ""},        // small goodwill goes at once
      {1000, 2000, 0, 54, ""},    // the regular quarter
      {1000, 2000, -3, 500, "GWL operations unprofitable, takes large goodwill write-down."},
      {1000, 1000, 0, 250, "Accountants for GWL require large charge-off of goodwill."},
      // Just above three quarters of the base: the excess of 55 beats the
      // least write-down of 5.4 % (54) and keeps its headline; an excess of
      // 52 gives way to the least write-down, silently.
      {1000, 1260, 0, 55, "Accountants for GWL require large charge-off of goodwill."},
      {1000, 1264, 0, 54, ""},
  };
  for (const auto& c : cases) {
    ChargesTest w;
    w.g.Goodwill(kCo) = c.goodwill;
    w.g.WorkingCapital(kCo) = c.assets;
    std::string record = "1";
    for (int k = 2; k <= 30; ++k) record += "|" + std::to_string(k == 14 ? c.operating : k == 29 ? 0 : 1);
    SetSummary(w.g, kCo, record);
    EXPECT_DOUBLE_EQ(GetGdWillCharge(w.g, kCo, 1), c.charge) << c.goodwill;
    EXPECT_FALSE(w.Posted());  // a projection is silent
    EXPECT_DOUBLE_EQ(GetGdWillCharge(w.g, kCo, 0), c.charge) << c.goodwill;
    EXPECT_EQ(w.Posted() ? w.Newest() : "", c.headline);
  }
}

TEST_F(ChargesTest, NegativeGoodwillIsReleasedOnlyAtTheClose) {
  g.Goodwill(kCo) = -40;
  EXPECT_EQ(GetGdWillCharge(g, kCo, 1), 0);
  EXPECT_EQ(g.Goodwill(kCo), -40);
  EXPECT_EQ(GetGdWillCharge(g, kCo, 0), 0);
  EXPECT_EQ(g.Goodwill(kCo), 0);
  EXPECT_EQ(g.XORD(kCo), 40);
}

class LevyTest : public ChargesTest {
 protected:
  LevyTest() {
    g.WorkingCapital(kCo) = 10000;
    Corp(700, 30, "HELD", 100);
  }
  double Levy() { return SpecialLevy(g, kCo); }
};

TEST_F(LevyTest, CarbonTaxSparesCountriesEightAndTwentyOne) {
  g.CarbonTaxRate = 2;
  for (const auto& [country, tax] : {std::pair{0, 50.0}, std::pair{8, 0.0}, std::pair{21, 0.0}}) {
    g.Country(kCo) = country;
    EXPECT_DOUBLE_EQ(Levy(), tax) << country;
    EXPECT_DOUBLE_EQ(g.CarbonTaxAmt, tax);
    EXPECT_EQ(g.LevyCount, tax > 0 ? 1 : 0);
  }
}

TEST_F(LevyTest, SharesTaxExemptsControllingStakes) {
  g.SharesTaxCountry = 5;
  const struct {
    int64_t pct;
    int32_t country;
    double tax;
  } cases[] = {{79, 0, 39.5}, {80, 0, 0}, {85, 0, 0}, {79, 5, 39.5}, {79, 6, 0}, {30, 0, 15}};
  for (const auto& c : cases) {
    g.Country(700) = c.country;
    Holds(kCo, 1, 700, c.pct);
    EXPECT_DOUBLE_EQ(Levy(), c.tax) << c.pct << " " << c.country;
  }
}

TEST_F(LevyTest, OilTaxNeedsAnOilPriceAbove80) {
  g.IndNum(kCo) = 7;
  g.OilTaxRate = 10;
  for (const auto& [price, tax] : {std::pair{0.8f, 0.0}, std::pair{0.81f, 101.25}, std::pair{3.0f, 250.0}}) {
    g.OilPrice = price;
    EXPECT_NEAR(Levy(), tax, 1e-3) << price;
  }
}

TEST_F(LevyTest, SmallTotalsAreNotCharged) {
  g.CarbonTaxRate = 2;
  g.WorkingCapital(kCo) = 1900;  // 9.5
  EXPECT_EQ(Levy(), 0);
  EXPECT_EQ(g.CarbonTaxAmt, 0);
  g.ExchRate = 0.9f;  // 9.5 is at least 10 x 0.9
  EXPECT_DOUBLE_EQ(Levy(), 9.5);
  g.ST(kCo) = 2;
  EXPECT_EQ(Levy(), 0);
}

class SubprimeLossTest : public ChargesTest {
 protected:
  static constexpr int32_t kBank = 20, kInsurer = 90;
  SubprimeLossTest() {
    Corp(kBank, 1, "BANK");
    Corp(kInsurer, 2, "INS");
    g.Quarter = 3;
    g.Year = 2034;  // (Year + Quarter) MOD 2 = 1
    g.GDPRate = 5;  // quiet: no write-down in the own quarter
  }
};

TEST_F(SubprimeLossTest, AnInsurersReserveAbsorbsTheLoss) {
  g.Subprime(kInsurer) = 10000;
  g.ContingencyReserve(kInsurer) = 100;
  EXPECT_EQ(SubprimeLosses(g, kInsurer), 0);
  EXPECT_EQ(g.Subprime(kInsurer), 10000 - 15);
  EXPECT_DOUBLE_EQ(g.ContingencyReserve(kInsurer), 85);
  EXPECT_DOUBLE_EQ(g.PL(kInsurer), 0);
  g.ContingencyReserve(kInsurer) = 5;
  EXPECT_NEAR(SubprimeLosses(g, kInsurer), 0.0015 * 9985 - 5, 1e-9);
  EXPECT_EQ(g.ContingencyReserve(kInsurer), 0);
  EXPECT_NEAR(g.PL(kInsurer), -(0.0015 * 9985 - 5), 1e-9);
}

TEST_F(SubprimeLossTest, ABankChargesItsBadDebtReserveFasterInACrisis) {
  g.Subprime(kBank) = 10000;
  g.SubprimeStage = 3;
  const double loss = SubprimeLosses(g, kBank);
  EXPECT_GE(loss, 700);  // 10 - 3 + 5 RND, at most 9 %
  EXPECT_LE(loss, 900);
  EXPECT_DOUBLE_EQ(g.BadDebtReserve(kBank), -loss);
  EXPECT_EQ(g.Subprime(kBank), 10000 - ToInt64(loss));
}

// ---- Asbestos claims ----

TEST_F(ChargesTest, AsbestosClaimsOfAFundLapse) {
  Corp(1590, 71, "FUND");
  g.AsbestosCorp = -1590;
  g.COCNT = 1590;
  AsbestosPay(g);
  EXPECT_EQ(g.AsbestosCorp, 0);
}

TEST_F(ChargesTest, TheAsbestosCompanyPaysInItsQuarter) {
  g.Cash(kCo) = 30000;
  g.WorkingCapital(kCo) = 100;
  g.CorpTaxRate = 0;
  g.Quarter = (kCo + g.Year) % 4;
  if (g.Quarter == 0) g.Year += 1, g.Quarter = (kCo + g.Year) % 4;
  g.AsbestosCorp = kCo;
  g.COCNT = kCo;
  g.Seed = 1;
  AsbestosPay(g);
  EXPECT_LT(g.Cash(kCo), 30000);
  EXPECT_DOUBLE_EQ(g.PL(kCo), g.Cash(kCo) - 30000);
  EXPECT_TRUE(Newest().rfind("GWL must pay $", 0) == 0 ||
              Newest() == "GWL has finally settled all asbestos liability claims.")
      << Newest();
}

// The after-tax payment is taken 85 % from a contingency reserve that holds
// at least 90 % of it; a smaller reserve is used up whole.
TEST_F(ChargesTest, TheContingencyReserveCarriesMostOfTheAfterTaxPayment) {
  const struct {
    double reserve;
    bool ample;
  } cases[] = {{1e6, true}, {5, false}};
  g.CorpTaxRate = 20;
  g.Quarter = (kCo + g.Year) % 4;
  if (g.Quarter == 0) g.Year += 1, g.Quarter = (kCo + g.Year) % 4;
  g.COCNT = kCo;
  g.Seed = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reserve);
    g.Cash(kCo) = 30000;
    g.WorkingCapital(kCo) = 100;
    g.EQN(kCo) = 0;
    g.ContingencyReserve(kCo) = c.reserve;
    g.AsbestosCorp = kCo;
    AsbestosPay(g);
    const double paid = 30000 - g.Cash(kCo);
    ASSERT_GT(paid, 0);
    const double after_tax = text::RoundHalfEven(paid - paid * 20 / 100);
    const double drawn = c.ample ? 0.85 * after_tax : c.reserve;
    EXPECT_NEAR(g.EQN(kCo), drawn, 1e-6);
    EXPECT_NEAR(g.ContingencyReserve(kCo), c.reserve - drawn, 1e-6);
  }
}

// A payment of more than 110 % of the net worth is cut to 35 % of it. The
// draw's payment (12 % to 37 % of the total assets) is read first off a
// run whose net worth, 35 % of the assets, no payment passes 1.1 times;
// the same draw is then made with the net worth just around it.
TEST_F(ChargesTest, APaymentAboveElevenTenthsOfTheNetWorthIsCut) {
  const struct {
    double margin;  // net worth above payment / 1.1
    bool cut;
  } cases[] = {{-1, true}, {1, false}};
  g.CorpTaxRate = 0;
  g.Quarter = (kCo + g.Year) % 4;
  if (g.Quarter == 0) g.Year += 1, g.Quarter = (kCo + g.Year) % 4;
  g.COCNT = kCo;
  g.Seed = 1;
  g.Cash(kCo) = 30000;
  g.WorkingCapital(kCo) = 100;
  CorpInfoItems(g, kCo);
  const double assets = g.TotalAssets;
  const Rng start = g.rng;
  const auto paid = [&](double worth) {
    g.rng = start;
    g.Cash(kCo) = 30000;
    g.Loan(kCo) = assets - worth;
    g.AsbestosCorp = kCo;
    AsbestosPay(g);
    return 30000 - g.Cash(kCo);
  };
  const double payment = paid(0.35 * assets);
  ASSERT_GE(payment, 0.12 * assets);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.margin);
    EXPECT_DOUBLE_EQ(paid(payment / 1.1 + c.margin), c.cut ? text::RoundHalfEven(0.35 * payment) : payment);
  }
}

// The claims move on after the payment (Seed MOD 10 = 7); a company that
// paid while a player was short of it still turns on the short sellers one
// time in three, and otherwise its management loses a point.
TEST_F(ChargesTest, ShortSellersFaceABacklashAfterTheClaimsMoveOn) {
  Seat(2);
  g.Difficulty = 2;
  g.Quarter = (kCo + g.Year) % 4;
  if (g.Quarter == 0) g.Year += 1, g.Quarter = (kCo + g.Year) % 4;
  g.Seed = 17;
  g.COCNT = kCo;
  g.HoldCorp(1, 1) = kCo;
  g.HoldShares(1, 1) = -1000;  // player 1 is short
  g.HoldCorp(0, 1) = 1;
  int backlashes = 0;
  constexpr int kRuns = 90;
  for (int run = 0; run < kRuns; ++run) {
    g.rng.Fix(static_cast<uint32_t>(run));
    g.Cash(kCo) = 30000;
    g.WorkingCapital(kCo) = 100;
    g.MgmtQuality(kCo) = 0;
    g.PricePremium(kCo) = 0;
    g.AsbestosCorp = kCo;
    AsbestosPay(g);
    ASSERT_NE(g.AsbestosCorp, kCo);  // the claims have left the company
    if (g.PricePremium(kCo) == 40) {
      ++backlashes;
      EXPECT_EQ(g.MgmtQuality(kCo), 8);
    } else {
      EXPECT_EQ(g.MgmtQuality(kCo), -1);
    }
  }
  EXPECT_GT(backlashes, kRuns / 6);
  EXPECT_LT(backlashes, kRuns / 2);
}

}  // namespace
}  // namespace tess::testing::special_charges_test

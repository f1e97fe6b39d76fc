// Which corporate bonds the two corporate bond funds sell: a position grown
// too large in part, an issue that no longer fits the fund's grade whole,
// and one priced too far above par whole.
#include <gtest/gtest.h>

#include <string>

#include "engine/tick/corp_summary.h"
#include "tests/trading/fund_world.h"
#include "trading/market_steps.h"

namespace tess::testing::bond_fund_sales_test {
namespace {

class BondFundSaleTest : public FundWorld {
 protected:
  static constexpr int32_t kGrade = 1582;
  static constexpr int32_t kHighYield = 1583;
  static constexpr int32_t kIssuer = 600;

  // The fund holds `face` of the issuer's bonds and 1,000 in cash, all of
  // which goes to repay its bank loan, so that it buys nothing this turn.
  void Holding(int32_t F, int64_t face, double price, int32_t rating, bool convertible) {
    for (int32_t f : {1581, 1582, 1583}) g.ST(f) = 0;
    Fund(F, "BOND", 1000);
    g.Loan(F) = 1000;
    for (int32_t k = 0; k <= 15; ++k) {
      g.BondHoldIssuer(k, F) = 0;
      g.BondHoldFace(k, F) = 0;
    }
    g.BondHoldIssuer(0, F) = 1;
    g.BondHoldIssuer(1, F) = kIssuer;
    g.BondHoldFace(1, F) = face;
    g.BondHoldCost(1, F) = static_cast<double>(face);
    Company(kIssuer, 10, "ISSR", 5000);
    g.JBOS(kIssuer) = 5000;
    g.BCOUP(kIssuer) = std::to_string(g.Year + 10) + (convertible ? "cv|1500.00|@05.00" : "@05.00");
    g.BondPrice(kIssuer) = price;
    g.CredRating(kIssuer) = rating;
  }
  int64_t FaceHeld(int32_t F) {
    int64_t face = 0;
    for (int32_t k = 1; k <= 15; ++k)
      if (g.BondHoldIssuer(k, F) == kIssuer) face += g.BondHoldFace(k, F);
    return face;
  }
};

TEST_F(BondFundSaleTest, TheFundsSellIssuesThatNoLongerFitOrGrewTooLarge) {
  const struct Case {
    const char* what;
    int32_t fund;
    int64_t face;
    double price;
    int32_t rating;
    bool convertible;
    int32_t seed;
    double last_earnings, projected;
    int64_t kept;
  } cases[] = {
      // Investment grade keeps BB and sells B.
      {"grade, rated 6", kGrade, 100, 100, 6, false, 0, 1, 1, 100},
      {"grade, rated 5", kGrade, 100, 100, 5, false, 0, 1, 1, 0},
      // High yield sells A and better, and the rated 0.
      {"high yield, rated 5", kHighYield, 100, 100, 5, false, 0, 1, 1, 100},
      {"high yield, rated 8", kHighYield, 100, 100, 8, false, 0, 1, 1, 0},
      {"high yield, rated 0", kHighYield, 100, 100, 0, false, 0, 1, 1, 0},
      // D with both earnings figures positive stays, else goes.
      {"high yield, D earning", kHighYield, 100, 100, 1, false, 0, 1, 1, 100},
      {"high yield, D without earnings", kHighYield, 100, 100, 1, false, 0, 0, 1, 0},
      {"high yield, D without projection", kHighYield, 100, 100, 1, false, 0, 1, 0, 0},
      // BBB goes when the counter leaves 1 by 5, unless convertible.
      {"high yield, BBB, counter 6", kHighYield, 100, 100, 7, false, 6, 1, 1, 0},
      {"high yield, BBB, counter 5", kHighYield, 100, 100, 7, false, 5, 1, 1, 100},
      {"high yield, BBB convertible", kHighYield, 100, 100, 7, true, 6, 1, 1, 100},
      // Any issue priced above 250, or above 112 when the counter leaves 2
      // by 3 and it does not convert.
      {"priced at 260", kGrade, 100, 260, 8, false, 0, 1, 1, 0},
      {"priced at 140, counter 5", kGrade, 100, 140, 8, false, 5, 1, 1, 0},
      {"priced at 140, counter 6", kGrade, 100, 140, 8, false, 6, 1, 1, 100},
      {"priced at 140, convertible", kGrade, 100, 140, 8, true, 5, 1, 1, 100},
      {"priced at 112, counter 5", kGrade, 100, 112, 8, false, 5, 1, 1, 100},
      // Worth more than a quarter of the fund's assets: 30 % of it goes.
      {"worth 500 of 1,500", kGrade, 500, 100, 8, false, 0, 1, 1, 350},
      {"worth 300 of 1,300", kGrade, 300, 100, 8, false, 0, 1, 1, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Holding(c.fund, c.face, c.price, c.rating, c.convertible);
    g.Seed = c.seed;
    SetSummary(g, kIssuer, "0|0|" + std::to_string(c.last_earnings) + "|");
    g.ProjEarn(kIssuer) = c.projected;
    BondFundMgr(g);
    EXPECT_EQ(FaceHeld(c.fund), c.kept);
  }
}

}  // namespace
}  // namespace tess::testing::bond_fund_sales_test

// Two terms of the premium model whose effect depends on where the option
// stands: the dividend still to come before expiry, and the width of the
// stock's price range away from the money.
#include <gtest/gtest.h>

#include "option_world.h"
#include "trading/options/premium.h"

namespace tess::testing::option_premium_terms_test {
namespace {

class PremiumTermsTest : public OptionTest {
 protected:
  // A company like C at 100.00 a share, with C's history.
  void Twin(int n) {
    Company(n, 100);
    History(n, 24, 600, 1200);
  }
  double Put(int company, int month, int year) { return GetOptionPrice(g, company, 100, year, month, 2, 0); }
};

// A put gains half the dividend term 0.01 x yield x weight x price x 0.9; a
// company whose turn of the quarter has passed has paid this quarter's
// dividend, so its weight is 0.2 lower, and nothing in the last quarter of a
// month. Two companies alike but for their number show the difference.
TEST_F(PremiumTermsTest, ADividendAlreadyPaidWeighsLess) {
  const double put_trims = 0.7 * 0.93 * 0.8;
  const double yield = 4;  // above 2 %: the put's low-yield trims do not apply
  const struct {
    const char* name;
    int cocnt;
    int month, year;  // expiry
    int paid, unpaid;  // the two companies
    double weight_unpaid, weight_paid;
  } cases[] = {
      {"12 months", 1250, 6, kYear + 1, 401, 1300, 1.125, 0.925},
      {"the company whose turn it is has not paid", 1250, 6, kYear + 1, 401, 1250, 1.125, 0.925},
      {"0.3 months", 1100, 6, kYear, 401, 1300, 0.243, 0.043},
      {"0.2 months", 1150, 6, kYear, 401, 1300, 0.243, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g.COCNT = c.cocnt;
    for (int n : {c.paid, c.unpaid}) {
      Twin(n);
      g.DV(n) = yield;  // a yield of 4 % at 100.00 a share
    }
    const double difference = Put(c.unpaid, c.month, c.year) - Put(c.paid, c.month, c.year);
    EXPECT_NEAR(difference, 0.5 * 0.01 * yield * (c.weight_unpaid - c.weight_paid) * 100 * 0.9 * put_trims, 1e-9);
  }
  EXPECT_TRUE(errors.empty());
}

// The premium grows with the square root of the two-year range; away from
// the money a move above 5 % is damped, and one below -5 % deepened, by the
// percent away over 61. The ratio to the price at a range of 100 % shows it.
TEST_F(PremiumTermsTest, VolatilityCountsLessAwayFromTheMoney) {
  const struct {
    const char* name;
    double low, high;  // range = 100 x (high - low) / low
    double strike;
    int type;
    double ratio;  // worked out by hand
  } cases[] = {
      {"range 400 %, 10 % out", 500, 2500, 110, 1, 1 + 0.35 * (1 - 10.0 / 61)},       // 1.292623
      {"range 400 %, 20 % out", 500, 2500, 120, 1, 1 + 0.35 * (1 - 20.0 / 61)},       // 1.235246
      {"range 25 %, 10 % out", 800, 1000, 110, 1, 1 - 0.35 * (1 + 10.0 / 61)},        // 0.592623
      {"range 108 %: 3.9 % is left alone", 600, 1248, 110, 1, 1.0392305},
      {"range 90 %: -5.1 % is deepened", 600, 1140, 110, 1, 1 - 0.0513167 * (1 + 10.0 / 61)},
      {"a put 10 % out, range 400 %", 500, 2500, 90, 2, 1 + 0.35 * (1 - 10.0 / 61)},
      {"at the money nothing is damped", 500, 2500, 100, 1, 1.35},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    History(C, 24, 600, 1200);
    const double neutral = GetOptionPrice(g, C, c.strike, kYear + 1, 6, c.type, 0);
    History(C, 24, c.low, c.high);
    EXPECT_NEAR(GetOptionPrice(g, C, c.strike, kYear + 1, 6, c.type, 0) / neutral, c.ratio, 2e-6);
  }
}

}  // namespace
}  // namespace tess::testing::option_premium_terms_test

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "option_world.h"
#include "shell/messages.h"
#include "text/single.h"
#include "trading/options/premium.h"

namespace tess::option_premium_test {
namespace {

using testing::OptionTest;

class OptionPremiumTest : public OptionTest {
 protected:
  // An option on C expiring in June of next year: 12 months to run.
  double Call(double strike) { return GetOptionPrice(g, C, strike, kYear + 1, 6, 1, 0); }
  double Put(double strike) { return GetOptionPrice(g, C, strike, kYear + 1, 6, 2, 0); }
  // What the trims leave of the time premium of a call on an ordinary company.
  static constexpr double kCallTrims = 0.7 * 0.8;
};

// Exactly at the money, 12 months, a 100 % price range, neutral rates and no
// dividend: the table's premium with the type and company trims alone.
TEST_F(OptionPremiumTest, AtTheMoneyCallIsTheTablePremiumTrimmed) {
  EXPECT_DOUBLE_EQ(Call(100), 100 * 0.1864_sgl * kCallTrims);
  EXPECT_TRUE(errors.empty());
}

// Each percent away from the money decays the premium by the row's factor,
// which changes by the row's step from the 15th percent on; out of the money
// the row has factors of its own.
TEST_F(OptionPremiumTest, DecayPerPercentAwayFromTheMoney) {
  const double base = 100 * 0.1864_sgl * kCallTrims;
  const float q_in15 = 0.965f + -0.006f;
  const float q_out15 = 0.9672f + -0.0014f;
  const struct {
    double strike;
    double in_money;
    double decay;
  } cases[] = {
      {86, 14, std::pow(0.965_sgl, 14)},
      {85, 15, std::pow(0.965_sgl, 14) * q_in15},
      {114, 0, std::pow(0.9672_sgl, 14)},
      {115, 0, std::pow(0.9672_sgl, 14) * q_out15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.strike);
    EXPECT_NEAR(Call(c.strike) - c.in_money, base * c.decay, 1e-9);
  }
  EXPECT_NEAR(0.965_sgl + -0.006_sgl, 0.959, 1e-6);
  EXPECT_NEAR(0.9672_sgl + -0.0014_sgl, 0.9658, 1e-6);
}

// Beyond 24 months the last row prices the option, with its fraction weight
// of 0.01.
TEST_F(OptionPremiumTest, MonthsBeyondTwoYearsPriceAsTwentyFour) {
  g.COCNT = 1375;  // GameMonth 5.75
  const double thirty = GetOptionPrice(g, C, 100, kYear + 2, 12, 1, 0);     // 29.75 months
  const double twenty_four = GetOptionPrice(g, C, 100, kYear + 2, 7, 1, 0);  // 24.75 months
  EXPECT_DOUBLE_EQ(thirty, twenty_four);
  EXPECT_NEAR(thirty, 100 * 0.2571_sgl * (1 + 0.01_sgl * 0.75) * kCallTrims, 1e-9);
}

// Under a whole month the row goes by the fraction of the month left: up to
// 0.3, then below 0.65, then the rest; from one whole month on the fraction
// adds its weight. The clock at tick t of the second quarter stands at
// month 3 + t / 500, and a June option expires at 5.5.
TEST_F(OptionPremiumTest, UnderAMonthTheFractionLeftPicksTheRow) {
  const struct {
    int cocnt;
    double months_left;
    double premium;  // a fraction of the share price, before the trims
  } cases[] = {
      {1105, 0.29, 0.02436_sgl},
      {1095, 0.31, 0.0286_sgl},
      {930, 0.64, 0.0286_sgl},
      {920, 0.66, 0.0338_sgl},
      {740, 1.02, 0.04_sgl * (1 + 0.38_sgl * 0.02)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.months_left);
    g.COCNT = c.cocnt;
    EXPECT_NEAR(GetOptionPrice(g, C, 100, kYear, 6, 1, 0), 100 * c.premium * kCallTrims, 1e-9);
  }
}

// An expired option is priced from the first row without the fraction or the
// dividend: its price is its in-the-money amount and a trace more.
TEST_F(OptionPremiumTest, AnExpiredOptionIsWorthItsInTheMoneyAmount) {
  const double expired = GetOptionPrice(g, C, 50, kYear, 3, 1, 0);  // two months ago
  EXPECT_NEAR(expired, 50, 0.01);
  EXPECT_GT(expired, 50);
  g.DV(C) = 5;  // a yield of 5 %
  EXPECT_EQ(GetOptionPrice(g, C, 50, kYear, 3, 1, 0), expired);
}

// A dividend before expiry makes a call cheaper and a put dearer.
TEST_F(OptionPremiumTest, DividendLowersCallsAndRaisesPuts) {
  const double call = Call(100), put = Put(100);
  g.DV(C) = 1.0;  // 4 % a year
  EXPECT_LT(Call(100), call);
  EXPECT_GT(Put(100), put);
}

TEST_F(OptionPremiumTest, DividendTermIsCutUntilItFitsTheCallPremium) {
  // 10 x 0.8^12 is the first cut at or below 0.8.
  EXPECT_NEAR(CallPremiumLessDividend(1.0, 10.0), 1.0 - 0.5 * 10.0 * std::pow(0.8, 12), 1e-12);
  EXPECT_DOUBLE_EQ(CallPremiumLessDividend(1.0, 0.5), 0.75);
  // 999 cuts are not enough: the premium stays as it was.
  EXPECT_EQ(CallPremiumLessDividend(1e-200, 1.0), 1e-200);
}

// The price range moves the premium by sqrt(range / 100) - 1, at most 35 %
// (in single precision); without two years of history it is left alone.
TEST_F(OptionPremiumTest, PriceRangeScalesThePremium) {
  const double neutral = Call(100);
  History(C, 20, 600, 1200);
  EXPECT_EQ(TwoYearPriceRange(g, C, 0), -1);
  EXPECT_DOUBLE_EQ(Call(100), neutral);
  History(C, 24, 500, 2500);  // 400 %: sqrt(4) - 1 = 1, capped at 0.35
  EXPECT_EQ(TwoYearPriceRange(g, C, 0), 400);
  EXPECT_NEAR(Call(100), neutral * static_cast<double>(1 + 0.35f), 1e-9);
  History(C, 24, 800, 1000);  // 25 %: sqrt(0.25) - 1 = -0.5, capped at -0.35
  EXPECT_NEAR(Call(100), neutral * static_cast<double>(1 - 0.35f), 1e-9);
}

TEST_F(OptionPremiumTest, TwoYearPriceRangeOverTheNewestMonths) {
  History(C, 30, 700, 1300);  // low in month 3, high in month 28
  g.HistLow(6, C) = 500;      // 25 months back: outside the two years
  g.HistLow(20, C) = 900;
  g.HistHigh(25, C) = 1500;
  EXPECT_NEAR(TwoYearPriceRange(g, C, 1), 100 * (1500.0 - 900) / 900, 1e-4);
  EXPECT_EQ(g.PassVal1, 1500);  // the newest 12 months: 19..30
  EXPECT_EQ(g.PassVal2, 900);
  g.ST(C) = 2;
  EXPECT_EQ(TwoYearPriceRange(g, C, 0), -1);
}

// Puts: a put is trimmed by 0.93 and by 0.95 for the months and twice more
// for a yield under 1 %; one on a company expected to earn well is cut again.
TEST_F(OptionPremiumTest, AtTheMoneyPutTrims) {
  const double put = Put(100);
  EXPECT_NEAR(put, 100 * 0.1864_sgl * 0.95 * 0.95 * 0.95 * 0.7 * 0.93 * 0.8, 1e-9);
  g.ProjEarn(C) = 10;
  g.PL1(C) = 20;
  EXPECT_NEAR(Put(100), put * 0.9, 1e-9);
}

TEST_F(OptionPremiumTest, MoneynessFactorByDistance) {
  const struct {
    const char* name;
    int32_t type;
    double price, strike, factor;
  } cases[] = {
      {"call in the money", 1, 100, 90, 1 + 0.4 * 10 / 90},
      {"put within 2 %", 2, 99, 100, 1.02},
      {"call out of the money", 1, 100, 110, 1.04},
      {"far out of the money", 1, 100, 150, 1.15},
      {"deep in the money", 2, 100, 150, 1.05},
      {"negative strike", 1, 100, -110, 1.04},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Company(C, c.price);
    EXPECT_NEAR(MoneynessFactor(g, c.type, C, c.strike), c.factor, 1e-12);
  }
  EXPECT_NEAR(1 + 0.4 * 10 / 90, 1.0444, 5e-5);
  EXPECT_EQ(MoneynessFactor(g, 1, 0, 100), 0);
  g.ST(C) = 2;
  EXPECT_EQ(MoneynessFactor(g, 1, C, 100), 0);
  EXPECT_TRUE(errors.empty());
}

// A price or strike of 0 is a division by zero, reported and priced at 0.
TEST_F(OptionPremiumTest, ZeroPriceOrStrikeIsReportedAsError151) {
  Company(C, 100);
  errors.Expect("MoneynessFactor", kErrDivideByZero, 2);
  errors.Expect("GetOptionPrice", kErrDivideByZero);
  EXPECT_EQ(MoneynessFactor(g, 1, C, 0), 0);
  g.MktValue(C) = 0;
  EXPECT_EQ(MoneynessFactor(g, 1, C, 100), 0);
  EXPECT_EQ(GetOptionPrice(g, C, 100, kYear + 1, 6, 1, 0), 0);
  ASSERT_EQ(errors.size(), 3u);
  for (const auto& e : errors) EXPECT_EQ(e.number, kErrDivideByZero);
  EXPECT_EQ(errors[0].routine, "MoneynessFactor");
  EXPECT_EQ(errors[2].routine, "GetOptionPrice");
  EXPECT_EQ(errors[2].diagnostic, "Corp = 401");
  EXPECT_EQ(errors[2].entity, C);
}

// End to end: with no shares the notice of the game's error reporter names
// the routine, the company and the error, and the option is priced at 0.
TEST_F(OptionPremiumTest, NoSharesShowsTheErrorNotice) {
  InstallErrorReporter(g);
  g.CorpName(C) = "Acme Widgets";
  g.Shares(C) = 0;
  EXPECT_EQ(GetOptionPrice(g, C, 100, kYear + 1, 6, 1, 0), 0);
  ASSERT_EQ(hp.processes.Notices().size(), 1u);
  const std::string& notice = hp.processes.Notices()[0];
  for (const char* part : {"Error number 151", "(Attempt to divide by zero)", "GetOptionPrice",
                           "Corp = 401", "Acme Widgets"})
    EXPECT_NE(notice.find(part), std::string::npos) << part << " in " << notice;
}

// With a record the terms come from the ledger, whatever the arguments say.
TEST_F(OptionPremiumTest, RecordTermsComeFromTheLedger) {
  g.OptionLedger(0) = "1";
  g.OptionLedger(1) = Rec(C, 2, 1, -3, -90, 6, kYear + 1, 40);
  EXPECT_EQ(GetOptionPrice(g, 402, 5, 1999, 1, 1, 1), Put(90));
}

// Deep out of the money a put loses most of its premium: by the distance
// (capped at 60 %) less the months, then, beyond 60 %, by the distance again
// (capped at 90 %).
TEST_F(OptionPremiumTest, DeepOutOfTheMoneyPuts) {
  const double trims = 0.95 * 0.95 * 0.95 * 0.7 * 0.93 * 0.8;
  const auto q15 = static_cast<double>(0.9672f + -0.0014f);
  const struct {
    double strike;
    int decays_from_15th;
    double factor;
  } cases[] = {
      {70, 16, 1},  // 30 % out: not yet deep
      {69, 17, 1 - (24 + 31 - 12) / 100.0},
      {60, 26, 1 - (24 + 40 - 12) / 100.0},
      {20, 46, (1 - (24 + 60 - 12) / 100.0) * (1 - 0.8)},
      {5, 46, (1 - (24 + 60 - 12) / 100.0) * (1 - 0.9)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.strike);
    const double table = 100 * 0.1864_sgl * std::pow(0.9672_sgl, 14) * std::pow(q15, c.decays_from_15th);
    EXPECT_NEAR(Put(c.strike), table * trims * c.factor, 1e-9);
  }
}

TEST_F(OptionPremiumTest, TrimsByKindOfCompany) {
  const struct {
    const char* name;
    int n;
    int industry;
    double proj_earn;
    double trims;
  } cases[] = {
      {"ordinary", 402, 10, 0, 0.7 * 0.8},
      {"expected loss", 402, 10, -1, 0.7 * 0.8 * 0.9},
      {"Bitcoin trust", kBitcoinTrust, 71, 0, 1.3},
      {"bond fund", 1581, 71, 0, 0.7},
      {"sector fund", 1586, 71, -1, 0.7 * 0.8 * 0.8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Company(c.n, 100);
    g.IndNum(c.n) = c.industry;
    g.ProjEarn(c.n) = c.proj_earn;
    History(c.n, 24, 600, 1200);
    EXPECT_NEAR(GetOptionPrice(g, c.n, 100, kYear + 1, 6, 1, 0), 100 * 0.1864_sgl * c.trims, 1e-9);
  }
}

// Beyond 50 % from the money a premium above 3 % of the larger of strike
// and price becomes 0.5 % of it, more for each month beyond three: a trust's
// calls out of the money with 24 months to run. At 50 % the premium is the
// table's (its out-of-the-money decay, the trust's 1.3).
TEST_F(OptionPremiumTest, FarFromTheMoneyCap) {
  Company(kBitcoinTrust, 100);
  g.IndNum(kBitcoinTrust) = 71;
  History(kBitcoinTrust, 24, 600, 1200);
  const double q15 = 0.98f + -0.0025f;
  const struct {
    double strike, price;
  } cases[] = {
      {150, 100 * 0.2571_sgl * std::pow(0.98_sgl, 14) * std::pow(q15, 36) * 1.3},
      {151, 0.005 * 151 * (1 + 0.1 * 21)},
      {250, 0.005 * 250 * (1 + 0.1 * 21)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.strike);
    EXPECT_NEAR(GetOptionPrice(g, kBitcoinTrust, c.strike, kYear + 2, 12, 1, 0), c.price, 1e-9);
  }
}

// A long option far out of the money keeps a floor of a cent a share, raised
// by a fifth for each month beyond three when the stock trades above 25.
TEST_F(OptionPremiumTest, LongOptionsKeepAFloor) {
  g.PrimeTarget = 5.5e-8f;  // the interest factor is then 0.1
  Company(C, 30);
  EXPECT_NEAR(GetOptionPrice(g, C, 60, kYear, 12, 1, 0), 0.01 * (1 + 0.2 * 3), 1e-12);  // 6 months
  Company(C, 20);
  EXPECT_NEAR(GetOptionPrice(g, C, 40, kYear, 12, 1, 0), 0.01, 1e-12);
}

}  // namespace
}  // namespace tess::option_premium_test

#include "setup/initial_financials.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "core/entity_ranges.h"
#include "market/dividends.h"
#include "market/valuation.h"
#include "platform/ui.h"
#include "setup/currency.h"
#include "setup/world_data.h"
#include "setup/world_symbols.h"
#include "setup_fixture.h"
#include "shell/main_ids.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace tess::initial_financials_test {
namespace {

using platform::ControlKind;
using platform::ControlSpec;

constexpr int kStartYear = 2027;

// Companies of the small world by their part in the tests.
constexpr int kLossMaker = 301;      // PL1 -50 in the file
constexpr int kEarner = 320;         // PL1 100 and a payout of 40 %
constexpr int kHoldingCo = 1400;     // holds 40 % of 301 and 25 % of 320
constexpr int kFund = 1590;          // the file gives it a loss
constexpr int kInsurer = 87;
constexpr int kSpecial = 140;
constexpr int kFirstA = 400, kFirstBB = 430, kFirstCCC = 460, kFirstDue = 500;
constexpr int kGroup = 30;           // companies in each rating group
constexpr int kDue = 20;             // companies with an issue due long ago

std::string Line(int n, const std::string& rest) {
  std::string num = std::to_string(n);
  return "#" + std::string(4 - num.size(), ' ') + num + " ST=1 " + rest;
}

// Three banks, two insurers, a special slot, a loss maker, an earner, three
// groups of rated companies, companies with old bond issues, a holding
// company and a fund.
std::vector<std::string> SmallWorld() {
  std::vector<std::string> w = {
      "**IND= 1 IDGRO%= 3 IDVOL%= 5 INDNAM=BANKING",
      Line(11, "CR=AA  CASH= 3000 MAG=5"),
      Line(12, "CR=A   CASH= 2000 MAG=3"),
      Line(13, "CR=A   CASH=  800 MAG=2"),
      "**IND= 2 IDGRO%= 4 IDVOL%= 6 INDNAM=INSURANCE",
      Line(86, "CR=AA  BA%=11 MAG=5"),
      Line(kInsurer, "CR=BBB BA%=12 MAG=2"),
      "**IND= 5 IDGRO%= 6 IDVOL%=10 INDNAM=SOFTWARE",
      Line(kSpecial, "CR=A   BA%=11 MAG=7 DV%=30 GR%= 5"),
      Line(kLossMaker, "CR=BBB BA%=12 MAG=3 DV%=30 PL1=  -50"),
      Line(kEarner, "CR=A   BA%=13 MAG=4 DV%=40 PL1=  100"),
  };
  for (int i = 0; i < kGroup; ++i) {
    w.push_back(Line(kFirstA + i, "CR=A   BA%=11 MAG=3 DV%=20 GR%= 4"));
    w.push_back(Line(kFirstBB + i, "CR=BB  BA%=12 MAG=3 DV%=20 GR%= 4"));
    w.push_back(Line(kFirstCCC + i, "CR=CCC BA%=13 MAG=3 DV%=20 GR%= 4"));
  }
  for (int i = 0; i < kDue; ++i)
    w.push_back(Line(kFirstDue + i, "CR=A   BA%=11 MAG=3 JBOS= 300 BCOUP=2020@06.00"));
  const std::vector<std::string> tail = {
      "**IND=70 IDGRO%= 3 IDVOL%= 8 INDNAM=HOLDING COMPANIES",
      Line(kHoldingCo, "CR=BB  BA%=12 CASH=  500"),
      "301>40%",
      "320>25%",
      "**IND=71 IDGRO%= 3 IDVOL%= 8 INDNAM=FUNDS",
      Line(kFund, "CASH= 2000 PL1=  -20"),
      "@END",
  };
  w.insert(w.end(), tail.begin(), tail.end());
  return w;
}

class InitialFinancialsTest : public testing::SetupTest {
 protected:
  InitialFinancialsTest() {
    g.hForm1 = hp.ui.NewForm(0, platform::FormSpec{"FORM1", "Desk"});
    hp.ui.AddControl(g.hForm1, ControlSpec{ControlKind::kLabel, kTickerLine, ""});
    hp.ui.AcceptAllBoxes();
    g.files().WriteLines(kWorldDataFile, SmallWorld());
  }

  // A state set up as the new game has it when the world data is read: the
  // players with their starting cash in dollars, as the set-up dialog leaves
  // it, the economy, the currency; then the world itself.
  void Prepare(GameState& s, int difficulty = 2, const std::string& currency = "USA",
               float rate = 1, uint32_t seed = 7, int players = 2) {
    s.rng.Seed(seed);
    s.PathSpec = dir.path();
    s.ProgTitle = "Tessarine";
    s.hForm1 = g.hForm1;
    s.report_error = g.report_error;
    s.CurrencyCode = currency;
    ApplyCurrencyRow(s, currency);
    s.ExchRate = rate;
    s.NoGame = "N";
    s.Difficulty = difficulty;
    s.NumPlayers = players;
    for (int i = 1; i <= players; ++i) {
      s.ST(i) = 1;
      s.Cash(i) = 100000;
    }
    s.StartYear = s.Year = kStartYear;
    s.Quarter = 1;
    s.PrimeRate = s.PrimeTarget = 6;
    s.GDPRate = 3;
    s.CorpTaxRate = 21;
    s.LongBondDue = "2047@05.50";
    s.ShortBondDue = "2037@05.25";
    s.LongBondPrice = s.ShortBondPrice = 100;
    WorldReader reader;
    ASSERT_TRUE(ReadWorldData(s, reader));
  }

  std::unique_ptr<GameState> Fresh() { return MakeGameState(hp.platform); }

  int HeadlineCount(const GameState& s, const std::string& text) const {
    int count = 0;
    for (int i = 1; i <= 60; ++i) count += s.Headlines(i) == text ? 1 : 0;
    return count;
  }
};

TEST_F(InitialFinancialsTest, NumberCrunchGivesEveryEntityAHistory) {
  Prepare(g);
  NumberCrunch(g);
  ASSERT_TRUE(errors.empty()) << errors[0].routine << " " << errors[0].number;

  for (int n = 11; n <= kMaxEntity; ++n) {
    if (g.ST(n) != 1) continue;
    EXPECT_TRUE(g.PL1(n) != 0 && g.PL2(n) != 0 && g.PL3(n) != 0 && g.PL4(n) != 0) << n;
  }
  // A loss last year is carried forward, with the year before when that was
  // a loss too; a profit is raised for the difficulty.
  EXPECT_EQ(g.PL1(kLossMaker), -50);
  EXPECT_DOUBLE_EQ(g.TaxLossCarry(kLossMaker), -50 + std::min(g.PL2(kLossMaker), 0.0));
  EXPECT_GE(g.PL2(kLossMaker), -50);
  EXPECT_LE(g.PL3(kLossMaker), -50);
  EXPECT_DOUBLE_EQ(g.PL1(kEarner), 100 * 1.3);
  EXPECT_EQ(g.TaxLossCarry(kEarner), 0);
  // A fund's years are drawn afresh and positive, whatever the file says.
  const double fund_max[] = {128, 85, 52, 170};
  const double fund_years[] = {g.PL1(kFund), g.PL2(kFund), g.PL3(kFund), g.PL4(kFund)};
  for (int i = 0; i < 4; ++i) {
    EXPECT_GT(fund_years[i], 0) << i;
    EXPECT_LT(fund_years[i], fund_max[i]) << i;
  }

  EXPECT_DOUBLE_EQ(g.EconFactor, 1.4);
  EXPECT_FLOAT_EQ(g.MarketLevel, 1.5f);
  EXPECT_EQ(g.COCNT, 11);
  EXPECT_EQ(g.SetupFlag, 1);
  EXPECT_EQ(g.CurrencyLocked, 1);
  EXPECT_EQ(HeadlineCount(g, std::string(106, '-')), 1);
  EXPECT_EQ(g.Headlines(60), "SUMMARY OF RECENT NEWS ITEMS:");
  EXPECT_EQ(hp.ui.GetText(g.hForm1, kTickerLine), "    .... ALMOST FINISHED NUMBER CRUNCHING....");
  EXPECT_EQ(g.CountryName(0), "UNITED STATES");
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(g.Owner(i), i);
    EXPECT_GE(g.BA(i), 11);
    EXPECT_LE(g.BA(i), 60);
  }
  const std::vector<std::string> brokers = {
      "McSwindle, Churn & Tout", "Painless, Whipsaw & Downtick",
      "Fastbuck, Filcher, & Waterstock", "Whiteshoe, Finagle & Fleecem"};
  EXPECT_NE(std::find(brokers.begin(), brokers.end(), g.BrokerName), brokers.end()) << g.BrokerName;
}

TEST_F(InitialFinancialsTest, IndustriesGetTargetsAndDemand) {
  Prepare(g);
  NumberCrunch(g);
  // Software: growth 6 %, volatility 10 %: a target from 1 to 11 and growth
  // from 0.8 to 1.25 times it.
  EXPECT_GE(g.TARG(5), 1);
  EXPECT_LE(g.TARG(5), 11);
  EXPECT_GE(g.IndGrowth(5), std::floor(0.8 * g.TARG(5)));
  EXPECT_LE(g.IndGrowth(5), std::ceil(1.25 * g.TARG(5)));
  double capital = 0;
  for (int n = 131; n <= kMaxEntity; ++n)
    if (g.ST(n) == 1 && g.IndNum(n) == 5) capital += g.WorkingCapital(n);
  EXPECT_GE(g.IndDemand(5), capital - 200);
  EXPECT_LE(g.IndDemand(5), 1.5 * capital + 200);
  EXPECT_EQ(g.IndDemand(6), 0);
}

TEST_F(InitialFinancialsTest, BanksAndInsurersAreFundedAndCapitalised) {
  for (int difficulty : {1, 3}) {
    auto s = Fresh();
    Prepare(*s, difficulty);
    NumberCrunch(*s);
    const double r = 0.78 + 0.02 * difficulty;
    for (int n : {11, 12, 13}) {
      CorpInfoItems(*s, n);
      // Government bonds are booked at cost only after the deposits are set.
      const double assets = s->TotalAssets - s->GovBondVal;
      const double liabilities = s->DemandDeposits(n) + s->CDs(n) +
                                 std::max(s->CDsExtra(n), 0.0) + s->TotalDebt;
      EXPECT_GE(liabilities, r * assets - 1e-6) << difficulty << " bank " << n;
      EXPECT_GE(s->NetWorth, 500 - 1e-6) << difficulty << " bank " << n;
      EXPECT_GT(s->ConsumerLoans(n), 0) << n;
      EXPECT_GT(s->Subprime(n), 0) << n;
      EXPECT_GT(s->BadDebtReserve(n), 0) << n;
      EXPECT_EQ(s->LongBondCost(n), s->LongBondFace(n)) << n;
      EXPECT_EQ(s->ShortBondCost(n), s->ShortBondFace(n)) << n;
    }
    for (int n : {86, kInsurer}) {
      CorpInfoItems(*s, n);
      EXPECT_GE(s->NetWorth, 500 - 1e-6) << difficulty << " insurer " << n;
      EXPECT_EQ(s->LastNetWorth(n), s->NetWorth) << n;
    }
  }
}

TEST_F(InitialFinancialsTest, ABankTooSmallForADepositStepStillGetsThrough) {
  // One business loan of 1 million: a tenth of the assets rounds to nothing.
  g.files().WriteLines(kWorldDataFile, {"**IND= 1 IDGRO%= 3 IDVOL%= 5 INDNAM=BANKING",
                                        Line(11, "CR=AA  CASH=    0 MAG=1"),
                                        "**IND= 5 IDGRO%= 6 IDVOL%=10 INDNAM=SOFTWARE",
                                        Line(300, "CR=A   BA%=11 MAG=1"), "@END"});
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    auto s = Fresh();
    Prepare(*s, 3, "USA", 1, seed);
    s->Loan(300) = 1;
    s->Cash(300) = 0;  // no deposits at the bank either
    NumberCrunch(*s);
    EXPECT_EQ(s->SetupFlag, 1) << seed;
  }
}

TEST_F(InitialFinancialsTest, WellRatedCompaniesIssueBondsByRatingBand) {
  Prepare(g);
  for (int i = 0; i < kDue; ++i) g.BCOUP(kFirstDue + i) = "2020@06.00";  // left as it was
  std::vector<double> cash_before(kMaxEntity + 1);
  for (int n = kFirstA; n < kFirstCCC + kGroup; ++n) cash_before[n] = g.Cash(n);
  NumberCrunch(g);
  const std::regex plain(R"((\d{4})@(\d\d\.\d\d))");
  const struct {
    const char* band;
    int first;
    double low, high;  // coupon range; 0 and 0: no issue at all
  } cases[] = {
      {"A", kFirstA, 5.5, 9.0},
      {"BB", kFirstBB, 6.75, 10.25},
      {"CCC", kFirstCCC, 0, 0},
  };
  for (const auto& c : cases) {
    int issues = 0;
    for (int n = c.first; n < c.first + kGroup; ++n) {
      const std::string& d = g.BCOUP(n);
      if (c.high == 0) {
        EXPECT_EQ(g.JBOS(n), 0) << c.band << " " << n;
        EXPECT_EQ(d, "") << c.band << " " << n;
        continue;
      }
      if (d.empty()) continue;
      ++issues;
      std::smatch m;
      ASSERT_TRUE(std::regex_match(d, m, plain)) << d;
      const int year = std::stoi(m[1]);
      const double coupon = std::stod(m[2]);
      EXPECT_GE(year, kStartYear + 3) << d;
      EXPECT_LE(year, kStartYear + 20) << d;
      EXPECT_GE(coupon, c.low) << c.band << " " << d;
      EXPECT_LE(coupon, c.high) << c.band << " " << d;
      EXPECT_GT(g.JBOS(n), 0) << n;
      EXPECT_LE(g.JBOS(n), 50000) << n;
      // The issue raised its amount in cash: the bonds cost no net worth.
      EXPECT_DOUBLE_EQ(g.Cash(n), cash_before[n] + g.JBOS(n)) << n;
    }
    if (c.high != 0) {
      EXPECT_GT(issues, kGroup / 3) << c.band;
    }
  }
  // An issue due before the second year of the game is given a later date,
  // unless the draw passes the company by.
  int moved = 0;
  for (int n = kFirstDue; n < kFirstDue + kDue; ++n) {
    const std::string& d = g.BCOUP(n);
    EXPECT_EQ(text::Right(d, 6), "@06.00") << d;
    const int year = std::stoi(d.substr(0, 4));
    if (year == 2020) continue;
    ++moved;
    EXPECT_GE(year, kStartYear + 2) << d;
    EXPECT_LE(year, kStartYear + 8) << d;
  }
  EXPECT_GT(moved, kDue / 3);
}

TEST_F(InitialFinancialsTest, StakesAreBookedAtAFifthToAHalfOfTheirValue) {
  Prepare(g);
  NumberCrunch(g);
  ASSERT_EQ(g.HoldCorp(0, kHoldingCo), 2);
  for (int k = 1; k <= 2; ++k) {
    const int held = g.HoldCorp(k, kHoldingCo);
    const double value = g.MktValue(held) * static_cast<double>(g.HoldShares(k, kHoldingCo));
    const double share = static_cast<double>(g.HoldCost(k, kHoldingCo)) / value;
    EXPECT_GE(share, 0.2) << held;
    EXPECT_LT(share, 0.5) << held;
  }
}

TEST_F(InitialFinancialsTest, PayoutPercentagesBecomeDividendsPerShare) {
  Prepare(g);
  NumberCrunch(g);
  // A payout of 40 % of the profit, spread over the shares.
  const double paid = text::RoundHalfEven(0.4 * g.PL1(kEarner));
  EXPECT_NEAR(g.DV(kEarner), paid / (100 * g.Shares(kEarner)), 1e-12);
  // Little or no profit: the payout is cut until the yield is 6 % at most.
  EXPECT_LE(DivYield(g, kLossMaker), 6);
  EXPECT_EQ(g.DV(kFund), 0);
}

TEST_F(InitialFinancialsTest, NegativeGovernmentBondsInTheSetUpAreReported) {
  Prepare(g);
  g.LongBondFace(kInsurer) = -100;
  g.ShortBondFace(kInsurer) = -50;
  NumberCrunch(g);
  const auto boxes = hp.ui.BoxTexts();
  for (const char* text : {"Error in setup file:  Negative T-Bonds amt.",
                           "Error in setup file:  Negative S-Bonds amt."})
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), text), 1) << text;
  EXPECT_EQ(g.LongBondCost(kInsurer), -100);
  EXPECT_EQ(g.ShortBondCost(kInsurer), -50);
}

TEST_F(InitialFinancialsTest, AEuroGameConvertsAmountsButNotSharePrices) {
  constexpr float kRate = 0.93f;
  const double f = kRate;
  auto usd = Fresh();
  auto eur = Fresh();
  Prepare(*usd, 2, "USA", kRate);
  Prepare(*eur, 2, "EUR", kRate);
  for (GameState* s : {usd.get(), eur.get()}) s->WorkingCapital(kEarner) = 50;
  NumberCrunch(*usd);
  NumberCrunch(*eur);

  EXPECT_EQ(eur->IndDemand(5), ToInt64(usd->IndDemand(5) * f));
  EXPECT_DOUBLE_EQ(eur->Cash(1), usd->Cash(1) * f);
  for (int n : {11, kInsurer, kLossMaker, kEarner, kFirstA, kFirstDue}) {
    EXPECT_DOUBLE_EQ(eur->MktValue(n), usd->MktValue(n) * f) << n;
    EXPECT_DOUBLE_EQ(eur->Shares(n), usd->Shares(n) * f) << n;
    EXPECT_NEAR(eur->MktValue(n) / eur->Shares(n), usd->MktValue(n) / usd->Shares(n), 1e-9) << n;
    EXPECT_DOUBLE_EQ(eur->Cash(n), usd->Cash(n) * f) << n;
    EXPECT_DOUBLE_EQ(eur->Loan(n), usd->Loan(n) * f) << n;
    EXPECT_DOUBLE_EQ(eur->PL1(n), usd->PL1(n) * f) << n;
    EXPECT_DOUBLE_EQ(eur->PL4(n), usd->PL4(n) * f) << n;
    EXPECT_DOUBLE_EQ(eur->TaxLossCarry(n), usd->TaxLossCarry(n) * f) << n;
    EXPECT_EQ(eur->JBOS(n), ToInt32(usd->JBOS(n) * f)) << n;
  }
  EXPECT_DOUBLE_EQ(eur->CDs(11), usd->CDs(11) * f);
  EXPECT_EQ(eur->Subprime(11), ToInt64(static_cast<double>(usd->Subprime(11)) * f));
  EXPECT_DOUBLE_EQ(eur->PolicyReserves(kInsurer), usd->PolicyReserves(kInsurer) * f);
  EXPECT_DOUBLE_EQ(eur->WorkingCapital(kFirstA), usd->WorkingCapital(kFirstA) * f);
  EXPECT_DOUBLE_EQ(eur->BusinessAssets(kFirstA), usd->BusinessAssets(kFirstA) * f);
  // Working capital below 100 is lifted to 100 .. 120.
  EXPECT_GE(eur->WorkingCapital(kEarner), 100);
  EXPECT_LT(eur->WorkingCapital(kEarner), 120);
  EXPECT_DOUBLE_EQ(usd->WorkingCapital(kEarner), 50);
}

// A new game in another currency holds every amount in it from its start:
// each player's starting cash is 100,000 dollars at the rate, and the net
// worth that the first year's returns on equity are measured against is
// the dollar game's times the rate, as the profits are. The twin in dollars
// is built at the same rate, so that both draw alike.
TEST_F(InitialFinancialsTest, ANewGameInYenHoldsItsStartingAmountsInYenByValue) {
  constexpr float kRate = 0.146f;  // thousands of yen a dollar
  const double f = kRate;
  auto usd = Fresh();
  auto yen = Fresh();
  Prepare(*usd, 2, "USA", kRate, 7, 4);
  Prepare(*yen, 2, "JAP", kRate, 7, 4);
  NumberCrunch(*usd);
  NumberCrunch(*yen);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(usd->Cash(i), 100000) << i;
    EXPECT_EQ(yen->Cash(i), 100000 * f) << i;
  }
  int compared = 0;
  for (int n = 11; n <= kFirstFund - 1; ++n) {
    if (usd->ST(n) != 1) continue;
    ASSERT_NE(usd->LastNetWorth(n), 0) << n;
    EXPECT_DOUBLE_EQ(yen->LastNetWorth(n), usd->LastNetWorth(n) * f) << n;
    // The return on equity of the first year reads as in dollars.
    EXPECT_DOUBLE_EQ(yen->PL1(n) / yen->LastNetWorth(n), usd->PL1(n) / usd->LastNetWorth(n)) << n;
    ++compared;
  }
  EXPECT_GT(compared, 90);
}

TEST_F(InitialFinancialsTest, SpecialSlotsGetCashAndTheirPrice) {
  Prepare(g);
  NumberCrunch(g);
  const struct {
    const char* what;
    int slot;
    bool matching;
    double cash, cash_after;  // cash_after 0: topped up with a random extra
    double target;            // 0: no target price
  } cases[] = {
      {"matching, short of cash", kSpecial, true, 1000, 0, 450},
      {"not matching, short of cash", kSpecial, false, 1000, 51000, 0},
      {"not matching, a dollar short of the line", kSpecial, false, 74999, 124999, 0},
      {"not matching, cash at the line", kSpecial, false, 75000, 75000, 0},
      {"not matching, cash enough", kSpecial, false, 80000, 80000, 0},
      {"other matching slot", 320, true, 1000, 1000, 0},  // not a special slot
  };
  for (const auto& c : cases) {
    const int n = c.slot;
    g.Sym(n) = c.matching && n == kSpecial ? std::string(SpecialSymbol(n)) : "XXXX";
    g.Cash(n) = c.cash;
    g.Shares(n) = g.MktValue(n) / 50;  // a price of 50
    g.MgmtQuality(n) = -3;
    const double shares = g.Shares(n), value = g.MktValue(n);
    int32_t slot = n;
    SpecialTickers(g, slot);
    if (c.target == 0) {
      EXPECT_EQ(g.Cash(n), c.cash_after) << c.what;
      EXPECT_EQ(g.Shares(n), shares) << c.what;
      EXPECT_EQ(g.MktValue(n), value) << c.what;
      EXPECT_EQ(g.MgmtQuality(n), -3) << c.what;
      continue;
    }
    EXPECT_GE(g.Cash(n), c.cash + 50000) << c.what;
    EXPECT_LT(g.Cash(n), c.cash + 50999) << c.what;
    EXPECT_GE(g.MgmtQuality(n), 10) << c.what;
    EXPECT_LE(g.MgmtQuality(n), 21) << c.what;
    // The share count shrinks by a fifth at a time until the price is reached.
    const double price = g.MktValue(n) / g.Shares(n);
    const int steps = static_cast<int>(std::lround(std::log(g.Shares(n) / shares) / std::log(0.8)));
    EXPECT_GT(steps, 0) << c.what;
    EXPECT_NEAR(g.Shares(n), shares * std::pow(0.8, steps), 1e-9 * shares) << c.what;
    EXPECT_GE(price, c.target) << c.what;
    EXPECT_LT(0.8 * price, c.target) << c.what;
  }
}

TEST_F(InitialFinancialsTest, InitEarningsDrawsHistoriesAndMarksTheFirstMonth) {
  Prepare(g);
  NumberCrunch(g);
  for (int n = 11; n <= kMaxEntity; ++n) g.SP_LAST(1, n) = 10 + n % 7;
  InitEarnings(g);
  int drawn = 0;
  for (int n = 131; n <= 1500; ++n) {
    if (g.ST(n) != 1 || g.HistHigh(1, n) == 0) continue;
    ++drawn;
    EXPECT_EQ(g.HistHigh(1, n), 1.08L * g.SP_LAST(1, n)) << n;
    EXPECT_EQ(g.HistLow(1, n), 0.93L * g.SP_LAST(1, n)) << n;
    const double ratios[] = {g.PL2(n) / g.PL1(n), g.PL3(n) / g.PL2(n), g.PL4(n) / g.PL3(n)};
    const double low[] = {0.38, 0.46, 0.54}, high[] = {1.58, 1.46, 1.34};
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(ratios[i], low[i]) << n << " year " << i + 2;
      EXPECT_LE(ratios[i], high[i]) << n << " year " << i + 2;
    }
  }
  EXPECT_GT(drawn, 50);
  EXPECT_EQ(g.HistHigh(1, 86), 0);  // insurers keep their history
  EXPECT_EQ(g.HistHigh(1, kFund), 0);
}

TEST_F(InitialFinancialsTest, InitEarningsRaisesMarketValuesInTheMultiScreenEditionOnly) {
  const struct {
    int32_t single_screen;
    double factor;
  } cases[] = {{0, 1.2}, {1, 1.0}};
  for (const auto& c : cases) {
    auto s = Fresh();
    Prepare(*s);
    NumberCrunch(*s);
    s->SingleScreen = c.single_screen;
    // Without a running game a price step leaves the market value alone, so
    // only the third pass moves it.
    s->NoGame = "Y";
    std::vector<double> before(kMaxEntity + 1);
    for (int n = 11; n <= kMaxEntity; ++n) before[n] = s->MktValue(n);
    InitEarnings(*s);
    for (int n = 11; n <= kMaxEntity; ++n) {
      if (s->ST(n) != 1) continue;
      const double factor = n >= 86 && n <= 1500 ? c.factor : 1.0;
      EXPECT_DOUBLE_EQ(s->MktValue(n), factor * before[n]) << c.single_screen << " " << n;
    }
  }
}

// One entity on its own for the steps NumberCrunch takes for each entity:
// bank 11, insurer 86, company 401. Each row starts from the same seed, so
// that a probe run shows where a draw lands and the row can sit just beside
// a line.
class FinancialStepTest : public testing::SetupTest {
 protected:
  static constexpr int kBank = 11, kInsurer = 86, kCompany = 401;

  std::unique_ptr<GameState> Fresh(int difficulty = 3, float rate = 1) {
    auto s = MakeGameState(hp.platform);
    s->rng.Seed(5);
    s->report_error = g.report_error;
    s->ProgTitle = "Tessarine";
    s->CurrencyCode = "USA";
    s->ExchRate = rate;
    s->NoGame = "N";
    s->Difficulty = difficulty;
    s->StartYear = s->Year = kStartYear;
    s->Quarter = 1;
    s->PrimeRate = s->PrimeTarget = 6;
    s->GDPRate = 3;
    s->CorpTaxRate = 21;
    s->LongBondDue = "2047@05.50";
    s->ShortBondDue = "2037@05.25";
    return s;
  }
  static void Entity(GameState& s, int n, int industry, double cash) {
    s.ST(n) = 1;
    s.IndNum(n) = industry;
    s.Sym(n) = "E" + std::to_string(n);
    s.BA(n) = kBank;
    s.Cash(n) = cash;
    s.Shares(n) = 10;
    s.MktValue(n) = 3000;
    s.PL1(n) = s.PL2(n) = s.PL3(n) = s.PL4(n) = 100;
  }
  static void Company(GameState& s, double cash) {
    Entity(s, kCompany, 5, cash);
    s.WorkingCapital(kCompany) = 1000;
    s.BusinessAssets(kCompany) = 100;
  }
  // Moves the cash so that the net worth is `target`.
  static void NetWorthTo(GameState& s, int n, double target) {
    CorpInfoItems(s, n);
    s.Cash(n) += target - s.NetWorth;
    CorpInfoItems(s, n);
    ASSERT_NEAR(s.NetWorth, target, 1e-6) << n;
  }
};

// A bank whose cash is above 6.5 % of its whole loan book (business loans of
// 1,000,000 and the consumer, mortgage and subprime books drawn on them) has
// its cash drawn again at 5 % to 8 % of the book; at or below, it keeps it.
TEST_F(FinancialStepTest, BankCashAboveSixAndAHalfPercentOfItsLoanBookIsDrawnAgain) {
  constexpr double kLoans = 1000000;
  const auto bank = [&](double cash) {
    auto s = Fresh();
    Entity(*s, kBank, 1, cash);
    s->LoanBook = kLoans;
    BankBooks(*s, kBank);
    return s;
  };
  // Without cash the book is what was drawn; cash c adds 0.15 c of mortgages.
  const double drawn = bank(0)->LoanBook;
  const struct {
    double share;  // of 6.5 % of the book
    bool redrawn;
  } cases[] = {{0.9999, false}, {1.0001, true}};
  for (const auto& c : cases) {
    const double k = 0.065 * c.share;
    const double cash = k * drawn / (1 - 0.15 * k);
    auto s = bank(cash);
    const double book = s->LoanBook;
    ASSERT_EQ(cash > 0.065 * book, c.redrawn) << c.share;  // the row sits where it says
    if (c.redrawn) {
      EXPECT_NE(s->Cash(kBank), cash) << c.share;
      EXPECT_GE(s->Cash(kBank), 0.05 * book) << c.share;
      EXPECT_LT(s->Cash(kBank), 0.08 * book) << c.share;
    } else {
      EXPECT_EQ(s->Cash(kBank), cash) << c.share;
    }
  }
  // Exactly at the line the cash is kept: a cash a hair off the line leaves
  // the mortgages, and so the book, where they were.
  const double book = bank(0.065 * drawn / (1 - 0.15 * 0.065))->LoanBook;
  auto s = bank(0.065 * book);
  ASSERT_EQ(s->LoanBook, book);
  EXPECT_EQ(s->Cash(kBank), 0.065 * book);
}

// Deposits are added a tenth of the assets at a time while the liabilities
// are below 0.78 + 0.02 x difficulty of the assets.
TEST_F(FinancialStepTest, DepositsAreAddedUntilTheLiabilitiesReachTheDifficultysShare) {
  const struct {
    int difficulty;
    double share;  // of the asked liabilities before the step
    bool step;
  } cases[] = {
      {1, 0.9999, true}, {1, 1.0001, false},  // 0.80 of the assets
      {3, 0.9999, true}, {3, 1.0001, false},  // 0.84
  };
  for (const auto& c : cases) {
    auto s = Fresh(c.difficulty);
    Entity(*s, kBank, 1, 1000);
    s->ConsumerLoans(kBank) = 9000;
    s->DemandDeposits(kBank) = 500;
    CorpInfoItems(*s, kBank);
    const double assets = s->TotalAssets;
    const double r = 0.78 + 0.02 * c.difficulty;
    // The debt the valuation finds moves with the deposits: a few rounds
    // bring the liabilities to the row's share.
    const double target = c.share * r * assets;
    double liabilities = 0;
    for (int round = 0; round < 5; ++round) {
      CorpInfoItems(*s, kBank);
      liabilities = s->DemandDeposits(kBank) + s->CDs(kBank) + s->TotalDebt;
      s->CDs(kBank) += target - liabilities;
    }
    ASSERT_NEAR(liabilities, target, 1e-6) << c.difficulty << " " << c.share;
    const double deposits = s->DemandDeposits(kBank) + s->CDs(kBank);
    FundBankDeposits(*s, kBank);
    ASSERT_DOUBLE_EQ(s->TotalAssets, assets);
    const double added = s->DemandDeposits(kBank) + s->CDs(kBank) - deposits;
    EXPECT_NEAR(added, c.step ? std::round(0.1 * assets) : 0, 1e-6) << c.difficulty << " " << c.share;
  }
}

// No issue is made below 100 x ExchRate. The issue B is the net worth times
// 0.2 + 0.3u for the first draw u; an A-rated company without a descriptor
// issues 1.2 x B and raises it in cash.
TEST_F(FinancialStepTest, NoNewBondIssueBelowAHundredTimesTheExchangeRate) {
  const struct {
    float rate;
    int issue;  // B, rounded
    int jbos;   // 0: no issue
  } cases[] = {
      {1, 99, 0},   {1, 100, 120},   // the line is 100
      {1.5f, 149, 0}, {1.5f, 150, 180},  // and 150
  };
  for (const auto& c : cases) {
    auto s = Fresh(3, c.rate);
    Company(*s, 2000);
    Rng next = s->rng;
    const double u = next.Rnd();
    NetWorthTo(*s, kCompany, (c.issue + 0.2) / (0.2 + 0.3 * u));
    ASSERT_TRUE(s->RatingText == "AAA" || s->RatingText == "AA" || s->RatingText == "A") << s->RatingText;
    const double cash = s->Cash(kCompany);
    NewBondIssue(*s, kCompany);
    EXPECT_EQ(s->JBOS(kCompany), c.jbos) << c.rate << " " << c.issue;
    EXPECT_DOUBLE_EQ(s->Cash(kCompany), cash + c.jbos) << c.rate << " " << c.issue;
    EXPECT_EQ(s->BCOUP(kCompany).empty(), c.jbos == 0) << c.rate << " " << c.issue;
  }
}

// No convertible is issued below 100 x ExchRate. InitBonds' first draw picks
// a slot and then u, both read here from a copy of the generator; the issue
// is the net worth times 0.1 + 0.3u. That slot is the only active one, and a
// row without an issue checks that no later draw picks it again.
TEST_F(FinancialStepTest, NoNewConvertibleBelowAHundredTimesTheExchangeRate) {
  constexpr int kSlots = 1500;  // the draws pick from 11 to here
  const struct {
    float rate;
    int issue;  // B, rounded
    int jbos;   // 0: no issue
  } cases[] = {
      {1, 99, 0},     {1, 100, 100},     // the line is 100
      {1.5f, 149, 0}, {1.5f, 150, 150},  // and 150
  };
  for (const auto& c : cases) {
    auto s = Fresh(3, c.rate);
    s->rng.Seed(6);  // whose first draw is a company's slot
    Rng next = s->rng;
    const auto n = static_cast<int>(next.Range(11, kSlots));
    const double u = next.Rnd();
    ASSERT_TRUE(IsCompany(n)) << n;
    Entity(*s, n, 5, 2000);
    s->WorkingCapital(n) = 1000;
    s->BusinessAssets(n) = 100;
    NetWorthTo(*s, n, (c.issue + 0.2) / (0.1 + 0.3 * u));
    ASSERT_GE(s->CredRating(n), 2) << n;
    if (c.jbos == 0) {
      for (int draw = 1; draw < 25; ++draw) ASSERT_NE(next.Range(11, kSlots), n) << draw;
    }
    const double cash = s->Cash(n);
    InitBonds(*s);
    EXPECT_EQ(s->JBOS(n), c.jbos) << c.rate << " " << c.issue;
    EXPECT_DOUBLE_EQ(s->Cash(n), cash + c.jbos) << c.rate << " " << c.issue;
    EXPECT_EQ(s->BCOUP(n).find("cv") != std::string::npos, c.jbos > 0) << s->BCOUP(n);
  }
}

// A stock priced above 240 has five times the shares.
TEST_F(FinancialStepTest, AStockAbove240HasItsSharesMultipliedByFive) {
  const auto run = [&](double shares) {
    auto s = Fresh();
    Company(*s, 50);
    s->Shares(kCompany) = shares;
    BondsAndCapital(*s, kCompany);
    return s;
  };
  const struct {
    double price;
    double factor;
  } cases[] = {{239.99, 1}, {240, 1}, {240.01, 5}};  // a price of exactly 240 keeps its shares
  for (const auto& c : cases) {
    // The value moves a little with the share count: a few rounds bring the
    // price to the row's.
    double shares = 10;
    for (int round = 0; round < 8; ++round) shares *= run(shares)->SharePrice / c.price;
    const auto s = run(shares);
    ASSERT_NEAR(s->SharePrice, c.price, 0.005) << c.price;
    EXPECT_DOUBLE_EQ(s->Shares(kCompany), c.factor * shares) << c.price;
  }
}

// Banks and insurers start with a net worth of at least 500, made up in
// steps of 500 of cash.
TEST_F(FinancialStepTest, BanksAndInsurersAreToppedUpInStepsOf500) {
  const struct {
    int n, industry;
    double net_worth, added;
  } cases[] = {
      {kInsurer, 2, 499.5, 500}, {kInsurer, 2, 500, 0},  {kInsurer, 2, -0.5, 1000},
      {kInsurer, 2, -1000.5, 2000}, {kBank, 1, 499.5, 500}, {kBank, 1, 500, 0},
      {kCompany, 5, 0, 0},  // an operating company is left alone
  };
  for (const auto& c : cases) {
    auto s = Fresh();
    Entity(*s, c.n, c.industry, 100);
    NetWorthTo(*s, c.n, c.net_worth);
    const double cash = s->Cash(c.n);
    BondsAndCapital(*s, c.n);
    const double issued = s->JBOS(c.n);  // a new issue raised its amount in cash
    EXPECT_NEAR(s->Cash(c.n), cash + issued + c.added, 1e-6) << c.n << " " << c.net_worth;
    EXPECT_NEAR(s->LastNetWorth(c.n), c.net_worth + c.added, 1e-6) << c.n << " " << c.net_worth;
  }
}

// Every slot from 11 to 1500 active: a bank, then companies with and
// without a plain bond issue, and some that are insolvent.
class InitBondsTest : public testing::SetupTest {
 protected:
  InitBondsTest() {
    g.ExchRate = 1;
    g.StartYear = g.Year = kStartYear;
    g.PrimeRate = 6;
    g.GDPRate = 3;
    g.CreditMultiple = 2;
    g.LongBondDue = "2047@05.50";
    g.ShortBondDue = "2037@05.25";
    g.NoGame = "N";
    g.ST(11) = 1;
    g.IndNum(11) = 1;
    g.Cash(11) = 5000;
    for (int n = 12; n <= 1500; ++n) Company(n);
  }
  static bool Insolvent(int n) { return n % 97 == 0; }
  static bool HasIssue(int n) { return n % 2 == 0; }
  void Company(int n) {
    g.ST(n) = 1;
    g.IndNum(n) = 5;
    g.BA(n) = 11;
    g.Cash(n) = 2000;
    g.WorkingCapital(n) = 1000;
    g.BusinessAssets(n) = 100;
    g.Shares(n) = 10;
    g.MktValue(n) = 3000;
    g.PL1(n) = g.PL2(n) = g.PL3(n) = g.PL4(n) = 100;
    if (Insolvent(n)) g.Loan(n) = 20000;
    if (HasIssue(n)) {
      g.JBOS(n) = 500;
      g.BCOUP(n) = "2030@06.00";
    }
  }
};

TEST_F(InitBondsTest, EachIssueTurnsConvertibleOnce) {
  for (int run = 0; run < 100; ++run) InitBonds(g);
  ASSERT_TRUE(errors.empty());
  const std::regex convertible(R"((\d{4})cv\|(\d+\.\d\d)\|@(\d\d\.\d\d))");
  int converted = 0, issued = 0;
  for (int n = 12; n <= 1500; ++n) {
    const std::string& d = g.BCOUP(n);
    if (Insolvent(n)) {
      EXPECT_EQ(g.Cash(n), 2000) << n;
      EXPECT_EQ(d, HasIssue(n) ? "2030@06.00" : "") << n;
      continue;
    }
    if (d == "2030@06.00" || d.empty()) continue;  // never drawn
    std::smatch m;
    ASSERT_TRUE(std::regex_match(d, m, convertible)) << n << " " << d;
    const int year = std::stoi(m[1]);
    const double level = std::stod(m[2]);
    const double coupon = std::stod(m[3]);
    if (HasIssue(n)) {
      ++converted;
      EXPECT_EQ(coupon, 3.0) << d;  // converted a second time it would be 1.00
      EXPECT_GE(year, kStartYear + 2) << d;
      EXPECT_LE(year, kStartYear + 8) << d;
      EXPECT_GE(level, 0.8 * 3000) << d;
      EXPECT_LE(level, 1.3 * 3000) << d;
      EXPECT_EQ(g.JBOS(n), 500) << n;
      EXPECT_EQ(g.Cash(n), 2000) << n;
    } else {
      ++issued;
      EXPECT_GE(coupon, 1.0) << d;
      EXPECT_LE(coupon, 9.5) << d;
      EXPECT_NEAR(coupon * 20, std::round(coupon * 20), 1e-9) << d;
      EXPECT_GE(year, kStartYear + 1) << d;
      EXPECT_LE(year, kStartYear + 7) << d;
      EXPECT_GE(level, 0.6 * 3000) << d;
      EXPECT_LE(level, 1.5 * 3000) << d;
      EXPECT_GE(g.JBOS(n), 100) << n;
      EXPECT_EQ(g.Cash(n), 2000 + g.JBOS(n)) << n;  // issued once
    }
  }
  EXPECT_GT(converted, 200);
  EXPECT_GT(issued, 200);
}

}  // namespace
}  // namespace tess::initial_financials_test

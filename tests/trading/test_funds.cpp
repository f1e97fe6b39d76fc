// Exchange-traded funds: the stocks that fit each sector fund, the
// strategies report, the advisers and their fees, the yearly review against
// the index, and the 300% rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "market/holdings.h"
#include "market/valuation.h"
#include "reports/fund_reports.h"
#include "setup/world_symbols.h"
#include "tests/support/game_fixture.h"
#include "tests/trading/report_capture.h"
#include "text/numbers.h"
#include "trading/funds.h"
#include "trading/market_setup.h"
#include "trading/market_steps.h"
#include "trading/swaps.h"

namespace tess::testing::funds_test {
namespace {

class FundTest : public GameTest {
 protected:
  static constexpr int32_t kFund = 1590;  // health care
  static constexpr int32_t kFirm = 700;   // an investment firm
  static constexpr int32_t kInsurer = 90;

  FundTest() {
    g.ExchRate = 1;
    g.CurrencySym = "$";
    g.UnitLetter = "M";
    g.StartYear = 2025;
    g.Year = 2030;
    g.Quarter = 2;
    g.PrimeRate = g.PrimeTarget = 5;
    g.NumPlayers = 2;
    for (int32_t p = 1; p <= 2; ++p) Corp(p, 0, "P" + std::to_string(p));
  }

  void Corp(int32_t n, int32_t industry, const std::string& sym, double cash = 1000) {
    g.ST(n) = 1;
    g.IndNum(n) = industry;
    g.Sym(n) = sym;
    g.CorpName(n) = sym + " INC";
    g.Owner(n) = n;
    g.MktValue(n) = 10;
    g.Shares(n) = 1;
    g.Cash(n) = cash;
    g.CredRating(n) = 8;
  }
  void Fund(int32_t n, const std::string& sym, int32_t adviser = 0, float fee = 0.5f) {
    Corp(n, 71, sym);
    g.FundAdviser(n) = adviser;
    g.FundFee(n) = fee;
  }
  void Hold(int32_t holder, int32_t k, int32_t company, int64_t pct) {
    g.HoldCorp(k, holder) = static_cast<int16_t>(company);
    g.HoldShares(k, holder) = pct;
    g.HoldCorp(0, holder) = static_cast<int16_t>(std::max<int>(g.HoldCorp(0, holder), k));
  }
  // Months 1..60 of a history, the current month 60, rising evenly from
  // `from` to `to`.
  void History(int32_t n, double from, double to) {
    g.SP_LAST(0, n) = 60;
    for (int m = 1; m <= 60; ++m) g.SP_LAST(m, n) = from + (to - from) * (m - 1) / 59.0;
  }

  bool Posted(const std::string& text) const {
    for (long i = 1; i <= 60; ++i)
      if (g.Headlines(i) == text) return true;
    return false;
  }
  bool PostedPart(const std::string& part) const {
    for (long i = 1; i <= 60; ++i)
      if (g.Headlines(i).find(part) != std::string::npos) return true;
    return false;
  }
  void ClearNews() {
    for (long i = 1; i <= 60; ++i) g.Headlines(i).clear();
  }
};

// ---- Strategies ----

TEST_F(FundTest, AHoldingCompanyFitsEverySectorFundAndNoCandidateFitsTheOthers) {
  Corp(1471, 70, "HOLD");
  Corp(300, 21, "HLTH");  // health care
  for (int32_t f = 1586; f <= 1600; ++f) EXPECT_EQ(PickFundStock(g, f, 1471), 1471) << f;
  for (int32_t f = 1579; f <= 1585; ++f) {
    EXPECT_EQ(PickFundStock(g, f, 1471), 0) << f;
    EXPECT_EQ(PickFundStock(g, f, 0), 0) << f;
  }
  EXPECT_EQ(PickFundStock(g, 1590, 300), 300);
  EXPECT_EQ(PickFundStock(g, 1586, 300), 0);
}

TEST_F(FundTest, TheEastAsiaFundChoosesByCountryWhateverTheIndustry) {
  Corp(300, 21, "HLTH");
  g.Country(300) = 27;
  Corp(301, 18, "AUTO");  // an automobile maker at home
  g.Country(301) = 0;
  EXPECT_EQ(PickFundStock(g, 1593, 300), 300);
  EXPECT_EQ(PickFundStock(g, 1593, 301), 0);
  EXPECT_EQ(PickFundStock(g, 1586, 301), 301);
  // A draw finds the one company that fits, and none once the fund has it.
  Fund(1593, "ASIA");
  EXPECT_EQ(PickFundStock(g, 1593, 0), 300);
  Hold(1593, 1, 300, 5);
  EXPECT_EQ(PickFundStock(g, 1593, 0), 0);
}

TEST_F(FundTest, TheLargestHoldingIsTheMostValuableStakeTheFirstOnTies) {
  Corp(300, 21, "AAAA");
  Corp(301, 21, "BBBB");
  g.MktValue(301) = 20;
  EXPECT_EQ(LargestHoldingSlot(g, kFund), 0);
  Hold(kFund, 1, 300, 8);   // 80
  Hold(kFund, 2, 301, 4);   // 80
  Hold(kFund, 3, 5, 50);    // a player: not a company
  EXPECT_EQ(LargestHoldingSlot(g, kFund), 1);
  g.HoldShares(2, kFund) = 5;
  EXPECT_EQ(LargestHoldingSlot(g, kFund), 2);
}

TEST_F(FundTest, StrategyTextsBelongToTheFundSlotsOnly) {
  EXPECT_EQ(FundDescription(1595), "Financials (banks, insurance, brokers, holding cos.)");
  EXPECT_EQ(FundDescription(1579), "Bitcoin cryptocurrency and some cash equivalents.");
  EXPECT_EQ(FundDescription(1600), "Basic materials (metals, paper, etc., stocks and futures).");
  EXPECT_EQ(FundDescription(1578), "");
  EXPECT_EQ(FundDescription(1601), "");
}

TEST_F(FundTest, TheStrategiesReportListsTheActiveFundsOrSaysThereAreNone) {
  Fund(1595, "FINF");
  g.CorpName(1595) = "FINANCIAL SELECT";
  Fund(1581, "GOVB");
  g.ST(1582) = 2;
  g.IndNum(1582) = 71;
  ReportCapture report;
  report.Arm(hp, g);
  FundStrategiesReport(g);
  EXPECT_EQ(report.caption, "           === DESCRIPTIONS OF FUNDS IN THE ETF INDUSTRY ===");
  EXPECT_EQ(report.printable, 1);
  const std::string line = report.Find([](const std::string& l) { return l.rfind("FINANCIAL SELECT", 0) == 0; });
  EXPECT_EQ(line.substr(0, 27 + 20), "FINANCIAL SELECT           Financials (banks, i");
  EXPECT_EQ(g.IndNum(1582), 70);  // a gone slot stops counting as a fund
  EXPECT_TRUE(hp.processes.Notices().empty());
  g.ST(1595) = g.ST(1581) = 2;
  FundStrategiesReport(g);
  ASSERT_EQ(hp.processes.Notices().size(), 1u);
  EXPECT_EQ(hp.processes.Notices()[0],
            "There are no ETF's in existence. All have either been disqualified and converted to (taxable) "
            "holding/trading or industrial companies or have been liquidated.");
}

// A loaded game opens only the funds up to 1585; a trust whose coins find
// no free element of a full ledger starts without them, cash and all.
TEST_F(FundTest, ALoadedGameOpensTheMissingTrustsEvenWithAFullLedger) {
  for (long i = 1; i <= 1000; ++i) g.PhysLedger(i) = "GOLD|600|1|1";
  g.PhysLedger(0) = "1000";
  g.GameLoaded = 1;
  for (int32_t n = 1581; n <= 1600; ++n) {
    if (n != 1584) Fund(n, "F" + std::to_string(n));
  }
  g.ST(1590) = 0;  // a free sector slot stays free
  ETFSetup(g);
  EXPECT_EQ(g.IndName(71), "EXCHANGE-TRADED FUNDS");
  for (int32_t n : {1579, 1580, 1584}) {
    EXPECT_EQ(g.ST(n), 1) << n;
    EXPECT_EQ(g.IndNum(n), 71) << n;
    EXPECT_EQ(g.BA(n), n - 1540) << n;
    EXPECT_EQ(g.FundFee(n), 0.2f) << n;
    EXPECT_EQ(g.SubsidSince(n), 2027) << n;
  }
  EXPECT_EQ(g.ST(1590), 0);
  EXPECT_EQ(g.PhysLedger(0), "1000");
  EXPECT_EQ(g.CorpName(1579), "BITCOIN TRUST");
  EXPECT_EQ(g.Sym(1579), kBitcoinTrustSymbol);
  // 200..850 of cash, 4,500 for a trust and the 1,000 of the trust itself.
  EXPECT_GE(g.Cash(1579), 5700);
  EXPECT_LE(g.Cash(1579), 6350);
  // The leveraged fund: 200..850, 15,000 and 25,000.
  EXPECT_GE(g.Cash(1584), 40200);
  EXPECT_LE(g.Cash(1584), 40850);
}

// The trusts' coins cost their dollar price in the game's currency, in a
// new game as in an old one that gains the trusts when it is opened. A new
// game's fund cash opens in dollars, converted later with every amount of
// the world; the funds an old game gains open in its currency. Each game is
// compared with its twin in dollars, opened from the same draws.
TEST(FundsInACurrency, TheFundsOpenInTheGamesCurrencyByValue) {
  constexpr float kRate = 350;  // pesos
  const double f = kRate;
  for (const int loaded : {0, 1}) {
    SCOPED_TRACE(loaded ? "an old game opened" : "a new game");
    platform::headless::TempFolder dir;
    platform::headless::HeadlessPlatform hp(dir.path());
    auto usd = MakeGameState(hp.platform);
    auto ars = MakeGameState(hp.platform);
    for (GameState* s : {usd.get(), ars.get()}) {
      s->rng.Seed(7);
      s->PathSpec = dir.path();
      s->ExchRate = s == ars.get() ? kRate : 1;
      s->StartYear = 2025;
      s->Year = 2030;
      s->PrimeRate = s->PrimeTarget = 5;
      s->LongBondDue = "2050@05.00";
      s->ShortBondDue = "2035@04.00";
      s->PhysLedger(0) = "0";
      s->GameLoaded = loaded;
      if (loaded) ETFUpgrade(*s);
      else ETFSetup(*s);
    }
    for (long i : {1L, 2L}) {
      const double cost = text::RecordNumber(usd->PhysLedger(i), 4);
      ASSERT_GT(cost, 100000) << i;
      EXPECT_EQ(text::RecordNumber(ars->PhysLedger(i), 4), text::RoundHalfEven(f * cost))
          << ars->PhysLedger(i);
    }
    for (int32_t n = 1579; n <= 1585; ++n) {
      ASSERT_EQ(ars->ST(n), 1) << n;
      EXPECT_NEAR(ars->Cash(n), (loaded ? f : 1) * usd->Cash(n), 1e-9 * f * usd->Cash(n)) << n;
    }
  }
}

// ---- Advisers ----

TEST_F(FundTest, WithoutACandidatePassingTheSearchTheFundHasNoAdviser) {
  Fund(kFund, "HLTF", kFirm);
  Corp(kFirm, 37, "FIRM");
  g.CredRating(kFirm) = 6;  // below BBB
  Corp(kInsurer, 5, "NOTI");  // not an insurer by trade
  ReplaceFundAdviser(g, kFund, 0, 0);
  EXPECT_EQ(g.FundAdviser(kFund), 0);
  EXPECT_GE(g.FundFee(kFund), 0.2f);
  EXPECT_LE(g.FundFee(kFund), 1.0f);
  // In the first quarter of the game any rating will do.
  g.Year = g.StartYear;
  g.Quarter = 1;
  for (int i = 0; i < 50 && g.FundAdviser(kFund) == 0; ++i) ReplaceFundAdviser(g, kFund, 0, 0);
  EXPECT_EQ(g.FundAdviser(kFund), kFirm);
}

TEST_F(FundTest, AnAdviserOfOneFundAdvisesThatFundAndSeveralAreCounted) {
  Corp(kFirm, 37, "FIRM");
  EXPECT_EQ(FundsAdvised(g, kFirm), 0);
  Fund(1587, "TECH", kFirm);
  EXPECT_EQ(FundsAdvised(g, kFirm), 1587);
  Fund(1590, "HLTF", kFirm);
  Fund(1591, "RETL", kFirm);
  g.ST(1591) = 2;  // a gone fund counts no more
  EXPECT_EQ(FundsAdvised(g, kFirm), 2);
  // Fees: a quarter of the fee percent of each capitalisation; a fee out of
  // range is not charged.
  g.FundFee(1590) = 1.2f;
  EXPECT_NEAR(AdviserFeeIncome(g, kFirm), 0.25 * 0.5 * 10, 1e-6);
}

TEST_F(FundTest, OnlyAPlayersAdviserHearsOfItsFiringAndOfItsSuccessor) {
  const struct Case {
    int32_t owner;           // the old adviser's controller
    const char* newest;      // the newest headline before the change
    bool fired, hired;
  } cases[] = {{1, "Something else", true, true},
               {kFirm, "Something else", false, false},
               {1, "After 3 years of poor performance, FIRM dismissed as HLTF fund manager", false, true}};
  for (const Case& c : cases) {
    ClearNews();
    Fund(kFund, "HLTF", kFirm);
    Corp(kFirm, 37, "FIRM");
    g.Owner(kFirm) = c.owner;
    Corp(kInsurer, 2, "INSU");
    g.CredRating(kInsurer) = 9;
    g.Headlines(60) = c.newest;
    for (int i = 0; i < 50 && g.FundAdviser(kFund) != kInsurer; ++i) {
      g.FundAdviser(kFund) = kFirm;
      ReplaceFundAdviser(g, kFund, kFirm, 1);
    }
    ASSERT_EQ(g.FundAdviser(kFund), kInsurer);
    EXPECT_EQ(PostedPart("Trustees of HLTF fire FIRM as fund manager of the ETF"), c.fired) << c.owner;
    EXPECT_EQ(Posted("HLTF hires INSU INC (INSU) as fund's new advisor."), c.hired) << c.owner;
    // A dismissed investment firm's successor starts at 0.2 to 0.4 %.
    EXPECT_GE(g.FundFee(kFund), 0.2f);
    EXPECT_LE(g.FundFee(kFund), 0.4f + 1e-6f);
    EXPECT_EQ(g.SubsidSince(kFund), 2030);
  }
}

TEST_F(FundTest, AGoneAdvisersFundsAreReadvisedOrPassToItsAcquirer) {
  Corp(kFirm, 37, "FIRM");
  Corp(701, 37, "BUYR");
  Fund(1587, "TECH", kFirm);
  Fund(1588, "ENRG", kFirm);
  TransferAdvisory(g, 701, kFirm);
  EXPECT_EQ(g.FundAdviser(1587), 701);
  EXPECT_EQ(g.FundAdviser(1588), 701);
  EXPECT_TRUE(Posted("All ETF management contracts of FIRM have been transferred to BUYR."));
  // The first of its funds gets a new adviser; the firm itself is left out.
  g.ST(kFirm) = 2;
  ReadviseFund(g, 701, 1);
  EXPECT_NE(g.FundAdviser(1587), 701);
  EXPECT_EQ(g.FundAdviser(1588), 701);
  EXPECT_EQ(g.SubsidSince(1587), 2030);
}

// ---- The yearly review ----

class FundReviewTest : public FundTest {
 protected:
  FundReviewTest() {
    g.Quarter = 4;
    g.COCNT = kFund;
    Fund(kFund, "HLTF", kFirm, 0.5f);
    g.SubsidSince(kFund) = 2020;
    Corp(kFirm, 37, "FIRM");
    History(1605, 5000, 5000);
  }
};

// Each fund here gained at least 10 % in its last year, which earns a share
// issue once the review judges the fund at all. It is left alone when its
// five years end up by less than 34 %, or when they end up by more but less
// than 12 points ahead of the index.
TEST_F(FundReviewTest, AFundUpAThirdButNotTwelvePointsAheadOfTheIndexIsLeftAlone) {
  const struct Case {
    double oldest, flat, now;  // the fund's first month, months 2..48, month 60
    double index_ratio;
    bool judged;
  } cases[] = {
      {100, 100, 140, 1.30, false},  // 10 points ahead
      {100, 100, 140, 1.26, true},   // 14 points ahead
      {100, 100, 133, 0.50, false},  // up 33 %
      {100, 100, 135, 0.50, true},   // up 35 %, far ahead
      {100, 80, 99, 0.50, true},     // down 1 % over five years
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.now) + " vs " + std::to_string(c.index_ratio));
    ClearNews();
    Fund(kFund, "HLTF", kFirm, 0.5f);
    g.Loan(kFund) = 100;  // not cash-rich enough to skip an issue
    History(1605, 5000, 5000 * c.index_ratio);
    History(kFund, c.flat, c.flat);
    g.SP_LAST(1, kFund) = c.oldest;
    for (int m = 49; m <= 60; ++m) g.SP_LAST(m, kFund) = c.flat + (c.now - c.flat) * (m - 48) / 12.0;
    const double shares = g.Shares(kFund);
    Performance(g, kFund);
    EXPECT_EQ(g.FundAdviser(kFund), kFirm);
    EXPECT_EQ(g.Shares(kFund) > shares, c.judged);
    EXPECT_EQ(Posted("HLTF 5-year results outpace stock index, plans stock offering."), c.judged);
  }
}

TEST_F(FundReviewTest, AFundDownWhileTheIndexRoseDismissesItsAdviserWithoutAFiringHeadline) {
  g.Owner(kFirm) = 1;  // a player's firm: would hear of its firing
  Corp(kInsurer, 2, "INSU");
  History(1605, 5000, 6000);
  History(kFund, 100, 80);
  Performance(g, kFund);
  EXPECT_TRUE(Posted("HLTF price has declined over last 5 years, while averages have risen."));
  EXPECT_TRUE(Posted("After 5 years of poor performance, FIRM dismissed as HLTF fund manager."));
  EXPECT_FALSE(PostedPart("Trustees of HLTF fire"));
  EXPECT_NE(g.FundAdviser(kFund), kFirm);
  EXPECT_EQ(g.SubsidSince(kFund), 2030);
}

TEST_F(FundReviewTest, AStrongFundIssuesSharesAndRewardsOnlyAComputersAdviser) {
  for (int32_t owner : {kFirm, 1}) {
    SCOPED_TRACE(owner);
    ClearNews();
    Fund(kFund, "HLTF", kFirm, 0.5f);
    g.Loan(kFund) = 100;  // not cash-rich enough to skip the issue
    g.Owner(kFirm) = owner;
    History(kFund, 100, 300);
    Performance(g, kFund);
    EXPECT_TRUE(Posted("HLTF 5-year results outpace stock index, plans stock offering."));
    EXPECT_EQ(g.FundFee(kFund), owner == kFirm ? 0.7f : 0.5f);
    EXPECT_EQ(PostedPart("rewards fund advisor FIRM"), owner == kFirm);
  }
}

TEST_F(FundReviewTest, NoReviewOutsideTheFourthQuarterOrWithoutFiveYearsOfHistory) {
  History(1605, 5000, 6000);
  History(kFund, 100, 80);
  g.Quarter = 3;
  Performance(g, kFund);
  g.Quarter = 4;
  g.SP_LAST(60, kFund) = 0;
  Performance(g, kFund);
  EXPECT_EQ(g.FundAdviser(kFund), kFirm);
  EXPECT_TRUE(g.Headlines(60).empty());
}

// ---- The 300% rule ----

class FundRuleTest : public FundTest {
 protected:
  static constexpr int32_t kBank = 49;  // the fund's lender

  // A health-care fund with five small stakes, `cash`, a bank loan and
  // bonds of its own.
  void Indebted(double cash, double loan, int32_t bonds) {
    Corp(kBank, 1, "BANK", 100000);
    Fund(kFund, "HLTF");
    g.BA(kFund) = kBank;
    g.Cash(kFund) = cash;
    g.Loan(kFund) = loan;
    g.JBOS(kFund) = bonds;
    if (bonds > 0) g.BCOUP(kFund) = "2045@05.00";
    for (int32_t k = 1; k <= 5; ++k) {
      Corp(300 + k, 21, "HC" + std::to_string(k));
      Hold(kFund, k, 300 + k, 2);
    }
    g.COCNT = 790;
  }
};

TEST_F(FundRuleTest, ARepaymentNeverExceedsTheLoanAndADRatedFundIsNotForced) {
  Indebted(2000, 50, 1500);
  g.BondPrice(kFund) = 100;  // not cheap enough to buy back
  CorpInfoItems(g, kFund);
  ASSERT_GE(g.CredRating(kFund), 2);
  ASSERT_LT(g.NetWorth, 3 * g.TotalDebt);
  Check300Rule(g);
  EXPECT_EQ(g.Loan(kFund), 0);
  EXPECT_DOUBLE_EQ(g.Cash(kBank), 100050);
  EXPECT_TRUE(PostedPart("HLTF in violation of 300% Rule, forced to reduce bank loan"));

  ClearNews();
  Indebted(300, 500, 0);  // worth less than nothing, yet not insolvent
  CorpInfoItems(g, kFund);
  ASSERT_EQ(g.CredRating(kFund), 1);
  Check300Rule(g);
  EXPECT_EQ(g.Loan(kFund), 500);
  EXPECT_FALSE(PostedPart("300% Rule"));
}

TEST_F(FundRuleTest, AHoldingOfACompanyRatedDIsSoldWhole) {
  Indebted(1000, 0, 0);
  g.CredRating(303) = 1;
  Check300Rule(g);
  EXPECT_TRUE(Posted("HLTF dumps holdings of HC3 due to its precarious financial situation."));
  EXPECT_EQ(HoldingSlot(g, kFund, 303), 0);
}

// The largest holding is found before the bank loan is repaid; a repayment
// that leaves the fund short of cash may sell that holding, and its slot is
// then empty when the fund's concentration is weighed.
TEST_F(FundRuleTest, ARepaymentThatSellsTheLargestHoldingEndsTheFundsTurnQuietly) {
  Indebted(0, 420, 0);
  Corp(310, 21, "BIG");
  g.MktValue(310) = 40;
  Hold(kFund, 1, 310, 9);  // the largest holding, sold first
  Hold(kFund, 6, 301, 2);
  Check300Rule(g);
  EXPECT_TRUE(PostedPart("HLTF in violation of 300% Rule, forced to reduce bank loan and sell assets"));
  EXPECT_EQ(HoldingSlot(g, kFund, 310), 0);
}

}  // namespace
}  // namespace tess::testing::funds_test

// The new-year scenario draw, its news report, CountryCrisis, the monetary
// year and the index rebase of the first quarter.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scenarios/scenario_blocks.h"
#include "engine/scenarios/scenarios.h"
#include "engine/tick/rates_credit.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "shell/clock_fixture.h"
#include "shell/play/headlines.h"
#include "text/numbers.h"

namespace tess::testing::scenario_draw_test {
namespace {

using platform::headless::FormDriver;

struct DrawWorld : ClockWorld {
  DrawWorld() {
    StartGame();
    g.rng.Fix(5);
    g.StartYear = 2024;
    g.Year = 2026;
    g.Quarter = 1;
    g.COCNT = 600;
    g.SharesTaxCountry = -1;  // nothing forces the shares tax
    g.CentralBank = "Federal Reserve";
    // Taxes that neither help nor hurt the growth target.
    g.CorpTaxRate = 32;
    g.IndivTaxRate = 20;
    // The scenarios' news items come from the shipped file, as in a game.
    std::filesystem::copy_file(std::string(TESS_SOURCE_DIR) + "/data/MSCNEWS.DAT", dir.path() + "MSCNEWS.DAT");
    // The reports of the scenarios drawn are read elsewhere; here they are closed.
    hp.ui.OnEveryForm("FORM4", [](FormDriver& f) { f.Close(); });
  }
  // Every number used up but n.
  void OnlyFree(int32_t n) {
    for (int32_t k = 1; k <= 103; ++k) g.ScenState(k) = k == n ? 0 : 9;
  }
};

TEST(ScenarioDrawTest, TheFirstNewYearOfAGameBringsNoScenario) {
  DrawWorld w;
  w.g.Year = w.g.StartYear;
  w.g.COCNT = 500;
  w.OnlyFree(5);
  EXPECT_EQ(NewYrScen(w.g), 0);
  EXPECT_EQ(w.g.ScenState(5), 0);
  // The tax change of scenario 5 did not happen.
  EXPECT_EQ(w.g.CorpTaxRate, 32);
  EXPECT_EQ(w.g.Headlines(60), "");
}

TEST(ScenarioDrawTest, AllNumbersUsedUpGivesUpAfterAThousandAttempts) {
  DrawWorld w;
  w.g.Quarter = 2;  // every attempt may start a rumour
  w.g.CryptoBan = -1;
  w.OnlyFree(0);
  EXPECT_EQ(NewYrScen(w.g), 0);
  // The attempts looked at the players' crypto positions (nobody holds
  // any now) and told the rumour as often as a run allows.
  EXPECT_EQ(w.g.CryptoBan, 0);
  EXPECT_EQ(w.g.BanRumorCount, 2);
  EXPECT_TRUE(w.errors.empty());
}

TEST(ScenarioDrawTest, TheOnlyFreeNumberIsDrawnAndItsBlockRuns) {
  DrawWorld w;
  w.OnlyFree(93);
  NewYrScen(w.g);
  // The tsunami warning of the early years: its headline, its number used.
  EXPECT_EQ(HeadlineListed(w.g, "Scientists warn of tsunami risk"), 1);
  EXPECT_EQ(w.g.ScenState(93), 9);
  // A number without a block puts itself back too.
  w.OnlyFree(78);
  EXPECT_EQ(NewYrScen(w.g), 0);
  EXPECT_EQ(w.g.ScenState(78), 0);
}

// A number above 4 is used up and never drawn at random.
TEST(ScenarioDrawTest, OnlyStatesUpTo4AreDrawn) {
  const struct {
    int32_t state;
    bool drawn;
  } cases[] = {{0, true}, {1, true}, {4, true}, {5, false}, {9, false}};
  for (const auto& c : cases) {
    DrawWorld w;
    w.OnlyFree(0);
    w.g.ScenState(93) = c.state;
    NewYrScen(w.g);
    EXPECT_EQ(HeadlineListed(w.g, "Scientists warn of tsunami risk"), c.drawn ? 1 : 0) << c.state;
  }
}

// Forced choices are tested in their order; the later wins.
TEST(ScenarioDrawTest, ForcedChoicesOverrideInTheirOrder) {
  DrawWorld w;
  GameState& g = w.g;
  w.OnlyFree(45);
  // The oil war's end.
  g.OilCrisis = 1;
  g.WarState = 20;
  NewYrScen(g);
  EXPECT_EQ(g.ScenState(97), 10);  // it was used up already
  EXPECT_EQ(g.OilCrisis, -1);
  EXPECT_EQ(g.WarState, 0);
  // The trade war's aftermath overrides the oil war.
  g.OilCrisis = 1;
  g.WarState = 20;
  g.ScenState(32) = 7;
  g.ScenState(37) = 0;
  NewYrScen(g);
  EXPECT_EQ(g.ScenState(37), 9);
  EXPECT_EQ(g.CorpTaxRate, 55);
  EXPECT_EQ(g.OilCrisis, 1);
  // The crypto ban, last, overrides both about one time in three: its block
  // has the rumour look at the players once more, and as nobody holds
  // crypto now the mark of a wealthy holder is cleared.
  g.GoldPrice = 2000;
  int ban = 0;
  for (int run = 0; run < 300; ++run) {
    g.CryptoBan = -1;
    g.BitcoinPrice = 200000;
    g.ScenState(37) = 0;
    g.ScenState(102) = 0;
    NewYrScen(g);
    ban += g.CryptoBan == 0 ? 1 : 0;
  }
  EXPECT_GT(ban, 70);
  EXPECT_LT(ban, 130);
}

TEST(ScenarioDrawTest, TheSharesTaxIsForcedInItsYearsUntilRepealed) {
  for (const int32_t country : {0, -1}) {
    DrawWorld w;
    w.g.StartYear = 2028;
    w.g.Year = 2029;  // MOD 4 = 1
    int forced = 0;
    for (int run = 0; run < 300; ++run) {
      // Every number free but 98, which only a forced choice can pick.
      w.OnlyFree(0);
      for (int32_t k = 1; k <= 103; ++k) w.g.ScenState(k) = k == 98 ? 9 : 0;
      w.g.SharesTaxCountry = country;
      NewYrScen(w.g);
      forced += w.g.ScenState(98) != 9 ? 1 : 0;  // the block ran and set its state
    }
    if (country == 0) {
      EXPECT_GT(forced, 70);
      EXPECT_LT(forced, 130);
    } else {
      EXPECT_EQ(forced, 0);
    }
  }
}

// ---- The news report ----

struct ReportWorld : DrawWorld {
  void Capture() {
    hp.ui.OnForm("FORM4", [this](FormDriver& f) {
      shown = true;
      caption = f.Caption();
      lines = f.Items(kList);
      main_hidden = !hp.ui.IsFormVisible(g.hForm1);
      printable = f.Has(303);  // the PRINT button
      f.Close();
    });
  }
  bool shown = false, main_hidden = false, printable = false;
  std::string caption;
  std::vector<std::string> lines;
};

TEST(ScenarioReportTest, ALineCountOfTenShowsThirteenLinesAndTheEnd) {
  ReportWorld w;
  w.Capture();
  ScenarioRun s;
  s.n = 5;
  s.line_count = 10;
  s.code = 68;
  s.Line(3) = "HEADLINE";
  const double start = w.g.clock().SecondsSinceMidnight();
  ShowScenarioNews(w.g, s);
  ASSERT_TRUE(w.shown);
  EXPECT_EQ(w.caption, "           === FINANCIAL NEWS UPDATE ===");
  ASSERT_EQ(w.lines.size(), 14u);
  for (size_t i = 0; i < 13; ++i) EXPECT_EQ(w.lines[i], i == 2 ? "   HEADLINE" : "   ") << i;
  EXPECT_EQ(w.lines[13], "");  // the "@END" line
  EXPECT_TRUE(w.main_hidden);
  EXPECT_TRUE(w.printable);
  EXPECT_TRUE(w.hp.ui.IsFormVisible(w.g.hForm1));
  EXPECT_EQ(w.g.TickDeadline, text::CInt(start + 2));
  EXPECT_EQ(s.code, 68);
}

TEST(ScenarioReportTest, LineCountsWithoutAReport) {
  for (const int32_t count : {0, -1}) {
    ReportWorld w;
    w.Capture();
    ScenarioRun s;
    s.n = 5;
    s.line_count = count;
    s.code = 68;
    w.g.Headline = "Pending words";
    ShowScenarioNews(w.g, s);
    EXPECT_FALSE(w.shown);
    EXPECT_EQ(s.code, count == 0 ? 0 : 68);
    EXPECT_EQ(w.g.Headline, "");
    EXPECT_EQ(HeadlineListed(w.g, "Pending words"), 1);
  }
}

// ---- CountryCrisis ----

TEST(CountryCrisisTest, CompaniesOfTheCountryLoseValue) {
  DrawWorld w;
  GameState& g = w.g;
  g.ExchRate = 2;
  for (const int32_t n : {20, 300, 301, 302}) {
    g.ST(n) = 1;
    g.IndNum(n) = n == 20 ? 1 : 5;
    g.Country(n) = n == 302 ? 3 : 16;
    g.MktValue(n) = 10;
    g.Cash(n) = 100;
    g.MgmtQuality(n) = 50;
  }
  g.WorkingCapital(300) = 200;  // 100 million dollars at 2 to the dollar
  g.WorkingCapital(301) = 199;
  int32_t country = 16;
  CountryCrisis(g, country);
  EXPECT_NEAR(g.MktValue(300), 7.225, 1e-9);
  EXPECT_GE(g.WorkingCapital(300), 200 - 0.25 * 200 - 1e-9);
  EXPECT_LE(g.WorkingCapital(300), 200 - 0.1 * 200 + 1e-9);
  EXPECT_NEAR(g.MktValue(301), 8.5, 1e-9);
  EXPECT_EQ(g.WorkingCapital(301), 199);
  EXPECT_NEAR(g.MktValue(20), 8.5, 1e-9);
  EXPECT_EQ(g.Cash(301), 70);
  EXPECT_EQ(g.XORD(301), -30);
  EXPECT_EQ(g.MgmtQuality(301), 38);
  EXPECT_EQ(g.MktValue(302), 10);  // another country
  // A country without corporations changes nothing.
  country = 40;
  CountryCrisis(g, country);
  EXPECT_NEAR(g.MktValue(300), 7.225, 1e-9);
  country = 60;
  CountryCrisis(g, country);
  EXPECT_EQ(g.MktValue(302), 10);
}

// ---- NewYearSets ----

TEST(NewYearSetsTest, APolicyInForceStaysOneYearInThree) {
  DrawWorld w;
  GameState& g = w.g;
  int kept = 0;
  for (int run = 0; run < 300; ++run) {
    g.FedPolicy = 7;
    g.GDPTarget = 99;
    g.Headline.clear();
    NewYearSets(g, 0);
    if (g.GDPTarget == 99) {
      ++kept;
      EXPECT_EQ(g.FedPolicy, 7);
      EXPECT_EQ(g.Headline, "");
    }
  }
  EXPECT_GT(kept, 70);
  EXPECT_LT(kept, 130);
}

TEST(NewYearSetsTest, ArgumentsBeyondTheRowsGiveNoiseAndThePolicyTurn) {
  for (const int32_t arg : {56, 120}) {
    DrawWorld w;
    GameState& g = w.g;
    g.GDPTarget = 10;
    g.OilTarget = 2;
    g.FedRate = 9;
    g.PrimeTarget = 6;
    g.EconFactor = 0.9;
    g.MonetaryState = 1;
    NewYearSets(g, arg);
    EXPECT_EQ(g.FedPolicy, arg);
    EXPECT_NEAR(g.GDPTarget, 10, 0.5 + 1e-6) << arg;
    EXPECT_NEAR(g.OilTarget, 2, 0.1 + 1e-6) << arg;
    EXPECT_EQ(g.EconFactor, 0.9) << arg;
    // 9 +/- 0.5 against 6: the bank moves to tight money.
    EXPECT_EQ(g.MonetaryState, 2);
    EXPECT_EQ(g.Headlines(60), "Federal Reserve moves to a more restrictive monetary policy.");
  }
}

TEST(NewYearSetsTest, ARowSetsTheYear) {
  DrawWorld w;
  GameState& g = w.g;
  g.PrimeTarget = 5;
  g.FedRate = 9;
  g.MonetaryState = 1;
  g.MarketLevel = 1;
  NewYearSets(g, 62);
  EXPECT_NEAR(g.GDPTarget, 5, 0.5 + 1e-6);
  EXPECT_NEAR(g.OilTarget, 0.7, 0.1 + 1e-6);
  EXPECT_NEAR(g.EconFactor, 1.15, 1e-9);
  EXPECT_NEAR(g.MarketLevel, 1.05, 1e-6);
  // 5.1 +/- 0.5 against 5: the bank eases.
  EXPECT_EQ(g.MonetaryState, 0);
}

TEST(NewYearSetsTest, TaperingIsTheFederalReservesWordOnly) {
  for (const std::string bank : {"Federal Reserve", "Bank of England"}) {
    DrawWorld w;
    GameState& g = w.g;
    g.CentralBank = bank;
    g.PrimeTarget = 4;
    g.FedRate = 5;  // above the prime after any noise
    g.MonetaryState = 0;
    g.GDPRate = 1;
    NewYearSets(g, 120);
    const bool taper = HeadlineListed(g, "tapering") == 1;
    EXPECT_EQ(taper, bank == "Federal Reserve") << bank;
    if (!taper) {
      EXPECT_EQ(g.Headlines(60), "The Bank of England has ended its stimulative monetary policy.");
    }
  }
}

// ---- IndexDivisorNotice ----

TEST(IndexRebaseTest, AnIndexFarFrom5000IsRebased) {
  for (const double index : {5100.0, 5200.0}) {
    DrawWorld w;
    GameState& g = w.g;
    const platform::FormHandle prices = w.hp.ui.NewForm(0, {"FORM28", "Prices", 0, 0, 200, 100});
    w.hp.ui.AddControl(prices, {platform::ControlKind::kLabel, 114, "   5,200.00", 0, 0, 50, 10});
    g.StockIndex = index;
    g.IndexRatio = 2;
    for (const int32_t subject : {0, 1605}) {
      g.SP_LAST(0, subject) = 7;
      for (int32_t m = 1; m <= 60; ++m) g.SP_LAST(m, subject) = g.HistHigh(m, subject) = g.HistLow(m, subject) = 5200;
    }
    IndexDivisorNotice(g);
    EXPECT_EQ(g.SP_LAST(0, 0), 7);  // no subject's history but the index's
    EXPECT_EQ(g.SP_LAST(3, 0), 5200);
    if (index == 5100) {
      EXPECT_EQ(g.IndexRatio, 2);
      EXPECT_EQ(g.SP_LAST(0, 1605), 7);
      EXPECT_TRUE(w.hp.ui.BoxTexts().empty());
      continue;
    }
    EXPECT_DOUBLE_EQ(g.IndexRatio, 2 * 5200.0 / 5000);
    EXPECT_EQ(w.hp.ui.GetText(prices, 114), "   5,000.00");
    // The index's history starts again at 5000 in month 3.
    EXPECT_EQ(g.SP_LAST(0, 1605), 3);
    EXPECT_EQ(g.SP_LAST(3, 1605), 5000);
    for (int32_t m = 1; m <= 3; ++m) {
      EXPECT_GE(g.SP_LAST(m, 1605), 5000) << m;
      EXPECT_LT(g.SP_LAST(m, 1605), 5050) << m;
      EXPECT_GE(g.HistHigh(m, 1605), 5060) << m;
      EXPECT_LT(g.HistHigh(m, 1605), 5100) << m;
      EXPECT_GT(g.HistLow(m, 1605), 4890) << m;
      EXPECT_LE(g.HistLow(m, 1605), 4990) << m;
    }
    EXPECT_NE(w.hp.platform.files.ReadAll("TMP_TAVRIN.DAT").find("Adjusting the Stock Index divisor... Futures trading markets will be open shortly"),
              std::string::npos);
  }
}

// The single-screen edition shows the index on its desk window, which has
// no market prices window beside it: the desk reads 5,000 at once.
TEST(IndexRebaseTest, TheDeskShowsTheRebasedIndex) {
  DrawWorld w;
  GameState& g = w.g;
  g.SingleScreen = 1;
  g.hForm1 = w.hp.ui.NewForm(0, {"FORM1", "Desk", 0, 0, 200, 100});
  w.hp.ui.AddControl(g.hForm1, {platform::ControlKind::kLabel, 114, "   4,190.41", 0, 0, 50, 10});
  g.StockIndex = 4190.41;
  g.IndexRatio = 2;
  IndexDivisorNotice(g);
  EXPECT_DOUBLE_EQ(g.IndexRatio, 2 * 4190.41 / 5000);
  EXPECT_EQ(w.hp.ui.GetText(g.hForm1, 114), "   5,000.00");
}

}  // namespace
}  // namespace tess::testing::scenario_draw_test

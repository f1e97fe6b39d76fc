// The tax and policy scenarios, each drawn as the only free number of a new
// year's draw and watched through its report, news items, headlines and cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/scenarios/scenarios.h"
#include "platform/ui.h"
#include "shell/clock_fixture.h"
#include "shell/play/headlines.h"
#include "tests/engine/echo_news.h"

namespace tess::testing::tax_scenarios_test {

namespace {

using platform::headless::FormDriver;

// Column of SP_LAST that holds gold's price history; Slump and the deflation cases fill it through
// this index.
constexpr int32_t kGoldSeries = 1607;
const std::string kTitleIndent = "   " + std::string(18, ' ');

// A started game with known rates and country names, whose forms are read as they open. The form
// callback captures this, so a TaxWorld has to stay where it was built; the tests make it a local
// and never copy it.
struct TaxWorld : ClockWorld {
  TaxWorld() {
    StartGame();
    g.StartYear = 2024;
    g.Year = 2026;
    g.Quarter = 1;
    g.COCNT = 600;
    g.Difficulty = 3;
    // -1 is also the value the repeal of the shares tax leaves behind, and with it scenario 98
    // does nothing. The tests of that tax therefore set 0 first.
    g.SharesTaxCountry = -1;
    g.CorpTaxRate = 40;
    g.IndivTaxRate = 20;
    g.GDPRate = 2;
    g.CentralBank = "Federal Reserve";
    g.CurrencyName = "U.S. Dollar";
    // Upper-case names on purpose: the shares-tax test expects "LAND7" to come out as "Land7" in
    // headlines and news items.
    for (int32_t k = 0; k <= 53; ++k) g.CountryName(k) = "LAND" + std::to_string(k);
    WriteNewsFile();
    // One form serves both uses, told apart by its caption. A report replaces the report kept
    // before, while news lines pile up, each cut to begin at "item " so that tests can compare
    // whole strings.
    hp.ui.OnEveryForm("FORM4", [this](FormDriver& f) {
      if (f.Caption().find("FINANCIAL NEWS UPDATE") != std::string::npos)
        report = f.Items(kList);
      else
        for (const std::string& line : f.Items(kList))
          if (line.find("item ") != std::string::npos) news.push_back(line.substr(line.find("item ")));
      f.Close();
    });
  }
  // Every item of the news-item file says its number, its text and its remark.
  void WriteNewsFile() { WriteEchoNewsFile(dir, " [@TEXTSTRING] [@HUMOR]"); }
  // Draws scenario n, the only free number.
  int32_t Draw(int32_t n) {
    // State 0 means free and 9 means used, so NewYrScen has just scenario n left to pick. This
    // overwrites whatever state n was left in, so a second Draw(n) offers it again even after it
    // acted.
    for (int32_t k = 1; k <= 103; ++k) g.ScenState(k) = k == n ? 0 : 9;
    report.clear();
    news.clear();
    return NewYrScen(g);
  }
  // The text may be a fragment of a headline: the capital-gains and senator tests pass pieces from
  // the middle or the start.
  bool Posted(const std::string& text) { return HeadlineListed(g, text) == 1; }
  bool Shown(const std::string& item) const { return std::find(news.begin(), news.end(), item) != news.end(); }
  // For items whose remark the test does not want to spell out: rfind with position 0 matches at
  // the very start or not at all.
  bool ShownStarting(const std::string& start) const {
    return std::any_of(news.begin(), news.end(), [&](const std::string& s) { return s.rfind(start, 0) == 0; });
  }
  // Report line i (1-based) without the report's indent.
  std::string Line(size_t i) const { return i <= report.size() ? report[i - 1].substr(3) : "?"; }

  // Lines of the last report shown by the latest Draw, with their three-character indent; Line
  // strips it and gives "?" past the end, so a short report fails a comparison instead of reading
  // out of range.
  std::vector<std::string> report;
  std::vector<std::string> news;  // "item N [text] [remark]" of each news item shown
};

// ---- Corporate tax changes ----

TEST(TaxScenarioTest, ACutIsAlwaysAMajorCut) {
  const struct {
    float gdp;
    const char* reason;
    const char* line7;
  } cases[] = {
      {1, "in an effort to stimulate the weak economy.", ""},
      {2, "despite strong protests from labor organizations, which have",
       "  argued that tax rates of 60% were already much too low."},
  };
  for (const auto& c : cases) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
      TaxWorld w;
      // Fixed after the world is built, so numbers drawn while the game started have no say in the
      // outcome.
      w.g.rng.Fix(seed);
      w.g.CorpTaxRate = 60;  // above any rate proposed
      w.g.GDPRate = c.gdp;
      w.g.GoldTarget = 1000;
      EXPECT_EQ(w.Draw(5), 7);
      ASSERT_EQ(w.report.size(), 20u);  // 16 + 3 lines and the end
      EXPECT_EQ(w.Line(3), std::string(18, ' ') + "MAJOR TAX CUT ENACTED!");
      EXPECT_EQ(w.Line(5), "  The Government has lowered corporate income tax rates to " +
                               std::to_string(w.g.CorpTaxRate) + "%,");
      EXPECT_EQ(w.Line(6), std::string("  ") + c.reason);
      EXPECT_EQ(w.Line(7), c.line7);
      // The cut takes 3 to 7 points off the 60 set above. The exact size depends on the seed,
      // which is why the texts are built from the resulting rate.
      EXPECT_GE(w.g.CorpTaxRate, 53);
      EXPECT_LE(w.g.CorpTaxRate, 57);
      EXPECT_EQ(w.g.IndivTaxRate, 15);
      EXPECT_FLOAT_EQ(w.g.GoldTarget, 900);
      EXPECT_TRUE(w.Posted("Corporate income tax rates have been lowered to " + std::to_string(w.g.CorpTaxRate) + "%."));
      EXPECT_EQ(w.g.ScenState(5), 9);  // a first use
    }
  }
}

// The title and the official's word follow the new rate; the quotation
// starts lower in the longer reports of scenarios 2 and 4.
TEST(TaxScenarioTest, RaisesAreTitledAndQuotedByTheNewRate) {
  std::set<int32_t> rates;
  TaxWorld w;  // one world, its tax rates and headlines set afresh for each draw
  for (const int32_t n : {2, 3, 4}) {
    // Report line on which the official's words begin.
    const size_t quote = n == 2 ? 12 : (n == 4 ? 9 : 8);
    // A raise adds 4 to 6 points, so 40 leads to 44 through 46 and 49 to 53 through 55. That puts
    // rates on both sides of the limits at 45 and 46 and beyond 51.
    for (const int32_t start : {40, 49}) {
      for (uint32_t seed = 1; seed <= 40; ++seed) {
        w.g.rng.Fix(seed);
        w.g.CorpTaxRate = start;
        w.g.IndivTaxRate = 20;
        // The world is shared by all the draws, so a headline left by an earlier seed with the
        // same rate would satisfy Posted without a new one being written.
        for (int i = 1; i <= 60; ++i) w.g.Headlines(i).clear();
        const int32_t code = w.Draw(n);
        const int32_t rate = w.g.CorpTaxRate;
        if (rate < start) continue;  // a cut
        rates.insert(rate);
        EXPECT_TRUE(code == 68 || code == 0);
        EXPECT_GE(rate, start + 4);
        EXPECT_LE(rate, start + 6);
        // The limits for the title differ from those for the quotation: 45 gives "ANOTHER" and 46
        // "YET ANOTHER", yet both rates share the legislator's words below.
        const std::string title = rate > 45 ? "YET ANOTHER " : (rate > 41 ? "ANOTHER " : "MAJOR ");
        EXPECT_EQ(w.Line(3), std::string(18, ' ') + title + "TAX INCREASE ENACTED!") << rate;
        std::string word;
        if (rate < 44)
          word = "  A tax official said the increase will fund all foreseeable future";
        else if (rate <= 46)
          word = "  A legislator who led the push for the latest tax increase said";
        else if (rate <= 51)
          word = "  A Government spokesperson assured voters that \"This is the final,";
        // Above 51 no word is chosen, so for 53 to 55 the line has to be blank.
        EXPECT_EQ(w.Line(quote), word) << n << " " << rate;
        EXPECT_TRUE(w.Posted("Corporate income tax rates have been raised to " + std::to_string(rate) + "%."));
      }
    }
  }
  // The cases that matter came up: exactly 44, 46, and 52 or more.
  EXPECT_TRUE(rates.count(44));
  EXPECT_TRUE(rates.count(46));
  EXPECT_TRUE(rates.count(53) || rates.count(54) || rates.count(55));
}

TEST(TaxScenarioTest, AGiftIsGivenWhenItsWordsRunLong) {
  TaxWorld w;
  // Collects which of the two verbs was seen, so the test cannot pass on one branch alone.
  std::set<bool> verbs;
  for (const int32_t n : {7, 8}) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
      w.g.rng.Fix(seed);
      w.g.CorpTaxRate = 40;  // a raise
      w.Draw(n);
      const std::string reason = w.Line(6);
      // Has to stop the test on failure: the unsigned length worked out below relies on this
      // 14-character opening being there.
      ASSERT_EQ(reason.rfind("  in order to ", 0), 0u) << reason;
      const bool give = reason.rfind("  in order to give ", 0) == 0;
      // Length of the verb with its trailing space: 5 for "give ", 8 for the other one.
      const size_t verb = give ? 5 : 8;
      // gift + " to " + receivers
      const size_t words = reason.size() - std::string("  in order to ").size() - verb - 4;
      // The shorter verb keeps long lines in bounds. With 44 characters of gift and receivers the
      // longer verb makes 14 + 8 + 44 + 4 = 70; with 45, "give" makes 14 + 5 + 45 + 4 = 68.
      EXPECT_EQ(give, words > 44) << reason;
      verbs.insert(give);
    }
  }
  EXPECT_EQ(verbs.size(), 2u);  // both verbs came up
}

// ---- Cuts under pressure and the capital-gains rate ----

TEST(TaxScenarioTest, MajorTaxCutsUnderPressure) {
  TaxWorld w;
  GameState& g = w.g;
  g.GDPRate = 1;
  EXPECT_EQ(w.Draw(9), 63);
  EXPECT_GE(g.CorpTaxRate, 20);
  EXPECT_LE(g.CorpTaxRate, 34);
  EXPECT_EQ(g.IndivTaxRate, 12);
  EXPECT_EQ(w.report.size(), 13u);
  EXPECT_EQ(w.Line(3), "          UNDER PRESSURE, GOVERNMENT ADOPTS MAJOR TAX CUTS");
  // The personal rate in the report is the new corporate rate plus 5, so 20 gives "25%". It is not
  // read from IndivTaxRate, which is 12 at this point.
  EXPECT_EQ(w.Line(5), "Personal income tax rates have been slashed to " + std::to_string(g.CorpTaxRate + 5) +
                           "%, in the wake of");
  EXPECT_TRUE(w.Posted("Tax rates cut to " + std::to_string(g.CorpTaxRate) + "% as government runs large budget surplus."));
}

TEST(TaxScenarioTest, CapitalGainsRatesMoveWithGrowth) {
  const struct {
    int32_t n;
    float gdp;
    int32_t indiv_before, code, indiv, corp;
  } cases[] = {
      {11, 0.5f, 20, 73, 13, 35},  // slashed: 0.65 x 20, and the corporate rate less 5
      {12, 4, 20, 77, 26, 40},     // boosted: 1.3 x 20
      {12, 4, 40, 77, 43, 40},     // boosted to 52, then held to the corporate rate + 3
      {11, 2, 20, 0, 20, 40},      // nothing, and free again
      {11, 2, 46, 0, 43, 40},      // nothing but the limit, and free again
  };
  for (const auto& c : cases) {
    TaxWorld w;
    w.g.GDPRate = c.gdp;
    w.g.IndivTaxRate = c.indiv_before;
    EXPECT_EQ(w.Draw(c.n), c.code) << c.n;
    EXPECT_EQ(w.g.IndivTaxRate, c.indiv) << c.n;
    EXPECT_EQ(w.g.CorpTaxRate, c.corp) << c.n;
    // A scenario that finds nothing to do returns 0 and sets its state back to 0, so a later year
    // can draw it again.
    EXPECT_EQ(w.g.ScenState(c.n), c.code == 0 ? 0 : 9) << c.n;
    EXPECT_EQ(w.Posted("THE TAX RATE ON CAPITAL GAINS"), c.code != 0) << c.n;
  }
}

// ---- Money and the economy ----

// A world where every scenario of money and policy may act: a slump with
// tight money, a high prime, a heavy tax and gold falling for a year.
void Slump(GameState& g) {
  g.GDPRate = -2;
  g.GDPTarget = -3;
  g.MonetaryState = 2;
  g.PrimeTarget = 12;
  g.CorpTaxRate = 42;
  g.GoldPrice = 1300;
  // Slot 0 holds the number of the newest slot, 13. Slots 1 to 13 then run from 1950 down to 1350,
  // a fall of about 31% with no rise on the way.
  g.SP_LAST(0, kGoldSeries) = 13;
  for (int slot = 1; slot <= 13; ++slot) g.SP_LAST(slot, kGoldSeries) = 2000 - 50 * slot;
}

TEST(TaxScenarioTest, ScenariosPutThemselvesBackOutsideTheirTimes) {
  // Each row leaves its scenario short of a condition. The rows for 87 start from Slump, under
  // which it does act (see the default test), and spoil the prime, the tax or the growth in turn.
  const struct {
    int32_t n;
    std::function<void(GameState&)> spoil;
  } cases[] = {
      {9, [](GameState& g) { g.CorpTaxRate = 31; }},
      {9, [](GameState& g) { g.GDPRate = 2.6f; }},
      {16, [](GameState& g) { g.MonetaryState = 1; }},
      {17, [](GameState&) {}},  // deflation needs tight money and falling gold
      {18, [](GameState& g) { g.GDPRate = 1.4f; }},
      {21, [](GameState& g) { g.GDPRate = 3.4f; }},
      {87, [](GameState& g) { Slump(g), g.PrimeTarget = 11.4f; }},
      {87, [](GameState& g) { Slump(g), g.CorpTaxRate = 39; }},
      {87, [](GameState& g) { Slump(g), g.GDPRate = 1.1f; }},
      {91, [](GameState& g) { g.GDPRate = 1, g.GDPTarget = 0, g.PrimeTarget = 4, g.CentralBank = "Bank of Japan"; }},
      {91, [](GameState& g) { g.GDPRate = 1, g.GDPTarget = 1.2f, g.PrimeTarget = 4; }},
      {101, [](GameState& g) { g.GoldPrice = 2100, g.GDPRate = 0; }},
  };
  for (const auto& c : cases) {
    TaxWorld w;
    GameState& g = w.g;
    // Set before the row's own change, so that the row for 17, which changes nothing, runs without
    // tight money.
    g.MonetaryState = 0;
    c.spoil(g);
    // Read after the row's change, so the comparison below sees just what the draw itself altered.
    const int32_t corp = g.CorpTaxRate, indiv = g.IndivTaxRate;
    const float prime = g.PrimeTarget;
    EXPECT_EQ(w.Draw(c.n), 0) << c.n;
    EXPECT_EQ(g.ScenState(c.n), 0) << c.n;
    // An empty slot 60 stands for no headline having been posted in this fresh world.
    EXPECT_EQ(g.Headlines(60), "") << c.n;
    EXPECT_TRUE(w.news.empty()) << c.n;
    EXPECT_EQ(g.CorpTaxRate, corp) << c.n;
    EXPECT_EQ(g.IndivTaxRate, indiv) << c.n;
    EXPECT_EQ(g.PrimeTarget, prime) << c.n;
  }
}

TEST(TaxScenarioTest, DeflationNeedsEveryOneOfItsSigns) {
  // The first row leaves the slump whole and must act; each other row removes one sign. Slot 13 at
  // 1500 is a rise from 1400 in slot 12, though still far below 1950; slot 1 at 1440 leaves a fall
  // to 1350 of just 6.25%.
  const struct {
    const char* what;
    std::function<void(GameState&)> spoil;
  } cases[] = {
      {"acts", [](GameState&) {}},
      {"oil crisis", [](GameState& g) { g.OilCrisis = 1; }},
      {"pandemic", [](GameState& g) { g.PANDEMIC = -2; }},
      {"easy money", [](GameState& g) { g.MonetaryState = 1; }},
      {"growth", [](GameState& g) { g.GDPRate = -0.9f; }},
      {"gold rose last month", [](GameState& g) { g.SP_LAST(13, kGoldSeries) = 1500; }},
      {"gold fell less than 10%", [](GameState& g) { g.SP_LAST(1, kGoldSeries) = 1440; }},
      {"gold above 1340", [](GameState& g) { g.GoldPrice = 1341; }},
  };
  for (const auto& c : cases) {
    TaxWorld w;
    GameState& g = w.g;
    g.rng.Fix(3);
    Slump(g);
    g.SilverPrice = 20;
    g.OilPrice = 1;
    g.OilTarget = 1;
    c.spoil(g);
    const bool acts = std::string(c.what) == "acts";
    EXPECT_EQ(w.Draw(17), acts ? 56 : 0) << c.what;
    EXPECT_EQ(g.ScenState(17), acts ? 9 : 0) << c.what;
    if (!acts) continue;
    EXPECT_TRUE(w.Posted("DEFLATION FEARS RISE, AS COMMODITY PRICES TUMBLE !"));
    EXPECT_TRUE(w.Shown("item 45 [] []"));
    EXPECT_EQ(g.PrimeTarget, 10);
    // A fall of 10 to 30 percent, so 910 to 1170; the 0.01 absorbs float rounding.
    EXPECT_GE(g.GoldPrice, 0.7f * 1300 - 0.01f);
    EXPECT_LE(g.GoldPrice, 0.9f * 1300 + 0.01f);
    EXPECT_GE(g.GoldFloor, 400);
    EXPECT_LE(g.GoldFloor, 500);
    // The target is 0.9 of the new price unless the floor lifted it.
    EXPECT_FLOAT_EQ(g.GoldTarget, g.GoldFloor > 0.9f * g.GoldPrice ? 1.05f * g.GoldFloor : 0.9f * g.GoldPrice);
    EXPECT_GE(g.SilverPrice, 0.6f * 20 - 0.01f);
    EXPECT_LE(g.SilverPrice, 0.8f * 20 + 0.01f);
    EXPECT_GE(g.SilverFloor, 4);
    EXPECT_LE(g.SilverFloor, 6);
    EXPECT_FLOAT_EQ(g.OilPrice, 0.95f);
    EXPECT_FLOAT_EQ(g.OilTarget, 0.9f);
    EXPECT_EQ(g.SubprimeStage, -2);  // the mortgage crisis is armed
  }
}

TEST(TaxScenarioTest, InflationLiftsMetalsAndGrain) {
  TaxWorld w;
  GameState& g = w.g;
  g.GoldPrice = 100;  // too cheap for new gold and silver floors
  g.SilverPrice = 10;
  g.WheatPrice = 5;
  g.WheatTarget = 5;
  g.CornPrice = 4;
  g.GoldFloor = 1;
  EXPECT_EQ(w.Draw(16), 80);
  EXPECT_TRUE(w.Posted("Inflation spins out of control; interest rates soaring."));
  EXPECT_TRUE(w.Shown("item 44 [] []"));
  // The test sets no prime of its own, so this figure also rests on what StartGame leaves.
  EXPECT_EQ(g.PrimeTarget, 2.5f);
  EXPECT_FLOAT_EQ(g.GoldPrice, 143);
  EXPECT_FLOAT_EQ(g.SilverPrice, 13.7f);
  EXPECT_EQ(g.GoldFloor, 1);
  EXPECT_GE(g.WheatPrice, 6);
  EXPECT_LT(g.WheatPrice, 7);
  EXPECT_FLOAT_EQ(g.WheatTarget, 6.1f);
  EXPECT_FLOAT_EQ(g.CornPrice, 5.23f);
  // Corn's target follows wheat's new target, not corn's own price: 0.92 x 6.1 = 5.612.
  EXPECT_FLOAT_EQ(g.CornTarget, 0.92f * 6.1f);
}

TEST(TaxScenarioTest, TheDesperateFedAimsMetalsHigh) {
  TaxWorld w;
  GameState& g = w.g;
  g.GDPRate = 1;
  g.GDPTarget = 0.5f;
  g.PrimeTarget = 4.75f;
  g.GoldDrift = 300;
  // The return value 0 does not mean idle here: scenario 91 acts and still returns 0, and its
  // state of 9 is what tells the two apart.
  EXPECT_EQ(w.Draw(91), 0);
  EXPECT_EQ(g.ScenState(91), 9);
  EXPECT_TRUE(w.Posted("Fed becoming desperate, in its attempts to revive economy."));
  EXPECT_TRUE(w.Shown("item 68 [] []"));
  EXPECT_EQ(g.GoldTarget, 4300);
  EXPECT_EQ(g.GoldCeiling, 4500);
  EXPECT_EQ(g.SilverTarget, 58);
  EXPECT_EQ(g.SilverCeiling, 60);
  EXPECT_EQ(g.OilTarget, 2);
  EXPECT_EQ(g.CommodCarry(1), 185);
}

// Price and growth are those of the next test, where the scenario acts. The one thing lacking is a
// holder, so it puts itself back.
TEST(TaxScenarioTest, GoldNobodyHoldsCannotBeConfiscated) {
  TaxWorld w;
  GameState& g = w.g;
  g.GoldPrice = 2300;
  g.GDPRate = 0.5f;
  EXPECT_EQ(w.Draw(101), 0);
  EXPECT_EQ(g.ScenState(101), 0);
  EXPECT_EQ(g.GoldPrice, 2300);
  EXPECT_EQ(g.Headlines(60), "");
}

TEST(TaxScenarioTest, StoredGoldIsConfiscatedAtFortyToSixtyOnePercent) {
  TaxWorld w;
  GameState& g = w.g;
  g.GoldPrice = 2300;
  g.GDPRate = 0.5f;
  g.ST(600) = 1;
  g.IndNum(600) = 12;
  g.Sym(600) = "HOLD";
  g.Cash(600) = 0;
  // Entry 0 of the ledger is the count of entries, kept as text; the holding itself is entry 1,
  // with its owner's number in the second field.
  g.PhysLedger(0) = "1";
  g.ExchRate = 1;
  g.PhysLedger(1) = "GOLD|600|100|10";  // worth 23
  w.Draw(101);
  EXPECT_EQ(g.PhysLedger(1), "");
  // Cash began at 0, so all of it is the compensation: 9.2 paid on 23 would be 40 percent. The
  // limits below leave 0.01 either way for rounding.
  const double percent = static_cast<double>(g.Cash(600)) / (23 * g.ExchRate) * 100;
  EXPECT_GE(percent, 39.99);
  EXPECT_LE(percent, 61.01);
  EXPECT_TRUE(HeadlineListed(g, "HOLD's physical gold holdings confiscated, at " +
                                    std::to_string(static_cast<int>(std::lround(percent))) + "% of value") != 0);
}

TEST(TaxScenarioTest, PoliticiansSpeakInGoodTimes) {
  const struct {
    int32_t n, code, item;
    const char* headline;
  } cases[] = {
      {18, 92, 46, "Money grows extremely tight; interest rates soaring"},
      {21, 22, 48, " warns of depression, need to raise taxes."},
  };
  for (const auto& c : cases) {
    TaxWorld w;
    GameState& g = w.g;
    g.GDPRate = 4;
    g.PrimeTarget = 5;
    EXPECT_EQ(w.Draw(c.n), c.code);
    EXPECT_TRUE(w.Posted(c.headline)) << c.n;
    ASSERT_EQ(w.news.size(), 1u) << c.n;
    // The speaker is drawn at random, so the name is taken from between the first pair of brackets
    // and then looked for in the senator's headline.
    const std::string name = w.news[0].substr(w.news[0].find('[') + 1, w.news[0].find(']') - w.news[0].find('[') - 1);
    EXPECT_FALSE(name.empty()) << c.n;
    EXPECT_EQ(w.news[0].rfind("item " + std::to_string(c.item) + " [", 0), 0u) << c.n;
    if (c.n == 21) {
      EXPECT_TRUE(w.Posted("U.S. Sen. " + name + " warns of depression")) << name;
    }
    // The tight-money speech lifts the prime by one point; the senator's warning leaves it alone.
    EXPECT_EQ(g.PrimeTarget, c.n == 18 ? 6.0f : 5.0f);
  }
}

// ---- The national default ----

TEST(TaxScenarioTest, TheDefaultCutsGovernmentBondsAndNamesTheEuro) {
  TaxWorld w;
  GameState& g = w.g;
  Slump(g);
  g.CurrencyName = "European Common Currency (EURO)";
  g.ST(1) = 1;
  // Cost is 1000 for each unit of face here, which makes the loss easy to follow: 40 units cut are
  // 40000 lost.
  g.ShortBondFace(1) = 100;
  g.ShortBondCost(1) = 100000;
  g.LongBondFace(1) = 2;  // too small to cut
  g.LongBondCost(1) = 2000;
  g.ST(300) = 1;
  g.LongBondFace(300) = 1000;
  g.LongBondCost(300) = 1000;
  g.ST(301) = 2;  // gone: untouched
  g.LongBondFace(301) = 1000;
  EXPECT_EQ(w.Draw(87), 91);
  EXPECT_TRUE(w.Posted("GOVERNMENT DEFAULTS ON NATIONAL DEBT! EURO COLLAPSES!"));
  // The share kept is random, so every later figure is derived from this one. With 60 left, h is
  // 40: cost 60000, capital gains -40000, and company 300 keeps 600 of its 1000.
  const int64_t face = g.ShortBondFace(1);
  EXPECT_GE(face, 40);
  EXPECT_LE(face, 80);
  const int64_t h = 100 - face;
  EXPECT_TRUE(w.Shown("item 106 [" + std::to_string(h) + "] [European Common Currency (EURO)]"));
  EXPECT_NEAR(static_cast<double>(g.ShortBondCost(1)), 1000.0 * face, 1e-6);
  EXPECT_EQ(static_cast<double>(g.CapGains(1)), -1000.0 * h);
  EXPECT_EQ(g.LongBondFace(1), 2);
  EXPECT_EQ(static_cast<double>(g.LongBondCost(1)), 2000);
  EXPECT_EQ(g.LongBondFace(300), 10 * face);
  // The loss of company 300 lands in XORD, whereas that of entity 1 went to CapGains. Its bonds
  // cost 1 for each unit of face, hence 10 x h rather than 1000 x h.
  EXPECT_EQ(g.XORD(300), -10 * h);
  EXPECT_EQ(g.LongBondFace(301), 1000);
}

// ---- The tax on corporate stock ----

TEST(TaxScenarioTest, TheSharesTaxIsImposedRepealedAndNeverAgain) {
  TaxWorld w;
  GameState& g = w.g;
  g.SharesTaxCountry = 0;
  g.Seed = 4;  // MOD 4 = 0: no repeal while no tax is in force
  g.GDPTarget = 3;
  EXPECT_EQ(w.Draw(98), 0);
  const int32_t country = g.SharesTaxCountry;
  ASSERT_GE(country, 1);
  ASSERT_LE(country, 52);
  // Four country numbers take an article in running text; the repeal's item further down gives the
  // name without it.
  const std::string the = (country == 11 || country == 30 || country == 35 || country == 50) ? "the " : "";
  const std::string name = the + "Land" + std::to_string(country);
  EXPECT_EQ(g.ScenState(98), 0);  // free for the repeal
  EXPECT_FLOAT_EQ(g.GDPTarget, 1);
  EXPECT_TRUE(w.Posted("Government of " + name + " imposes new tax on corporate stock"));
  EXPECT_TRUE(w.Posted("U.S. imposes 2% shares tax on the stock of U.S.-based corporations"));
  // A name under 12 characters gets a hesitation in front, in the text but not in the remark.
  // "Land7" has 5 and "the Land11" 10, so both get it.
  EXPECT_TRUE(w.Shown("item 125 [" + std::string(name.size() < 12 ? "...uh, " : "") + name + "] [" + name + "]"));
  // The next draw repeals it.
  w.Draw(98);
  EXPECT_EQ(g.SharesTaxCountry, -1);
  EXPECT_EQ(g.ScenState(98), 5);
  // Half of what the tax took is given back: 3 fell to 1, and the repeal lifts it to 2.
  EXPECT_FLOAT_EQ(g.GDPTarget, 2);
  EXPECT_TRUE(w.Posted("U.S. court kills unconstitutional tax on corporate stock"));
  EXPECT_TRUE(w.ShownStarting("item 471 [Land" + std::to_string(country) + "]"));
  // After the repeal it never acts again.
  for (const int32_t seed : {4, 5}) {
    // One seed divisible by 4 and one not, so neither outcome of that test revives the tax. Draw
    // freed the scenario again, so the 5 found below was written anew by this draw.
    g.Seed = seed;
    g.Headlines(60).clear();
    w.Draw(98);
    EXPECT_EQ(g.SharesTaxCountry, -1);
    EXPECT_EQ(g.ScenState(98), 5);
    EXPECT_FLOAT_EQ(g.GDPTarget, 2);
    EXPECT_EQ(g.Headlines(60), "");
    EXPECT_TRUE(w.news.empty());
  }
}

TEST(TaxScenarioTest, TheSharesTaxWaitsForTheSecondYear) {
  TaxWorld w;
  GameState& g = w.g;
  // The fixture's -1 would by itself keep the scenario idle; with 0 it is the first year that
  // holds the tax back.
  g.SharesTaxCountry = 0;
  g.Year = g.StartYear;
  g.Quarter = 3;
  EXPECT_EQ(w.Draw(98), 0);
  EXPECT_EQ(g.SharesTaxCountry, 0);
  EXPECT_EQ(g.ScenState(98), 0);
}

}  // namespace
}  // namespace tess::testing::tax_scenarios_test

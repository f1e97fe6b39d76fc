// The new-year scenarios of war and peace, sovereign defaults, the European
// crisis, the famine, the Taiwan vote, the Gulf Stream and the tsunami,
// drawn through the real draw.
#include <gtest/gtest.h>

#include <string>

#include "engine/scenarios/scenario_blocks.h"
#include "tests/engine/scenario_world.h"
#include "text/strings.h"

namespace tess::testing::war_scenarios_test {
namespace {

class WarScenarioTest : public ScenarioWorld {
 protected:
  // Numbered names let a test predict which country or city a headline should show. With both
  // factors at 1, a later reading such as 0.95 or 0.85 is directly the factor that was applied.
  WarScenarioTest() {
    for (int32_t k = 0; k <= 53; ++k) {
      g.CountryName(k) = "LAND " + std::to_string(k);
      g.CountryCity(k) = "CITY " + std::to_string(k);
    }
    g.MarketLevel = 1;
    g.EconFactor = 1;
  }
  // Company value after CountryCrisis: 0.85 of it (no large working capital).
  static constexpr double kCrisis = 0.85;
};

TEST_F(WarScenarioTest, AFirstWarInTheMiddleEastMayComeOnceMoreOnTheSubcontinent) {
  int middle_east = 0;
  // The seed's parity picks the city in the news item, Damascus for odd and Cairo for even, while
  // the region and the country in HumorText vary from run to run. A Middle East war leaves state
  // 4, which permits one more war; a first war on the subcontinent leaves 9 and ends the matter.
  for (int run = 0; run < 40; ++run) {
    windows.clear();
    g.Seed = run;
    EXPECT_EQ(Draw(14), 25);
    const bool mideast = Listed("WAR BREAKS OUT IN THE MIDDLE EAST!");
    if (mideast) {
      ++middle_east;
      EXPECT_EQ(g.ScenState(14), 4);
      EXPECT_EQ(Item(66), std::string("item 66 [") + (run % 2 == 1 ? "Damascus" : "Cairo") + "] {" + g.HumorText + "} <>");
      EXPECT_TRUE(g.HumorText == "Iran" || g.HumorText == "Syria") << g.HumorText;
    } else {
      EXPECT_EQ(Newest(), "WAR BREAKS OUT ON THE INDIAN SUBCONTINENT!");
      EXPECT_EQ(g.ScenState(14), 9);
      EXPECT_TRUE(ItemShown(65));
    }
    Forget();
  }
  // Each region should come about half the time, so 20 of the 40 runs are expected, with a wide
  // margin for the draw.
  EXPECT_GT(middle_east, 10);
  EXPECT_LT(middle_east, 30);
  // The second war, from state 4, is always on the subcontinent.
  for (int run = 0; run < 20; ++run) {
    // The second argument is the state the number has before the draw. From 4 the war moves it to
    // 5, which tells a second war apart from a first one.
    EXPECT_EQ(Draw(14, 4), 25);
    EXPECT_EQ(Newest(), "WAR BREAKS OUT ON THE INDIAN SUBCONTINENT!");
    EXPECT_EQ(g.ScenState(14), 5);
  }
}

TEST_F(WarScenarioTest, PeaceWaitsForTheOilCrisisToEnd) {
  g.Year = g.StartYear + 4;  // no oil scenario is forced on the draw yet
  g.OilCrisis = 1;
  // During the oil crisis the number is put back to 0 rather than used up, so the same draw
  // succeeds once the crisis is over.
  EXPECT_EQ(Draw(15), 0);
  EXPECT_EQ(g.ScenState(15), 0);
  EXPECT_FALSE(Posted());
  EXPECT_FALSE(AnyItem());
  g.OilCrisis = 0;
  EXPECT_EQ(Draw(15), 6);
  EXPECT_EQ(Newest(), "Defense industry faces hard times, as peace pact is signed in Cairo.");
  EXPECT_TRUE(ItemShown(43));
}

TEST_F(WarScenarioTest, TheFamineFollowsTheBiotechBoomOnly) {
  const struct {
    int32_t boom_state, scen19;
    // Both conditions are needed: scenario state 208 and number 19 already used up. Each of the
    // failing rows breaks one of them.
    bool happens;
  } cases[] = {{208, 9, true}, {207, 9, false}, {208, 0, false}};
  for (const auto& c : cases) {
    Forget();
    g.ScenarioState = c.boom_state;
    g.ScenState(19) = c.scen19;
    // Set to 9 by hand because the draw is bypassed here. A refusal then shows as a change back to
    // 0.
    g.ScenState(20) = 9;
    g.WheatPrice = 5;
    // Run directly: a free 19 would be drawn too.
    ScenarioRun s;
    s.n = 20;
    WarScenarios(g, s);
    ShowScenarioNews(g, s);
    const int32_t code = s.code;
    EXPECT_EQ(Posted(), c.happens) << c.boom_state;
    if (!c.happens) {
      EXPECT_EQ(g.ScenState(20), 0);
      EXPECT_EQ(g.WheatPrice, 5);
      continue;
    }
    EXPECT_EQ(code, 76);
    const std::string& h = Newest();
    ASSERT_EQ(h.rfind("Biotech disaster causing severe famine in Land ", 0), 0u) << h;
    // The fixed words before the country name take 42 characters; the length of 43 less than the
    // headline also drops the final full stop. What remains, such as Land 12, must be the name in
    // the news item too.
    const std::string name = h.substr(42, h.size() - 43);
    EXPECT_EQ(Item(47), "item 47 [" + name + "] {} <>");
    // From 5 the price jumps to a drawn value between 11 and 15, while the target of 14 and the
    // ceiling of 17 are fixed.
    EXPECT_GE(g.WheatPrice, 11);
    EXPECT_LE(g.WheatPrice, 15);
    EXPECT_EQ(g.WheatTarget, 14);
    EXPECT_EQ(g.WheatCeiling, 17);
    EXPECT_GE(g.CornPrice, 10);
    EXPECT_EQ(g.CornCeiling, 15.5f);
  }
}

TEST_F(WarScenarioTest, TheOilWarUsesUpBothNumbersAndNamesItsCauseByTheSeed) {
  const struct {
    int32_t seed;
    std::string headline_start, text_start;
  } cases[] = {
      {3, "WAR! IRANIAN NAVY SHELLS OIL REFINERIES IN ABU DHABI!", "shelling of Abu Dhabi by Iranian gunboats"},
      {4, "OIL PRICES SOAR ON NEWS OF THE CLOSING OF THE ", "closing of the "},
      {5, "OIL PRICE RISES, AFTER ", ""},
  };
  for (const auto& c : cases) {
    windows.clear();
    Forget();
    g.Seed = c.seed;
    // Set again in each round, because the war moves it to -5 and a leftover value would let the
    // check pass without any change.
    g.PhaseCount = 10;
    EXPECT_EQ(Draw(23), 26);
    EXPECT_EQ(g.ScenState(22), 9);
    EXPECT_EQ(g.ScenState(23), 9);
    EXPECT_EQ(g.PhaseCount, -5);
    const std::string& h = Newest();
    EXPECT_EQ(h.rfind(c.headline_start, 0), 0u) << h;
    const std::string item = Item(50);
    ASSERT_FALSE(item.empty());
    // Takes the text between the square brackets; the lead-in, item 50 with its opening bracket,
    // is 9 characters long.
    const std::string told = item.substr(9, item.find(']') - 9);
    EXPECT_EQ(told.rfind(c.text_start, 0), 0u) << told;
    if (c.seed != 3) {
      // For seeds 4 and 5 the headline is the news text in capitals behind a short opening, so
      // both must name the same cause. Seed 3 words its headline separately.
      EXPECT_EQ(h, text::UCase(c.seed == 4 ? "Oil prices soar on news of the " + told : "Oil price rises, after " + told) + ".");
    }
  }
  g.OilCrisis = 1;
  g.Year = g.StartYear + 4;  // no oil scenario is forced on the draw yet
  Forget();
  // Refused while an oil crisis runs: number 22 is freed for a later draw, and 23, which a war
  // would have used up along with it, is left as it was.
  EXPECT_EQ(Draw(22), 0);
  EXPECT_EQ(g.ScenState(22), 0);
  EXPECT_EQ(g.ScenState(23), 9);
  EXPECT_FALSE(Posted());
}

TEST_F(WarScenarioTest, SovereignDefaults) {
  const struct {
    int32_t n, seed;
    float oil, prime;
    int32_t code, lines;
    // Oil at 0.7 is blamed as a low export price, oil at 1.3 or 1.4 as a high import price, and a
    // prime target of 9 adds interest rates to the reasons. At an oil price of 1.0 with a target
    // of 8 the cause is government debt: that text is a line longer and lowers EconFactor to 0.85.
    // Number and seed together decide the country.
    std::string country, line8, headline;
  } cases[] = {
      {24, 0, 0.7f, 5, 31, 9, "Mexico", "the default on low export prices for oil.",
       "Mexico defaults on its debt, blaming low oil prices."},
      {25, 0, 1.4f, 9, 1, 9, "Argentina", "the default on high import prices for oil, high interest rates.",
       "Argentina defaults on its debt, blaming high oil prices."},
      {24, 1, 1.3f, 5, 1, 9, "Chile", "the default on high import prices for oil.",
       "Chile defaults on its debt, blaming high oil prices."},
      {24, 3, 1.0f, 8, 0, 10, "Greece", "the crisis on excessive, unsustainable government debt levels",
       "Greece defaults on its external debts, rattling world markets."},
      {25, 4, 1.0f, 8, 0, 10, "Spain", "the crisis on excessive, unsustainable government debt levels",
       "Spain defaults on its external debts, rattling world markets."},
  };
  for (const auto& c : cases) {
    windows.clear();
    Forget();
    g.Seed = c.seed;
    g.OilPrice = c.oil;
    g.PrimeTarget = c.prime;
    // The debt rows lower this to 0.85, so it is set back to 1 before each draw to keep the check
    // at the end exact.
    g.EconFactor = 1;
    EXPECT_EQ(Draw(c.n), c.code) << c.country;
    EXPECT_EQ(Newest(), c.headline);
    ASSERT_EQ(windows.size(), 1u) << c.country;
    const auto& w = windows[0];
    ASSERT_EQ(w.size(), static_cast<size_t>(c.lines + 4));
    EXPECT_EQ(w[1], "   " + text::UCase(c.country) + " DEFAULT ON SOVEREIGN DEBT RATTLES FINANCIAL MARKETS");
    // The closing word fits on the line only for names shorter than 9 letters: Mexico keeps it,
    // Argentina with exactly 9 loses it.
    const bool to = c.country.size() < 9;
    EXPECT_EQ(w[4], "   " + c.country + " announced to the world today that it has no choice but" + (to ? " to" : ""));
    EXPECT_EQ(w[6], "   financial markets. Officials of " + c.country + "'s central bank blamed");
    EXPECT_EQ(w[7], "   " + c.line8);
    EXPECT_EQ(g.EconFactor, c.lines == 10 ? 0.85 : 1) << c.country;
  }
}

TEST_F(WarScenarioTest, VenezuelaGetsNoToAndAMiddlingOilPriceAtALowRateIsPutBack) {
  g.OilPrice = 0.5f;
  g.PrimeTarget = 5;
  bool venezuela = false;
  // At this low oil price number 25 yields Venezuela or Indonesia, so the draw is repeated until
  // Venezuela turns up, at most 20 times. Both names have 9 letters, so neither line ends in the
  // extra word.
  for (int run = 0; run < 20 && !venezuela; ++run) {
    windows.clear();
    Forget();
    Draw(25);
    ASSERT_EQ(windows.size(), 1u);
    venezuela = windows[0][4].rfind("   Venezuela ", 0) == 0;
    const std::string& who = venezuela ? "Venezuela" : "Indonesia";
    EXPECT_EQ(windows[0][4], "   " + who + " announced to the world today that it has no choice but");
  }
  EXPECT_TRUE(venezuela);
  // An oil price of 1.29 is just under the 1.3 that counts as high, and a target of 7.5 is still
  // too low for the debt crisis that comes at 8. With no cause left, the number is freed and
  // nothing is shown.
  for (const float prime : {7.5f, 6.0f}) {
    windows.clear();
    Forget();
    g.OilPrice = 1.29f;
    g.PrimeTarget = prime;
    EXPECT_EQ(Draw(24), 0);
    EXPECT_EQ(g.ScenState(24), 0);
    EXPECT_TRUE(windows.empty());
    EXPECT_FALSE(Posted());
  }
}

TEST_F(WarScenarioTest, TheTaiwanVoteNeedsItsYearsAndCurrency) {
  const struct {
    const char* currency;
    int32_t years;
    // The vote comes from year 5 to year 12 after the start, both included, so 4 and 13 fail. Four
    // currencies are accepted here, and USA is refused even in a year that would fit.
    bool happens;
  } cases[] = {{"JAP", 5, true}, {"DAN", 12, true}, {"SWE", 8, true}, {"NOR", 6, true},
               {"USA", 8, false}, {"JAP", 4, false}, {"JAP", 13, false}};
  for (const auto& c : cases) {
    windows.clear();
    Forget();
    g.CurrencyCode = c.currency;
    g.Year = g.StartYear + c.years;
    // Places a company worth 10 in country 47, the one the vote strikes; its fall to 8.5 shows
    // that the crisis reached it.
    CountryCorp(600, 30, 47, 10);
    Draw(38);
    EXPECT_EQ(g.ScenState(38), c.happens ? 9 : 0) << c.currency << c.years;
    EXPECT_EQ(g.MktValue(600), c.happens ? 10 * kCrisis : 10);
    if (c.happens) {
      EXPECT_EQ(Newest(), "STOCKS PLUNGE IN TAIWAN, IN THE WAKE OF REUNIFICATION VOTE!");
      // The item carries the number of years since 1949, worked out from the game year and not
      // from the real clock.
      EXPECT_EQ(Item(62), "item 62 [" + std::to_string(g.Year - 1949) + "] {} <>");
    } else {
      EXPECT_FALSE(Posted());
    }
  }
}

TEST_F(WarScenarioTest, TheEuropeanCrisisHitsItsCountryAndShakesTheOthers) {
  g.CountryName(17) = "GREECE";
  g.CountryCity(17) = "ATHENS";
  // Growth of 2.5 is too strong for the crisis, so the number is put back; the rounds below use 1.
  g.GDPRate = 2.5f;
  EXPECT_EQ(Draw(80), 0);
  EXPECT_EQ(g.ScenState(80), 0);
  const struct {
    int32_t seed, country;
    // For country 25 the city is ROME although the table holds CITY 25, so that city does not come
    // from the table, while the name Land 25 does. Country 43 takes both from the table.
    std::string city, name;
  } cases[] = {{0, 17, "ATHENS", "Greece"}, {2, 25, "ROME", "Land 25"}, {3, 43, "CITY 43", "Land 43"}};
  for (const auto& c : cases) {
    windows.clear();
    Forget();
    g.GDPRate = 1;
    // The crisis changes both this and MarketLevel, so each round starts them afresh; otherwise
    // the fall to 0.95 would build up from round to round.
    g.SubprimeStage = 0;
    g.MarketLevel = 1;
    g.Seed = c.seed;
    CountryCorp(600, 30, c.country);
    // Needs a core country other than the one struck, so it moves to 3 when 17 itself is the
    // victim.
    CountryCorp(601, 30, c.country == 17 ? 3 : 17);  // another core country
    CountryCorp(602, 30, 26);
    CountryCorp(603, 30, 40);
    EXPECT_EQ(Draw(80), 70);
    EXPECT_EQ(Newest(), "EUROPEAN CRISIS WORSENS, AS MOBS RUN WILD IN " + c.city + ".");
    EXPECT_EQ(Item(70), "item 70 [" + c.name + "] {" + c.city + "} <>");
    EXPECT_EQ(g.SubprimeStage, -2);
    // The struck country takes both blows: 10 x 0.85 x 0.86 = 7.31. Another core country takes
    // only the 0.86, country 26 loses less at 0.92, and country 40 is untouched.
    EXPECT_NEAR(g.MktValue(600), 10 * kCrisis * 0.86, 1e-9);
    EXPECT_NEAR(g.MktValue(601), 8.6, 1e-9);
    EXPECT_NEAR(g.MktValue(602), 9.2, 1e-9);
    EXPECT_EQ(g.MktValue(603), 10);
    EXPECT_NEAR(g.MarketLevel, 0.95, 1e-6);
  }
}

TEST_F(WarScenarioTest, TheGulfStreamStopsOnlyLateInAYearAfterItsWarning) {
  const struct {
    int32_t quarter, cocnt, scen85;
    // Quarter 4 qualifies even at counter 100, quarter 3 only from 1005 on, and quarter 2 not even
    // at 1500. Without the warning, number 85 at 9, nothing happens and 86 is put back.
    bool happens;
  } cases[] = {{4, 100, 9, true}, {3, 1005, 9, true}, {3, 1004, 9, false}, {2, 1500, 9, false}, {4, 100, 0, false}};
  for (const auto& c : cases) {
    windows.clear();
    Forget();
    g.Quarter = c.quarter;
    g.COCNT = c.cocnt;
    CountryCorp(600, 30, 30);
    Only(86);
    // Comes after Only, so that the row's own value for the warning is the one the draw sees.
    g.ScenState(85) = c.scen85;
    g.CryptoBan = 1;  // no rumours in the later quarters
    const int32_t code = NewYrScen(g);
    EXPECT_EQ(g.ScenState(86), c.happens ? 9 : 0) << c.quarter << " " << c.cocnt;
    if (!c.happens) {
      EXPECT_FALSE(Posted());
      EXPECT_EQ(g.MktValue(600), 10);
      continue;
    }
    EXPECT_EQ(code, 70);
    EXPECT_EQ(Newest(), "Halted Gulfstream plunges much of Europe into new Ice Age.");
    EXPECT_TRUE(ItemShown(105));
    EXPECT_EQ(g.MktValue(600), 10 * kCrisis);
  }
}

TEST_F(WarScenarioTest, TheTsunamiFollowsItsWarningInYearsTenToFifteen) {
  // The warning: in the first ten years only; later the number is simply used.
  for (const int32_t years : {9, 10}) {
    Forget();
    g.Year = g.StartYear + years;
    Draw(93);
    EXPECT_EQ(g.ScenState(93), 9);
    // Number 93 ends at 9 in both years, so its state alone does not prove that the warning was
    // published; the headline list tells the two cases apart.
    EXPECT_EQ(Listed("Scientists warn of tsunami risk to East Coast of Americas."), years == 9);
  }
  const struct {
    int32_t years, scen93, state;  // the state of 94 afterwards
    // Too early, or without the warning, the number returns to 0 and may come again. In year 16
    // the chance is gone: the number stays at 9 but no wave follows. Years 10 and 15 are both
    // inside the span.
    bool wave;
  } cases[] = {{9, 9, 0, false}, {10, 0, 0, false}, {10, 9, 9, true}, {15, 9, 9, true}, {16, 9, 9, false}};
  for (const auto& c : cases) {
    windows.clear();
    Forget();
    g.Year = g.StartYear + c.years;
    CountryCorp(600, 30, 5);
    Only(94);
    g.ScenState(93) = c.scen93;
    const int32_t code = NewYrScen(g);
    EXPECT_EQ(g.ScenState(94), c.state) << c.years;
    EXPECT_EQ(Posted(), c.wave) << c.years;
    EXPECT_EQ(code, c.wave ? 88 : 0);
    EXPECT_EQ(g.MktValue(600), c.wave ? 10 * kCrisis : 10);
    if (c.wave) {
      EXPECT_EQ(Newest(), "GIANT TSUNAMI DESTROYS NEW YORK, RIO, AND SAO PAOLO!");
      EXPECT_TRUE(ItemShown(121));
    }
  }
}

}  // namespace
}  // namespace tess::testing::war_scenarios_test

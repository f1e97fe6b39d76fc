// Market, commodity and economy news of the event draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/event_world.h"

namespace tess::testing::market_news_test {
namespace {

// Checks which headline an event draw posts for a given event number, and what the draw does to
// prices and state. A test sets prices, growth or a monthly history in g, calls Draw(x), then
// compares Newest() or Posted() with the expected text. Headlines stay listed until Forget(), so
// it has to come before a draw whose silence is checked. Table tests build a new world per case;
// tests that keep one world are about the state earlier draws leave behind.
constexpr long kNow = 30;  // the current month's slot of every history

class MarketNewsTest : public EventWorld {
 public:
  MarketNewsTest() {
    g.MgmtChangeQueue = "XXXX/";  // numbers 5..9 bring crop news
    // Gives all 54 countries distinct names; the next lines rename the four that the Bitcoin ban
    // passes over, so that a headline can be searched for them.
    for (int32_t c = 0; c <= 53; ++c) g.CountryName(c) = "COUNTRY " + std::to_string(c);
    g.CountryName(15) = "FRANCE";
    g.CountryName(16) = "GERMANY";
    g.CountryName(26) = "JAPAN";
    g.CountryName(50) = "UNITED KINGDOM";
  }

  // Slots 1 to 60 form a ring, and slot 0 lies outside it and holds the current position. With
  // kNow at 30, back 29 is slot 1, back 30 wraps to slot 60 and back 59 is slot 31.
  long double& Month(int32_t series, long back) {
    const long slot = kNow - back < 1 ? kNow - back + 60 : kNow - back;
    return g.SP_LAST(slot, series);
  }

  // A history whose value has moved `run` months in a row (rising for a
  // positive run) up to the current month, from a level of 100 x `start`.
  void Run(int32_t series, int32_t run, double step = 1, double start = 100) {
    g.SP_LAST(0, series) = kNow;
    const int sign = run < 0 ? -1 : 1;
    const int32_t n = run * sign;
    // Months from n back are flat at `start`, and each later month adds one step. A run of 6 with
    // step 20.0 / 6 gives 100 six months ago and 120 now; a run of -2 with step 10 ends 100, 90,
    // 80.
    for (long k = 0; k < 60; ++k) Month(series, k) = start + sign * step * (n - std::min<long>(k, n));
    // Must follow the fill, which writes all 60 slots. For a run of 6, month 7 becomes 101 against
    // 100 in month 6, a fall, so the streak ends at six. A run of 0 leaves a single falling month.
    Month(series, n + 1) = Month(series, n) + sign;  // the move before the run went the other way
  }

  std::vector<std::string> Draws(int32_t x, int count) {
    std::vector<std::string> posted;
    for (int k = 0; k < count; ++k) {
      // Forgetting first makes each entry the headline of its own draw, or empty if that draw was
      // silent. g carries over, so counters kept there advance through the series.
      Forget();
      Draw(x);
      posted.push_back(Posted() ? Newest() : "");
    }
    return posted;
  }
};

TEST_F(MarketNewsTest, CropNewsComesOncePerQuarterNumber) {
  g.Quarter = 2;
  g.Seed = 2;
  g.CornPrice = 5;
  Draw(6);
  EXPECT_NE(Newest().find("crop report of overplanting"), std::string::npos) << Newest();
  EXPECT_FLOAT_EQ(g.CornPrice, 4);
  EXPECT_EQ(g.EventCooldown, 57);
  // The list is built before the loop changes g.Year, so the passes are this year and the next.
  // Both are silent, which shows that the guard compares the quarter number alone.
  for (int32_t year : {g.Year, g.Year + 1}) {
    g.Year = year;
    Forget();
    Draw(6);
    EXPECT_FALSE(Posted());
    EXPECT_FLOAT_EQ(g.CornPrice, 4);
  }
  g.Quarter = 3;
  g.WheatPrice = 4.5f;
  Draw(6);
  EXPECT_NE(Newest().find("Wheat prices "), std::string::npos) << Newest();
  EXPECT_EQ(g.Cash(kCand), 5000);  // no company is charged
}

TEST_F(MarketNewsTest, StorageAndFamineStories) {
  const struct {
    float wheat, corn;
    int32_t quarter;
    std::string headline;
    float corn_after;
  } cases[] = {
      {3.5f, 2.5f, 1, "Storage space for corn becoming scarce, due to massive surpluses.", 2.5f},
      {3.0f, 3.0f, 1, "Storage space for wheat becoming scarce, due to massive surpluses.", 3.0f},
      {3.5f, 11.0f, 1, "Famine threatens in Latin America, due to extreme shortage of corn.", 11.5f},
  };
  for (const auto& c : cases) {
    // A fixture built by hand runs only its constructors, since gtest calls SetUp just for the
    // object it runs itself. What one draw leaves in g cannot reach the next case.
    MarketNewsTest w;
    w.g.Seed = 2;
    w.g.WheatPrice = c.wheat;
    w.g.CornPrice = c.corn;
    w.g.Quarter = c.quarter;
    w.Draw(8);
    EXPECT_EQ(w.Newest(), c.headline);
    // Only the famine moves the price, from 11 to 11.5.
    EXPECT_FLOAT_EQ(w.g.CornPrice, c.corn_after);
  }
}

TEST_F(MarketNewsTest, TheBitcoinBanSparesFourCountriesAndComesOnce) {
  int bans = 0, spared = 0;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    MarketNewsTest w;
    w.g.rng.Seed(seed);
    w.g.BitcoinPrice = 50000;
    w.g.EthereumPrice = 2000;
    w.Draw(10);
    if (!w.Posted()) {
      ++spared;
      EXPECT_EQ(w.g.BitcoinBanDone, 0);
      EXPECT_EQ(w.g.BitcoinPrice, 50000);
      continue;
    }
    ++bans;
    const std::string h = w.Newest();
    // Headlines carry names in mixed case: the stored "COUNTRY " appears as "Country ". A search
    // for "FRANCE" would therefore pass whatever was posted.
    for (const char* spared_name : {"France", "Germany", "Japan", "United Kingdom"})
      EXPECT_EQ(h.find(spared_name), std::string::npos) << h;
    EXPECT_EQ(h.rfind("Bitcoin price falls, now banned by Country ", 0), 0u) << h;
    // 50000 loses 4 percent. Ethereum goes from 2000 either up 20 percent to 2400 or down 10
    // percent to 1800.
    EXPECT_EQ(w.g.BitcoinPrice, 48000);
    EXPECT_TRUE(w.g.EthereumPrice == 2400 || w.g.EthereumPrice == 1800);
    w.Forget();
    for (int k = 0; k < 20; ++k) w.Draw(10);
    EXPECT_FALSE(w.Posted());
    EXPECT_EQ(w.g.BitcoinPrice, 48000);
  }
  // The two counts add up to 300; the lower bounds make sure that both branches of the loop were
  // really tried.
  EXPECT_GT(bans, 200);
  EXPECT_GT(spared, 10);
}

TEST_F(MarketNewsTest, EveryTenthAuctionDrawPosts) {
  Corp(600, 10, "OTHR", 20);
  const std::vector<std::string> posted = Draws(15, 25);
  for (int k = 0; k < 25; ++k) EXPECT_EQ(!posted[k].empty(), k % 10 == 0) << k;
  // All companies moved by one factor.
  EXPECT_NEAR(g.MktValue(600) / 20, g.MktValue(kCand) / 10, 1e-12);
  // Rules out a factor of 1, with which the ratio check would pass though no price had moved.
  EXPECT_NE(g.MktValue(600), 20);
}

TEST_F(MarketNewsTest, NigerianCutsAndRestorationsAlternate) {
  const std::vector<std::string> posted = Draws(62, 80);
  std::vector<int> at;
  for (int k = 0; k < 80; ++k)
    if (!posted[k].empty()) at.push_back(k);
  // The gaps are 25 and 26 draws in turn, so a full cycle takes 51, and the next cut would fall on
  // draw 102, beyond the 80 made here.
  ASSERT_EQ(at, (std::vector<int>{0, 25, 51, 76}));
  for (int k : {0, 51}) EXPECT_NE(posted[k].find(" oil production cut, as militants blow up "), std::string::npos);
  for (int k : {25, 76}) EXPECT_NE(posted[k].find("n oil production restored"), std::string::npos);
  // None during an oil crisis.
  g.OilCrisis = 1;
  // Without this reset the next five draws would be numbers 80 to 84, silent in the cycle anyway,
  // and would show nothing about the crisis.
  g.NigeriaCycle = 0;
  EXPECT_EQ(Draws(62, 5), std::vector<std::string>(5, ""));
}

TEST_F(MarketNewsTest, BondYieldStreaksFromFiveMonthsOn) {
  const struct {
    int32_t long_run, short_run;
    std::string headline;
  } cases[] = {
      {4, 0, ""},
      {5, 0, "Long Government Bond interest rate has risen for five months in a row."},
      {-11, 3, "Long Government Bond interest rate has fallen for 11 months in a row."},
      {5, -6, "Short Government Bond interest rate has fallen for six months in a row."},
  };
  for (const auto& c : cases) {
    MarketNewsTest w;
    // When both bonds have a streak of five or more, the longer one is told, whatever its
    // direction: 5 against -6 gives the short bond.
    w.Run(1602, c.long_run);
    w.Run(1603, c.short_run);
    w.Draw(65);
    EXPECT_EQ(w.Newest(), c.headline) << c.long_run;
    EXPECT_EQ(w.g.EventCooldown, 0);
  }
}

TEST_F(MarketNewsTest, OfTwoCornStoriesTheStreakIsPosted) {
  Run(1610, 6, 20.0 / 6);  // rising six months, by 20 % over them
  g.Headline = "";
  Draw(80);
  EXPECT_EQ(AllPosted(), std::vector<std::string>{"The spot price of corn has risen for six straight months."});
  // Without the streak the six-month change is the story.
  Forget();
  // Run rewrites the whole history, so nothing of the six-month rise is left. The last three
  // months are now 100, 110 and 120.
  Run(1610, 2, 10);
  Month(1610, 6) = 100;  // 120 now against 100 six months ago
  Draw(80);
  EXPECT_EQ(AllPosted(), std::vector<std::string>{"On the Comex, the price of corn is up 20% in 6 months."});
}

// A six-month change of corn is news above 15 %.
TEST_F(MarketNewsTest, CornIsNewsAfterAChangeOfMoreThanFifteenPercent) {
  const struct {
    double step;  // two rising months, from 100 six months ago
    std::string headline;
  } cases[] = {{8, "On the Comex, the price of corn is up 16% in 6 months."}, {7.5, ""}};
  for (const auto& c : cases) {
    MarketNewsTest w;
    // A step of 8 ends at 116 and one of 7.5 at 115, so a change of exactly 15 percent stays
    // silent.
    w.Run(1610, 2, c.step);
    w.Month(1610, 6) = 100;
    w.Draw(81);
    EXPECT_EQ(w.Newest(), c.headline) << c.step;
  }
}

// Gold is news after a move of 20 % or more over the year, either way.
TEST_F(MarketNewsTest, GoldIsNewsAfterAYearsMoveOfTwentyPercent) {
  const struct {
    int32_t run;
    double step;  // from 100 a year ago
    std::string headline;
  } cases[] = {
      {2, 10, "Gold prices are now up twenty percent since one year ago."},
      {2, 9.5, ""},
      {-2, 10, "Gold prices are now off twenty percent since one year ago."},
      {-2, 9.5, ""},
  };
  for (const auto& c : cases) {
    MarketNewsTest w;
    // Two steps of 10 end at 120 or 80, two of 9.5 at 119 or 81. Here the limit itself counts,
    // unlike that of corn.
    w.Run(1607, c.run, c.step);
    w.Month(1607, 12) = 100;
    w.Draw(87);
    EXPECT_EQ(w.Newest(), c.headline) << c.run * c.step;
  }
}

TEST_F(MarketNewsTest, CommodityStreaksReadTheHistories) {
  const struct {
    int32_t x, series, run;
    std::string headline;
  } cases[] = {
      {84, 1608, -5, "The price of silver has been falling for five months."},
      {85, 1608, 4, ""},
      {82, 1609, 7, "Wheat prices have now risen for seven months in succession."},
      {89, 1606, 6, "Spot North Sea Brent crude still rising, to U.S. $100.00."},
      {88, 1606, 5, ""},
  };
  for (const auto& c : cases) {
    MarketNewsTest w;
    // The Brent headline takes its price from here, 1 being shown as $100.00; the history itself
    // stands at 106 after a run of 6.
    w.g.OilPrice = 1;
    w.Run(c.series, c.run);
    w.Draw(c.x);
    EXPECT_EQ(w.Newest(), c.headline) << c.x;
    EXPECT_EQ(w.g.EventCooldown, 0);
  }
}

TEST_F(MarketNewsTest, TheEconomyIsReportedOncePerQuarter) {
  g.GDPRate = 5;
  g.GDPTarget = 2;
  g.Quarter = 3;
  Draw(77);
  EXPECT_EQ(Newest(), "Economy is currently growing rapidly, but growth is slowing.");
  Forget();
  Draw(77);
  EXPECT_FALSE(Posted());
  g.Quarter = 4;
  g.GDPRate = -9;
  g.GDPTarget = 2;
  Draw(77);
  EXPECT_EQ(Newest(), "Economy is currently in a depression, but appears to be recovering.");
}

// A recession appears to be recovering when the target growth is above 1
// and more than 2 points above the current rate.
TEST_F(MarketNewsTest, ARecessionRecoversTowardATargetAboveOne) {
  const struct {
    float rate, target;
    std::string headline;
  } cases[] = {
      {-1, 1.25f, "Economy is currently in recession, but appears to be recovering."},
      {-0.5f, 1.25f, "Economy is currently in recession."},
      {-3, 1, "Economy is currently in recession."},
  };
  for (const auto& c : cases) {
    MarketNewsTest w;
    w.g.Quarter = 3;
    w.g.GDPRate = c.rate;
    // The gaps are 2.25, 1.75 and 4 points. The second is too small, and the third fails because
    // its target is 1, not above it.
    w.g.GDPTarget = c.target;
    w.Draw(77);
    EXPECT_EQ(w.Newest(), c.headline) << c.rate << " " << c.target;
  }
}

TEST_F(MarketNewsTest, MarketRescuesComeAtMostTwiceARun) {
  Run(1605, -8);
  const struct {
    int32_t quarter;
    std::string headline;
  } steps[] = {
      {1, "Chinese government buying shares, in attempt to stabilize stock market."},
      {1, ""},
      {2, "U.S. government buying shares, in attempt to stabilize stock market."},
      {3, ""},
      {4, ""},
  };
  // One world serves all steps, and the eight-month fall stays in place. Silence in quarters 3 and
  // 4 therefore comes from the spent rescues, and the second step shows that a quarter brings no
  // more than one.
  for (const auto& s : steps) {
    g.Quarter = s.quarter;
    Forget();
    Draw(250);
    EXPECT_EQ(Posted() ? Newest() : "", s.headline) << s.quarter;
  }
  EXPECT_EQ(g.ChinaRescueState, -1);
}

TEST_F(MarketNewsTest, DepositSeizuresSpreadOnlyInADeepSlump) {
  Run(1604, -8);
  g.GDPRate = -6;
  g.Quarter = 1;
  Draw(222);
  EXPECT_EQ(Newest(), "As economy falters, Europe confiscating more bank deposits.");
  EXPECT_EQ(g.DepositSeizureState, 1);
  g.Quarter = 2;
  Forget();
  Draw(222);  // not deep enough: the state stays
  EXPECT_EQ(g.DepositSeizureState, 1);
  // The quarter stays at 2, so this also shows that the silent draw before did not use the quarter
  // up.
  g.GDPRate = -12;
  Forget();
  Draw(222);
  EXPECT_EQ(Newest(), "As economy weakens, U.S. govt. confiscating more bank deposits.");
  EXPECT_EQ(g.DepositSeizureState, -1);
}

}  // namespace
}  // namespace tess::testing::market_news_test

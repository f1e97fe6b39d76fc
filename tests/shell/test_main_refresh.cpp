#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/ui.h"
#include "selection_fixture.h"
#include "shell/play/headlines.h"
#include "shell/play/main_refresh.h"
#include "text/mask.h"
#include "text/strings.h"

namespace tess::testing::main_refresh_test {
namespace {

// Three index members worth 1000 each, an index standing at `previous`, and
// a divisor that puts the fresh sum at `raw` points. The game is in its
// second year, past the opening weeks when no move is announced.
struct Market : SelectionWorld {
  Market() {
    g.StartYear = 2025;
    g.IndexStart = 5000;
    g.ExchRate = 1;
    g.Seed = 0;
  }
  void Index(double previous, double raw) {
    g.StockIndex = previous;
    g.IndexRatio = 3000 / raw;
  }
  bool Headline(const std::string& text) { return HeadlineListed(g, text) == 1; }
  platform::FormHandle PricesWindow() {
    const auto f = hp.ui.NewForm(0, {"FORM28", "Commodities/Indexes/Interest Rates", 1, 1, 270, 138});
    for (int id : {114, 152, 153, 154, 157, 158, 159, 161, 163, 165})
      hp.ui.AddControl(f, {platform::ControlKind::kLabel, id, "", 0, 0, 40, 12});
    hp.ui.ShowModeless(f, true);
    return f;
  }
};

TEST(UpdateAllTest, TransactionsRemaining) {
  const struct {
    int32_t trades;
    std::string label;
  } cases[] = {{0, "Transactions Remaining:  5"}, {2, "Transactions Remaining:  3"},
               {5, "Transactions Remaining:  0"}, {7, "Transactions Remaining:  0"}};
  for (const auto& c : cases) {
    Market w;
    w.Index(5000, 5000);
    w.g.TurnTrades = c.trades;
    UpdateAll(w.g);
    EXPECT_EQ(w.Label(kTransactionsLabel), c.label);
  }
}

TEST(UpdateAllTest, LargeAccountsShowWholeNumbers) {
  const struct {
    double cash;
    const char* mask;
  } cases[] = {{50000, "* #######,.00"},      {-250000, "* #############,"}, {250000, "* #############,"},
               {200000, "* #######,.00"},     {200001, "* #############,"}};
  for (const auto& c : cases) {
    Market w;
    w.Index(5000, 5000);
    w.g.Cash(1) = c.cash;
    UpdateAll(w.g);
    EXPECT_EQ(w.Label(kNetWorthFigure), text::Using(c.mask, c.cash)) << c.cash;
  }
}

TEST(UpdateAllTest, IndexMovesAreSmoothedBeforeTheyAreJudged) {
  const struct {
    double previous, raw;
    int32_t announced;
    double index;
    std::string headline;
  } cases[] = {
      {5000, 5300, 0, 5150, ""},  // 150 points after smoothing: never news
      {5000, 6000, 0, 5500, "MARKET MOVES SHARPLY HIGHER"},
      {5000, 4000, 0, 4500, "MARKET MOVES SHARPLY LOWER"},
      {5000, 6000, 1, 6000, ""},  // a move already announced is taken whole
  };
  for (const auto& c : cases) {
    Market w;
    w.Index(c.previous, c.raw);
    w.g.IndexMoveAnnounced = c.announced;
    UpdateAll(w.g);
    EXPECT_NEAR(w.g.StockIndex, c.index, 1e-6) << c.raw;
    EXPECT_EQ(w.g.IndexMoveAnnounced, 0);
    const bool posted = w.Headline("MARKET MOVES SHARPLY");
    EXPECT_EQ(posted, !c.headline.empty()) << c.raw;
    if (posted) {
      EXPECT_TRUE(w.Headline(c.headline)) << c.raw;
    }
  }
}

// Whether a smoothed move of `size` points from `previous` is posted, over
// seeded refreshes: 0 never, 1 by chance, 2 every time.
int PostedMove(double previous, double size, const std::function<void(GameState&)>& setup, const std::string& text) {
  int posted = 0;
  constexpr uint32_t kRuns = 60;
  for (uint32_t seed = 1; seed <= kRuns; ++seed) {
    Market w;
    w.g.rng.Fix(seed);
    if (setup) setup(w.g);
    w.Index(previous, previous + 2 * size);
    UpdateAll(w.g);
    posted += w.Headline(text);
  }
  return posted == 0 ? 0 : posted == static_cast<int>(kRuns) ? 2 : 1;
}

// A move is news above 200 points and above 3 % of the index; under 8 % it
// is told only one time in ten.
TEST(UpdateAllTest, TheSizeOfAMoveThatIsNews) {
  const struct {
    double previous, size;
    int posted;
  } cases[] = {
      {5000, 200, 0}, {5000, 250, 1}, {10000, 290, 0}, {10000, 310, 1}, {5000, 399, 1}, {5000, 401, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PostedMove(c.previous, c.size, nullptr, "MARKET MOVES SHARPLY"), c.posted) << c.previous << " " << c.size;
}

// Each reason for a move has its own chance, and applies only past its edge.
TEST(UpdateAllTest, TheReasonGivenForAMove) {
  const struct {
    double size;
    float prime, gdp, target;
    int32_t monetary;
    std::string headline;
    int posted;
  } cases[] = {
      {-600, 5.4f, 3, 3, 2, "MARKET MOVES SHARPLY LOWER ON TIGHT MONEY WORRIES.", 1},
      {-600, 5.5f, 3, 3, 2, "MARKET MOVES SHARPLY LOWER ON TIGHT MONEY WORRIES.", 0},
      {600, 7.0f, 3, 3, 0, "MARKET MOVES SHARPLY HIGHER ON MONETARY EASING.", 1},
      {600, 6.9f, 3, 3, 0, "MARKET MOVES SHARPLY HIGHER ON MONETARY EASING.", 0},
      {-600, 6, 5.1f, 3, 1, "MARKET MOVES SHARPLY LOWER AS ECONOMY WEAKENS.", 1},
      {-600, 6, 5, 3, 1, "MARKET MOVES SHARPLY LOWER AS ECONOMY WEAKENS.", 0},
      {600, 6, 1, 3.1f, 1, "MARKET MOVES SHARPLY HIGHER AS ECONOMY STRENGTHENS.", 1},
      {600, 6, 1, 3, 1, "MARKET MOVES SHARPLY HIGHER AS ECONOMY STRENGTHENS.", 0},
  };
  for (const auto& c : cases) {
    const auto setup = [&c](GameState& g) {
      g.PrimeTarget = c.prime;
      g.MonetaryState = c.monetary;
      g.GDPRate = c.gdp;
      g.GDPTarget = c.target;
    };
    EXPECT_EQ(PostedMove(5000, c.size, setup, c.headline), c.posted) << c.headline << " " << c.prime << " " << c.gdp;
  }
}

TEST(UpdateAllTest, SharpMoveTellsThePlayerUnlessPopupsAreSuppressed) {
  for (int32_t suppress : {0, 1}) {
    Market w;
    w.g.SuppressPopupSetting = suppress;
    w.Index(5000, 6000);
    UpdateAll(w.g);
    ASSERT_EQ(w.Notices().size(), suppress ? 0u : 1u);
    if (!suppress) {
      EXPECT_EQ(w.Notices()[0],
                "Market rallies sharply, with the stock index ending the day at 5500, some 500 "
                "points higher.");
    }
  }
}

TEST(UpdateAllTest, NoIndexNewsInTheOpeningWeeks) {
  Market w;
  w.g.StartYear = w.g.Year;
  w.g.Quarter = 1;
  w.g.COCNT = 500;
  w.Index(5000, 6000);
  UpdateAll(w.g);
  EXPECT_FALSE(w.Headline("MARKET MOVES SHARPLY"));
}

TEST(UpdateAllTest, TheFirstRefreshOpensTheMarketAtTheStartLevel) {
  Market w;
  w.g.IndexStart = 0;
  w.g.PL1(131) = 10;
  w.g.MktValue(1579) = 500000;  // a fund: never in the index
  w.g.ST(1579) = 1;
  w.g.IndNum(1579) = 71;
  UpdateAll(w.g);
  EXPECT_EQ(w.g.IndexStart, 5000);
  EXPECT_NEAR(w.g.StockIndex, 5000, 1e-6);
  const double sum = w.g.MktValue(12) + w.g.MktValue(131) + w.g.MktValue(200);
  EXPECT_NEAR(w.g.IndexRatio, sum / 5000, 1e-9);
  for (int32_t n : {12, 131, 200}) {
    EXPECT_GE(w.g.MktValue(n), 700);
    EXPECT_LT(w.g.MktValue(n), 1400);
  }
  EXPECT_GE(w.g.PL1(131), 2 * 700);
  EXPECT_FALSE(w.Headline("MARKET MOVES SHARPLY"));
}

TEST(UpdateAllTest, IndexOutOfRangeIsReportedAndSplit) {
  Market w;
  w.hp.ui.AnswerBox("Stock Index error in UpdateAll", platform::Answer::kOk);
  w.Index(0, 200);
  const double ratio = w.g.IndexRatio;
  UpdateAll(w.g);
  EXPECT_EQ(w.hp.ui.Boxes().size(), 1u);
  EXPECT_NEAR(w.g.StockIndex, 1000, 1e-6);
  EXPECT_NEAR(w.g.IndexRatio, ratio * 0.2, 1e-12);
  ASSERT_FALSE(w.Notices().empty());
  EXPECT_EQ(w.Notices().back().rfind("Because the Global Stock Index has reached a very low level", 0), 0u);
}

TEST(UpdateAllTest, WithAGameTheRefreshRecordsPlayersAndMarketSeries) {
  Market w;
  w.Index(5000, 5000);
  w.g.PrimeRate = 7.25f;
  w.g.GoldPrice = 1900;
  UpdateAll(w.g);
  EXPECT_EQ(w.g.SP_LAST(0, 1), 1);
  EXPECT_NE(w.g.SP_LAST(1, 1), 0);
  EXPECT_EQ(w.g.SP_LAST(1, 1601), 7.25);
  EXPECT_EQ(w.g.SP_LAST(1, 1605), w.g.StockIndex);
  EXPECT_NE(w.g.SP_LAST(1, 1607), 0);
  EXPECT_EQ(w.g.SP_LAST(0, 4), 0);  // out of the game
}

TEST(UpdateAllTest, WithoutAGameOnlyTheFiguresAreRefreshed) {
  Market w;
  w.g.NoGame = "Y";
  w.Index(5000, 6000);
  w.g.TickerText = "";
  w.g.BitcoinPrice = 60000;
  w.g.PrimeRate = 7.25f;
  w.g.OilPrice = 0.12f;  // the commodity figures' own floor would redraw it
  const auto prices = w.PricesWindow();
  UpdateAll(w.g);
  EXPECT_EQ(w.g.StockIndex, 5000);
  EXPECT_EQ(w.g.TickerText, "");
  EXPECT_EQ(w.g.ShownBitcoin, 0);
  for (int32_t n : {12, 131, 200}) EXPECT_EQ(w.g.MktValue(n), 1000);
  EXPECT_FLOAT_EQ(w.g.OilPrice, 0.12f);
  EXPECT_EQ(w.g.SP_LAST(0, 1), 0) << "no history recorded";
  EXPECT_EQ(w.Label(kTransactionsLabel), "Transactions Remaining:  5");
  EXPECT_EQ(w.hp.ui.GetText(prices, 152), "  7.25%");
  EXPECT_EQ(w.hp.ui.GetText(prices, 114), "   5,000.00");
}

TEST(UpdateAllTest, MarketPricesWindowFigures) {
  Market w;
  w.Index(5000, 5000);
  w.g.OilPrice = 0.05f;  // raised to 0.1, then redrawn to $10..$13
  w.g.GoldPrice = -1234.5f;
  w.g.SilverPrice = 20;
  w.g.WheatPrice = 5;
  w.g.CornPrice = 4.5f;
  w.g.GDPRate = 2.46f;
  const auto prices = w.PricesWindow();
  UpdateAll(w.g);
  EXPECT_GE(w.g.OilPrice, 0.1f);
  EXPECT_LT(w.g.OilPrice, 0.13f);
  EXPECT_FLOAT_EQ(w.g.GoldPrice, 1234.5f);
  EXPECT_FLOAT_EQ(w.g.GDPRate, 2.5f);
  const std::pair<int, std::string> shown[] = {
      {114, "   5,000.00"}, {153, "     2.5%"}, {154, text::Right(text::Using("* #####.00", 100.0 * w.g.OilPrice), 9)},
      {159, " 1,234.50"},
      {161, "  20.00"},     {163, "   5.00"},   {165, "   4.50"}};
  for (const auto& [id, text] : shown) EXPECT_EQ(w.hp.ui.GetText(prices, id), text) << id;
  // The bond yields as the valuations left them: nine and seven characters.
  EXPECT_EQ(w.hp.ui.GetText(prices, 157).size(), 9u);
  EXPECT_EQ(w.hp.ui.GetText(prices, 158).back(), '%');
  EXPECT_EQ(w.hp.ui.GetText(prices, 158).size(), 7u);
}

TEST(UpdateAllTest, OneCryptocurrencyQuoteOnTheTicker) {
  Market w;
  w.Index(5000, 5000);
  w.g.Seed = 5;  // Bitcoin
  w.g.BitcoinPrice = 60000;
  w.g.TickerText = "";
  UpdateAll(w.g);
  EXPECT_EQ(w.g.ShownBitcoin, 60000) << "the first price is only remembered";
  EXPECT_EQ(w.g.TickerText.find("BITCOIN"), std::string::npos);
  w.g.BitcoinPrice = 61500;
  UpdateAll(w.g);
  EXPECT_NE(w.g.TickerText.find("   BITCOIN 61500_+1500"), std::string::npos) << w.g.TickerText;
  w.g.BitcoinPrice = 70000;
  UpdateAll(w.g);
  EXPECT_EQ(w.g.TickerText.find("BITCOIN", w.g.TickerText.find("BITCOIN") + 1), std::string::npos)
      << "a ticker holding a coin quote gets no second one";

  Market e;
  e.Index(5000, 5000);
  e.g.Seed = 4;  // Ethereum
  e.g.EthereumPrice = 3000;
  e.g.ShownEthereum = 3100;
  e.g.TickerText = "";
  UpdateAll(e.g);
  EXPECT_NE(e.g.TickerText.find("   ETHEREUM 3000_-100"), std::string::npos) << e.g.TickerText;
}

TEST(UpdateAllTest, GoneSelectionFallsBackToTheLastCompany) {
  const struct {
    int32_t last;
    int32_t selected;
  } cases[] = {{131, 131}, {140, 0}, {0, 0}};
  for (const auto& c : cases) {
    Market w;
    w.Index(5000, 5000);
    w.g.Selected = 150;  // dormant
    w.g.SelectedName = "Dormant Co";
    w.g.LastCorp = c.last;
    UpdateAll(w.g);
    EXPECT_EQ(w.g.Selected, c.selected) << c.last;
    EXPECT_EQ(w.g.SelectedName, c.selected ? "ACME STEEL" : "") << c.last;
    EXPECT_EQ(w.Label(kPriceLabel), c.selected ? w.g.RatingLine : "Stock Price: (N/A)");
  }
}

TEST(EnableMainControlsTest, WhatAPlayerMayUse) {
  const int kTenLocked[] = {kChangeButton, kSelectLastButton, kGoButton, kStockChartButton,
                            kMyChartButton, 1045, 1050, 1055, 1060, 1065};
  {
    SelectionWorld w;
    w.g.GameLoaded = 0;
    EnableMainControls(w.g);
    for (int id : kTenLocked) EXPECT_FALSE(w.Enabled(id)) << id;
    EXPECT_FALSE(w.Enabled(kSymbolBox));
  }
  {
    SelectionWorld w;
    EnableMainControls(w.g);
    for (int id : kTenLocked) EXPECT_TRUE(w.Enabled(id)) << id;
    for (int id : {kEndTurnButton, kTickerButton, kSymbolBox, kNetWorthFigure})
      EXPECT_TRUE(w.Enabled(id)) << id;
    w.g.GameOverFlag = 1;
    EnableMainControls(w.g);
    EXPECT_FALSE(w.Enabled(kEndTurnButton));
    EXPECT_TRUE(w.Enabled(kTickerButton));
  }
  {
    SelectionWorld w;
    w.g.ModeWord = "AUTO";
    EnableMainControls(w.g);
    for (int id : kTenLocked) EXPECT_FALSE(w.Enabled(id)) << id;
    EXPECT_FALSE(w.Enabled(kEndTurnButton));
    EXPECT_FALSE(w.Enabled(kTickerButton));
    EXPECT_TRUE(w.Enabled(kSymbolBox));
    EXPECT_TRUE(w.Enabled(kNetWorthFigure));
  }
  {
    SelectionWorld w;
    w.g.NoGame = "Y";
    EnableMainControls(w.g);
    EXPECT_FALSE(w.Enabled(kEndTurnButton));
    EXPECT_FALSE(w.Enabled(kTickerButton));
    EXPECT_TRUE(w.Enabled(kChangeButton));
  }
}

TEST(EnableMainControlsTest, DisableSwitchesEverythingOff) {
  SelectionWorld w;
  EnableMainControls(w.g);
  DisableMainControls(w.g);
  const int all[] = {kTickerButton, kGoButton,         kSymbolBox,     kStockChartButton,
                     kMyChartButton, kChangeButton,  kSelectLastButton, kEndTurnButton,
                     kNetWorthFigure, 1045,          1050,              1055,
                     1060,          1065};
  for (int id : all)
    EXPECT_FALSE(w.Enabled(id)) << id;
}

}  // namespace
}  // namespace tess::testing::main_refresh_test

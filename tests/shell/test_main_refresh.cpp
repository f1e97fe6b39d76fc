#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "market/stock_price.h"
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

// Either figure alone switches the net worth to whole numbers: total assets
// (cash and shares) or borrowing power (cash alone, without a trading
// privilege) beyond 200000 either way.
TEST(UpdateAllTest, AssetsOrBorrowingPowerAloneMakeAnAccountLarge) {
  const struct {
    double cash;
    int64_t shares;  // of ACME STEEL at 10.00
    const char* mask;
  } cases[] = {{150000, 10000, "* #############,"},   // assets 250000, borrowing power 150000
               {-250000, 10000, "* #############,"},  // assets -150000, borrowing power -250000
               {150000, 5000, "* #######,.00"},        // assets 200000
               {-200000, 5000, "* #######,.00"}};     // borrowing power -200000
  for (const auto& c : cases) {
    Market w;
    w.Index(5000, 5000);
    w.g.Cash(1) = c.cash;
    w.g.HoldCorp(0, 1) = 1;
    w.g.HoldCorp(1, 1) = 131;
    w.g.HoldShares(1, 1) = c.shares;
    UpdateAll(w.g);
    EXPECT_EQ(w.Label(kNetWorthFigure), text::Using(c.mask, c.cash + 10.0 * c.shares)) << c.cash << " " << c.shares;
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
  EXPECT_EQ(w.g.PL1(12), 0) << "a member without one is given none";
  EXPECT_FALSE(w.Headline("MARKET MOVES SHARPLY"));
}

TEST(UpdateAllTest, IndexOutOfRangeIsSplitBackAndTold) {
  Market w;
  w.Index(0, 200);
  const double ratio = w.g.IndexRatio;
  UpdateAll(w.g);
  EXPECT_TRUE(w.hp.ui.Boxes().empty());
  EXPECT_NEAR(w.g.StockIndex, 1000, 1e-6);
  EXPECT_NEAR(w.g.IndexRatio, ratio * 0.2, 1e-12);
  ASSERT_FALSE(w.Notices().empty());
  EXPECT_EQ(w.Notices().back().rfind("Because the Global Stock Index has reached a very low level", 0), 0u);
}

// The index stands at `index`, with no earlier figure to judge a move from:
// the three members are worth a 32nd of it each over a divisor of 3/32, so
// the figure comes out exact.
void IndexAt(Market& w, double index) {
  w.g.StockIndex = 0;
  w.g.IndexRatio = 3.0 / 32;
  for (int32_t n : {12, 131, 200}) w.g.MktValue(n) = index / 32;
}

// Above 90000 points the index is split to a fifth, below 1000 reverse-split
// five-fold; an index play has carried far out of 300 to 120000 is split as
// often as it takes. Only an index no split brings back is an error.
TEST(UpdateAllTest, TheIndexBandEdges) {
  const struct {
    double index;
    bool error;
    double after;
  } cases[] = {{120001, false, 24000.2}, {120000, false, 24000}, {90001, false, 18000.2}, {90000, false, 90000},
               {1000, false, 1000},      {999, false, 4995},      {300, false, 1500},     {299, false, 1495},
               {2250001, false, 18000.008}, {7, false, 4375},     {0, true, 0},           {-5, true, -25}};
  for (const auto& c : cases) {
    Market w;
    if (c.error) w.hp.ui.AnswerBox("Stock Index error in UpdateAll", platform::Answer::kOk);
    IndexAt(w, c.index);
    UpdateAll(w.g);
    EXPECT_EQ(w.hp.ui.Boxes().size(), c.error ? 1u : 0u) << c.index;
    EXPECT_NEAR(w.g.StockIndex, c.after, 1e-6) << c.index;
  }
}

// With Seed 3 silver moves by up to 40 cents either way, but only while it
// stands above 5 dollars plus the gold drift in hundreds.
TEST(UpdateAllTest, SilverMovesOnlyAboveItsFloor) {
  const struct {
    float silver;
    int32_t drift;
    bool moves;
  } cases[] = {{5.0f, 0, false}, {5.5f, 0, true}, {5.95f, 100, false}, {6.5f, 100, true}};
  for (const auto& c : cases) {
    Market w;
    w.Index(5000, 5000);
    w.g.Seed = 3;
    w.g.SilverPrice = c.silver;
    w.g.GoldDrift = c.drift;
    UpdateAll(w.g);
    const float moved = w.g.SilverPrice - c.silver;
    EXPECT_EQ(moved != 0, c.moves) << c.silver << " " << c.drift;
    EXPECT_LE(std::fabs(moved), 0.4f + 1e-4f) << c.silver;
  }
}

// With Seed 4 wheat moves by 0.2 x RND - 0.1; the single-screen edition's
// by 0.2 x RND - 0.01. Over forty refreshes both ends of the range are
// nearly reached and never passed.
TEST(UpdateAllTest, WheatMovesInEachEditionsRange) {
  const struct {
    int32_t single;
    double low, high;
  } cases[] = {{0, -0.1, 0.1}, {1, -0.01, 0.19}};
  for (const auto& c : cases) {
    double least = 1, most = -1;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      Market w;
      w.g.rng.Fix(seed);
      w.g.SingleScreen = c.single;
      w.Index(5000, 5000);
      w.g.Seed = 4;
      w.g.WheatPrice = 5;
      UpdateAll(w.g);
      least = std::min(least, w.g.WheatPrice - 5.0);
      most = std::max(most, w.g.WheatPrice - 5.0);
    }
    EXPECT_GE(least, c.low - 1e-5) << c.single;
    EXPECT_LT(least, c.low + 0.03) << c.single;
    EXPECT_LE(most, c.high + 1e-5) << c.single;
    EXPECT_GT(most, c.high - 0.03) << c.single;
  }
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

// Thirty companies at their settled value, 0.05 a share, which a re-quote
// moves by up to 5 % either way; the index has no earlier figure to judge.
struct Quotes : Market {
  std::map<int32_t, double> before;
  Quotes() {
    for (int32_t n = 300; n < 330; ++n) {
      Company(n, "S" + std::to_string(n), "Firm " + std::to_string(n), 1, 5);
      g.PriceMode = 3;
      StockPrice(g, n);
      before[n] = g.MktValue(n);
    }
    g.StockIndex = 0;
    g.IndexRatio = 3200 / 5000.0;
  }
  bool Quoted(int32_t n) const {
    return g.TickerText.find("   Firm " + std::to_string(n) + " (S" + std::to_string(n) + ") ") != std::string::npos;
  }
};

// A re-quoted company joins the ticker only when its value moved by less
// than 2.3 %.
TEST(UpdateAllTest, OnlyASmallPriceMoveIsQuotedOnTheTicker) {
  int small = 0, just_over = 0;
  for (uint32_t seed = 1; seed <= 150; ++seed) {
    Quotes w;
    w.g.rng.Fix(seed);
    w.g.TickerText = "TCOIN";  // a coin quote is there already
    UpdateAll(w.g);
    for (const auto& [n, value] : w.before) {
      if (w.g.MktValue(n) == value) continue;
      const double move = std::fabs(w.g.MktValue(n) - value) / value;
      EXPECT_EQ(w.Quoted(n), move < 0.023) << n << " moved by " << move;
      small += move < 0.023;
      just_over += move >= 0.023 && move < 0.03;
    }
  }
  EXPECT_GT(small, 0);
  EXPECT_GT(just_over, 0);
}

// A quote joins only a ticker line shorter than 150 characters.
TEST(UpdateAllTest, AQuoteNeedsRoomOnTheTicker) {
  for (std::size_t length : {149u, 150u}) {
    int grew = 0;
    for (uint32_t seed = 1; seed <= 150; ++seed) {
      Quotes w;
      w.g.rng.Fix(seed);
      w.g.TickerText = "TCOIN" + std::string(length - 5, '.');
      UpdateAll(w.g);
      grew += w.g.TickerText.size() > length;
    }
    if (length < 150) {
      EXPECT_GT(grew, 0);
    } else {
      EXPECT_EQ(grew, 0);
    }
  }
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

// Commodity contracts, futures prices by delivery month, the value of a
// ledger record and the quote table a player picks a month from.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "tests/trading/futures_world.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "trading/futures.h"

namespace tess::testing::futures_prices_test {
namespace {

using platform::Answer;

class FuturesPriceTest : public FuturesTest {
 protected:
  // The price text of `spot` carried `months` months at `rate` (decaying to
  // 70 percent a year after the first).
  static std::string Carried(double spot, double rate, int months) {
    double f = 1;
    for (int i = 1; i <= months; ++i) {
      if (i > 12 && i % 12 == 1) rate *= 0.7;
      f *= 1 + rate;
    }
    return text::Replace(text::Using("* #####.00", f * spot), " ", "");
  }
  static double Rate(double carry, double prime) { return 0.000065 * carry * std::min(prime, 12.0) / 12; }
};

TEST_F(FuturesPriceTest, EveryCommodityHasItsContract) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"OIL", "1000|barrel|1"},   {"GOLD", "100|ounce|2"},    {"SILVER", "5000|ounce|3"},
      {"WHEAT", "5000|bushel|4"}, {"CORN", "5000|bushel|5"},  {"STOCKS", "10|unit|6"},
      {"BITCOIN", "1000|coin|7"}, {"ETHEREUM", "10000|coin|8"}, {"  GOLD ", "100|ounce|2"}};
  for (const auto& [name, spec] : cases) EXPECT_EQ(GetCommodData(g, name, 1), spec) << name;
  EXPECT_TRUE(hp.ui.Boxes().empty());
}

TEST_F(FuturesPriceTest, AnUnknownNameIsReportedAndPricedAsError) {
  g.CommodSel = "GOLD";
  g.COCNT = 500;
  hp.ui.AnswerBox("GetCommodData", Answer::kOk);
  EXPECT_EQ(GetCommodData(g, " gold", 3), "ERROR");
  ASSERT_EQ(hp.ui.Boxes().size(), 1u);
  EXPECT_EQ(hp.ui.Boxes()[0].box.text,
            "Error in FUNCTION GetCommodData() SELECT/CASE: T$ = gold  Z$ =  gold Commodity$ = GOLD X&= 3 COCNT = 500");
  hp.ui.AnswerBox("GetCommodData", Answer::kOk);
  EXPECT_EQ(GetCommodPrice(g, "PLATINUM", 6, 2031, 0), "ERROR");
  hp.ui.AnswerBox("GetCommodData", Answer::kOk);
  EXPECT_EQ(FuturesValue(g, Rec("PLATINUM", kPlayer, 3, 6, 2031, 1000, 10)), 0);
  // The coins have contracts but no futures price.
  EXPECT_EQ(GetCommodPrice(g, "BITCOIN", 6, 2031, 0), "0.00");
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
}

TEST_F(FuturesPriceTest, LaterMonthsCarryAtARateThatDecaysAfterAYear) {
  g.GoldPrice = 2000;
  g.CommodCarry(2) = 50;
  g.PrimeTarget = 6;
  EXPECT_DOUBLE_EQ(Rate(50, 6), 0.001625);
  // February of next year is 13 months on from January.
  const std::string price = GetCommodPrice(g, "GOLD", 2, 2031, 0);
  double expected = 2000 * std::pow(1.001625, 12) * (1 + 0.001625 * 0.7);
  EXPECT_EQ(price, text::Replace(text::Using("* #####.00", expected), " ", ""));
  EXPECT_EQ(price, Carried(2000, 0.001625, 13));
  // A prime rate above 12 percent carries as 12 does.
  g.PrimeTarget = 15;
  const std::string at15 = GetCommodPrice(g, "GOLD", 2, 2031, 0);
  g.PrimeTarget = 12;
  EXPECT_EQ(at15, GetCommodPrice(g, "GOLD", 2, 2031, 0));
  g.PrimeTarget = 11;
  EXPECT_NE(at15, GetCommodPrice(g, "GOLD", 2, 2031, 0));
  // A delivery year already past is taken as next year.
  EXPECT_EQ(GetCommodPrice(g, "GOLD", 2, 2019, 0), GetCommodPrice(g, "GOLD", 2, 2031, 0));
}

// The nearest month still trading is at spot; this month's contracts count
// as delivered from the expiry tick on and during the players' ticks at
// the start of a pass.
TEST_F(FuturesPriceTest, MonthsOfCarryFollowTheExpiryTicks) {
  const struct {
    int32_t cocnt, quarter, month, months;
  } cases[] = {
      {100, 1, 1, 0}, {250, 1, 1, 0}, {300, 1, 2, 0}, {300, 1, 3, 1},  {800, 1, 3, 0},
      {1300, 1, 4, 0}, {1250, 1, 3, 0}, {1, 2, 7, 0}, {2, 2, 7, 1},  {100, 1, 12, 11},
      {1250, 1, 4, 1}, {1251, 1, 4, 0}, {500, 1, 2, 0}, {501, 1, 3, 1}, {1000, 1, 3, 0}, {1001, 1, 4, 1},
  };
  g.StockIndex = 5000;
  g.CommodCarry(6) = 100;
  g.PrimeTarget = 6;
  for (const auto& c : cases) {
    g.COCNT = c.cocnt;
    g.Quarter = c.quarter;
    EXPECT_EQ(GetCommodPrice(g, "STOCKS", c.month, 2030, 0), Carried(5000, Rate(100, 6), c.months))
        << c.cocnt << " " << c.month;
  }
}

TEST_F(FuturesPriceTest, TheCarryIsKeptInItsRangeWhileAGameRuns) {
  const struct {
    const char* name;
    int32_t n;
    int16_t stored;
    int16_t kept;
  } cases[] = {{"STOCKS", 6, 3, 10},  {"STOCKS", 6, 0, 10},  {"WHEAT", 4, -5, -11}, {"CORN", 5, 250, 200},
               {"OIL", 1, -40, -25}, {"OIL", 1, -28, -28}, {"STOCKS", 6, 200, 200}};
  g.StockIndex = 5000;
  g.PrimeTarget = 6;
  for (const auto& c : cases) {
    g.CommodCarry(c.n) = c.stored;
    const std::string price = GetCommodPrice(g, c.name, 12, 2030, 0);
    EXPECT_EQ(g.CommodCarry(c.n), c.kept) << c.name << " " << c.stored;
    g.CommodCarry(c.n) = c.kept;
    EXPECT_EQ(price, GetCommodPrice(g, c.name, 12, 2030, 0)) << c.name;
  }
  // Between games the stored carry is used as it stands.
  g.NoGame = "Y";
  g.CommodCarry(6) = 3;
  EXPECT_EQ(GetCommodPrice(g, "STOCKS", 12, 2030, 0), Carried(5000, Rate(3, 6), 11));
  EXPECT_EQ(g.CommodCarry(6), 3);
}

TEST_F(FuturesPriceTest, LowGoldAndSilverCarriesAreDrawnAfresh) {
  for (int32_t n : {2, 3}) {
    for (int seed = 0; seed < 20; ++seed) {
      g.rng.Seed(seed);
      g.CommodCarry(n) = -40;
      const std::string price = GetCommodPrice(g, n == 2 ? "GOLD" : "SILVER", 12, 2030, 0);
      const int16_t drawn = g.CommodCarry(n);
      EXPECT_GE(drawn, 20);
      EXPECT_LE(drawn, 40);
      EXPECT_EQ(price, GetCommodPrice(g, n == 2 ? "GOLD" : "SILVER", 12, 2030, 0));
      EXPECT_EQ(g.CommodCarry(n), drawn);
    }
  }
}

TEST_F(FuturesPriceTest, ThePriceRequestWritesTheSpotLabelAndDrawsAlike) {
  const platform::FormHandle f = PricesWindow();
  g.GoldPrice = 2000;
  GetCommodPrice(g, "GOLD", 12, 2031, 0);
  EXPECT_EQ(hp.ui.GetText(f, 159), " 2,000.00");
  // Oil, fast ticker: one draw, open window or not.
  g.TickerSpeed = 80;
  double after[2];
  for (int closed = 0; closed < 2; ++closed) {
    if (closed == 1) hp.ui.Close(f);
    g.rng.Seed(3);
    GetCommodPrice(g, "OIL", 12, 2031, 0);
    after[closed] = g.rng.Rnd();
  }
  g.rng.Seed(3);
  const double fresh = g.rng.Rnd();
  EXPECT_EQ(after[0], after[1]);
  EXPECT_NE(after[0], fresh);
}

TEST_F(FuturesPriceTest, ARecordIsWorthItsContractsAtTheFuturesPrice) {
  g.GoldPrice = 1800;
  EXPECT_DOUBLE_EQ(FuturesValue(g, Rec("GOLD", kCo, 3, 1, 2030, 500000, 1700)), 0.54);
  EXPECT_DOUBLE_EQ(FuturesValue(g, Rec("GOLD", kPlayer, 3, 1, 2030, 500000, 1700)), 540000);
  EXPECT_DOUBLE_EQ(FuturesValue(g, Rec("GOLD", kPlayer, -3, 1, 2030, 500000, 1700)), -540000);
  g.ExchRate = 2;
  EXPECT_DOUBLE_EQ(FuturesValue(g, " GOLD |1|3|1|2030|1|1"), 1080000);
}

// The number the valuation reckons is the one the price text reads as, at
// every decimal, above the mask's five whole places, for the coins and for an
// unknown name.
TEST_F(FuturesPriceTest, ThePriceAsANumberIsWhatItsTextReads) {
  g.GoldPrice = 1234.565f;
  g.StockIndex = 987654.321f;
  g.OilPrice = 0.8765f;
  const struct {
    const char* name;
    int32_t month, year;
  } cases[] = {{"GOLD", 2, 2031}, {"GOLD", 11, 2034}, {"STOCKS", 6, 2030}, {"STOCKS", 3, 2035},
               {"OIL", 12, 2030}, {"WHEAT", 9, 2032}, {"BITCOIN", 6, 2031}};
  for (const auto& c : cases) {
    const double text = text::Val(GetCommodPrice(g, c.name, c.month, c.year, 0));
    EXPECT_EQ(CommodPriceValue(g, c.name, c.month, c.year, 0), text) << c.name << " " << c.month << "/" << c.year;
  }
  hp.ui.AnswerBox("GetCommodData", Answer::kOk);
  EXPECT_EQ(CommodPriceValue(g, "PLATINUM", 6, 2031, 0), 0);
  EXPECT_EQ(hp.ui.Boxes().size(), 1u);
}

// ---- The quote table ----

class FutureSelectTest : public FuturesTest {
 protected:
  static constexpr int kReportList = 301;

  // The next report window gets a double-click on line `row` (from 1), or
  // is closed when row is 0.
  std::vector<std::string>& Pick(int row) {
    hp.ui.OnForm("FORM4", [this, row](platform::headless::FormDriver& f) {
      shown = f.Items(kReportList);
      caption = f.Caption();
      if (row == 0) return f.Close();
      f.Select(kReportList, row - 1);
      f.DoubleClick(kReportList);
      if (f.IsOpen()) f.Close();
    });
    return shown;
  }
  std::vector<std::string> shown;
  std::string caption;
};

TEST_F(FutureSelectTest, LateInTheMonthTheTableStartsWithTheNextAndPicksAtTheAsk) {
  g.COCNT = 300;  // month 0.6: January's contracts have gone to delivery
  g.GoldPrice = 2000;
  g.CommodCarry(2) = 40;
  Pick(3);
  EXPECT_EQ(FutureSelect(g, "GOLD", 1), " 2|2030|2020.00");
  ASSERT_GE(shown.size(), 67u);
  EXPECT_EQ(text::RTrim(text::Left(shown[0], 248)), "US$ Spot Price per Ounce of Gold:  $2000.00 (Near month, no longer traded)");
  EXPECT_EQ(text::Right(shown[0], 6), "@C0001");
  EXPECT_EQ(shown[0].size(), 254u);
  EXPECT_EQ(text::RTrim(text::Left(shown[2], 248)),
            "February, 2030............ US$ price / ounce = $2000.00, asked $2020.00 (1 Contract: $202,000)");
  EXPECT_EQ(text::Right(shown[2], 6), "@C0003");
  EXPECT_EQ(text::Left(shown[61], 14), "January, 2035.");  // sixty months on
  EXPECT_EQ(text::Right(shown[61], 6), "@C0062");
  EXPECT_EQ(shown[64], "  (DOUBLE-CLICK ON MONTH/YEAR TO SELECT CONTRACT)");
  EXPECT_EQ(shown[63], "  A purchase pays the asked price, 1% above the futures price; a position is valued at the "
                       "futures price.");
  for (int empty : {1, 62, 65}) EXPECT_EQ(shown[static_cast<size_t>(empty)], "") << empty;
  EXPECT_EQ(caption, "     Gold Futures Prices === Each contract is for 100 ounces of gold");
  EXPECT_EQ(g.PendingPick, 0);
  // The bid for a short sale.
  Pick(3);
  EXPECT_EQ(FutureSelect(g, "GOLD", 2), " 2|2030|1980.00");
  EXPECT_EQ(text::RTrim(text::Left(shown[2], 248)),
            "February, 2030............ US$ price / ounce = $2000.00, bid $1980.00 (1 Contract: $198,000)");
  EXPECT_EQ(shown[63], "  A short sale gets the bid price, 1% below the futures price; a position is valued at the "
                       "futures price.");
}

TEST_F(FutureSelectTest, EarlyInTheMonthItsContractsStillTrade) {
  g.StockIndex = 5000;
  Pick(0);
  EXPECT_EQ(FutureSelect(g, "STOCKS", 1), "");
  EXPECT_EQ(text::RTrim(text::Left(shown[0], 248)), "US$ Spot Price per Unit of Stock Index:  $5000.00");
  EXPECT_EQ(text::Left(shown[2], 14), "January, 2030.");
  EXPECT_EQ(caption, "     Stock Index Futures Prices === Each contract is for 10 units of stock index");
  Pick(1);
  EXPECT_EQ(FutureSelect(g, "STOCKS", 1), "1");
  // Half a month rounds to the even month: at tick 250 January still trades.
  g.COCNT = 250;
  Pick(0);
  FutureSelect(g, "STOCKS", 1);
  EXPECT_EQ(text::Left(shown[2], 14), "January, 2030.");
}

TEST_F(FutureSelectTest, AnUnknownCommodityShowsNoTable) {
  hp.ui.AnswerBox("GetCommodData", Answer::kOk);
  EXPECT_EQ(FutureSelect(g, "PLATINUM", 1), "ERROR");
  EXPECT_EQ(hp.ui.LastForm("FORM4"), 0);
}

}  // namespace
}  // namespace tess::testing::futures_prices_test

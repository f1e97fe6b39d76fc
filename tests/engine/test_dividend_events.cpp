// Dividend cuts of high-yield payers under pressure from lenders or
// regulators, and the raises of cash-rich companies with the stake purchase
// that comes first.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/rng.h"
#include "engine/engine_tables.h"
#include "engine/finance/dividend_events.h"
#include "engine/tick/corp_summary.h"
#include "market/valuation.h"
#include "market/valuation_tables.h"
#include "shell/play/headlines.h"
#include "tests/engine/books_fixture.h"

namespace tess::testing::dividend_events_test {
namespace {

class DividendTest : public BooksTest {
 protected:
  // A payer worth 10 with one share: DV is its yield in tenths of a percent.
  void Payer(int32_t n, int32_t industry, const std::string& sym, double dv) {
    Corp(n, industry, sym);
    g.DV(n) = dv;
  }

  // Earnings going down: the quarter's figure and the last year a loss, so
  // the dividend policy ends the dividend.
  void Losing(int32_t n) {
    SetSummary(g, n, "0|0|-5|0|0|0|0|0|0|0|0|0");
    g.PL1(n) = g.PL2(n) = -10;
  }
  // Thin earnings after a good year, at a yield of 25 %: the policy cuts the
  // dividend to about a quarter of it.
  void Thin(int32_t n) {
    SetSummary(g, n, "0|0|1|0|0|0|0|0|0|0|0|0");
    g.PL1(n) = g.PL2(n) = 10;
    g.DV(n) = 2.5;
  }
  // The balance sheet that rates a company: cash against its bank loan.
  void Books(int32_t n, double cash, double loan) {
    g.Cash(n) = cash;
    g.Loan(n) = loan;
  }

  // A payer yielding 15 % after a losing year, with the balance sheet that
  // rates it.
  void LosingPayer(int32_t n, int32_t industry, const std::string& sym, double cash, double loan) {
    Payer(n, industry, sym, 1.5);
    Losing(n);
    Books(n, cash, loan);
  }

  // Player 1 holds 100 shares of c in slot k.
  void PlayerIn(int32_t k, int32_t c) { Holds(1, k, c, 100); }

  bool Listed(const std::string& text) { return HeadlineListed(g, text) == 1; }

  void CutsAt(int32_t cocnt) {
    g.COCNT = cocnt;
    DividendCuts(g);
  }
};

// Each sweep examines its third of the corporations; other ticks none.
TEST_F(DividendTest, EachSweepExaminesItsThirdOnly) {
  const int32_t payers[] = {300, 510, 511, 1020, 1021, 1500};
  const struct {
    int32_t cocnt;
    std::vector<int32_t> cut;
  } cases[] = {
      {780, {300, 510}}, {1240, {511, 1020}}, {220, {1021, 1500}}, {781, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cocnt);
    for (int32_t n : payers) LosingPayer(n, 5, "C" + std::to_string(n), 130, 30);
    CutsAt(c.cocnt);
    for (int32_t n : payers) {
      const bool expected = std::find(c.cut.begin(), c.cut.end(), n) != c.cut.end();
      EXPECT_EQ(g.DV(n) == 0, expected) << n;
    }
  }
  EXPECT_TRUE(errors.empty());
}

// Below a yield of 10 % nobody is cut, however bad the year; funds are left
// to their own distributions.
TEST_F(DividendTest, LowYieldsAndFundsAreLeftAlone) {
  LosingPayer(300, 5, "LOWY", 130, 30);
  g.DV(300) = 0.99;
  Payer(1590, 71, "FUND", 1.5);
  Losing(1590);
  CutsAt(780);
  CutsAt(220);
  EXPECT_DOUBLE_EQ(g.DV(300), 0.99);
  EXPECT_DOUBLE_EQ(g.DV(1590), 1.5);
}

// The headline a held payer's cut makes: the verb by what is left and the
// kind of payer, the reason by its rating and its kind.
TEST_F(DividendTest, TheHeadlineTellsTheCutAndItsReason) {
  const struct {
    int32_t n;
    int32_t industry;
    double cash, loan;
    bool losing;
    std::string headline;
  } cases[] = {
      {20, 1, 130, 30, true, "BANK ends dividend payout, as required by banking regulators."},
      {100, 2, 130, 30, true, "INSR ends dividend payout, as required by insurance regulators."},
      {300, 5, 130, 30, true, "CMPY eliminates dividend payout."},
      {300, 5, 300, 200, true, "CMPY eliminates dividend payout, as required by debt covenants."},
      {300, 5, 350, 250, true, "CMPY eliminates dividend payout, to conserve cash."},
      {300, 5, 130, 30, false, "CMPY reduces dividend payout."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.headline);
    for (int i = 1; i <= 60; ++i) g.Headlines(i).clear();
    const std::string sym = c.headline.substr(0, 4);
    Payer(c.n, c.industry, sym, 1.5);
    if (c.losing) Losing(c.n);
    else Thin(c.n);
    Books(c.n, c.cash, c.loan);
    PlayerIn(1, c.n);
    const double before = g.DV(c.n);
    CutsAt(780);
    EXPECT_LT(g.DV(c.n), before);
    EXPECT_EQ(g.DV(c.n) == 0, c.losing);
    EXPECT_EQ(g.Headlines(60), c.headline);
    g.ST(c.n) = 0;
  }
  EXPECT_TRUE(errors.empty());
}

// Only a player with a position hears of the cut; the single-screen edition
// tells the player who controls the company instead.
TEST_F(DividendTest, TheHeadlineIsForThePlayerConcerned) {
  const struct {
    int32_t single;
    bool holds;
    int32_t owner;
    bool told;
  } cases[] = {{0, false, 0, false}, {0, true, 0, true}, {1, true, 0, false}, {1, false, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.single << c.holds << c.owner);
    for (int i = 1; i <= 60; ++i) g.Headlines(i).clear();
    g.SingleScreen = c.single;
    LosingPayer(300, 5, "CMPY", 130, 30);
    g.HoldCorp(0, 1) = 0;
    g.HoldCorp(1, 1) = 0;
    if (c.holds) PlayerIn(1, 300);
    g.Owner(300) = c.owner;
    CutsAt(780);
    EXPECT_EQ(g.DV(300), 0);
    EXPECT_EQ(Listed("CMPY eliminates dividend payout"), c.told);
  }
}

// While a cut citing covenants or regulators is listed, later cuts are not
// told; one to conserve cash is told once.
TEST_F(DividendTest, ReasonedHeadlinesAreNotRepeated) {
  LosingPayer(20, 1, "BANK", 130, 30);
  LosingPayer(300, 5, "COVA", 300, 200);
  LosingPayer(301, 5, "COVB", 300, 200);
  LosingPayer(400, 5, "CONA", 350, 250);
  LosingPayer(401, 5, "CONB", 350, 250);
  int32_t k = 0;
  for (int32_t n : {20, 300, 301, 400, 401}) PlayerIn(++k, n);
  CutsAt(780);
  EXPECT_TRUE(Listed("BANK ends dividend payout, as required by banking regulators."));
  EXPECT_FALSE(Listed("COVA"));
  EXPECT_FALSE(Listed("COVB"));
  EXPECT_TRUE(Listed("CONA eliminates dividend payout, to conserve cash."));
  EXPECT_FALSE(Listed("CONB"));
  for (int32_t n : {20, 300, 301, 400, 401}) EXPECT_EQ(g.DV(n), 0) << n;
}

// A rich, well-rated company is not pushed into a cut here: one with cash
// above 100,000 and rated above A (8). Its debt against its net worth rates
// it.
TEST_F(DividendTest, ARichStrongPayerIsNotExamined) {
  const struct {
    double cash, loan;
    int32_t rating;
    bool cut;
  } cases[] = {
      {200000, 0, 9, false},
      {200000, 50000, 8, true},
      {100000, 10000, 9, true},
      {100001, 10000, 9, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.cash << " " << c.loan);
    LosingPayer(300, 5, "RICH", c.cash, c.loan);
    g.PL3(300) = g.PL4(300) = 10;
    CutsAt(780);
    EXPECT_EQ(g.CredRating(300), c.rating);
    EXPECT_DOUBLE_EQ(g.DV(300), c.cut ? 0 : 1.5);
  }
}

// ---- Raises ------------------------------------------------------------------------

class DividendRaiseTest : public DividendTest {
 protected:
  static constexpr int32_t kN = 600;
  // A cash-rich company with a good record and no debt, rated AAA.
  DividendRaiseTest() {
    Corp(kN, 5, "RICH", 100);
    g.Cash(kN) = 5000;
    g.WorkingCapital(kN) = 1000;
    g.PL1(kN) = g.PL2(kN) = g.PL3(kN) = g.PL4(kN) = 50;
  }
  void Raise() { RaiseDividendFor(g, kN); }
};

TEST_F(DividendRaiseTest, TheRaiseFollowsTheYield) {
  const struct {
    double dv;  // on a price of 100: the yield in percent
    double factor;
  } cases[] = {{0.4, 5}, {2.5, 2}, {12, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dv);
    for (int i = 1; i <= 60; ++i) g.Headlines(i).clear();
    g.LastRaiser = 0;
    g.DV(kN) = c.dv;
    Raise();
    EXPECT_DOUBLE_EQ(g.DV(kN), c.dv * c.factor);
    EXPECT_EQ(Listed("RICH board, citing the company's liquidity, raises dividend."), c.factor > 1);
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(DividendRaiseTest, ACompanyPayingNothingStartsAtOnePercentSilently) {
  Raise();
  EXPECT_DOUBLE_EQ(g.DV(kN), 1.0);  // 1 % of a price of 100
  EXPECT_FALSE(Listed("raises dividend"));
}

TEST_F(DividendRaiseTest, ASecondRaiseSaysAgainAndTheSelectedCompanyRaisesOnce) {
  g.DV(kN) = 0.4;
  SetSummary(g, kN, "0|0|50|0|0|0|0|0|0|0|0.2|0");
  g.Selected = kN;
  Raise();
  EXPECT_TRUE(Listed("RICH board, citing the company's liquidity, raises dividend again."));
  EXPECT_EQ(g.LastRaiser, kN);
  Raise();
  EXPECT_DOUBLE_EQ(g.DV(kN), 2.0);
}

// The gates of the raise, each on its own.
TEST_F(DividendRaiseTest, NoRaiseWhereAGateFails) {
  const struct {
    const char* name;
    std::function<void(GameState&)> setup;
  } cases[] = {
      {"cash below the floor", [](GameState& s) { s.Cash(kN) = 900; }},
      {"cash short of its working capital", [](GameState& s) { s.WorkingCapital(kN) = 20000; }},
      {"in a recovery", [](GameState& s) { s.IndAdjust = -1; }},
      {"a loss last year", [](GameState& s) { s.PL1(kN) = -1; }},
      {"a loss carried forward", [](GameState& s) { s.TaxLossCarry(kN) = -1; }},
      {"the last raiser", [](GameState& s) { s.LastRaiser = kN; }},
      {"inactive", [](GameState& s) { s.ST(kN) = 2; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g.DV(kN) = 0.4;
    g.IndAdjust = 0;
    g.LastRaiser = 0;
    c.setup(g);
    Raise();
    EXPECT_DOUBLE_EQ(g.DV(kN), 0.4);
    g.ST(kN) = 1;
    g.Cash(kN) = 5000;
    g.WorkingCapital(kN) = 1000;
    g.PL1(kN) = 50;
    g.TaxLossCarry(kN) = 0;
  }
}

// The cash and the rating the raise asks at their edges. An operating
// company needs cash above 0.3 of its working capital; the seed's first
// draws are low, so the cash passes the test against the total assets too,
// but not so low that the valuation makes the company itself the bargain.
// A rating of BB (6) lets it buy into the bargain of the market, though
// only an A (8) raises the dividend.
TEST_F(DividendRaiseTest, TheCashAndTheRatingAtTheirEdges) {
  Corp(700, 6, "BRGN", 10);
  g.Cash(700) = 100;
  const struct {
    const char* name;
    double working_capital, loan;
    int32_t rating;  // as the company comes to the raise
    double dv;
    bool bought;
  } cases[] = {
      {"cash above 0.3 of its working capital", 16600, 0, 10, 2.0, false},
      {"cash below it", 16700, 0, 10, 0.4, false},
      {"rated B", 1000, 3800, 5, 0.4, false},
      {"rated BB", 1000, 3300, 6, 0.4, true},
  };
  const auto low = [](uint32_t s) {
    Rng r(s);
    for (int i = 0; i < 5; ++i) {
      const double u = r.Rnd();
      if (u < 0.05 || u >= 0.3) return false;
    }
    return true;
  };
  uint32_t seed = 1;
  while (!low(seed)) ++seed;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g.BargainCorp = c.working_capital > 1000 ? 0 : 700;
    g.DV(kN) = 0.4;
    g.Cash(kN) = 5000;
    g.WorkingCapital(kN) = c.working_capital;
    g.Loan(kN) = c.loan;
    CorpInfoItems(g, kN);
    ASSERT_EQ(g.CredRating(kN), c.rating);
    g.rng.Fix(seed);
    Raise();
    EXPECT_DOUBLE_EQ(g.DV(kN), c.dv);
    EXPECT_EQ(Pct(kN, 700) > 0, c.bought);
  }
}

// A second liquidity headline is told only to a player with a stake.
TEST_F(DividendRaiseTest, ARepeatedLiquidityHeadlineNeedsAPlayerWithAStake) {
  g.Headline = "OTHR board, citing the company's liquidity, raises dividend";
  AddNews(g, 0, 0);
  g.DV(kN) = 0.4;
  Raise();
  EXPECT_DOUBLE_EQ(g.DV(kN), 2.0);
  EXPECT_FALSE(Listed("RICH board"));
  g.LastRaiser = 0;
  PlayerIn(1, kN);
  Raise();
  EXPECT_TRUE(Listed("RICH board, citing the company's liquidity, raises dividend."));
}

// Before raising, the company buys into the bargain of the market, as much
// of its float as its cash allows.
TEST_F(DividendRaiseTest, SpareCashBuysIntoTheBargainFirst) {
  Corp(700, 6, "BRGN", 10);
  g.Cash(700) = 100;
  g.BargainCorp = 700;
  g.DV(kN) = 0.4;
  Raise();
  EXPECT_GE(Pct(kN, 700), 20);
  EXPECT_LT(g.Cash(kN), 5000);
  EXPECT_EQ(g.BargainCorp, 0);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace tess::testing::dividend_events_test

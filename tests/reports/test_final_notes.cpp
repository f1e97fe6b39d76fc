#include <cmath>
#include <string>

#include "reports/analysis.h"
#include "reports/standings.h"
#include "tests/reports/notes_fixture.h"

namespace tess::testing::final_notes_test {
namespace {

constexpr int P = 1;

class FinalNotesTest : public NotesWorld {
 protected:
  FinalNotesTest() {
    g.PLAYER = P;
    g.NoGame = "Y";
    g.Year = 2039;  // ten years after the start
  }
  std::string Analysis() { return Notes(P); }
};

// The rate grows the stake into the end value within half a percent, or is
// 0 when not worth computing, or -1 beyond 1000 %.
TEST_F(FinalNotesTest, TheCompoundRate) {
  const struct {
    double end_value;
    int32_t years;
    double rate;  // about; 0 and -1 exactly
  } cases[] = {
      {300000, 1, 0},      // a one-year game
      {105000, 10, 0},     // not above 1.05 times the stake
      {106000, 10, 0.63},  // just above: the stepping stops within half a percent, above the exact 0.58
      {200000, 10, 7.18},
      {1.0e9, 3, -1},      // over 1000 %
      {12152857.6, 2, -1}, // the stepping stops at 1000.6 %
      {400000, 2, 100},
      {150000, 30, 1.36},
      {9.0e8, 40, 25.6},   // a long game, where the stepping swings past the band
  };
  for (const double rate_of_exchange : {1.0, 110.0}) {
    g.ExchRate = static_cast<float>(rate_of_exchange);
    for (const auto& c : cases) {
      const double end = c.end_value * rate_of_exchange, stake = 100000 * rate_of_exchange;
      const double r = CompoundRate(g, end, c.years);
      if (c.rate == 0 || c.rate == -1) {
        EXPECT_EQ(r, c.rate) << c.end_value << " " << c.years;
        continue;
      }
      EXPECT_NEAR(r, c.rate, 0.02 * c.rate) << c.end_value << " " << c.years;
      const double discounted = end / std::pow(1 + 0.01 * r, c.years);
      EXPECT_NEAR(discounted / stake, 1, 0.005) << c.end_value << " " << c.years;
    }
  }
}

TEST_F(FinalNotesTest, TheWinnerIsCongratulated) {
  g.Leader = P;
  g.Cash(P) = 200000;
  const std::string text = Analysis();
  EXPECT_TRUE(StartsWith(text,
                         "INVESTMENT PERFORMANCE ANALYSIS (FOR ANN):\r\n\r\nCongratulations on being the winner of "
                         "this game. "))
      << text;
  EXPECT_TRUE(Has(text, "Your compound annual rate of return, on your initial capital that you were given to invest, "
                        "was 7.1%, over a period of ten years. "))
      << text;
  EXPECT_TRUE(Has(text, "\r\n\r\n(You started the game with an inheritance of $100,000.) ")) << text;
  EXPECT_EQ(g.GameStartMoney, 100000);
}

TEST_F(FinalNotesTest, ALoserHearsWhoBeatIt) {
  Seat(2, "Bo", 300000, true);
  g.Leader = 2;
  EXPECT_TRUE(Has(Analysis(), "Too bad, you lost. (The computer player, Bo, beat you.) "));
}

TEST_F(FinalNotesTest, AnOffTheScaleRate) {
  g.Leader = P;
  g.Year = 2032;
  g.Cash(P) = 1.0e9;
  const std::string text = Analysis();
  EXPECT_TRUE(Has(text, "Amazing! Your rate of return on investment is off the scale, nothing short of stupendous! "));
  EXPECT_TRUE(Has(text, "was over 1,000%. (Amazing!) ")) << text;
}

TEST_F(FinalNotesTest, ABrokePlayerInTheFirstYear) {
  g.Year = g.StartYear;
  g.Cash(P) = 0;
  g.PlayerStatus(P) = "...OUT...";
  const std::string text = Analysis();
  EXPECT_TRUE(Has(text, "Amazing! You somehow managed to squander your entire inheritance in less than one year. "))
      << text;
  EXPECT_FALSE(Has(text, "compound annual rate"));
  EXPECT_TRUE(Has(text, "\r\n\r\nRiches to rags, in one generation...."));
}

TEST_F(FinalNotesTest, ALossShortOfBankruptcy) {
  g.Cash(P) = 60000;
  const std::string text = Analysis();
  EXPECT_TRUE(Has(text, "Well, at least you didn't go bankrupt. However, you did manage to lose forty percent of the "
                        "pile of money you inherited."))
      << text;
}

// The analysis is the whole text: no news and no clean-up follow.
TEST_F(FinalNotesTest, NoNewsFollowsTheAnalysis) {
  g.Headlines(60) = "Ann (Ann) wins";
  g.Cash(P) = 200000;
  const std::string text = Analysis();
  EXPECT_FALSE(Has(text, "RECENT NEWS"));
  EXPECT_TRUE(Has(text, "$100,000"));
}

// The final standings name the winner: the richest player still in who did
// not cheat.
TEST_F(FinalNotesTest, TheFinalStandingsNameTheWinner) {
  // Not above 100,000 dollars, so that no score goes to the high-score
  // library, which examines only the first score offered in a process.
  g.Cash(P) = 95000;
  Seat(2, "Bo", 400000);
  g.CheatMark(2) = 20;
  g.TradingLevel(2) = 400;
  Capture();
  WhosAhead(g);
  EXPECT_TRUE(shown.shown);
  EXPECT_EQ(g.Leader, P);
}

}  // namespace
}  // namespace tess::testing::final_notes_test

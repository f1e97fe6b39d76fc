// The verdict of the investment analysis after the game, by the rate of
// return and the gain: which band a player's ending worth falls into and
// the notes that go with it.
#include <string>

#include "reports/analysis.h"
#include "tests/reports/notes_fixture.h"

namespace tess::testing::final_verdicts_test {
namespace {

constexpr int P = 1;

// A finished game in which somebody else leads, so the texts are those written for a loser.
class FinalVerdictsTest : public NotesWorld {
 protected:
  FinalVerdictsTest() {
    g.PLAYER = P;
    g.NoGame = "Y";
    g.Leader = 2;
  }
  // Puts the whole worth into cash and counts the years from StartYear. Both are set on every
  // call, so the rows of a table do not affect one another.
  std::string Analysis(double worth, int32_t years) {
    g.Cash(P) = worth;
    g.Year = g.StartYear + years;
    return Notes(P);
  }
};

// An inheritance of 100,000 grown over ten years unless a row says
// otherwise.
TEST_F(FinalVerdictsTest, TheVerdictFollowsTheRateAndTheGain) {
  // Neighbouring rows close in on the limits: 19.6 % is "Excellent" and 21.5 % "Outstanding",
  // while 320,000 (12.3 %) is "Excellent" and 300,000 (11.6 %) only a "Nice job". A worth not
  // above 1.05 times the stake has a rate of 0, so the last four rows go by the gain instead. That
  // is why 102,000 hears a kinder verdict than 120,000.
  const struct {
    double worth;
    int32_t years;
    const char* said;
    // A phrase from a neighbouring band, so a text that holds two verdicts fails as well. It must
    // not be empty, because an empty string is found in every text.
    const char* not_said;
  } cases[] = {
      {700000, 10, "Outstanding! You did very well! You multiplied your inheritance by more than seven times. ",
       "Excellent"},                                                            // 21.5 %
      {600000, 10, "Excellent job of investing your money! ", "Outstanding"},  // 19.6 %
      {320000, 10, "Excellent job of investing your money! \r\n\r\nMost real world professional", "Nice job"},
      {200000, 4, "Excellent job of investing your money! \r\n\r\nYour compound", "Most real world"},  // 18.9 %, 4 years
      {300000, 10, "Nice job. You managed to grow", "Excellent"},              // 11.6 %
      {220000, 10, "Nice job. You managed to grow", "legendary"},              // 8.2 %
      {210000, 10, "You won't become a legendary investor", "Nice job"},       // 7.7 %
      // The stepping stops at 7.64996 %, inside half a percent of the stake.
      {210000, 10, "was 7.6%, over a period of ten years. ", "7.7%"},
      {300000, 2, "Outstanding! You did very well! There may be a job waiting", "multiplied"},  // 73 %
      {350000, 2, "Outstanding! You did very well! You multiplied your inheritance by more than three times. ",
       "Excellent"},  // 87 %
      {100100000, 10, "You multiplied your inheritance by more than 1,001 times. ", "thousand"},
      {180000, 10, "was pretty mediocre, at best. ", "lame"},                  // 6.1 %
      {170000, 10, "was pretty lame, at best. ", "mediocre"},                  // 5.5 %
      {150000, 10, "Your grandmother would have done better than that. ", "pretty"},  // 4.1 %
      {130000, 10, "As a stock-picker, your dog could have done better. ", "grandmother"},  // 2.7 %
      {120000, 10, "As a stock-picker, your dog could have done better. ", "grandmother"},  // 1.8 %
      {102000, 10, "You won't become a legendary investor", "Not too great"},  // a gain of 2 %
      {101000, 10, "Not too great a performance. ", "legendary"},              // 1 %
      {99000, 10, "Not too great a performance. ", "bankrupt"},                // -1 %
      {98000, 10, "Well, at least you didn't go bankrupt. ", "Not too great"},  // -2 %
  };
  for (const auto& k : cases) {
    const std::string text = Analysis(k.worth, k.years);
    EXPECT_NE(text.find(k.said), std::string::npos) << k.worth << " over " << k.years << ": " << text;
    EXPECT_EQ(text.find(k.not_said), std::string::npos) << k.worth << " over " << k.years << ": " << text;
  }
}

TEST_F(FinalVerdictsTest, TheHeadlineAndTheClosingNotes) {
  // Most rows pair a value at a limit with one just past it: 150,000 and 150,001, 30 and 31 years,
  // 10,000 and 10,100. The income tax note needs both a rate above 8 % and Difficulty 1, so one
  // row drops the first condition and another the second. The blank in "( 31 years)" belongs to
  // the expected text.
  const struct {
    const char* what;
    double worth;
    int32_t years;
    int32_t difficulty;
    const char* said;
    // False asks for the phrase to be absent, so one table covers both outcomes.
    bool shown;
  } cases[] = {
      {"a loser worth more than 150,000", 150001, 10, 2, "Too bad you didn't win this game.... Nice try. ", true},
      {"a loser worth 150,000", 150000, 10, 2, "Too bad, you lost. ", true},
      {"a rate above 8 % without income taxes", 220000, 10, 1, "(But remember that in the real world", true},
      {"the same with income taxes", 220000, 10, 2, "(But remember", false},
      {"a rate under 8 % without income taxes", 210000, 10, 1, "(But remember", false},
      {"thirty-one years", 500000, 31, 2, "longer than the standard 30 years ( 31 years). ", true},
      {"thirty years", 500000, 30, 2, "(Note: This game score is invalid", false},
      {"a tenth of the inheritance left", 10000, 10, 2, "Riches to rags, in one generation....", true},
      {"a little more than a tenth", 10100, 10, 2, "Riches to rags", false},
  };
  for (const auto& k : cases) {
    // Analysis sets only cash and year, so the difficulty has to be in place before it runs.
    g.Difficulty = k.difficulty;
    const std::string text = Analysis(k.worth, k.years);
    EXPECT_EQ(text.find(k.said) != std::string::npos, k.shown) << k.what << ": " << text;
  }
}

}  // namespace
}  // namespace tess::testing::final_verdicts_test

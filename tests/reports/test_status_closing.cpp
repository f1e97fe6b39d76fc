// The closing pieces of a player's status notes: the credit-rating
// sentence, the note on cheating, idle cash and the move of the largest
// holding. The figures the status has worked out come in as they stand, so
// each row sits at one edge of a rule.
#include <string>
#include <vector>

#include "reports/notes_text.h"
#include "tests/reports/notes_fixture.h"

namespace tess::testing::status_closing_test {
namespace {

constexpr int Ann = 1;
constexpr int C = 401, D = 402;
const std::string kBreak = "\r\n\r\n";

class StatusClosingTest : public NotesWorld {
 protected:
  StatusClosingTest() {
    g.PLAYER = Ann;
    g.TradingLevel(Ann) = 200;
    g.PrimeTarget = 6;
    g.MonetaryState = 1;
  }

  // The closing text for the figures given; cash and rating are the
  // player's own cells.
  std::string Closing(int rating, double cash, StatusFigures f, bool insider = false) {
    g.CredRating(Ann) = rating;
    g.Cash(Ann) = cash;
    f.rating_text = "BB";
    return StatusClosing(g, Ann, NotesCurrency(g), f, 0, insider);
  }
  static StatusFigures Figures(double net_worth, double total_assets, double capacity, double total_debt) {
    StatusFigures f;
    f.net_worth = net_worth;
    f.total_assets = total_assets;
    f.capacity = capacity;
    f.total_debt = total_debt;
    return f;
  }
  static bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }
};

// The credit sentence by rating, cash and borrowing capacity. Total assets
// are large, so no idle-cash note follows, and nothing is held.
TEST_F(StatusClosingTest, TheCreditSentenceAtTheEdgesOfItsRules) {
  const std::string flexible =
      " and have the financial flexibility to make new investments or retain your existing positions. ";
  const std::string calm = " and are not facing any imminent financial crisis. ";
  const std::string enough = ", but you have enough cash to make interest payments on your debt for now. ";
  const std::string short_of = " and are very short of funds. You may soon be forced to raise cash by liquidating investments. ";
  const std::string overdrawn = ", but your cash account is overdrawn";
  const std::string liquidate = ", so you will need to liquidate some of your assets. ";
  const std::string novice =
      "However, your credit rating will only be relevant if you become eligible to begin buying on margin (that "
      "is, borrowing), since your credit rating will affect the interest rate you pay on any borrowing. ";
  const struct {
    int rating, level;
    double cash, capacity, debt;
    std::string sentence;
  } cases[] = {
      // Very strong from 8 on; cash above 1,000 or any capacity gives flexibility.
      {8, 200, 1001, 0, 0, " very strong credit rating (\"BB\")" + flexible},
      {8, 200, 1000, 0, 0, " very strong credit rating (\"BB\")" + calm},
      {8, 0, 0, 1, 0, " very strong credit rating (\"BB\")" + flexible + novice},
      {7, 200, 5000, 1, 0, " decent credit rating (\"BB\")" + calm},
      // Overdrawn only when the capacity falls short of the overdraft.
      {7, 200, -500, 500, 0, " decent credit rating (\"BB\")" + calm},
      {7, 200, -500, 499, 0, " decent credit rating (\"BB\")" + overdrawn + liquidate},
      {7, 200, -500, 0, 0,
       " decent credit rating (\"BB\")" + overdrawn + " and you have no borrowing power (line of credit)" + liquidate},
      {7, 0, -500, 0, 0, " decent credit rating (\"BB\")" + overdrawn + " and you do not have a margin account" + liquidate},
      // Poor from 6 down, abysmal below 4; short of funds below 2 % of the debt.
      {6, 200, 20, 0, 1000, " poor credit rating (\"BB\")" + enough},
      {4, 200, 20, 0, 1000, " poor credit rating (\"BB\")" + enough},
      {3, 200, 19.99, 0, 1000, "n abysmal credit rating (\"BB\")" + short_of},
      {2, 200, 0, 0, 1000, "n abysmal credit rating (\"BB\")" + short_of},
      {2, 200, -1, 0, 1000,
       "n abysmal credit rating (\"BB\") and have a cash deficit. You may soon be forced to raise cash by "
       "liquidating investments. "},
      {1, 200, 0, 0, 0,
       " beggar's credit rating (\"BB\"), and thanks to your exceptionally bad investments, you will probably be "
       "banished from this game shortly, still owing serious money to your stockbrokers. "},
  };
  for (const auto& c : cases) {
    g.TradingLevel(Ann) = c.level;
    const std::string text = Closing(c.rating, c.cash, Figures(50000, 1e6, c.capacity, c.debt));
    EXPECT_EQ(text, "You have a" + c.sentence + kBreak) << c.rating << " " << c.cash << " " << c.capacity;
  }
}

// A loan at a rating of 0 or 1 brings the creditor's threat, with the jibe
// chosen by Seed; a rating of 2 keeps the sentence.
TEST_F(StatusClosingTest, ARatingOfOneWithALoanIsDireStraits) {
  const std::string dire =
      "You are in dire financial straits, and a remorseless creditor, your Wall Street stock brokerage firm, plans "
      "to call in your margin loan and force you to sell ";
  g.Loan(Ann) = 100;
  g.Seed = 4;  // the first jibe
  const std::string one = Closing(1, 0, Figures(5000, 1e6, 0, 100));
  EXPECT_EQ(one.rfind(dire + "everything you own and go bankrupt. " + kBreak + "Your colleagues on Wall Street", 0), 0u)
      << one;
  EXPECT_TRUE(Has(Closing(0, 0, Figures(5000, 0, 0, 100)), "your children and everything else you own"));
  EXPECT_EQ(Closing(2, 0, Figures(5000, 1e6, 0, 100)).rfind("You have an abysmal credit rating", 0), 0u);
}

// During an insider case the sentence ends at once.
TEST_F(StatusClosingTest, AnInsiderCaseCutsTheSentenceShort) {
  EXPECT_EQ(Closing(8, 5000, Figures(50000, 1e6, 1, 0), true), "You have a very strong credit rating (\"BB\"). " + kBreak);
}

// Idle cash is told above half of the assets, above a net worth of 10,000
// (in the game's currency) and above a rating of 4; high rates add advice.
TEST_F(StatusClosingTest, IdleCashIsToldAtTheEdgesOfItsRule) {
  const std::string idle = "You may be under-invested at the moment.";
  const std::string rates = "Since interest rates are currently quite high";
  const struct {
    int rating;
    double cash, assets, worth, exch_rate;
    float prime;
    int monetary;
    bool told, advice;
  } cases[] = {
      {5, 60, 100, 20000, 1, 6, 1, true, false},
      {5, 50, 100, 20000, 1, 6, 1, false, false},
      {4, 60, 100, 20000, 1, 6, 1, false, false},
      {5, 60, 100, 10000, 1, 6, 1, false, false},
      {5, 60, 100, 15000, 2, 6, 1, false, false},  // 10,000 at a rate of 2 is 20,000
      {5, 60, 100, 20001, 2, 6, 1, true, false},
      {5, 60, 100, 20000, 1, 8.0f, 1, true, true},
      {5, 60, 100, 20000, 1, 7.8f, 1, true, false},
      {5, 60, 100, 20000, 1, 8.0f, 2, true, false},
  };
  for (const auto& c : cases) {
    g.ExchRate = c.exch_rate;
    g.PrimeTarget = c.prime;
    g.MonetaryState = c.monetary;
    const std::string text = Closing(c.rating, c.cash, Figures(c.worth, c.assets, 0, 0));
    EXPECT_EQ(Has(text, idle), c.told) << c.rating << " " << c.cash << " " << c.worth << " " << c.exch_rate;
    EXPECT_EQ(Has(text, rates), c.advice) << c.prime << " " << c.monetary;
  }
  g.ExchRate = 1;
  EXPECT_TRUE(Has(Closing(5, 100, Figures(20000, 100, 0, 0)), "You have 100% of your assets lying idle"));
}

// A cheater's frozen status is noted unless the current player's own mark
// is 100 or more.
TEST_F(StatusClosingTest, TheCheatNoteShowsTheFrozenStatus) {
  g.CheatMark(Ann) = 50;
  g.TradingLevel(Ann) = 300;
  const std::string text = Closing(5, 0, Figures(20000, 100, 0, 0));
  EXPECT_TRUE(Has(text, kBreak + "YOUR TRADING STATUS:" + kBreak + "** Note: Your net worth has been augmented"));
  EXPECT_TRUE(Has(text, "You are allowed to trade: stocks, bonds, buy them on margin, and sell stocks short. Not "
                        "allowed to trade options or futures. "));
  g.CheatMark(Ann) = 100;
  EXPECT_FALSE(Has(Closing(5, 0, Figures(20000, 100, 0, 0)), "YOUR TRADING STATUS:"));
}

// The largest holding's move over six months is told above 10 %; a fall
// of 20 % or more is a plunge, and a lone holding is the "only" one.
TEST_F(StatusClosingTest, TheLargestHoldingsMove) {
  Company(C, 10, "Acme Tools", 100, 50, 300);
  Company(D, 10, "Bolt Works", 100, 50, 30);
  Hold(Ann, 1, C, 1000);
  const struct {
    double now;
    std::string told;
  } cases[] = {
      {111, "The shares of Acme Tools, your only stock holding, have risen in value by eleven percent in the last six months. "},
      {110, ""},
      {90, ""},
      {89, "The shares of Acme Tools, your only stock holding, have fallen eleven percent in the last six months. "},
      {81, "The shares of Acme Tools, your only stock holding, have fallen nineteen percent in the last six months. "},
      {80, "The shares of Acme Tools, your only stock holding, have plunged twenty percent in the last six months. "},
  };
  for (const auto& c : cases) {
    History(C, {100, 100, 100, 100, 100, 100, c.now});
    const std::string text = Closing(5, 0, Figures(20000, 1e6, 0, 0));
    const std::string move = Has(text, "The shares of") ? text.substr(text.find("The shares of")) : "";
    EXPECT_EQ(move, c.told.empty() ? "" : c.told + kBreak) << c.now;
  }
  Hold(Ann, 2, D, 10);
  EXPECT_TRUE(Has(Closing(5, 0, Figures(20000, 1e6, 0, 0)), "Acme Tools, your largest stock holding, have"));
}

}  // namespace
}  // namespace tess::testing::status_closing_test

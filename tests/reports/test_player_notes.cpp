#include <string>
#include <vector>

#include "reports/analysis.h"
#include "tests/reports/notes_fixture.h"

namespace tess::testing::player_notes_test {
namespace {

constexpr int P = 1;

class PlayerNotesTest : public NotesWorld {
 protected:
  PlayerNotesTest() { g.PLAYER = P; }
  std::string Status() { return Notes(P); }
  // One human left: the other player is a computer.
  void LoneHuman() { g.IsComputer(2) = 1; }
};

TEST_F(PlayerNotesTest, ANoviceIsToldWhatTheNextLevelsNeed) {
  const std::string notes = Status();
  EXPECT_TRUE(StartsWith(notes,
                         "YOUR TRADING STATUS:\r\n\r\nAt present you are still a rookie or novice trader. You have not "
                         "yet proven"))
      << notes;
  EXPECT_TRUE(Has(notes, "You will need to increase your net worth to at least $200,000 to buy stocks and bonds on "
                         "margin (with borrowed money)."));
  EXPECT_TRUE(Has(notes, "\r\n\r\nYou are allowed by your broker to trade stocks and bonds, only, for now."));
  EXPECT_TRUE(Has(notes, "\r\n\r\nYOUR FINANCIAL SITUATION: \r\n\r\n")) << notes;
  EXPECT_TRUE(Has(notes, "\r\n\r\nYOUR TAX SITUATION:\r\n\r\n")) << notes;
}

// Amounts of the status scale by the exchange rate and are written in the
// game currency.
TEST_F(PlayerNotesTest, ThresholdsAreInTheGameCurrency) {
  g.CurrencyCode = "JAP";
  g.CurrencySym = "\xA5 ";
  g.ExchRate = 110;
  g.Cash(P) = 11000000;
  g.Cash(2) = 11000000;
  const std::string notes = Status();
  EXPECT_TRUE(Has(notes, "to at least 22,000,000 yen to buy stocks")) << notes;
  EXPECT_FALSE(Has(notes, "\xA5"));
}

// What the status says by trading level and net worth (all of it cash
// here): the novice's warnings, the top levels' praise, the millions and
// the rate of a long game, and the setback since the last promotion, with
// the word for how far the portfolio shrank.
TEST_F(PlayerNotesTest, TheStatusFollowsTheNetWorthAcrossEachLine) {
  const struct {
    int32_t level;
    double cash;
    const char* phrase;
    bool said;
    int32_t years = 0;  // since the game started
  } cases[] = {
      {0, 99999.99, "So far, the value of your account has declined", true},
      {0, 100000, "So far, the value of your account has declined", false},
      {0, 9999.99, "your performance has been so awful", true},
      {0, 10000, "your performance has been so awful", false},
      {500, 500000.01, "You have achieved the very highest, expert trading status. Congratulations!", true},
      {500, 500000, "You have achieved the very highest", false},
      {1000, 1000000.01, "You achieved the very highest, expert trading status when you reached", true},
      {1000, 1000000, "You achieved the very highest", false},
      {1000, 2000000, "into more than $1 million, which is an outstanding performance", true},
      {1000, 2000000.01, "into more than $2 million, which is an outstanding performance", true},
      {1000, 6000000, "into more than $6 million, which is an astounding performance", true, 4},
      {1000, 6000000, "into more than $6 million, which is an outstanding performance", true, 3},
      {1000, 5000000, "into more than $5 million, which is an outstanding performance", true, 4},
      {1000, 500000, "(However, your account has declined since you reached millionaire status.", true},
      {1000, 499999.99, "since you reached millionaire status", false},
      {1000, 899999.99, "since you reached millionaire status", true},
      {1000, 900000, "since you reached millionaire status", false},
      {500, 250000, "(However, you haven't done very well since you were approved for futures trading.)", true},
      {500, 249999.99, "since you were approved for futures trading", false},
      {500, 499999.99, "since you were approved for futures trading", true},
      {400, 150000.01, "(But you haven't been very successful since your trading status was elevated to allow "
                       "options trading.)", true},
      {400, 150000, "(But you haven't been very successful", false},
      {400, 399999.99, "(But you haven't been very successful", true},
      {400, 400000, "(But you haven't been very successful", false},
      {300, 199999.99, "(Or at least you were doing well, before your portfolio shrank.)", true},
      {300, 200000, "(Or at least you were doing well", false},
      {200, 100000, "(Or at least you were doing well", false},
      {300, 150000, "before your portfolio shrank.)", true},
      {300, 149999.99, "before your portfolio took a nose dive.)", true},
      {300, 100000, "before your portfolio took a nose dive.)", true},
      {300, 99999.99, "before your portfolio declined in value to less than what you inherited.)", true},
      {300, 60000, "before your portfolio declined in value", true},
      {300, 59999.99, "before your portfolio fell apart.)", true},
      {300, 10000, "before your portfolio fell apart.)", true},
      {300, 9999.99, "before your portfolio dwindled to almost nothing.)", true},
      {300, 0.01, "before your portfolio dwindled to almost nothing.)", true},
      {300, 0, "before your portfolio went to zero.)", true},
      // " currently" goes from the broker's line at the futures level.
      {500, 500000, "\r\n\r\nYou are allowed by your broker to trade in all types of investments", true},
      {400, 400000, "\r\n\r\nYou are currently allowed by your broker to buy on margin", true},
      // A pauper: a negative net worth with any privileges.
      {300, -0.01, "At present you are a pauper. ", true},
      {300, 0, "At present you are a pauper", false},
      {0, -0.01, "At present you are a pauper", false},
      // The millionaire's setback is for level 1000 only; at 500 the futures
      // setback ends below 500,000, and the options one speaks of futures.
      {500, 500000, "since you reached millionaire status", false},
      {500, 500000, "since you were approved for futures trading", false},
      {500, 249999.99, "(But you haven't been very successful since your trading status was elevated to allow "
                       "futures trading.)", true},
      // The rate of return: above 25 % for the astounding word, shown while
      // below 1000 % (4 years from 100,000 to 1,458,783,000 is 999.7 %, to
      // 1,461,440,000 more than 1000 %; 18 years to 5,551,000 is 25.0 %, to
      // 5,355,000 24.8 %).
      {1000, 1458783000, "into more than $1,458 million, which is an astounding performance, for any money manager. "
                         "Your annual rate of return on investment so far is 999.7%, compounded. ", true, 4},
      {1000, 1461440000, "Your annual rate of return", false, 4},
      {1000, 5551000, "into more than $5 million, which is an astounding performance, for any money manager. Your "
                      "annual rate of return on investment so far is 25.0%, compounded. ", true, 18},
      {1000, 5355000, "into more than $5 million, which is an outstanding performance", true, 18},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.level << " " << c.cash << " " << c.phrase);
    g.TradingLevel(P) = c.level;
    g.Cash(P) = c.cash;
    g.StartYear = g.Year - c.years;
    const std::string notes = Status();
    EXPECT_EQ(Has(notes, c.phrase), c.said) << notes;
  }
}

// The financial situation by the history of the net worth: a run of more
// than five months or a year's change of more than 9 % is told as a move
// (with a warning below a fall of 15 %); otherwise the two and five years.
TEST_F(PlayerNotesTest, TheFinancialSituationFollowsTheHistoryAcrossEachLine) {
  const auto flat = [](int months, double then, double now) {
    std::vector<double> h(static_cast<std::size_t>(months), now);
    h.front() = then;
    return h;
  };
  const struct {
    std::vector<double> history;  // oldest first
    const char* phrase;
    bool said;
  } cases[] = {
      {{100, 101, 102, 103, 104, 105, 107}, "Your net worth has increased for six consecutive months, and has grown seven percent during that period.", true},
      {{100, 101, 102, 103, 104, 105}, "consecutive months", false},
      {{100, 97, 94, 91, 88, 86, 84}, "during that period. This is no way to get rich.", true},
      {{100, 97, 94, 91, 88, 86, 85}, "This is no way to get rich.", false},
      {flat(13, 100, 110), "Your net worth has", true},
      {flat(13, 100, 109), "Your net worth has", false},
      {flat(25, 100, 79), "Your investment performance over the last two years has been quite miserable, as your "
                          "net worth has declined by 21% during that period.", true},
      {flat(25, 100, 80), "quite miserable", false},
      {flat(60, 100, 106), "Your investment portfolio has been dead in the water for the last five years.", true},
      {flat(60, 100, 107), "dead in the water", false},
      {flat(60, 100, 151), "Your investment results have been excellent over the last five years", true},
      {flat(60, 100, 150), "have been excellent", false},
      // The year's move told by its sign, and the turn of the last two months.
      {flat(13, 100, 110), "Your net worth has increased by ten percent in the last year. ", true},
      {flat(13, 100, 90), "Your net worth has decreased by ten percent in the last year. ", true},
      {{100, 110, 110, 110, 110, 110, 110, 110, 110, 110, 112, 111, 110},
       "Your net worth has increased by ten percent in the last year, but has been declining for the last two "
       "months. ", true},
      {{100, 90, 90, 90, 90, 90, 90, 90, 90, 90, 88, 89, 90},
       "Your net worth has decreased by ten percent in the last year, but has started to increase again in the last "
       "two months. ", true},
      // A fall of 99 % over two years is past the miserable band; a change
      // under 3 % in size counts as none.
      {flat(25, 100, 2), "as your net worth has declined by 98% during that period. ", true},
      {flat(25, 100, 1), "quite miserable", false},
      {flat(60, 100, 97), "Your investment strategy has not been working very well over the longer term. Over the "
                          "last five years, your net worth has declined by three percent. ", true},
      {flat(60, 100, 98), "not been working very well", false},
      {flat(60, 100, 103), "During that time, your net worth has only increased by three percent. ", true},
      {flat(60, 100, 102), "dead in the water", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phrase);
    History(P, c.history);
    const std::string notes = Status();
    EXPECT_EQ(Has(notes, c.phrase), c.said) << notes.substr(notes.find("YOUR FINANCIAL SITUATION"));
  }
}

TEST_F(PlayerNotesTest, APauperWithMarginGoesStraightToTheCredit) {
  g.TradingLevel(P) = 200;
  g.Cash(P) = -5000;
  EXPECT_TRUE(StartsWith(Status(), "YOUR TRADING STATUS:\r\n\r\nAt present you are a pauper. You have a"));
}

// A cheat mark of 6 to 99 is a cheater's.
TEST_F(PlayerNotesTest, ACheaterSeesOnlyTheFrozenStatus) {
  for (const int32_t mark : {10, 6, 99, 5, 100}) {
    SCOPED_TRACE(mark);
    const bool cheated = mark >= 6 && mark <= 99;
    g.CheatMark(P) = static_cast<int16_t>(mark);
    g.TradingLevel(P) = 300;
    g.Cash(P) = 350000;
    const std::string notes = Status();
    EXPECT_EQ(Has(notes, "At present you are"), !cheated) << notes;
    EXPECT_EQ(Has(notes, "** Note: Your net worth has been augmented by use of one or more of the \"cheat\" "
                         "features during this game. ***"),
              cheated)
        << notes;
    EXPECT_EQ(Has(notes, "is as follows. \r\n\r\nYou are allowed to trade: stocks, bonds, buy them on margin, "
                         "and sell stocks short. Not allowed to trade options or futures. "),
              cheated)
        << notes;
  }
}

// The account-minimum warning (a closure warning standing) and the caution
// (none standing, once a run) by the net worth and the humans still in:
// only one human left gets either.
TEST_F(PlayerNotesTest, TheAccountMinimumNoticesFollowTheNetWorthAcrossEachLine) {
  const struct {
    int humans;           // still in: 1 (the other player a computer), 2, or 0 (this one out)
    const char* warned;   // the closure warning
    double cash;
    const char* phrase;
    bool said;
  } cases[] = {
      {1, "Y", 0.01, "WARNING!! The net worth of your account is still less than $10,000.", true},
      {1, "Y", 0, "WARNING!!", false},
      {1, "Y", 9999.99, "WARNING!!", true},
      {1, "Y", 10000, "WARNING!!", false},
      {2, "Y", 5000, "WARNING!!", false},
      {0, "Y", 5000, "WARNING!!", false},
      {1, "", 0.01, "But be careful -- if the net worth of your brokerage account should fall below $10,000 at the "
                    "end of any calendar quarter, your brokerage account may soon be closed. If so, you will be "
                    "ejected from this game. ", true},
      {1, "", 0, "But be careful", false},
      {1, "", 49999.99, "But be careful", true},
      {1, "", 50000, "But be careful", false},
      {1, "Y", 30000, "But be careful", false},
      {2, "", 30000, "But be careful", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.humans << " humans, warned \"" << c.warned << "\", " << c.cash);
    g.IsComputer(2) = c.humans == 2 ? 0 : 1;
    g.PlayerStatus(P) = c.humans == 0 ? "...OUT..." : "Ann";
    g.YearEndText = c.warned;
    g.CautionShown = 0;
    g.Cash(P) = c.cash;
    const std::string notes = Status();
    EXPECT_EQ(Has(notes, c.phrase), c.said) << notes;
  }
}

// The end of the account told in the financial situation: insolvent below
// 0, or, with one human left and no closure warning, below the minimum of
// 10,000; with a warning standing, at the minimum or above. The wording is
// the year's (a move of 10 % here) or the longer view's (no history).
TEST_F(PlayerNotesTest, TheEndOfTheAccountIsToldAcrossEachLine) {
  const struct {
    int humans;  // still in
    const char* warned;
    double cash;
    bool moving;  // a year's move of 10 %
    const char* phrase;
    bool said;
  } cases[] = {
      {2, "", -0.01, false, "Your net worth is now negative and you are technically insolvent. Your brokerage "
                            "account will soon be closed and you will very likely be ejected from the game, as a "
                            "complete failure. ", true},
      {2, "", 0, false, "technically insolvent", false},
      {2, "", -0.01, true, "Your net worth is now negative and you are technically insolvent. Your broker will close "
                           "your account very soon, since you are a 'deadbeat,' it appears.... ", true},
      {2, "", 0, true, "technically insolvent", false},
      {1, "", 9999.99, false, "Since your net worth has fallen below $10,000, your broker will probably close your "
                              "account soon, in which case you will have to exit this game, as a failure! ", true},
      {1, "", 10000, false, "Since your net worth has fallen below", false},
      {2, "", 9999.99, false, "Since your net worth has fallen below", false},
      {1, "Y", 9999.99, false, "Since your net worth has fallen below", false},
      {1, "", 9999.99, true, "Since your net worth has fallen below $10,000, your broker will probably close your "
                             "account soon, in which case you will be expelled from this game, in disgrace. ", true},
      {1, "", 10000, true, "Since your net worth has fallen below", false},
      {1, "Y", 10000, true, "While your net worth is now above the minimum, you have been warned by Gilt & Fenn "
                            "that your brokerage account will be closed if it falls below the minimum of $10,000 at "
                            "the end of this quarter. ", true},
      {1, "Y", 9999.99, true, "While your net worth is now above the minimum", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.humans << " humans, warned \"" << c.warned << "\", " << c.cash
                                      << (c.moving ? ", moving" : ""));
    g.IsComputer(2) = c.humans == 2 ? 0 : 1;
    g.YearEndText = c.warned;
    g.Cash(P) = c.cash;
    History(P, c.moving ? std::vector<double>{100, 110, 110, 110, 110, 110, 110, 110, 110, 110, 110, 110, 110}
                        : std::vector<double>{});
    const std::string notes = Status();
    EXPECT_EQ(Has(notes, c.phrase), c.said) << notes.substr(notes.find("YOUR FINANCIAL SITUATION"));
  }
}

TEST_F(PlayerNotesTest, TheAccountMinimumWarningLateInTheQuarterSpeaksOfTheMonth) {
  LoneHuman();
  g.YearEndText = "Y";
  g.Cash(P) = 5000;
  for (const int32_t tick : {1040, 1041}) {
    g.COCNT = tick;
    const std::string notes = Status();
    const std::string period = tick > 1040 ? "this month, your account" : "this calendar quarter, your account";
    EXPECT_TRUE(Has(notes, "WARNING!! The net worth of your account is still less than $10,000.")) << notes;
    EXPECT_TRUE(Has(notes, "by the end of " + period)) << tick;
  }
  g.IsComputer(2) = 0;  // two humans: no warning
  EXPECT_FALSE(Has(Status(), "WARNING!!"));
}

TEST_F(PlayerNotesTest, TheCautionIsGivenOncePerRun) {
  LoneHuman();
  g.Cash(P) = 30000;
  const std::string caution = "But be careful -- if the net worth of your brokerage account should fall below $10,000";
  EXPECT_TRUE(Has(Status(), caution));
  EXPECT_FALSE(Has(Status(), caution));
  EXPECT_EQ(g.CautionShown, 1);
}

TEST_F(PlayerNotesTest, AComputerLeaderIsNamedWithItsStyle) {
  const struct {
    int strategy, quarter;
    const char* style;
  } cases[] = {{10, 1, ", a bond trader,"},
               {1, 2, ", an in-and-out trader,"},
               {1, 4, ", a momentum trader,"},
               {99, 1, ""}};
  Seat(2, "Bo", 300000, true);
  g.TradingLevel(2) = 300;
  for (const auto& c : cases) {
    g.Strategy(2) = c.strategy;
    g.Quarter = c.quarter;
    const std::string notes = Status();
    EXPECT_TRUE(Has(notes, std::string("Right now, the player who has achieved the highest net worth in this game is "
                                       "Bo. (In short, a none-too-smart computer player") +
                               c.style + " is doing better than you are, so you need to work on improving"))
        << notes;
  }
}

TEST_F(PlayerNotesTest, TheLeaderIsPraisedUnlessItCheated) {
  g.Cash(P) = 150000;
  EXPECT_TRUE(Has(Status(), "Of the two players who started this game, you are winning at the moment, with the "
                            "highest net worth. Good job!"));
  g.CheatMark(P) = 10;
  EXPECT_FALSE(Has(Status(), "Good job!"));
}

// The standings by the leader's net worth: the current player leading
// with more than 100,000 while another player is still in is praised;
// another leader "achieved" the highest worth above 150,000, and a leader
// with a cheat mark above 5 is called a cheat unless this player's mark is
// 100 or more.
TEST_F(PlayerNotesTest, TheStandingsFollowTheLeaderAcrossEachLine) {
  const struct {
    double mine, theirs;
    int16_t their_mark, my_mark;
    bool they_are_out;
    const char* phrase;
    bool said;
  } cases[] = {
      {100000.01, 50000, 0, 0, false, "Of the two players who started this game, you are winning at the moment, with "
                                      "the highest net worth. Good job!", true},
      {100000, 50000, 0, 0, false, "Good job!", false},
      {150000, 50000, 0, 0, true, "Good job!", false},
      {50000, 150000.01, 0, 0, false, "Right now, the player who has achieved the highest net worth in this game is "
                                      "Bo. In other words, you are losing. You need to try harder.", true},
      {50000, 150000, 0, 0, false, "Right now, the player who has the highest net worth in this game is Bo. ", true},
      {50000, 150000, 6, 0, false, "is Bo. (However, that player has cheated to achieve first place.) ", true},
      {50000, 150000, 5, 0, false, "is Bo. In other words, you are losing.", true},
      {50000, 150000, 6, 100, false, "is Bo. In other words, you are losing.", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mine << " against " << c.theirs << ", marks " << c.their_mark << " "
                                      << c.my_mark << (c.they_are_out ? ", out" : ""));
    g.Cash(P) = c.mine;
    g.Cash(2) = c.theirs;
    g.CheatMark(2) = c.their_mark;
    g.CheatMark(P) = c.my_mark;
    g.PlayerStatus(2) = c.they_are_out ? "...OUT..." : "Bo";
    const std::string notes = Status();
    EXPECT_EQ(Has(notes, c.phrase), c.said) << notes;
  }
}

// Long options worth more than a fifth of the current player's total assets
// are named as a reason for a weak rating, while that player's own rating
// is below BBB, in the notes of any player looked at: ten calls on Zinc
// Works at 100, a year to run, are worth 12,233.30 here, a fifth of the
// assets with 48,933.20 of cash. Bo's rating is weak throughout.
TEST_F(PlayerNotesTest, LongOptionsAboveAFifthOfTheAssetsAreAReasonForAWeakRating) {
  Company(500, 5, "Zinc Works", 800, 100, 1000);
  History(500, std::vector<double>(24, 1000));
  g.OptionLedger(0) = "1";
  g.OptionLedger(1) = "500|1|1|10|100|6|2031|1000";
  g.Cash(2) = 50000;
  g.Loan(2) = 40000;
  const struct {
    int32_t subject;
    double cash, loan;  // the current player's
    bool said;
  } cases[] = {
      {P, 48900, 40000, true},  // rated B
      {P, 49000, 40000, false},
      {P, 48900, 0, false},      // rated AAA
      {2, 48900, 40000, true},   // rated B
      {2, 48900, 25000, false},  // rated BBB
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.subject << ": " << c.cash << " " << c.loan);
    g.Cash(P) = c.cash;
    g.Loan(P) = c.loan;
    const std::string notes = Notes(c.subject);
    EXPECT_EQ(Has(notes, "Part of the reason for your low credit rating may be that the value of your long options "
                         "positions, "),
              c.said)
        << notes;
  }
}

TEST_F(PlayerNotesTest, TheLargestHoldingsMove) {
  Company(500, 5, "Zinc Works", 800, 100, 500);
  Company(600, 5, "Tin Works", 800, 100, 100);
  History(500, {40, 41, 42, 43, 44, 45, 50});
  Hold(P, 1, 500, 1000);
  g.Cash(P) = 90000;
  EXPECT_TRUE(Has(Status(), "The shares of Zinc Works, your only stock holding, have risen in value by twenty-five "
                            "percent in the last six months. "));
  Hold(P, 2, 600, 10);
  EXPECT_TRUE(Has(Status(), "The shares of Zinc Works, your largest stock holding, have risen"));
}

TEST_F(PlayerNotesTest, ARuinedDebtorMeetsItsCreditorAndAJibe) {
  g.Cash(P) = 1000;
  g.Loan(P) = 90000;
  Company(500, 5, "Zinc Works", 800, 100, 500);
  Hold(P, 1, 500, 100);
  g.MktValue(500) = 1;  // the shares are worth next to nothing
  g.Seed = 4;
  const std::string notes = Status();
  ASSERT_LE(g.CredRating(P), 1) << notes;
  EXPECT_TRUE(Has(notes, "You are in dire financial straits, and a remorseless creditor, your Wall Street stock "
                         "brokerage firm, plans to call in your margin loan and force you to sell everything you own "
                         "and go bankrupt. \r\n\r\nYour colleagues on Wall Street are predicting that very soon you "
                         "will be a homeless beggar, "))
      << notes;
  g.Seed = 5;
  EXPECT_FALSE(Has(Status(), "homeless beggar"));
}

TEST_F(PlayerNotesTest, AnInsiderSuspectIsWishedANiceDayOnce) {
  g.SecCaseStage(P) = 4;
  const std::string first = Status();
  EXPECT_TRUE(Has(first, "A major problem you are facing is that YOU ARE CURRENTLY UNDER INVESTIGATION for having "
                         "conspired to engage in illegal insider trading. If arrested and convicted,"))
      << first;
  EXPECT_TRUE(Has(first, "Have a nice day...."));
  g.IndictedPlayer = P;
  g.SecCaseStage(P) = -1;
  const std::string second = Status();
  EXPECT_TRUE(Has(second, "The most serious problem you are facing is that YOU ARE CURRENTLY UNDER INDICTMENT for "
                          "having conspired to engage in illegal insider trading. If convicted,"))
      << second;
  EXPECT_FALSE(Has(second, "Have a nice day"));
}

TEST_F(PlayerNotesTest, AtDifficultyOneTheTaxSituationIsOneSentence) {
  g.Difficulty = 1;
  g.PL(P) = 50000;
  const std::string notes = Status();
  const auto at = notes.find("YOUR TAX SITUATION:");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(notes.substr(at),
            "YOUR TAX SITUATION:\r\n\r\n(Income taxes are not imposed on players at Difficulty Level 1. Your "
            "investments are assumed to be in a tax-exempt retirement plan.)\r\n\r\n");
}

TEST_F(PlayerNotesTest, TheTaxAccruedAndProjected) {
  g.PL(P) = 10000;  // taxed at 5 + 21 %
  g.Quarter = 2;
  g.COCNT = 1500;   // (2 - 1) x 1600 + 1500 ticks of the year have passed
  g.TaxLossClaimed(P) = 5000;
  const std::string notes = Status();
  EXPECT_TRUE(Has(notes, "Your accrued income tax liability so far for this year is: $2,600.00. Your projected total "
                         "income tax liability for the whole year, based on your current holdings, is estimated to "
                         "be: $5,451.61. \r\n\r\n"))
      << notes;
  EXPECT_TRUE(Has(notes, "So far, you have paid in (prepaid) estimated tax of: $5,000.00. Therefore, you should owe, "
                         "by year-end, approximately $451.61 more in additional income tax payments. "))
      << notes;
}

TEST_F(PlayerNotesTest, ATaxBeyondTheNetWorthIsDire) {
  g.PL(P) = 500000;  // a tax of 130,000 against a net worth of 100,000
  const std::string notes = Status();
  EXPECT_TRUE(StartsWith(notes,
                         "YOUR FINANCIAL SITUATION: In a word, DIRE! The tax man cometh.... (See details "
                         "below.)\r\n\r\nYOUR TAX SITUATION: CRITICAL! \r\n\r\nYour projected total income tax"))
      << notes;
  EXPECT_TRUE(Has(notes, "YOU MAY GO BANKRUPT BY THE END OF THIS YEAR! Your current net worth is only $100,000.00. "
                         "\r\n\r\nThe I.R.S. has reserved a cell for you already, in Debtor's Prison, if you can't "
                         "pay what you owe. "))
      << notes;
  EXPECT_FALSE(Has(notes, "YOUR TRADING STATUS"));
}

}  // namespace
}  // namespace tess::testing::player_notes_test

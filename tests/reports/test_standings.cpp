#include <string>
#include <vector>

#include "platform/files.h"
#include "reports/standings.h"
#include "tests/reports/notes_fixture.h"
#include "tests/support/score_record.h"

namespace tess::testing::standings_test {

namespace {

constexpr int Ann = 1, Bo = 2, Cy = 3;
constexpr int C = 401;

class StandingsTest : public NotesWorld {
 protected:
  StandingsTest() {
    g.ProgTitle = "Tessarine";
    g.ComputerPlayers = "N";
    g.Cash(Ann) = 120000;
    g.Cash(Bo) = 90000;
    hp.ui.AcceptAllBoxes();
    Company(C, 10, "Acme Tools", 100, 50, 300);  // 30.00 a share
  }

  // The record the score file holds before the game ends.
  void StoredRecord(const std::string& score) {
    dir.Write("SCORES.KLV", testing::ScoreFileRecord("Old", score, "01-02-2020"));
  }
  std::string ScoreFile() const { return platform::Files(dir.path()).ReadAll("SCORES.KLV"); }

  std::vector<std::string> Standings() {
    ShownReport& r = Capture();
    WhosAhead(g);
    EXPECT_TRUE(r.shown);
    return r.lines;
  }
  // The first line after the one that starts with `head`, counted from it.
  static std::string After(const std::vector<std::string>& lines, const std::string& head, size_t offset = 0) {
    for (size_t i = 0; i + offset < lines.size(); ++i)
      if (lines[i].rfind(head, 0) == 0) return lines[i + offset];
    return "(no line " + head + ")";
  }
  static bool Shows(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};

// Ann is worth 120,000. A cheater worth more is named; one worth as much is
// not, and of two honest players worth as much the first leads.
TEST_F(StandingsTest, TheHonestPlayerLeadsAndTheRicherCheaterIsNamed) {
  const struct {
    double bo_cash;
    int bo_mark;
    const char* third;
  } cases[] = {
      {120000, 6, "Leader's net worth: $120,000"},
      {120000, 1, "Leader's net worth: $120,000"},
      {300000, 6, "(Bo is worth more, but used cheats.)"},
  };
  for (const auto& c : cases) {
    g.Cash(Bo) = c.bo_cash;
    g.CheatMark(Bo) = c.bo_mark;
    const auto lines = Standings();
    EXPECT_EQ(lines[1], "The game leader, at present, is:   Ann") << c.bo_cash << " " << c.bo_mark;
    EXPECT_EQ(lines[2], c.third) << c.bo_cash << " " << c.bo_mark;
  }
  const auto lines = Standings();
  EXPECT_EQ(lines[3], "Leader's net worth: $120,000");
  EXPECT_EQ(lines[4], std::string(28, '-'));
  EXPECT_EQ(After(lines, "PLAYER 2 = "), "PLAYER 2 = Bo ** (**Cheated, so score not counted)");
  EXPECT_EQ(shown.caption, "===  Tessarine:  Game Standings  ===");
  EXPECT_EQ(shown.extra_width, 87);
  EXPECT_EQ(g.Leader, 0) << "the leader is kept only at the game's end";
}

TEST_F(StandingsTest, WhenEveryoneCheatedNoScoreIsOffered) {
  g.CheatMark(Ann) = g.CheatMark(Bo) = 9;
  g.ComputerPlayers = "Y";
  g.NoGame = "Y";
  StoredRecord(" 5000");
  const auto lines = Standings();
  EXPECT_EQ(lines[1], "THE WINNER IS:  Ann");
  EXPECT_EQ(lines[2], "(However, all human players cheated, so no one can set new record high.)");
  EXPECT_EQ(lines[3], "Winner's net worth: $120,000");
  EXPECT_TRUE(hp.ui.Boxes().empty());
  EXPECT_NE(ScoreFile().find("Old"), std::string::npos);
}

// The winner's score goes to the library, which keeps it as the new record;
// the congratulations give the amount in the game's currency and in dollars.
// The library examines only the first score offered in a process: this is
// the one test of the program that offers one.
TEST_F(StandingsTest, AtTheGameEndARecordScoreIsKeptAndCongratulated) {
  g.NoGame = "Y";
  g.CurrencyCode = "UK";
  g.CurrencySym = "£";
  g.CurrencyUnit = " Pounds";
  g.ExchRate = 0.5f;
  g.Cash(Ann) = 300000;
  g.AutoAddSetting = 1;
  StoredRecord(" 5000");
  const auto lines = Standings();
  EXPECT_EQ(shown.caption, "===  Tessarine:  FINAL STANDINGS ===");
  EXPECT_EQ(lines[1], "THE WINNER IS:  Ann");
  EXPECT_EQ(lines[2], "Winner's net worth: £300,000 Pounds  ($ 600,000 U.S.)");
  EXPECT_EQ(g.Leader, Ann);
  ASSERT_EQ(hp.ui.Boxes().size(), 1u);
  const auto& box = hp.ui.Boxes()[0].box;
  EXPECT_EQ(box.text, "CONGRATULATIONS! ANN has set a new record high score (net worth) of £300,000 Pounds "
                      "($600,000 U.S.)!");
  EXPECT_EQ(box.caption, "Tessarine");
  EXPECT_EQ(box.icon, platform::Icon::kInformation);
  EXPECT_NE(ScoreFile().find("Ann |  600000 |"), std::string::npos) << ScoreFile();
  EXPECT_EQ(g.AutoAddSetting, 0) << "the menus were put in their game-over state";
}

// A computer winner, or a score of 100,000 dollars or less, is never
// offered; nor is a score when no player is worth anything, and then no
// one is named as the leader.
TEST_F(StandingsTest, ScoresThatCannotBeRecordsAreNotOffered) {
  const struct {
    const char* what;
    double ann_cash;
    float rate;
    bool computer;
    const char* head;
  } cases[] = {
      {"computer", 500000, 1, true, "THE WINNER IS:  Ann"},
      {"100,000 dollars", 100000, 1, false, "THE WINNER IS:  Ann"},
      {"150,000 at two to the dollar", 150000, 2, false, "THE WINNER IS:  Ann"},
      {"nobody", -5, 1, false, "THE WINNER IS:  (no one yet: no player has a positive net worth)"},
  };
  g.NoGame = "Y";
  StoredRecord(" 5000");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g.Cash(Ann) = c.ann_cash;
    g.Loan(Ann) = 0;  // a computer player's promotion borrows
    g.Cash(Bo) = c.ann_cash < 0 ? 0 : 1000;
    g.ExchRate = c.rate;
    g.CurrencyCode = c.rate == 1 ? "USA" : "MEX";
    g.IsComputer(Ann) = c.computer ? 1 : 0;
    const auto lines = Standings();
    EXPECT_EQ(lines[1], c.head);
    EXPECT_TRUE(hp.ui.Boxes().empty());
  }
  EXPECT_NE(ScoreFile().find("Old"), std::string::npos);
}

TEST_F(StandingsTest, APlayerWhoIsOutIsShownAsBroke) {
  g.NumPlayers = 3;
  Seat(Cy, "Cy", 0);
  g.PlayerStatus(Cy) = "...OUT...";
  g.Seed = 4;  // (3 + 4) MOD 6 = 1
  const auto lines = Standings();
  EXPECT_EQ(After(lines, "PLAYER 3 = "), "PLAYER 3 = Cy *  (* Bankrupt, and out of the game)");
  EXPECT_TRUE(Shows(lines, "CY IS BANKRUPT ...."));
  EXPECT_EQ(After(lines, "Cy:", 2), "NET WORTH:               NIL");
  EXPECT_EQ(After(lines, "Cy:", 3), "CREDIT RATING:           (NONE -- VAGRANT)");
  EXPECT_EQ(After(lines, "Cy:", 4), "LARGEST STOCK HOLDING:   (NONE)");
  EXPECT_EQ(After(lines, "Cy:", 7), "EMPLOYMENT STATUS:       SELLING APPLES ON STREETCORNERS");
}

TEST_F(StandingsTest, TheSummaryRowsAndTheHoldings) {
  Hold(Ann, 1, C, 1000);  // 30,000 of Acme
  g.Loan(Ann) = 20000;
  Hold(Bo, 1, C, -500);
  const auto lines = Standings();
  EXPECT_EQ(After(lines, "ANN "), "ANN                       120000       30000      150000      -20000      130000");
  const std::string tag = "@C0401";
  const std::string largest = After(lines, "Ann:", 4);
  EXPECT_EQ(largest.substr(0, 52), "LARGEST STOCK HOLDING:   Acme Tools  (Symbol = S401)");
  EXPECT_EQ(largest.substr(largest.size() - 6), tag);
  EXPECT_EQ(After(lines, "Ann:", 5), "NUMBER OF STOCKS OWNED:   1");
  EXPECT_EQ(After(lines, "Bo:", 6), "STOCKS OWNED INCLUDE:    (NONE) (IS SHORT STOCK OF S401)");
}

// The mock job titles of human and computer players.
TEST_F(StandingsTest, JobTitles) {
  const struct {
    int level;
    double cash;
    bool computer;
    int strategy;
    int sec_stage;
    bool charged;
    const char* title;
    double loan = 0, exch_rate = 1;
  } cases[] = {
      {0, 150000, false, 0, 0, false, "NOVICE ZAVEZE"},
      {0, 90000, false, 0, 0, false, "AMATEUR ZAVEZE"},
      {300, 90000, false, 0, 0, false, "DAY ZAVEZE"},
      {1000, 4000000, false, 0, 0, false, "MULTI-MILLIONAIRE INVESTOR"},
      {1000, 400000, false, 0, 0, false, "MILLIONAIRE INVESTOR (FORMERLY)"},
      {1000, 40000, false, 0, 0, false, "FORMER 'HIGH ROLLER,' NOW NEARLY DESTITUTE"},
      {300, 90000, false, 0, 2, false, "WHITE COLLAR CRIMINAL"},
      {300, 90000, false, 0, 2, true, "(FUGITIVE FROM JUSTICE)"},
      {300, 90000, true, 2, 0, false, "TECH GURU"},
      {0, 90000, true, 8, 0, false, "CAUTIOUS STOCK ZAVEZE"},
      {0, 90000, true, 12, 0, false, "CONTRARIAN INVESTOR"},
      // The net worth edges, counted in the game's currency.
      {1000, 1000000, false, 0, 0, false, "MILLIONAIRE INVESTOR"},
      {1000, 2500000, false, 0, 0, false, "MILLIONAIRE INVESTOR"},
      {1000, 90000, false, 0, 0, false, "FORMER 'HIGH ROLLER,' NOW NEARLY DESTITUTE", 0, 2},
      {0, 150000, false, 0, 0, false, "AMATEUR ZAVEZE", 0, 2},
      {300, 90000, false, 0, -1, false, "WHITE COLLAR CRIMINAL"},  // an indictment's stage
      // A computer's strategy title needs its level; without one a loan
      // above 50,000 makes the plain title a leveraged one.
      {200, 90000, true, 2, 0, false, "LEVERAGED ZAVEZE", 55000},
      {400, 90000, true, 7, 0, false, "LEVERAGED ZAVEZE", 55000},
      {500, 90000, true, 7, 0, false, "ASTUTE INVESTOR", 55000},
      {300, 90000, true, 9, 0, false, "LEVERAGED ZAVEZE", 55000},
      {400, 90000, true, 9, 0, false, "ENERGY BULL", 55000},
      {0, 90000, true, 0, 0, false, "LEVERAGED ZAVEZE", 50001},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    g.TradingLevel(Ann) = c.level;
    g.Cash(Ann) = c.cash;
    g.IsComputer(Ann) = c.computer ? 1 : 0;
    g.Strategy(Ann) = c.strategy;
    g.SecCaseStage(Ann) = static_cast<int16_t>(c.sec_stage);
    g.IndictedPlayer = c.charged ? Ann : 0;
    g.Loan(Ann) = c.loan;
    g.ExchRate = c.exch_rate;
    const auto lines = Standings();
    EXPECT_EQ(After(lines, "Ann:", 7), std::string("EMPLOYMENT STATUS:       ") + c.title);
  }
}

// A computer player holding any stock is a veteran; one who is out in a
// British game is on the dole.
TEST_F(StandingsTest, VeteransAndTheDole) {
  g.IsComputer(Ann) = 1;
  g.Strategy(Ann) = 8;
  Hold(Ann, 1, C, 10);
  EXPECT_EQ(After(Standings(), "Ann:", 7), "EMPLOYMENT STATUS:       VETERAN STOCK ZAVEZE");
  g.CurrencyCode = "UK";
  for (const int p : {Ann, Bo}) g.PlayerStatus(p) = "...OUT...";
  const auto lines = Standings();
  EXPECT_EQ(After(lines, "Ann:", 7), "EMPLOYMENT STATUS:       COLLECTING WELFARE (THE DOLE)");
  EXPECT_EQ(After(lines, "Bo:", 7), "EMPLOYMENT STATUS:       SELLING PENCILS FROM A TIN CUP");
}

// A mark above 5 is a cheat; a name of 20 characters still fits its column.
TEST_F(StandingsTest, TheNamesListAndTheSummaryColumn) {
  g.CheatMark(Ann) = 5;
  g.CheatMark(Bo) = 6;
  g.CorpName(Ann) = std::string(20, 'a');
  g.CorpName(Bo) = std::string(21, 'b');
  const auto lines = Standings();
  EXPECT_EQ(After(lines, "PLAYER 1 = "), "PLAYER 1 = " + std::string(20, 'a'));
  EXPECT_EQ(After(lines, "PLAYER 2 = "), "PLAYER 2 = " + std::string(21, 'b') + " ** (**Cheated, so score not counted)");
  EXPECT_TRUE(Shows(lines, std::string(20, 'A') + "      120000"));
  EXPECT_TRUE(Shows(lines, "PLAYER 2" + std::string(19, ' ') + "90000"));
}

// Of two holdings worth the same the first slot's is the largest, and the
// symbol list stops growing once it reaches 66 characters.
TEST_F(StandingsTest, TheLargestHoldingAndTheSymbolList) {
  for (int k = 1; k <= 12; ++k) {
    Company(C + k, 10, "Co " + std::to_string(k), 100, 50, 300);
    Hold(Ann, k, C + k, 1000);
  }
  const auto lines = Standings();
  EXPECT_EQ(After(lines, "Ann:", 4).rfind("LARGEST STOCK HOLDING:   Co 1  (Symbol = S402)", 0), 0u);
  std::string list = "STOCKS OWNED INCLUDE:    ";
  for (int k = 1; k <= 11; ++k) list += "S" + std::to_string(C + k) + (k < 11 ? ", " : "");
  EXPECT_EQ(After(lines, "Ann:", 6), list);
}

}  // namespace
}  // namespace tess::testing::standings_test

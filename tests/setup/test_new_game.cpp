#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "bad_worlds.h"
#include "platform/ui.h"
#include "setup/new_game.h"
#include "setup/setup_dialog.h"
#include "setup/world_data.h"
#include "setup_fixture.h"
#include "shell/main_ids.h"
#include "shell/messages.h"
#include "support/typed_answers.h"
#include "text/mask.h"
#include "text/numbers.h"

namespace tess::new_game_test {
namespace {

using platform::Answer;
using platform::ControlKind;
using platform::ControlSpec;
using platform::headless::FormDriver;

const std::vector<std::string> kSmallWorld = {
    "REM a small world",
    "**IND=1  INDNAM=BANKING",
    "#  11 ST=1 CR=AA  CASH=3000 MAG=5",
    "#  12 ST=1 CR=A   CASH=2000",
    "**IND=2  INDNAM=INSURANCE",
    "#  86 ST=1 CR=AA  BA%=11",
    "**IND=38 IDGRO%=7  IDVOL%=12 INDNAM=PHARMACEUTICALS",
    "# 300 ST=1 CR=BBB BA%=12 MAG=3",
    "301>85%",
    "# 301 ST=1 CR=A   BA%=11 MAG=2",
    "# 302 ST=0",
    "**IND=70 INDNAM=HOLDING COMPANIES",
    "#1400 ST=1 CR=BB  BA%=12 CASH=500",
    "@END",
};

class NewGameTest : public testing::SetupTest {
 protected:
  NewGameTest() {
    WatchCalls();
    g.hForm1 = hp.ui.NewForm(0, platform::FormSpec{"FORM1", "Desk"});
    for (int id : {kTickerLine, kPlayerLabel})
      hp.ui.AddControl(g.hForm1, ControlSpec{ControlKind::kLabel, id, ""});
    hp.ui.AddControl(g.hForm1, ControlSpec{ControlKind::kButton, kChangeButton, "&Change"});
    g.CurrencyCode = "USA";
    g.NextCurrency = "USA";
    g.GameYears = 3;
    g.Difficulty = 2;
    g.GameNum = 1;
    g.IndexStart = 5000;
    World(kSmallWorld);
    g.files().WriteLines("CORPNAME.DAT", {"@END"});
  }
  void World(const std::vector<std::string>& lines) {
    g.files().WriteLines(kWorldDataFile, lines);
  }
  // Scripts a whole set-up: computer players when humans > 0, the counts,
  // the dialog's entries; every later box gets OK.
  void Script(int players, int humans, const std::string& level = "2") {
    hp.ui.AnswerBox("Number of Players?", humans > 0 ? Answer::kYes : Answer::kNo);
    AnswerPlayerCount(std::to_string(players));
    if (humans > 0 && players >= 3) hp.ui.AnswerInput("HUMAN players", std::to_string(humans));
    hp.ui.OnForm("FORM6", [players, level](FormDriver& f) {
      for (int i = 1; i <= players; ++i)
        f.Type(kSetupNameBox1 + i - 1, "Trader Number " + std::to_string(i));
      f.Type(kSetupLevelBox, level);
      f.Click(kSetupOk);
    });
    hp.ui.AcceptAllBoxes();
  }
  std::vector<int> ComputerFlags() const {
    std::vector<int> seats;
    for (int i = 1; i <= 10; ++i)
      if (g.IsComputer(i) == 1) seats.push_back(i);
    return seats;
  }
  bool BoxShown(const std::string& text) const {
    const auto texts = hp.ui.BoxTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  size_t CallIndex(const std::string& name) const {
    const auto it = std::find(calls.calls.begin(), calls.calls.end(), name);
    EXPECT_NE(it, calls.calls.end()) << name;
    return static_cast<size_t>(it - calls.calls.begin());
  }
  std::string Label(int id) { return hp.ui.GetText(g.hForm1, id); }
};

TEST(ComputerSeats, HumansTakeSeatTwoAndTheLastSeats) {
  const struct {
    int players, humans;
    std::vector<int32_t> seats;
  } cases[] = {
      {2, 1, {1}},          {3, 1, {1, 3}},       {4, 1, {1, 3, 4}},
      {4, 2, {1, 3}},       {5, 1, {1, 3, 4, 5}}, {5, 2, {1, 3, 5}},
      {5, 3, {1, 3}},       {6, 5, {1}},          {10, 3, {1, 3, 4, 5, 6, 7, 8}},
      {10, 1, {1, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ComputerSeats(c.players, c.humans), c.seats) << c.players << "/" << c.humans;
}

// The opening Treasury coupons are the yields taken down to a quarter point,
// never up to the nearer one. A prime target of 6 gives a long yield of 5.76
// (0.96 x 6) and a short one of 5.472 (0.95 x 5.76).
TEST(BondDue, TheCouponIsTheYieldDownToAQuarterPoint) {
  const struct {
    int32_t year;
    float yield;
    const char* due;
  } cases[] = {
      {2047, 5.76f, "2047@05.75"},
      {2037, 5.472f, "2037@05.25"},  // nearer to 5.50
      {2047, 5.74f, "2047@05.50"},   // just below a quarter point
      {2047, 5.75f, "2047@05.75"},   // on it
      {2037, 9.99f, "2037@09.75"},   // not up to 10
      {2047, 12.6f, "2047@12.50"},
  };
  for (const auto& c : cases) EXPECT_EQ(BondDue(c.year, c.yield), c.due) << c.yield;
}

TEST_F(NewGameTest, FivePlayersTwoHumansBuildAWholeGame) {
  Script(5, 2);
  Getdata(g);
  ASSERT_TRUE(errors.empty()) << errors[0].number << " " << errors[0].routine;
  EXPECT_EQ(g.GameLoaded, 1);
  EXPECT_EQ(ComputerFlags(), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(g.ComputerPlayers, "Y");
  EXPECT_EQ(g.NumPlayers, 5);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(g.ST(i), 1);
    EXPECT_EQ(g.Sym(i), g.CorpName(i));
  }
  EXPECT_EQ(g.Quarter, 1);
  EXPECT_EQ(g.StartYear, 2027);  // the clock says 2026
  EXPECT_EQ(g.Year, 2027);
  EXPECT_EQ(g.EndYear, 2030);
  EXPECT_EQ(g.MaxBondIssue, 150000);
  EXPECT_EQ(g.PhaseCount, 25);
  EXPECT_EQ(g.CorpTaxRate, 21);
  EXPECT_EQ(g.IndivTaxRate, 18);

  // The posted prime rate is the opening draw, a quarter point from 4.50 to
  // 9.00, and the bond texts take the opening yields from it down to a quarter
  // point. The central bank's first step then moves the target and its own
  // rate a little from where they were drawn.
  EXPECT_GE(g.PrimeRate, 4.5f);
  EXPECT_LE(g.PrimeRate, 9.0f);
  EXPECT_EQ(g.PrimeRate * 4, std::floor(g.PrimeRate * 4));
  EXPECT_NEAR(g.PrimeTarget, g.PrimeRate, 1.5);
  // The bond texts carry the opening yields down to a quarter point, the
  // short one not above the long one.
  ASSERT_EQ(g.LongBondDue.substr(0, 5), "2047@");
  ASSERT_EQ(g.ShortBondDue.substr(0, 5), "2037@");
  const double long_due = text::Val(g.LongBondDue.substr(5));
  const double short_due = text::Val(g.ShortBondDue.substr(5));
  EXPECT_EQ(4 * long_due, std::floor(4 * long_due)) << g.LongBondDue;
  EXPECT_EQ(4 * short_due, std::floor(4 * short_due)) << g.ShortBondDue;
  EXPECT_GT(short_due, 0);
  EXPECT_LE(short_due, long_due);
  EXPECT_LE(long_due, 0.96 * 9);
  EXPECT_GE(g.FedRate, 2.5f);
  EXPECT_LT(g.FedRate, 7.0f);
  EXPECT_GE(g.RateStep, 6300);
  EXPECT_LE(g.RateStep, 7630);
  EXPECT_GE(g.HousingStarts, 900);
  EXPECT_LE(g.HousingStarts, 1190);
  EXPECT_GE(g.MonetaryState, 0);
  EXPECT_LE(g.MonetaryState, 2);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_GE(g.CheatMark(i), 1);
    EXPECT_LE(g.CheatMark(i), 5);
  }

  // The world is read and the funds opened.
  EXPECT_EQ(g.ST(300), 1);
  EXPECT_EQ(g.IndNum(1400), 70);
  EXPECT_EQ(g.ST(1579), 1);

  EXPECT_TRUE(BoxShown("Ready to start new game # 1.... Click 'OK' to create a new, unique "
                       "database, for 1590 'live' or 'dormant' fictional companies in this "
                       "simulation...."));
  EXPECT_EQ(Label(kTickerLine), "  ... NEW GAME DATA LOADED, BEGINNING PLAY NOW ...    ");
  const int first = g.TurnOrder(1);
  EXPECT_TRUE(BoxShown(g.CorpName(first) + " WILL PLAY FIRST...."));
  EXPECT_EQ(g.Selected, g.ActivePlayer);
  EXPECT_EQ(g.SelectedName, g.ActivePlayerName);
  EXPECT_EQ(Label(kPlayerLabel), " Player:  " + g.CurPlayerName);

  // The markets opened: the commodities with their names, prices and
  // bands, the two coins with their prices and targets.
  EXPECT_EQ(g.CommodName(2), "GOLD");
  EXPECT_EQ(g.CommodName(8), "ETHEREUM");
  for (float price : {g.GoldPrice, g.SilverPrice, g.WheatPrice, g.CornPrice}) EXPECT_GT(price, 0);
  EXPECT_GT(g.GoldFloor, 300);
  EXPECT_GT(g.BitcoinPrice, 0);
  EXPECT_GT(g.BitcoinTarget, 0);
  EXPECT_GT(g.EthereumPrice, 0);
  EXPECT_GT(g.EthereumTarget, 0);
  // The funds opened, the trusts holding their coins.
  EXPECT_EQ(g.IndName(71), "EXCHANGE-TRADED FUNDS");
  for (int32_t n = 1579; n <= 1600; ++n) {
    EXPECT_EQ(g.ST(n), 1) << n;
    EXPECT_EQ(g.IndNum(n), 71) << n;
    EXPECT_EQ(g.BA(n), n - 1540) << n;
  }
  EXPECT_EQ(g.CorpName(1579), "BITCOIN TRUST");
  EXPECT_EQ(g.CorpName(1580), "ETHEREUM TRUST");
  EXPECT_EQ(g.PhysLedger(0), "2");
  EXPECT_EQ(g.PhysLedger(2).rfind("ETHEREUM | 1580 | 3000 | ", 0), 0u);
  // The government bond fund and one sector fund have bonds of their own.
  EXPECT_EQ(g.BCOUP(1581), "2039@03.75");
  EXPECT_GE(g.JBOS(1581), 60000);
  EXPECT_LE(g.JBOS(1581), 100000);
  int sector_issuers = 0;
  for (int32_t n = 1586; n <= 1600; ++n) sector_issuers += g.JBOS(n) >= 3200 && g.JBOS(n) <= 4100 ? 1 : 0;
  EXPECT_EQ(sector_issuers, 1);
  // The world's finances were built.
  EXPECT_EQ(g.SetupFlag, 1);
  EXPECT_EQ(g.CurrencyLocked, 1);
  EXPECT_TRUE(hp.ui.UnusedScript().empty());
}

TEST_F(NewGameTest, TenPlayersThreeHumansAndAllHumanGames) {
  Script(10, 3);
  Getdata(g);
  EXPECT_EQ(g.GameLoaded, 1);
  EXPECT_EQ(ComputerFlags(), (std::vector<int>{1, 3, 4, 5, 6, 7, 8}));

  auto fresh = MakeGameState(hp.platform);
  fresh->PathSpec = dir.path();
  fresh->CurrencyCode = "USA";
  fresh->GameYears = 3;
  Script(4, 0);
  Getdata(*fresh);
  EXPECT_EQ(fresh->GameLoaded, 1);
  EXPECT_EQ(fresh->ComputerPlayers, "N");
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(fresh->IsComputer(i), 0);
}

TEST_F(NewGameTest, StartYearFollowsTheLocalYearFrom2021On) {
  const std::pair<int, int> cases[] = {{2019, 2021}, {2020, 2021}, {2021, 2022}, {2025, 2026}};
  for (const auto& [local, start] : cases) {
    hp.clock.Set({local, 6, 1, 12, 0, 0, 0.0});
    g.GameLoaded = 0;
    Script(2, 0);
    Getdata(g);
    EXPECT_EQ(g.StartYear, start) << local;
    EXPECT_EQ(g.EndYear, start + 3) << local;
  }
}

TEST_F(NewGameTest, LowDifficultyRulesOutTheSpecialTaxes) {
  for (const std::string level : {"1", "2", "3"}) {
    g.GameLoaded = 0;
    Script(2, 0, level);
    Getdata(g);
    const int expected = level == "3" ? 0 : -1;
    EXPECT_EQ(g.CarbonTaxRate, expected) << level;
    EXPECT_EQ(g.OilTaxRate, expected) << level;
    EXPECT_EQ(g.SharesTaxCountry, expected) << level;
    EXPECT_EQ(g.HealthTaxRate, expected) << level;
  }
}

TEST_F(NewGameTest, CancelAtTheFirstQuestionTouchesNothing) {
  hp.ui.AnswerBox("Number of Players?", Answer::kCancel);
  Getdata(g);
  EXPECT_EQ(g.GameLoaded, 0);
  EXPECT_TRUE(hp.ui.Inputs().empty());
  EXPECT_EQ(g.ComputerPlayers, "");
  EXPECT_EQ(g.ST(11), 0);
  EXPECT_EQ(g.ST(1), 0);
  EXPECT_EQ(g.CurrencySym, "");
  EXPECT_EQ(g.GameNum, 1);
  EXPECT_EQ(g.IndexStart, 5000);
  const auto& box = hp.ui.Boxes().at(0).box;
  EXPECT_EQ(box.caption, "Tessarine: Number of Players?");
  EXPECT_EQ(box.buttons, platform::Buttons::kYesNoCancel);
  EXPECT_EQ(box.text,
            "The total number of players can range from 2 to 10, counting both human players and "
            "Computer players.\r\rDo you want some of the players to be Computer players in this "
            "game?");
}

// A set-up of its own for each row of a table.
struct NewGameRow : NewGameTest {
  using NewGameTest::ComputerFlags;
  using NewGameTest::g;
  using NewGameTest::hp;
  using NewGameTest::Notices;
  using NewGameTest::Script;
  void TestBody() override {}
};

// A human count that is no number, or none a count can be, is told with
// the counts the box takes and asked again; the count typed next seats the
// humans.
TEST(NewGameAnswers, AHumanCountThatIsNoNumberIsToldAndAskedAgain) {
  for (const testing::UnreadableAnswer& row : testing::AnswerRows("2")) {
    SCOPED_TRACE(row.typed);
    NewGameRow w;
    if (*row.told) w.hp.ui.AnswerInput("HUMAN players", row.typed);
    w.Script(5, 2);
    Getdata(w.g);
    EXPECT_EQ(w.g.GameLoaded, 1);
    EXPECT_EQ(w.ComputerFlags(), (std::vector<int>{1, 3, 5}));
    int asked = 0;
    for (const auto& input : w.hp.ui.Inputs()) asked += input.title == "Number of HUMAN players" ? 1 : 0;
    EXPECT_EQ(asked, *row.told ? 2 : 1);
    const std::vector<std::string> told =
        testing::ToldFor(row, "Please enter a whole number of human players from 1 to 4.");
    ASSERT_GE(w.Notices().size(), told.size());
    EXPECT_EQ(std::vector<std::string>(w.Notices().begin(), w.Notices().begin() + static_cast<std::ptrdiff_t>(told.size())),
              told);
    EXPECT_TRUE(w.hp.ui.UnusedScript().empty());
  }
}

TEST_F(NewGameTest, AbandonedCountsEndTheSetUp) {
  const struct {
    std::vector<std::string> answers;  // player count, then human counts
  } cases[] = {
      {{""}},              // Cancel at the player count
      {{"5", "0", ""}},    // no human is told and asked again, then Cancel
      {{"5", ""}},         // Cancel at the human count
      {{"5", "5", "-1", "2.5", "0", ""}},  // out of range or no whole number asks again
  };
  for (const auto& c : cases) {
    hp.ui.AnswerBox("Number of Players?", Answer::kYes);
    AnswerPlayerCount(c.answers[0]);
    for (size_t i = 1; i < c.answers.size(); ++i) hp.ui.AnswerInput("HUMAN players", c.answers[i]);
    Getdata(g);
    EXPECT_EQ(g.GameLoaded, 0) << c.answers.size();
    EXPECT_EQ(g.ComputerPlayers, "") << c.answers.size();
    EXPECT_TRUE(hp.ui.UnusedScript().empty()) << c.answers.size();
    EXPECT_EQ(hp.ui.LastForm("FORM6"), 0);
  }
  const auto& asked = hp.ui.Inputs().back();
  EXPECT_EQ(asked.prompt, "Enter the number of HUMAN players for this game (1 to 4)");
  EXPECT_EQ(asked.title, "Number of HUMAN players");
  EXPECT_EQ(asked.default_text, "1");
}

// A world file without its end line, or one that went missing after the
// start, stops the new game with a notice that names the file in words.
TEST_F(NewGameTest, WorldFileWithoutEndOrMissingIsReportedUnderGetdata) {
  InstallErrorReporter(g);
  const struct {
    bool present;
    std::string error, diagnostic, entity;
  } cases[] = {
      {true, "Error number 62",
       "(Diagnostic:  the world data file ZEP101.DAT is damaged: it has no \"@END\" line)",
       "Company or Player # 300"},
      {false, "Error number 53",
       "(Diagnostic:  the world data file ZEP101.DAT cannot be used: it is missing)", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    const std::size_t before = Notices().size();
    if (c.present)
      World({"**IND=38 IDGRO%=7 IDVOL%=12 INDNAM=X", "# 300 ST=1 CR=BBB BA%=12 MAG=3"});
    else
      g.files().Delete(kWorldDataFile);
    Script(2, 0);
    Getdata(g);
    EXPECT_EQ(g.GameLoaded, 0);
    for (int32_t n = 1; n <= kMaxEntity; ++n) ASSERT_EQ(g.ST(n), 0) << n;
    ASSERT_EQ(Notices().size(), before + 1);
    const std::string& notice = Notices().back();
    EXPECT_NE(notice.find(c.error), std::string::npos) << notice;
    EXPECT_NE(notice.find("detected in subprogram or function Getdata"), std::string::npos);
    EXPECT_NE(notice.find(c.diagnostic), std::string::npos) << notice;
    EXPECT_NE(notice.find(c.entity), std::string::npos) << notice;
    EXPECT_FALSE(BoxShown("Ready to start new game # 1...."));
  }
}

// A world file that stops the new game part-way leaves no half-built world
// behind: no active company, no players, no calendar; the notice says what
// is wrong with the file and on which line.
TEST_F(NewGameTest, BrokenWorldsStopTheNewGame) {
  for (const auto& c : testing::BadWorlds()) {
    SCOPED_TRACE(c.lines[c.lines.size() - 2]);
    errors.Check();
    World(c.lines);
    Script(2, 0);
    Getdata(g);
    EXPECT_EQ(g.GameLoaded, 0);
    for (int32_t n = 1; n <= kMaxEntity; ++n) ASSERT_EQ(g.ST(n), 0) << n;
    EXPECT_EQ(g.IndNum(300), 0);
    EXPECT_EQ(g.Year, 0);
    EXPECT_EQ(g.IsComputer(1), 0);
    if (c.error == 0) {
      EXPECT_TRUE(errors.empty());
      EXPECT_TRUE(BoxShown("ERROR:  ST= NOT FOUND"));
    } else {
      errors.Expect("Getdata", c.error);
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_EQ(errors[0].number, c.error);
      EXPECT_EQ(errors[0].routine, "Getdata");
      EXPECT_EQ(errors[0].diagnostic, "the world data file ZEP101.DAT is damaged: " + c.problem);
    }
  }
}

// Without the company-name file the set-up stops before its first question,
// with the notice of the missing file, instead of a world of blank names.
TEST_F(NewGameTest, WithoutTheCompanyNameFileNoGameIsBuilt) {
  g.files().Delete("CORPNAME.DAT");
  Script(2, 0);
  Getdata(g);
  EXPECT_EQ(g.GameLoaded, 0);
  for (int32_t n = 1; n <= kMaxEntity; ++n) ASSERT_EQ(g.ST(n), 0) << n;
  EXPECT_EQ(g.NumPlayers, 0);
  EXPECT_TRUE(BoxShown("Error: Can't find file CORPNAME.DAT at " + g.PathSpec));
  EXPECT_TRUE(errors.empty());
  EXPECT_FALSE(hp.ui.UnusedScript().empty());  // no question was asked
}

// Values that fill their fields exactly, or stop short of them, read whole.
TEST_F(NewGameTest, ValuesThatFitTheirFieldsRead) {
  World({"**IND=1 INDNAM=BANKING", "#  85 ST=1 CASH=100", "**IND=38 IDGRO%=-5 IDVOL%=0 INDNAM=X",
         "#0300 ST=1 BA%=85 CASH=99999 GR%=9 PL1=-1234 MAG=12",
         "# 301 ST=1 BA%=0 CASH=1E+4 GR%=5 DV%=7 PL1=12.5 MAG=0 JBOS=0", "# 302 ST=2 BA%=12", "@END"});
  Script(2, 0);
  Getdata(g);
  ASSERT_EQ(g.GameLoaded, 1);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(g.IDGRO(38), -5);
  EXPECT_EQ(g.GR(300), 9);
  EXPECT_EQ(g.GR(301), 5);
  EXPECT_EQ(g.IDVOL(38), 0);
  EXPECT_EQ(g.BA(300), 85);
}

TEST_F(NewGameTest, SecondAttemptStartsFromAFreshWorld) {
  World({"**IND=38 IDGRO%=7 IDVOL%=12 INDNAM=X", "# 300 ST=1 CR=BBB BA%=12 MAG=3", "301>40%",
         "302>10%", "# 310 ST=1 CR=D  BA%=12", "# 305 CR=A BA%=12", "@END"});
  Script(3, 1);
  Getdata(g);
  // The stopped set-up leaves nothing of its world.
  ASSERT_EQ(g.GameLoaded, 0);
  EXPECT_EQ(g.ST(300), 0);
  EXPECT_EQ(g.IsComputer(3), 0);
  EXPECT_EQ(g.Loan(310), 0);

  World(kSmallWorld);
  g.GameNum = 7;
  Script(2, 0);
  Getdata(g);
  EXPECT_EQ(g.GameLoaded, 1);
  EXPECT_EQ(g.HoldCorp(1, 300), 301);  // from the new file
  EXPECT_EQ(g.HoldShares(1, 300), 85);
  EXPECT_EQ(g.HoldCorp(2, 300), 0);
  EXPECT_EQ(g.ST(310), 0);
  EXPECT_EQ(g.Loan(310), 0);
  EXPECT_EQ(g.IsComputer(3), 0);
  EXPECT_EQ(g.ST(3), 0);
  EXPECT_EQ(g.IDGRO(38), 7);
  EXPECT_EQ(g.GameNum, 7);
  EXPECT_EQ(g.NextCurrency, "USA");
  EXPECT_TRUE(BoxShown("Ready to start new game # 7.... Click 'OK' to create a new, unique "
                       "database, for 1590 'live' or 'dormant' fictional companies in this "
                       "simulation...."));
}

TEST_F(NewGameTest, ComputerDrawnFirstPlaysItsTurnAtOnce) {
  bool computer_first = false, human_first = false;
  for (int second = 0; second < 60 && !(computer_first && human_first); ++second) {
    calls.calls.clear();
    g.Strategy.Clear();
    g.NumPlayers = 3;
    g.ComputerPlayers = "Y";
    g.IsComputer(1) = 1;
    g.IsComputer(3) = 1;
    for (int i = 1; i <= 3; ++i) {
      g.ST(i) = 1;
      g.CorpName(i) = "Seat " + std::to_string(i) + " Trader";
      g.PlayerStatus(i) = g.CorpName(i);
    }
    g.Seed = 100;
    g.ModeWord = "GETDATA";
    hp.clock.Set({2026, 1, 1, 9, 0, second, 0.0});
    hp.ui.AcceptAllBoxes();
    const size_t boxes_before = hp.ui.Boxes().size();
    FirstPlayer(g);
    EXPECT_EQ(g.Seed, 100 + second);
    const int first = g.TurnOrder(1);
    EXPECT_NE(first, 3);  // a computer drawn first hands the start to seat 1
    EXPECT_EQ(g.TurnOrder(2), first % 3 + 1);
    EXPECT_EQ(hp.ui.Boxes().at(boxes_before).box.text, g.PlayerStatus(first) + " WILL PLAY FIRST....");
    if (first == 1) {
      computer_first = true;
      EXPECT_NE(g.Strategy(1), 0);  // the computer player has played
      EXPECT_EQ(hp.ui.Boxes().back().box.text,
                "Computer player (Seat 1 Trader) has finished its turn.\r\rClick on 'OK' to "
                "begin Seat 2 Trader's turn....");
      EXPECT_EQ(g.ActivePlayer, 2);
      EXPECT_EQ(g.PLAYER, 2);
      EXPECT_EQ(g.CurPlayerName, "Seat 2 Trader");
      EXPECT_EQ(g.ModeWord, "");
      EXPECT_EQ(g.TurnTrades, 0);
      EXPECT_EQ(Label(kPlayerLabel), " Player:  Seat 2 Trader");
    } else {
      human_first = true;
      EXPECT_EQ(g.Strategy(1), 0);
      EXPECT_EQ(g.ActivePlayer, 2);
      EXPECT_EQ(g.ModeWord, "GETDATA");
      EXPECT_EQ(hp.ui.Boxes().size(), boxes_before + 1);
    }
  }
  EXPECT_TRUE(computer_first);
  EXPECT_TRUE(human_first);
}

TEST_F(NewGameTest, FirstPlayerRestartsALargeSeed) {
  const struct {
    int32_t seed;
    int second;
    int32_t after;
  } cases[] = {{32499, 1, 32500}, {32499, 2, 10}, {40000, 0, 10}};
  for (const auto& c : cases) {
    g.NumPlayers = 2;
    g.Seed = c.seed;
    hp.clock.Set({2026, 1, 1, 9, 0, c.second, 0.0});
    hp.ui.AcceptAllBoxes();
    FirstPlayer(g);
    EXPECT_EQ(g.Seed, c.after) << c.seed;
  }
}

TEST_F(NewGameTest, SubsidiariesOfEightyPercentDateFrom1950) {
  g.ST(300) = 1;
  g.HoldCorp(0, 300) = 3;
  const struct {
    int k, held, industry, pct, since;
  } holdings[] = {{1, 301, 38, 80, 1950}, {2, 302, 38, 79, 0}, {3, 303, 70, 95, 0}};
  for (const auto& h : holdings) {
    g.HoldCorp(h.k, 300) = static_cast<int16_t>(h.held);
    g.HoldShares(h.k, 300) = h.pct;
    g.IndNum(h.held) = h.industry;
  }
  g.HoldCorp(1, 310) = 304;  // an inactive holder's stake does not count
  g.HoldShares(1, 310) = 100;
  g.HoldCorp(0, 310) = 1;
  g.IndNum(304) = 38;
  MarkSubsidiaries(g);
  for (const auto& h : holdings) EXPECT_EQ(g.SubsidSince(h.held), h.since) << h.held;
  EXPECT_EQ(g.SubsidSince(304), 0);
}

TEST_F(NewGameTest, ShippedWorldDataReadsWithoutANotice) {
  const auto shipped = std::filesystem::path(TESS_SOURCE_DIR) / "data/ZEP101.DAT";
  ASSERT_TRUE(std::filesystem::exists(shipped)) << shipped;
  std::filesystem::copy_file(shipped, dir.path() + "ZEP101.DAT",
                             std::filesystem::copy_options::overwrite_existing);
  g.StartYear = 2027;
  WorldReader reader;
  EXPECT_TRUE(ReadWorldData(g, reader));
  EXPECT_TRUE(hp.ui.Boxes().empty()) << hp.ui.Boxes().front().box.text;
  int active = 0;
  for (int n = 11; n <= kMaxEntity; ++n) active += g.ST(n) == 1;
  EXPECT_GT(active, 100);
}

}  // namespace
}  // namespace tess::new_game_test
